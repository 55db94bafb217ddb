#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "app/FrameRateTarget.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "world/MapObjectRuleHelpers.h"

namespace qx::world {
namespace frame_scaling_test {

// Per-tick amounts follow the frame's clamped length, read once per frame.
TEST(FrameScalingTest, APerTickAmountScalesByTheClampedFrameLength) {
  test::TempGameFolder folder;
  test::FakeClockSource clock;
  client::ResetFrameRateTarget();
  client::ResetFrameClock();
  client::SDKChrono& chrono = client::SDKChrono::Instance();
  chrono.Tick();
  const struct {
    double frameMs;
    double scaled;  // of 10 per tick
  } frames[] = {{20, 5.0}, {40, 10.0}, {150, 25.0}, {100, 25.0}};
  for (const auto& f : frames) {
    clock.Advance(f.frameMs);
    chrono.Tick();
    EXPECT_DOUBLE_EQ(client::ScaleByFrameTime(10.0), f.scaled) << f.frameMs << " ms";
  }
  client::ResetFrameClock();
}

}  // namespace frame_scaling_test
}  // namespace qx::world
