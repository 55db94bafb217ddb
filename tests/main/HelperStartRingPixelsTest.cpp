// The auto-hunt helper's start, drawn by the client's start-up backend on
// the sample world: for a moment a ring spreads on the ground around the
// hero (the sample folder's start-ring pictures, drawn additively), and once
// its moment is over the ground is as it was.
#include <gtest/gtest.h>

#include <vector>

#include "game/AIController.h"
#include "tests/main/WorldFrameRig.h"

namespace qx::test {
namespace helper_start_ring_pixels_test {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
// A pixel counts as lit when one of its channels rose by this much.
constexpr int kLit = 40;

bool LitAt(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, size_t at) {
  for (size_t k = 0; k < 3; ++k)
    if (int{after[at + k]} - int{before[at + k]} >= kLit) return true;
  return false;
}

// Pixels of the world (the HUD's rows at the bottom left out) lit since
// before in `after`, and, when given, in `also` too.
int LitSince(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after,
             const std::vector<uint8_t>* also = nullptr) {
  int lit = 0;
  for (int y = 120; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
      if (LitAt(before, after, at) && (also == nullptr || LitAt(before, *also, at))) ++lit;
    }
  }
  return lit;
}

TEST(HelperStartRingPixelsTest, TheStartSpreadsARingOnTheGroundForAMoment) {
  WorldFrameRig rig(0, kWidth, kHeight);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  rig.Settle(40);
  double ignored[client::kFramePassCount] = {};
  rig.Draw(ignored);
  const std::vector<uint8_t> before = rig.ReadFrame();
  rig.Settle(10);
  const int idle = LitSince(before, rig.ReadFrame());

  game::HelperServices().ShowStartEffect(4);
  rig.Settle(10);  // 400 ms: the ring at its full brightness
  const std::vector<uint8_t> ring = rig.ReadFrame();
  rig.SaveShot(ring, "helper_start_ring.png");
  const int lit = LitSince(before, ring);
  EXPECT_GT(lit, kWidth * kHeight / 50) << "the ring lights the ground around the hero";
  EXPECT_GT(lit, 5 * idle + 100) << "far more than the flame's flicker (" << idle << " pixels) lights";

  // 2 s after the start the ring is gone: of the ground it lit, hardly
  // anything is lit still (the flame's flicker and the drifting leaves light
  // pixels of their own anywhere, so only the ring's own pixels are asked).
  rig.Settle(40);
  const std::vector<uint8_t> after = rig.ReadFrame();
  EXPECT_LT(LitSince(before, after, &ring), lit / 10);
}

}  // namespace helper_start_ring_pixels_test
}  // namespace qx::test
