// The world's particles, end to end: the road of EndToEndRun into the world,
// where the brazier a few cells west of the join cell burns. Two pictures a
// second apart show its flames over the bowl, risen above the hero's feet
// and moved between the two (each flame lives about a second, rises and
// shrinks, and new ones take its place).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_particles_test {

using namespace std::chrono_literals;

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
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);  // the notice box
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  // The brazier stands three cells from the hero, its bowl 2.4 m up: the
  // flames lie within a few metres of the hero's place, over the ground.
  const int left = windowX_ + hero.x - 8 * unit, top = windowY_ + hero.y - 8 * unit;
  const int width = 16 * unit, height = 10 * unit;
  std::this_thread::sleep_for(1s);  // the box closes; the fire burns up
  qx::test::ScreenPicture first = driver_->Capture();
  std::this_thread::sleep_for(1s);
  qx::test::ScreenPicture second = driver_->Capture();
  first.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-flames.png");
  second.WritePng(kCaptureFolder + "/" + capturePrefix_ + "8-flames-a-second-on.png");
  const qx::test::ScreenPicture a = first.Region(left, top, width, height);
  const qx::test::ScreenPicture b = second.Region(left, top, width, height);
  const FlameArea fa = Flames(a), fb = Flames(b);
  EXPECT_GT(fa.pixels, 20) << "no flames near the hero\n" << Log();
  EXPECT_GT(fb.pixels, 20) << "the fire went out\n" << Log();
  const double feet = hero.y - (top - windowY_);
  EXPECT_LT(fa.meanY, feet) << "the flames burn above the ground";
  EXPECT_LT(fb.meanY, feet);
  EXPECT_GT(a.ChangedShare(b, 24), 0.0005) << "the flames moved between the two pictures";
}

}  // namespace end_to_end_particles_test
