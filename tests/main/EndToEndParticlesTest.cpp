// The world's particles, end to end: the road of EndToEndRun into the world,
// where the brazier a few cells west of the join cell burns. Two pictures
// show its flames over the bowl, risen above the hero's feet, the second
// once they moved (each flame lives about a second, rises and shrinks, and
// new ones take its place).
#include <gtest/gtest.h>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_particles_test {

// Flame pixels: bright orange, far from the greens and browns of the world.
bool Flame(const uint8_t* px) { return px[0] >= 200 && px[1] >= 70 && px[1] <= 200 && px[2] <= 110 && px[0] - px[2] > 130; }

struct FlameArea {
  int pixels = 0;
  double meanY = 0.0;
};

FlameArea Flames(const qx::test::ScreenPicture& p) {
  FlameArea a;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (Flame(&p.rgba[static_cast<size_t>((y * p.width + x) * 4)])) {
        ++a.pixels;
        a.meanY += y;
      }
  if (a.pixels > 0) a.meanY /= a.pixels;
  return a;
}

class EndToEndParticles : public qx::test::EndToEndRun {
 protected:
  EndToEndParticles() : EndToEndRun("particles-") {}
};

TEST_F(EndToEndParticles, TheBraziersFlamesRiseOverItsBowl) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  // The brazier stands three cells from the hero, its bowl 2.4 m up: the
  // flames lie within a few metres of the hero's place, over the ground.
  const int left = windowX_ + hero.x - 8 * unit, top = windowY_ + hero.y - 8 * unit;
  const int width = 16 * unit, height = 10 * unit;
  // A picture once the fire burns there, then one once its flames moved.
  qx::test::ScreenPicture first, second;
  const bool burns = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return Flames(p.Region(left, top, width, height)).pixels > 20; },
      kStepLimit, first);
  first.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-flames.png");
  ASSERT_TRUE(burns) << "no flames near the hero\n" << Log();
  const qx::test::ScreenPicture a = first.Region(left, top, width, height);
  const bool moved = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        const qx::test::ScreenPicture r = p.Region(left, top, width, height);
        return Flames(r).pixels > 20 && a.ChangedShare(r, 24) > 0.0005;
      },
      kStepLimit, second);
  second.WritePng(kCaptureFolder + "/" + capturePrefix_ + "8-flames-moved.png");
  EXPECT_TRUE(moved) << "the fire went out, or its flames stood still\n" << Log();
  const qx::test::ScreenPicture b = second.Region(left, top, width, height);
  const FlameArea fa = Flames(a), fb = Flames(b);
  const double feet = hero.y - (top - windowY_);
  EXPECT_LT(fa.meanY, feet) << "the flames burn above the ground";
  EXPECT_LT(fb.meanY, feet);
}

}  // namespace end_to_end_particles_test
