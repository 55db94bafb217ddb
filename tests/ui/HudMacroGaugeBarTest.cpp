// The helper's gauge window: it registers as window 81, keeps the time of
// every finished run, shows while a run lasts, and a start forgets the
// charge value an earlier answer set; it never takes the mouse or a key.
#include "ui/hud/MacroGaugeBar.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClockService.h"
#include "ui/NewUIManager.h"

namespace qx::ui::hud {
namespace {

TEST(HudMacroGaugeBar, RunsAddUpAndAStartForgetsTheCharge) {
  test::FakeClockService clock;
  CNewUIMacroGaugeBar unregistered;
  EXPECT_FALSE(unregistered.Create(nullptr, 0, 14));
  CNewUIObjManager windows;
  {
    CNewUIMacroGaugeBar gauge;
    ASSERT_TRUE(gauge.Create(&windows, 0, 14));
    EXPECT_EQ(GetMacroGaugeBar(), &gauge);
    EXPECT_TRUE(gauge.IsVisible());
    gauge.SetValue(500);
    clock.tickCount = 1000;
    gauge.Start();
    EXPECT_EQ(gauge.ChargeValue(), 0);
    EXPECT_TRUE(gauge.Running());
    clock.tickCount = 4000;
    gauge.Stop();
    EXPECT_FALSE(gauge.IsVisible());
    gauge.Start();
    clock.tickCount = 4500;
    gauge.Stop();
    EXPECT_DOUBLE_EQ(gauge.TotalMs(), 3500.0);
    EXPECT_TRUE(gauge.UpdateMouseEvent());
    EXPECT_TRUE(gauge.UpdateKeyEvent());
  }
  EXPECT_EQ(GetMacroGaugeBar(), nullptr);
}

}  // namespace
}  // namespace qx::ui::hud
