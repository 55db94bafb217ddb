// The bow hero's arrows, end to end: the road of EndToEndRun with the
// roster's third row, the bow hero, into the world of a demo server whose
// monsters stay on their cells, then presses on the nearest monster. The
// hero shoots from where it stands: every shot is an arrow (the sample's
// cyan shaft) flying from the hero to the monster, and the server answers
// each shot with its damage until the monster dies, which the client logs.
// The screen is read back between the two while the hero shoots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_arrows_test {

// The arrow's cyan, lit or shaded, and never the grey, green, brown and red
// of the sample world or the blue-white of the monster's bolt.
bool ArrowPixel(const uint8_t* px) {
  const int r = px[0], g = px[1], b = px[2];
  return r <= 130 && g >= 150 && b >= 150 && std::abs(g - b) <= 40 && g >= r + 70;
}

class EndToEndArrows : public qx::test::EndToEndRun {
 protected:
  EndToEndArrows() : EndToEndRun("arrows-") {}
  size_t LogCount(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
};

TEST_F(EndToEndArrows, TheBowHerosArrowsFlyToTheMonsterWhichTheServersDamageKills) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(ChooseCharacterRow(2));  // the bow hero
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);  // the notice box

  qx::test::ScreenSpot monster;
  ASSERT_TRUE(NearestMonster(hero, monster)) << "no monster on the window\n" << Log();
  const std::string attack = "[HERO] attack on key " + std::to_string(monster.key);
  const std::string dies = "[HERO] target key " + std::to_string(monster.key) + " dies";
  // The ground between the hero and the monster, a little wider, where the
  // arrows fly.
  const int left = windowX_ + std::min(hero.x, monster.x) - 2 * unit;
  const int top = windowY_ + std::min(hero.upY, monster.y) - 3 * unit;
  const int width = std::abs(hero.x - monster.x) + 4 * unit, height = std::abs(hero.y - monster.y) + 5 * unit;
  const int arrowsBefore = qx::test::CountPixels(world.Region(left, top, width, height), ArrowPixel);
  qx::test::ScreenPicture shot;
  int arrows = -1;
  const auto look = [&] {
    if (arrows <= arrowsBefore + 12) {
      qx::test::ScreenPicture p = driver_->Capture();
      const int a = qx::test::CountPixels(p.Region(left, top, width, height), ArrowPixel);
      if (a > arrows) arrows = a, shot = std::move(p);
    }
    return arrows > arrowsBefore + 12 && LogCount(dies) > 0;
  };
  // Presses on the monster: every press that reaches the hero is a shot.
  // The screen is read all along (an arrow is in the air for a few frames
  // only), until an arrow was seen and the monster has died.
  PressOnUntil(monster, look);
  if (arrows >= 0) shot.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-arrow.png");
  EXPECT_GT(LogCount(attack), 0u) << "the presses on monster " << monster.key << " brought no shot\n" << Log();
  EXPECT_GT(arrows, arrowsBefore + 12) << "no arrow between the hero and the monster (" << arrowsBefore
                                       << " before)\n"
                                       << Log();
  EXPECT_GT(LogCount(dies), 0u) << "the server's damage never killed monster " << monster.key << "\n" << Log();
}

}  // namespace end_to_end_arrows_test
