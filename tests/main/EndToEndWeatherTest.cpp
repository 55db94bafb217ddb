// The weather, end to end: the road of EndToEndRun with the account's second
// character, whom the demo server lets into world 0 (the valley in autumn,
// with the rain answer at level 90). The client logs its leaves once every
// slot of the world falls, and two pictures a second apart show red leaves
// drifting over the world: both hold leaf pixels, and not in the same places.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_weather_test {

using namespace std::chrono_literals;

// The sample leaf's scarlet, far from the greens, browns, blues and flames of the world.
bool Leaf(const uint8_t* px) { return px[0] >= 190 && px[1] <= 60 && px[2] <= 70; }

// The leaf specks of the world between the boss bar at the top and the HUD
// at the bottom: scarlet pixels whose patch of touching scarlet pixels fits
// in 8 x 8 (a leaf is a few pixels across; the life bars are long strips,
// the HUD's life orb and a red beast are larger).
struct LeafSpecks {
  std::vector<bool> mask;
  int specks = 0;
  int pixels = 0;
};

LeafSpecks FindLeafSpecks(const qx::test::ScreenPicture& p) {
  constexpr int kTop = 100, kSide = 8;
  const int bottom = p.height - 110;
  const auto at = [&p](int x, int y) { return Leaf(&p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]); };
  LeafSpecks found;
  found.mask.assign(static_cast<size_t>(p.width) * p.height, false);
  std::vector<bool> seen(found.mask.size(), false);
  std::vector<int> patch, open;
  for (int y = kTop; y < bottom; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int first = y * p.width + x;
      if (seen[first] || !at(x, y)) continue;
      patch.clear();
      open.assign(1, first);
      seen[first] = true;
      int left = x, right = x, top = y, low = y;
      while (!open.empty()) {
        const int i = open.back();
        open.pop_back();
        patch.push_back(i);
        const int px = i % p.width, py = i / p.width;
        left = std::min(left, px), right = std::max(right, px), top = std::min(top, py), low = std::max(low, py);
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || nx >= p.width || ny < kTop || ny >= bottom) continue;
            const int n = ny * p.width + nx;
            if (seen[n] || !at(nx, ny)) continue;
            seen[n] = true;
            open.push_back(n);
          }
      }
      if (right - left >= kSide || low - top >= kSide) continue;
      ++found.specks;
      found.pixels += static_cast<int>(patch.size());
      for (const int i : patch) found.mask[i] = true;
    }
  return found;
}

// Of the 80 leaves round the hero, those the camera sees and nothing covers.
constexpr int kLeavesInView = 5;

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
  LeafSpecks a, b;
  int moved = 0;
  qx::test::ScreenPicture shot;
  driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        a = FindLeafSpecks(window(p));
        return a.specks >= kLeavesInView;
      },
      kStepLimit, shot);
  const qx::test::ScreenPicture first = window(shot);
  driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        b = FindLeafSpecks(window(p));
        moved = 0;
        for (size_t i = 0; i < a.mask.size() && i < b.mask.size(); ++i) moved += a.mask[i] != b.mask[i] ? 1 : 0;
        return b.specks >= kLeavesInView && moved > a.pixels / 2;
      },
      kStepLimit, shot);
  const qx::test::ScreenPicture second = window(shot);
  first.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-leaves.png");
  second.WritePng(kCaptureFolder + "/" + capturePrefix_ + "8-leaves-drifted.png");
  EXPECT_GE(a.specks, kLeavesInView) << "leaves in the first picture";
  EXPECT_GE(b.specks, kLeavesInView) << "leaves in the second picture";
  EXPECT_GT(moved, a.pixels / 2) << "the leaves drift";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_weather_test
