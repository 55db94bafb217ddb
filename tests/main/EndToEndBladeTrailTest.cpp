// The blade trail, end to end: the road of EndToEndRun into the world of a
// demo server whose monsters stay on their cells and cast no bolt (its
// flash over the ground passes for the trail), then a press on the nearest
// monster. The hero, dressed by the inventory list in its +3 sword,
// walks up and strikes; every swing lays a fading red trail behind the
// blade (the trail colour of a weapon at +3 and +4), drawn additively over
// the scene. The screen is read back around the hero while it strikes: the
// trail's red must appear where the world's entry picture had none.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_blade_trail_test {

using namespace std::chrono_literals;

// The trail's light (1, 0.2, 0.2) added over the ground and the figures: a
// light red with green and blue well over the dark reds of the beasts, the
// health orb and the pet, and blue over the damage digits' orange. Added
// over the brown ground it keeps the ground's green over its blue, unlike
// the pink of the name over the monster under the pointer.
bool TrailPixel(const uint8_t* px) {
  const int r = px[0], g = px[1], b = px[2];
  return r >= 230 && g >= 100 && g <= 200 && b >= 85 && b <= 200 && r >= g + 60 && g >= b + 25;
}

class EndToEndBladeTrail : public qx::test::EndToEndRun {
 protected:
  EndToEndBladeTrail() : EndToEndRun("blade-") {}
  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  static int TrailPixels(const qx::test::ScreenPicture& p) { return qx::test::CountPixels(p, TrailPixel); }
};

TEST_F(EndToEndBladeTrail, TheHerosSwordSwingLeavesARedTrail) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--bolts", "off"}));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);  // the notice box

  qx::test::ScreenSpot monster;
  ASSERT_TRUE(NearestMonster(hero, monster)) << "no monster on the window\n" << Log();
  const std::string attack = "[HERO] attack on key " + std::to_string(monster.key);
  // The camera keeps the hero in the middle of the window; the swings lie
  // within a couple of metres of it.
  const int left = windowX_ + hero.x - 5 * unit, top = windowY_ + hero.y - 6 * unit;
  const int width = 10 * unit, height = 8 * unit;
  const int before = TrailPixels(world.Region(left, top, width, height));
  qx::test::ScreenPicture best;
  int most = -1;
  // Only pictures taken once the hero strikes count.
  const auto look = [&] {
    if (Count(attack) == 0) return false;
    qx::test::ScreenPicture shot = driver_->Capture();
    const int n = TrailPixels(shot.Region(left, top, width, height));
    if (n > most) {
      most = n;
      best = std::move(shot);
    }
    return most > before + 40;
  };
  // Presses on it, each held until the hero takes it (made again while the
  // notice box keeps the hero from it): the hero
  // walks up and strikes once it arrives, and again at every press. The
  // screen is read all along (a trail fades within a few frames).
  PressOnUntil(monster, look);
  // A little longer, so the kept picture shows the swing at its widest.
  const auto widest = std::chrono::steady_clock::now() + 1500ms;
  while (most > before + 40 && std::chrono::steady_clock::now() < widest) look();
  EXPECT_GT(Count(attack), 0u) << "the presses on monster " << monster.key << " brought no attack\n" << Log();
  if (most >= 0) best.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-trail.png");
  EXPECT_GT(most, before + 40) << "no blade trail beside the hero (" << before << " before)\n" << Log();
}

}  // namespace end_to_end_blade_trail_test
