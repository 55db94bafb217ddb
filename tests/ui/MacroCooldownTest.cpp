// The macro cooldown bar and the gauge it draws: the text and the filled
// share of the green bar while the counter runs, nothing at 0, and a bar
// kept inside the screen.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "ui/kit/GaugeBar.h"
#include "ui/overhead/MacroCooldown.h"

namespace qx::ui::kittest {
namespace macro_cooldown_test {

class MacroCooldownTest : public KitFixture {
 protected:
  ~MacroCooldownTest() override { overhead::SetMacroCooldownSource(nullptr); }
};

TEST_F(MacroCooldownTest, TheBarShowsTheCountersShareUnderTheText) {
  int counter = 60;
  overhead::SetMacroCooldownSource([&] { return counter; });
  overhead::DrawMacroCooldown();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "Tempo Macro");
  const float x = static_cast<float>(text.calls[0].x), y = static_cast<float>(text.calls[0].y);
  const std::vector<DrawCall> rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 4u) << "shadow, frame, background, fill";
  EXPECT_FLOAT_EQ(rects[3].w, 30) << "60 of 100 frames fill 30 of 50 units";
  EXPECT_FLOAT_EQ(rects[3].x, x + 2);
  EXPECT_FLOAT_EQ(rects[3].y, y + 12 + 2);
  EXPECT_FLOAT_EQ(rects[1].w, 54);

  counter = 0;
  text.calls.clear();
  draw.calls.clear();
  overhead::DrawMacroCooldown();
  EXPECT_TRUE(text.calls.empty());
  EXPECT_TRUE(draw.calls.empty());
}

TEST_F(MacroCooldownTest, AKeptBarStaysInsideTheScreen) {
  // The fixture's screen is 1024 x 768 (UI units at scale 1).
  const struct {
    float x, y, keptX, keptY;
  } cases[] = {{-10, -10, 0, 0}, {2000, 100, 1024 - 55, 100}, {100, 760, 100, 768 - 47 - 7}};
  for (const auto& c : cases) {
    float x = c.x, y = c.y;
    KeepGaugeOnScreen(x, y, 50, 2);
    EXPECT_FLOAT_EQ(x, c.keptX) << c.x;
    EXPECT_FLOAT_EQ(y, c.keptY) << c.y;
  }
}

}  // namespace macro_cooldown_test
}  // namespace qx::ui::kittest
