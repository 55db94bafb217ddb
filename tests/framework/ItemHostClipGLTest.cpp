// The item host drawn for real: rows are clipped to the host's rectangle
// (the third of ten 20-unit rows in a 50-unit host shows only its top), the
// scroll bar lies outside the clip, and a clip around the host narrows the
// host's own to the intersection; the scissor state is put back after.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "framework/FrameworkFill.h"
#include "framework/ItemHostControl.h"
#include "framework/UiClip.h"
#include "graphics/GL.h"
#include "tests/graphics/GLTestContext.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework::test {
namespace {

constexpr int kClipCanvasSize = 128;
constexpr uint32_t kRowColours[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};

class NumberedRows final : public SFListModel {
 public:
  int Size() const override { return 10; }
  SFListItemRecord Item(int index) const override {
    SFListItemRecord record;
    record.id = index;
    return record;
  }
};

// Fills each row in its colour, 20 units wider than the row: only the clip
// keeps it inside the host.
class SolidRows final : public SFItemRenderer {
 public:
  void Draw(const SFItemDrawContext& context) override {
    FillUiRect(static_cast<float>(context.x), static_cast<float>(context.y), static_cast<float>(context.w + 20),
               static_cast<float>(context.h), kRowColours[context.index % 3], 1.0f);
  }
};

class ItemHostClipGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<qx::test::GLTestContext>(kClipCanvasSize, kClipCanvasSize);
    if (!context_->Ready()) GTEST_FAIL() << "no display for a GL context";
    qx::test::UseWindowPixelProjection(kClipCanvasSize, kClipCanvasSize);
    saved_[0] = client::UiScaleX;
    saved_[1] = client::UiScaleY;
    savedHeight_ = client::WindowPixelHeight;
    client::UiScaleX = client::UiScaleY = 1.0f;
    client::WindowPixelHeight = kClipCanvasSize;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    host_.SetPosition(10, 10);
    host_.SetSize(60, 50);
    host_.SetModel(&model_);
    host_.SetRenderer(std::make_shared<SolidRows>());
  }
  void TearDown() override {
    if (context_ == nullptr || !context_->Ready()) return;
    client::UiScaleX = saved_[0];
    client::UiScaleY = saved_[1];
    client::WindowPixelHeight = savedHeight_;
  }
  // The colour at (x, y) from the top left, as 0xRRGGBB.
  uint32_t PixelAt(int x, int y) {
    ui::KitDraw().Flush();
    const std::vector<uint8_t> frame = qx::test::ReadWindowPixels(kClipCanvasSize);
    const size_t at = (static_cast<size_t>(kClipCanvasSize - 1 - y) * kClipCanvasSize + static_cast<size_t>(x)) * 4;
    return static_cast<uint32_t>(frame[at]) << 16 | static_cast<uint32_t>(frame[at + 1]) << 8 | frame[at + 2];
  }
  static bool Near(uint32_t got, uint32_t want) {
    for (int shift : {0, 8, 16}) {
      const int a = static_cast<int>((got >> shift) & 0xFF);
      const int b = static_cast<int>((want >> shift) & 0xFF);
      if (a - b > 8 || b - a > 8) return false;
    }
    return true;
  }

  std::unique_ptr<qx::test::GLTestContext> context_;
  NumberedRows model_;
  SFItemHostControl host_;
  float saved_[2] = {1, 1};
  unsigned savedHeight_ = 0;
};

TEST_F(ItemHostClipGLTest, ThreeRowsShowAndTheThirdIsCutAtTheHostsBottom) {
  host_.Render();
  EXPECT_TRUE(Near(PixelAt(20, 20), 0xFF0000u));  // row 0: 10..30
  EXPECT_TRUE(Near(PixelAt(20, 40), 0x00FF00u));  // row 1: 30..50
  EXPECT_TRUE(Near(PixelAt(20, 55), 0x0000FFu));  // row 2 starts at 50 ...
  EXPECT_TRUE(Near(PixelAt(20, 65), 0x000000u));  // ... and is cut at 60
  // The rows stop at the content width (47), left of the scroll bar at 60..70.
  EXPECT_TRUE(Near(PixelAt(56, 20), 0xFF0000u));
  EXPECT_TRUE(Near(PixelAt(58, 20), 0x000000u));
  EXPECT_FALSE(Near(PixelAt(65, 20), 0x000000u));  // the scroll bar's track
  EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE);
}

TEST_F(ItemHostClipGLTest, AnEnclosingClipNarrowsTheHostsClip) {
  {
    const ScopedUiClip outer(0, 0, 40, 35);
    host_.Render();
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_TRUE);
  }
  EXPECT_TRUE(Near(PixelAt(20, 20), 0xFF0000u));
  EXPECT_TRUE(Near(PixelAt(45, 20), 0x000000u));  // right of the outer clip
  EXPECT_TRUE(Near(PixelAt(20, 33), 0x00FF00u));
  EXPECT_TRUE(Near(PixelAt(20, 40), 0x000000u));  // below the outer clip
  EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE);
}

TEST(UiClipBoxTest, BoxesFlipAgainstTheWindowAndIntersect) {
  const float saved[2] = {client::UiScaleX, client::UiScaleY};
  client::UiScaleX = 2.0f;
  client::UiScaleY = 1.0f;
  client::graphics::ScissorBox none;
  const client::graphics::ScissorBox box = ClipBoxFor(10, 10, 47, 50, 128, none);
  EXPECT_EQ(box.x, 20);
  EXPECT_EQ(box.y, 128 - 50 - 10);
  EXPECT_EQ(box.width, 94);
  EXPECT_EQ(box.height, 50);
  client::graphics::ScissorBox outer;
  outer.enabled = true;
  outer.x = 200;
  outer.y = 0;
  outer.width = 10;
  outer.height = 10;
  const client::graphics::ScissorBox apart = ClipBoxFor(10, 10, 47, 50, 128, outer);
  EXPECT_EQ(apart.width, 0);  // no overlap: an empty box, no error
  EXPECT_EQ(apart.height, 0);
  client::UiScaleX = saved[0];
  client::UiScaleY = saved[1];
}

}  // namespace
}  // namespace qx::framework::test
