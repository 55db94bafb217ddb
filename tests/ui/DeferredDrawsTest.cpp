#include "ui/kit/DeferredDraws.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "ui/UIOrigin.h"

namespace qx::ui {
namespace deferreddraws_test {

struct Boxed {
  int x, y;
  float originX, originY;
  std::string text;
};

class DeferredDrawsTest : public kittest::KitFixture {
 protected:
  DeferredDrawsTest() {
    ClearDeferredDraws();
    metrics_.width = 640;
    metrics_.height = 480;
    client::RegisterUiMetrics(&metrics_);
    GetKitNeighbourHooks().boxedText = [this](int x, int y, const char* t) {
      boxes.push_back({x, y, GetUIOriginX(), GetUIOriginY(), t});
    };
  }
  ~DeferredDrawsTest() override {
    client::UnregisterUiMetrics(&metrics_);
    ClearDeferredDraws();
  }
  std::vector<Boxed> boxes;

 private:
  client::UiMetrics metrics_;
};

TEST_F(DeferredDrawsTest, ListHoldsThirtyTwoAndRunsThemInOrder) {
  std::vector<int> order;
  for (int i = 0; i < 33; ++i) QueueDeferredDraw([&order, i] { order.push_back(i); });
  EXPECT_EQ(DeferredDrawCount(), kMaxDeferredDraws);
  RunDeferredDraws();
  ASSERT_EQ(order.size(), 32u);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
  EXPECT_EQ(draw.OfKind("flush").size(), 33u);  // before, then after each
  EXPECT_EQ(draw.calls.back().kind, "setcolor");
  EXPECT_EQ(DeferredDrawCount(), 0u);
}

TEST_F(DeferredDrawsTest, DrawQueuedWhileRunningWaitsForTheNextFrame) {
  int inner = 0;
  QueueDeferredDraw([&] { QueueDeferredDraw([&] { ++inner; }); });
  RunDeferredDraws();
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(DeferredDrawCount(), 1u);
  RunDeferredDraws();
  EXPECT_EQ(inner, 1);
}

TEST_F(DeferredDrawsTest, TooltipIsClampedIntoTheScreen) {
  // One frame each: a frame shows one tooltip.
  const struct {
    int x, y;
    const char* text;
  } kFrames[] = {{600, 100, "ABCDEFGHI"},  // 72 pixels + 6 = 78 wide
                 {-20, -20, "A"},
                 {10, 470, "A"},
                 {10, 10, ""},
                 {10, 10, nullptr}};
  for (const auto& f : kFrames) {
    RenderTooltipBox(f.x, f.y, f.text);
    RunDeferredDraws();
  }
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].x, 640 - 78);
  EXPECT_EQ(boxes[1].x, 3);
  EXPECT_EQ(boxes[1].y, 4);
  EXPECT_EQ(boxes[2].y, 480 - 18);
  EXPECT_EQ(boxes[0].text, "ABCDEFGHI");
}

TEST_F(DeferredDrawsTest, MovedWindowTooltipLandsUnderItsOriginAndIsStillClamped) {
  PushUIOrigin(100, 0);
  RenderTooltipBox(50, 100, "ABCDEFGHI");
  PopUIOrigin();
  RunDeferredDraws();
  PushUIOrigin(100, 0);
  RenderTooltipBox(500, 100, "ABCDEFGHI");
  PopUIOrigin();
  EXPECT_FLOAT_EQ(GetUIOriginX(), 0.0f);
  RunDeferredDraws();
  ASSERT_EQ(boxes.size(), 2u);
  // Drawn under the window's origin: absolute x = 100 + 50.
  EXPECT_FLOAT_EQ(boxes[0].originX, 100.0f);
  EXPECT_EQ(boxes[0].x, 50);
  // 600 + 78 passes the edge: absolute 562, so 462 under the origin.
  EXPECT_EQ(boxes[1].x, 462);
  EXPECT_FLOAT_EQ(GetUIOriginX(), 0.0f);
}

