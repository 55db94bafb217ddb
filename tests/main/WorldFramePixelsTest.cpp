// The world frame read back on a fixed camera: the sample world with the hero
// and 50 monsters around the join cell and the main scene's windows, 40
// frames after the entry (the camera stands by then), drawn by the client's
// start-up backend. The same world drawn twice gives the same pixels, and the
// frame holds the stored colours of its ground, monsters, life bars,
// tree, fence and HUD at fixed points, with tolerance for the rasteriser's
// rounding only: a change that speeds the frame up must leave these pixels
// as they are. The hero, in the brazier's flickering light, is only checked
// for its hue; the flame itself and the open ground where birds fly are left
// out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "tests/main/WorldFrameRig.h"

namespace qx::test {
namespace world_frame_pixels_test {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr int kMonsters = 50;
constexpr int kRounding = 10;

struct Probe {
  const char* what;
  int x, y;  // from the top left
  int rgb[3];
};

// The frame's colours where the camera and the HUD put these parts of it.
constexpr Probe kProbes[] = {
    {"ground, lower right", 600, 470, {110, 101, 65}},
    {"a monster's shade", 250, 300, {52, 12, 7}},
    {"a life bar", 300, 60, {181, 21, 23}},
    {"the tree behind", 300, 15, {41, 120, 41}},
    {"the tree on the left", 10, 100, {32, 92, 32}},
    {"the fence", 530, 320, {182, 141, 97}},
    {"the chat log's shade over a monster", 100, 300, {12, 3, 2}},
    {"the HUD's frame", 200, 480, {44, 40, 52}},
    {"the life orb", 130, 470, {75, 46, 32}},
    {"the mana orb", 490, 470, {45, 47, 60}},
    {"a hot key slot", 420, 440, {92, 125, 144}},
    {"the menu button, top left", 12, 7, {19, 20, 23}},
};

int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int largest = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) largest = std::max(largest, std::abs(int{a[i]} - int{b[i]}));
  return largest;
}

TEST(WorldFramePixelsTest, TheFixedCameraFrameKeepsItsPixels) {
  WorldFrameRig rig(kMonsters, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  // The stored colours are the classic frame's: the sample folder's
  // post-processing (rendered at half size and upscaled) stays off here.
  client::graphics::PostProcessSettings classic = client::graphics::GetPostProcessSettings();
  classic.PostProcessEnable = false;
  client::graphics::ApplyPostProcessSettings(classic, 1);
  rig.Settle(40);
  double ignored[client::kFramePassCount] = {};
  rig.Draw(ignored);
  const std::vector<uint8_t> frame = rig.ReadFrame();
  rig.SaveShot(frame, "world_frame_fixed_camera.png");
  rig.Draw(ignored);
  EXPECT_EQ(LargestDifference(frame, rig.ReadFrame()), 0) << "the same world drawn twice differs";

  // The hero stands in the brazier's flickering light: its coat is blue.
  const size_t hero = (static_cast<size_t>(kHeight - 1 - 185) * kWidth + 320) * 4;
  EXPECT_GT(frame[hero + 2], frame[hero] + 60) << "the hero's coat";
  EXPECT_GT(frame[hero + 2], frame[hero + 1] + 60) << "the hero's coat";
  for (const Probe& probe : kProbes) {
    const size_t at = (static_cast<size_t>(kHeight - 1 - probe.y) * kWidth + static_cast<size_t>(probe.x)) * 4;
    for (size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(frame[at + k], probe.rgb[k], kRounding)
          << probe.what << " at " << probe.x << "," << probe.y << ", channel " << k;
  }
  client::graphics::ResetPostProcessSettingsSource();
}

}  // namespace world_frame_pixels_test
}  // namespace qx::test
