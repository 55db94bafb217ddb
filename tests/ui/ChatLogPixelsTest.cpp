// The chat log on a real GL context with the classic text renderer, read
// back: the newest line drawn in the bottom row of the line area, a scripted
// drag of the classic resize band and of the scroll thumb, and the wide
// layout's tab bar and settings menu opened by a click on the gear.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/support/FakeClockService.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tests/ui/KitTestSupport.h"
#include "text/UIRenderText.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitNeighbours.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui {
namespace chat_log_pixels_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
using Rgb = pixeltest::ClassicWindowPixelFixture::Rgb;
constexpr Rgb kThumb{200, 40, 40};
constexpr Rgb kBand{40, 160, 60};

class ChatLogPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  ChatLogPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    savedBlock_ = client::GetClientCustomData().FeatureBlock();
  }
  void ReleaseWindows() override {
    log_.Release();
    client::GetClientCustomData().SetFeatureBlock(savedBlock_);
  }
  void Create(int layout) {
    auto block = savedBlock_;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(layout);
    client::GetClientCustomData().SetFeatureBlock(block);
    ASSERT_TRUE(log_.Create(&windows_, 0, 383, 6));
    Solid(31272, kThumb);
    Solid(31274, kBand);
    Solid(35505, {220, 220, 220});
  }
  // One frame with the pointer at (mx, my) and the left button held or not.
  // The clock steps a frame of 40 ms, so the new line's slide settles by
  // the frames drawn and not by how fast the machine draws them.
  std::vector<uint8_t> Frame(float mx, float my, bool down) {
    clock_.tickCount += 40;
    qx::test::HoldMouseKey(1, down);
    UpdateKeyStates();
    client::PointerX = mx;
    client::PointerY = my;
    windows_.UpdateMouseEvent();
    windows_.UpdateKeyEvent();
    windows_.Update();
    test::BeginUiFrame();
    windows_.Render();
    return test::EndUiFrame(kWidth, kHeight);
  }
  int Bright(const std::vector<uint8_t>& frame, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const Rgb c = At(frame, i, j);
        if (c[0] > 170 && c[1] > 170 && c[2] > 170) ++n;
      }
    return n;
  }
  static bool Near(const Rgb& got, const Rgb& want) {
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(got[c] - want[c]) > 6) return false;
    return true;
  }

  test::FakeClockService clock_;
  CNewUIChatLogWindow log_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
};

TEST_F(ChatLogPixelsTest, TheNewestLineIsDrawnInTheBottomRow) {
  Create(0);
  log_.AddText("Hero", "first words", TYPE_CHAT_MESSAGE, 0, nullptr);
  log_.AddText("Hero", "the newest line", TYPE_CHAT_MESSAGE, 0, nullptr);
  std::vector<uint8_t> frame;
  for (int i = 0; i < 60 && log_.NewTextOffset() > 0.0f; ++i) frame = Frame(600, 20, false);
  frame = Frame(600, 20, false);
  Snapshot(frame, "_chat_newest");
  // Rows of 15 units from y - height + 7: the bottom row is 4 units above the edge band.
  const int top = log_.Y() - log_.Height() + 7;
  const int bottomRow = top + 5 * 15, aboveRow = top + 4 * 15;
  EXPECT_GT(Bright(frame, 4, bottomRow, 200, 14), 40) << "the newest line in the bottom row";
  EXPECT_GT(Bright(frame, 4, aboveRow, 200, 14), 40) << "the line before it above";
  EXPECT_EQ(Bright(frame, 4, top, 200, 14 + 3 * 15), 0) << "the free rows at the top stay empty";
  EXPECT_GT(Bright(frame, 4, bottomRow, 200, 14), Bright(frame, 4, aboveRow, 200, 14))
      << "the longer text is the newest";
}