TEST_F(DeferredDrawsTest, AFrameShowsOneTooltipTheLastAskedForAtItsOwnPlace) {
  // The HUD's icon and then a window over it under another origin: the
  // window's tooltip alone shows, where it asked for it.
  RenderTooltipBox(10, 20, "Cartas");
  PushUIOrigin(100, 50);
  RenderTooltipBox(30, 40, "Mana: 40 / 40");
  PopUIOrigin();
  RunDeferredDraws();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Mana: 40 / 40");
  EXPECT_FLOAT_EQ(boxes[0].originX + static_cast<float>(boxes[0].x), 130.0f);
  EXPECT_FLOAT_EQ(boxes[0].originY + static_cast<float>(boxes[0].y), 90.0f);
  // The next frame shows its own again; a dropped frame leaves none behind.
  RenderTooltipBox(10, 20, "Cartas");
  ClearDeferredDraws();
  RenderTooltipBox(12, 22, "Ranking (F8)");
  RunDeferredDraws();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "Ranking (F8)");
}

TEST_F(DeferredDrawsTest, NumbersAreCentredDigitsOfTheDigitPicture) {
  ASSERT_TRUE(kittest::LoadTestTexture(kNumberDigitsTexture, 120, 16));  // stored 128 x 16
  EXPECT_FLOAT_EQ(RenderNumber(50, 10, 123, 0.2f), 50.0f);
  EXPECT_TRUE(draw.Quads().empty());
  // Digits 12 x 16 units at scale 1.3: three of them centred on 50, their
  // left edges 9.6 units apart.
  EXPECT_FLOAT_EQ(RenderNumber(50, 10, 123, 1.3f), 32.0f + 3 * 9.6f);
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_FLOAT_EQ(quads[0].x, 32.0f);
  EXPECT_FLOAT_EQ(quads[1].x, 41.6f);
  EXPECT_FLOAT_EQ(quads[0].w, 12.0f);
  EXPECT_FLOAT_EQ(quads[0].h, 16.0f);
  EXPECT_FLOAT_EQ(quads[2].u * 128, 36.0f);  // digit 3, a cell of 12 / 128
  EXPECT_FLOAT_EQ(quads[2].uw * 128, 12.0f);
  EXPECT_FLOAT_EQ(quads[2].vh, 0.875f);
  // At scale 0.3 the digits have no size and x comes back.
  EXPECT_FLOAT_EQ(RenderNumber(50, 10, 7, 0.3f), 50.0f);
  assets::CGlobalBitmap::GetInstance().UnloadImage(kNumberDigitsTexture, true);
}

// The picture has no cell for a sign: a plain bar stands before the digits.
TEST_F(DeferredDrawsTest, ANegativeNumberDrawsAMinusBarBeforeItsDigits) {
  EXPECT_FLOAT_EQ(RenderNumber(50, 10, -45, 1.3f), 32.0f + 3 * 9.6f);
  const auto rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].x, 32.0f + 12.0f * 0.2f);
  EXPECT_FLOAT_EQ(rects[0].w, 12.0f * 0.6f);
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 2u) << "no digit cell is taken for the sign";
  EXPECT_FLOAT_EQ(quads[0].x, 41.6f);
  EXPECT_FLOAT_EQ(quads[0].u * 128, 48.0f);  // digit 4
}

TEST_F(DeferredDrawsTest, RegisteredNumberRendererTakesOver) {
  std::vector<int> values;
  SetNumberRenderer([&](float x, float, int value, float) {
    values.push_back(value);
    return x + 30;
  });
  EXPECT_FLOAT_EQ(RenderNumber(50, 10, 123, 1.0f), 80.0f);
  SetNumberRenderer(nullptr);
  EXPECT_EQ(values, (std::vector<int>{123}));
}

}  // namespace deferreddraws_test
}  // namespace qx::ui
