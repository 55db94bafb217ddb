// The ambient creatures of the README's run, end to end: once the hero has
// entered world 1 of the sample folder the client's log lists the bats
// flitting above the ground around it and the rats on the ground, and the
// picture shows the bats' teal among the dungeon's browns.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_creatures_test {

struct Creature {
  int model = 0;
  int x = 0, y = 0;
  int up = 0;         // height above the ground under it
  int aboveHero = 0;  // height above the hero's feet
};

// The creature lines after the last settled hero line.
std::vector<Creature> CreaturesLogged(const std::string& log, const char* kind) {
  std::vector<Creature> found;
  const size_t hero = log.rfind("[WORLD] hero on screen at");
  if (hero == std::string::npos) return found;
  const std::string prefix = std::string("[WORLD] ") + kind + " creature model ";
  for (size_t at = log.find(prefix, hero); at != std::string::npos; at = log.find(prefix, at + 1)) {
    Creature c;
    if (std::sscanf(log.c_str() + at + prefix.size(), "%d on screen at %d,%d, %d up, %d above the hero", &c.model, &c.x,
                    &c.y, &c.up, &c.aboveHero) == 5)
      found.push_back(c);
  }
  return found;
}

// Green and blue alike and well above red: the bats' wings and bodies.
bool BatTeal(const uint8_t* p) {
  return p[1] > p[0] + 60 && p[2] > p[0] + 60 && std::abs(p[1] - p[2]) < 45 && p[1] > 60;
}

class EndToEndCreatures : public qx::test::EndToEndRun {
 protected:
  EndToEndCreatures() : EndToEndRun("creatures-") {}
  // Teal pixels of the world view: the window above the HUD (whose mana and
  // skill bars hold teal of their own).
  int TealInTheWorld(const qx::test::ScreenPicture& picture) const {
    int count = 0;
    for (int y = windowY_; y < windowY_ + windowHeight_ * 3 / 4 && y < picture.height; ++y) {
      for (int x = windowX_; x < windowX_ + windowWidth_ && x < picture.width; ++x) {
        if (x < 0 || y < 0) continue;
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
        if (BatTeal(&picture.rgba[at])) ++count;
      }
    }
    return count;
  }
};

TEST_F(EndToEndCreatures, BatsFlitAboveTheHeroAndRatsScurryOnTheGround) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  const std::string log = Log();
  const std::vector<Creature> flying = CreaturesLogged(log, "flying");
  ASSERT_FALSE(flying.empty()) << "no flying creature lives around the hero\n" << log;
  for (const Creature& bat : flying) {
    EXPECT_EQ(bat.model, 295) << "world 1's flyers are bats";
    EXPECT_GE(bat.up, 199) << "a bat flies below its band";
    EXPECT_LE(bat.up, 351) << "a bat flies above its band";
  }
  EXPECT_LE(flying.size(), 5u) << "world 1 keeps at most five bats";
  const std::vector<Creature> ground = CreaturesLogged(log, "ground");
  EXPECT_LE(ground.size(), 3u) << "world 1 keeps at most three rats";
  for (const Creature& rat : ground) {
    EXPECT_EQ(rat.model, 296) << "world 1's ground creatures are rats";
    // A rat that spawned resting (its first run 0 steps long) still stands
    // at the hero's height it spawned at; any step puts it on the ground.
    EXPECT_TRUE(rat.up == 0 || rat.aboveHero == 0) << "a rat leaves the ground: " << rat.up << " up, " << rat.aboveHero
                                                   << " above the hero";
  }
  // The bats circle and flit, so the picture is taken once some teal shows.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-bats-around-the-hero", [this](const qx::test::ScreenPicture& picture) {
    return TealInTheWorld(picture) >= 40;
  }));
  EXPECT_GE(TealInTheWorld(last_), 40) << "no bat shows on the screen";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_creatures_test
