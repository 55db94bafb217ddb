// The weather, end to end: the road of EndToEndRun with the account's second
// character, whom the demo server lets into world 0 (the valley in autumn,
// with the rain answer at level 90). The client logs its leaves once every
// slot of the world falls, and two pictures a second apart show red leaves
// drifting over the world: both hold leaf pixels, and not in the same places.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_weather_test {

using namespace std::chrono_literals;

// The sample leaf's scarlet, far from the greens, browns, blues and flames of the world.
bool Leaf(const uint8_t* px) { return px[0] >= 190 && px[1] <= 60 && px[2] <= 70; }

// The leaf specks of the world between the boss bar at the top and the HUD
// at the bottom: scarlet pixels with few of their kind round them (a leaf is
// a few pixels across; the HUD's life orb, the bars and a red beast are
// larger).
std::vector<bool> LeafMask(const qx::test::ScreenPicture& p) {
  const auto at = [&p](int x, int y) { return Leaf(&p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]); };
  std::vector<bool> mask(static_cast<size_t>(p.width) * p.height);
  for (int y = 100; y < p.height - 110; ++y)
    for (int x = 4; x < p.width - 4; ++x) {
      if (!at(x, y)) continue;
      int around = 0;
      for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) around += at(x + dx, y + dy) ? 1 : 0;
      mask[static_cast<size_t>(y) * p.width + x] = around <= 16;
    }
  return mask;
}

class EndToEndWeather : public qx::test::EndToEndRun {
 protected:
  EndToEndWeather() : EndToEndRun("weather-") {}
};

TEST_F(EndToEndWeather, TheLeavesOfWorldZeroDriftRoundTheHero) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoWorldZero(hero, world));
  ASSERT_TRUE(WaitForLog("[WEATHER] world 0: 80 records falling round the hero", kStepLimit)) << Log();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);  // the notice box
  // A picture with leaves in it, then one on which they have drifted from there.
  const auto window = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_, windowY_, windowWidth_, windowHeight_);
  };
  int inFirst = 0, inSecond = 0, moved = 0;
  std::vector<bool> a;
  qx::test::ScreenPicture shot;
  driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        a = LeafMask(window(p));
        inFirst = 0;
        for (const bool leaf : a) inFirst += leaf ? 1 : 0;
        return inFirst > 20;
      },
      kStepLimit, shot);
  const qx::test::ScreenPicture first = window(shot);
  driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        const std::vector<bool> b = LeafMask(window(p));
        inSecond = moved = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
          inSecond += b[i] ? 1 : 0;
          moved += a[i] != b[i] ? 1 : 0;
        }
        return inSecond > 20 && moved > inFirst / 2;
      },
      kStepLimit, shot);
  const qx::test::ScreenPicture second = window(shot);
  first.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-leaves.png");
  second.WritePng(kCaptureFolder + "/" + capturePrefix_ + "8-leaves-drifted.png");
  EXPECT_GT(inFirst, 20) << "leaves in the first picture";
  EXPECT_GT(inSecond, 20) << "leaves in the second picture";
  EXPECT_GT(moved, inFirst / 2) << "the leaves drift";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_weather_test
