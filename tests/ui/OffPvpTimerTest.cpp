// The off-PvP countdown: the seconds left as the clock runs on, its text and
// its two colours, its box, and nothing once the seconds have run out.
#include <gtest/gtest.h>

#include <string>

#include "app/ClientClock.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/map/OffPvpTimer.h"

namespace qx::ui::map {
namespace off_pvp_timer_test {

TEST(OffPvpTimerTest, TheSecondsLeftCountWholeSecondsSinceTheArrival) {
  const struct {
    int32_t seconds;
    uint32_t arrival, now;
    int32_t left;
  } cases[] = {
      {90, 5000, 5000, 90},  {90, 5000, 5999, 90},        {90, 5000, 6000, 89},  {90, 5000, 95000, 0},
      {90, 5000, 200000, 0}, {0, 5000, 5000, 0},          {-4, 5000, 5000, 0},
      {10, 0xFFFFFC18u, 1000, 8},  // the tick count wrapped two seconds after the arrival
  };
  for (const auto& c : cases)
    EXPECT_EQ(OffPvpSecondsLeft({c.seconds, c.arrival}, c.now), c.left) << c.seconds << " at " << c.now;
}

TEST(OffPvpTimerTest, TheTextShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(FormatOffPvp(61), "OFFPVP  00:01:01");
  EXPECT_EQ(FormatOffPvp(3600 * 12 + 59), "OFFPVP  12:00:59");
}

class OffPvpDrawTest : public kittest::KitFixture {
 protected:
  ~OffPvpDrawTest() override { SetOffPvpSource(nullptr); }
};

TEST_F(OffPvpDrawTest, TheCountdownTurnsRedInTheLastMinuteAndGoesAtZero) {
  test::FakeClockSource clock(10000.0);
  const uint32_t arrival = client::GetClientTickCount();
  SetOffPvpSource([arrival] { return OffPvpState{62, arrival}; });
  const struct {
    double afterMs;
    const char* text;  // null: nothing drawn
    uint32_t color;
  } steps[] = {
      {1000, "OFFPVP  00:01:01", 0xFF3CA7DDu},
      {1000, "OFFPVP  00:01:00", 0xFF5A5AFFu},
      {59999, "OFFPVP  00:00:01", 0xFF5A5AFFu},
      {1, nullptr, 0},
  };
  for (const auto& step : steps) {
    clock.Advance(step.afterMs);
    draw.calls.clear();
    text.calls.clear();
    RenderOffPvpTimer();
    if (step.text == nullptr) {
      EXPECT_TRUE(text.calls.empty() && draw.calls.empty()) << "drawn after the end";
      continue;
    }
    ASSERT_EQ(text.calls.size(), 1u) << step.text;
    EXPECT_EQ(text.calls[0].text, step.text);
    EXPECT_EQ(text.calls[0].textColor, step.color) << step.text;
    EXPECT_EQ(text.calls[0].x, 17);
    EXPECT_EQ(text.calls[0].y, 14);
    // The dark box (21, 14, 14) at alpha 200 under the text.
    ASSERT_GE(draw.calls.size(), 2u);
    EXPECT_EQ(draw.calls[0].kind, "setcolor");
    EXPECT_NEAR(draw.calls[0].r * 255, 21, 0.01f);
    EXPECT_NEAR(draw.calls[0].a * 255, 200, 0.01f);
    EXPECT_EQ(draw.calls[1].kind, "rect");
    EXPECT_FLOAT_EQ(draw.calls[1].x, 11);
    EXPECT_FLOAT_EQ(draw.calls[1].w, 104);
    EXPECT_FLOAT_EQ(draw.calls[1].h, 18);
  }
}

}  // namespace off_pvp_timer_test
}  // namespace qx::ui::map
