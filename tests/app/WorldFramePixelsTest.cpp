// The world frame read back on a fixed camera: the sample world with the hero
// and 50 monsters around the join cell, 40 frames after the entry (the camera
// stands by then), drawn by the client's start-up backend. The same world
// drawn twice gives the same pixels, and the frame holds the stored colours
// of its ground, monsters, life bars, hero, tree, lamp and fence at fixed
// points. Tolerance for the rasteriser's rounding only: a change that speeds
// the frame up must leave these pixels as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/ImageFileWriters.h"
#include "tests/app/WorldFrameRig.h"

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

// The frame's colours where the camera puts these parts of the world.
constexpr Probe kProbes[] = {
    {"ground, lower right", 600, 480, {111, 102, 65}},
    {"ground, lower left", 20, 480, {109, 103, 65}},
    {"ground between the monsters' shadows", 150, 440, {100, 94, 58}},
    {"a monster's body", 100, 250, {151, 40, 31}},
    {"a monster's shade", 250, 300, {52, 12, 7}},
    {"a life bar", 300, 60, {181, 21, 23}},
    {"a life bar's light edge", 200, 330, {251, 85, 76}},
    {"the hero", 320, 185, {255, 255, 255}},
    {"the tree behind", 300, 15, {41, 120, 41}},
    {"the tree on the left", 10, 100, {32, 92, 32}},
    {"the lamp's post", 560, 95, {40, 35, 31}},
    {"the fence", 530, 320, {182, 141, 97}},
};

void Save(const std::vector<uint8_t>& frame, const char* shotName) {
  if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR"))
    client::graphics::SavePng(std::string(dir) + "/" + shotName, kWidth, kHeight, frame.data(), kWidth * 4);
}

int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int largest = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) largest = std::max(largest, std::abs(int{a[i]} - int{b[i]}));
  return largest;
}

TEST(WorldFramePixelsTest, TheFixedCameraFrameKeepsItsPixels) {
  WorldFrameRig rig(kMonsters, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_SKIP() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  rig.Settle(40);
  double ignored[client::kFramePassCount] = {};
  rig.Draw(ignored);
  const std::vector<uint8_t> frame = rig.ReadFrame();
  Save(frame, "world_frame_fixed_camera.png");
  rig.Draw(ignored);
  EXPECT_EQ(LargestDifference(frame, rig.ReadFrame()), 0) << "the same world drawn twice differs";

  for (const Probe& probe : kProbes) {
    const size_t at = (static_cast<size_t>(kHeight - 1 - probe.y) * kWidth + static_cast<size_t>(probe.x)) * 4;
    for (size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(frame[at + k], probe.rgb[k], kRounding)
          << probe.what << " at " << probe.x << "," << probe.y << ", channel " << k;
  }
}

}  // namespace world_frame_pixels_test
}  // namespace qx::test