TEST_F(ChatLogPixelsTest, DraggingTheResizeBandAndTheThumb) {
  Create(0);
  for (int i = 0; i < 40; ++i) log_.AddText("", "line " + std::to_string(i), TYPE_CHAT_MESSAGE, 0, nullptr);
  log_.ShowFrame();
  log_.SetBackgroundAlpha(0.6f);
  std::vector<uint8_t> frame = Frame(600, 20, false);
  const int bandY = log_.Y() - log_.Height() - 10;
  EXPECT_TRUE(Near(At(frame, 100, bandY + 5), kBand)) << "the resize band above the lines";
  // Onto the band, press, and drag above y - 241: fifteen lines.
  Frame(100, static_cast<float>(bandY + 5), false);
  EXPECT_EQ(log_.MouseState(), 3);
  Frame(100, static_cast<float>(bandY + 5), true);
  EXPECT_EQ(log_.MouseState(), 4);
  frame = Frame(100, static_cast<float>(log_.Y() - 260), true);
  EXPECT_EQ(log_.GetShownLineCount(), 15);
  Frame(100, static_cast<float>(log_.Y() - 260), false);
  frame = Frame(600, 20, false);
  Snapshot(frame, "_chat_resized");
  EXPECT_EQ(log_.Height(), 15 * 15 + 10);
  EXPECT_TRUE(Near(At(frame, 100, log_.Y() - log_.Height() - 5), kBand)) << "the band moved up with the lines";

  // The thumb sits at the bottom for the newest lines; dragged to the top it shows the oldest.
  const int thumbX = log_.ThumbX(), thumbY = log_.ThumbY();
  EXPECT_EQ(thumbY, log_.Y() - 32);
  EXPECT_TRUE(Near(At(frame, thumbX + 7, thumbY + 15), kThumb));
  Frame(static_cast<float>(thumbX + 7), static_cast<float>(thumbY + 10), false);
  Frame(static_cast<float>(thumbX + 7), static_cast<float>(thumbY + 10), true);
  EXPECT_EQ(log_.MouseState(), 2);
  frame = Frame(static_cast<float>(thumbX + 7), static_cast<float>(log_.Y() - log_.Height()), true);
  EXPECT_EQ(log_.GetScrollIndex(), 14) << "the first screenful";
  Snapshot(frame, "_chat_thumb_top");
  const int top = log_.Y() - log_.Height() + 2;
  const Rgb dimmed{kThumb[0] * 7 / 10, kThumb[1] * 7 / 10, kThumb[2] * 7 / 10};
  EXPECT_TRUE(Near(At(frame, thumbX + 7, top + 15), dimmed)) << "the thumb drawn at the top, dimmed while held";
  Frame(static_cast<float>(thumbX + 7), static_cast<float>(top), false);
  EXPECT_EQ(log_.MouseState(), 0);
}

TEST_F(ChatLogPixelsTest, TheWideLayoutDrawsItsTabBarAndOpensTheSettingsMenu) {
  Create(6);
  log_.AddText("Hero", "hello in the wide frame", TYPE_CHAT_MESSAGE, 0, nullptr);
  std::vector<uint8_t> frame = Frame(600, 20, false);
  frame = Frame(600, 20, false);
  const int x = log_.X(), y = log_.Y(), right = log_.X() + log_.Width();
  ASSERT_GE(log_.Tabs().size(), 4u) << "the default tabs";
  Snapshot(frame, "_chat_wide");
  // The active tab's name in its gold, the others grey, on the bar below the lines.
  int gold = 0;
  for (int j = y + 4; j < y + 19; ++j)
    for (int i = log_.TabX(0); i < log_.TabX(0) + log_.TabWidth(0); ++i) {
      const Rgb c = At(frame, i, j);
      if (c[0] > 150 && c[1] > 120 && c[2] < 110 && c[0] > c[2] + 60) ++gold;
    }
  EXPECT_GT(gold, 10) << "the active tab's name";
  EXPECT_GT(Bright(frame, x + 4, y - 18, 200, 14), 20) << "the line above the bar";
  EXPECT_FALSE(log_.IsSettingsMenuOpen());
  // A click on the gear opens the settings menu over the lines.
  const float gearX = static_cast<float>(right - 15), gearY = static_cast<float>(y + 10);
  Frame(gearX, gearY, true);
  frame = Frame(gearX, gearY, false);
  EXPECT_TRUE(log_.IsSettingsMenuOpen());
  frame = Frame(gearX, gearY, false);
  Snapshot(frame, "_chat_settings_menu");
  EXPECT_GT(Bright(frame, right - 176, y - 104 + 21, 100, 16 * 5), 100) << "the five rows' labels";
  int goldValues = 0;
  for (int j = y - 104 + 21; j < y - 104 + 21 + 80; ++j)
    for (int i = right - 70; i < right - 4; ++i) {
      const Rgb c = At(frame, i, j);
      if (c[0] > 150 && c[1] > 120 && c[2] < 120 && c[0] > c[2] + 60) ++goldValues;
    }
  EXPECT_GT(goldValues, 20) << "the values column";
  // Its first row steps the frame's alpha.
  const float before = log_.GetPanelAlpha();
  Frame(static_cast<float>(right - 100), static_cast<float>(y - 104 + 21 + 5), true);
  Frame(static_cast<float>(right - 100), static_cast<float>(y - 104 + 21 + 5), false);
  EXPECT_NE(log_.GetPanelAlpha(), before);
}

}  // namespace chat_log_pixels_test
}  // namespace qx::ui
