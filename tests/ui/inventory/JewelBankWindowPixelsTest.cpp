// The jewel bank window drawn for real: from the atlas our writer makes (the
// frame, the rows plain, hovered and pressed, the withdraw buttons ready,
// hovered and empty, the close cross lit under the pointer, each control's
// tooltip), and from plain boxes in a folder without the atlas, whose load
// is given up after three failures (QX_UI_SNAPSHOT keeps the frames).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GamePathResolver.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/support/MouseButtonEvents.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tools/writers/JewelBankPictureWriter.h"
#include "ui/inventory/JewelBankAtlas.h"
#include "ui/inventory/NewUIInventoryJewel.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/FolderPictures.h"
#include "ui/kit/KitText.h"

namespace qx::ui {
namespace jewel_bank_window_pixels_test {

constexpr int kWidth = 640, kHeight = 480;
constexpr float kLeft = 20, kTop = 20;
using Rgb = pixeltest::ClassicWindowPixelFixture::Rgb;

Rgb Of(const uint8_t (&c)[3]) { return {c[0], c[1], c[2]}; }

class JewelBankWindowPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  JewelBankWindowPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ResetJewelBankAtlas();
    ClearDeferredDraws();
    window_ = std::make_unique<CNewUIInventoryJewel>();
    ASSERT_TRUE(window_->Create(&windows_, static_cast<int>(kLeft), static_cast<int>(kTop)));
    window_->Show(true);
    // Bless with 25 kept, Soul with none.
    window_->AddEntry(0, 7181, 0, 25);
    window_->AddEntry(1, 7182, 0, 0);
  }
  void ReleaseWindows() override {
    window_.reset();
    ClearDeferredDraws();
    ResetJewelBankAtlas();
  }
  // One frame with the pointer at (mx, my); the tooltips queued by the
  // windows are drawn over them, as the main scene does, when asked.
  std::vector<uint8_t> Frame(float mx, float my, bool down, bool tooltips) {
    qx::test::HoldMouseKey(1, down);
    UpdateKeyStates();
    client::PointerX = mx;
    client::PointerY = my;
    windows_.UpdateMouseEvent();
    windows_.Update();
    test::BeginUiFrame();
    windows_.Render();
    if (tooltips)
      RunDeferredDraws();
    else
      ClearDeferredDraws();
    return test::EndUiFrame(kWidth, kHeight);
  }
  Rgb AtUi(const std::vector<uint8_t>& frame, float ux, float uy) const {
    return At(frame, static_cast<int>(kLeft + ux), static_cast<int>(kTop + uy));
  }
  static void ExpectNear(const Rgb& got, const Rgb& want, int tolerance, const std::string& what) {
    for (size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(got[c], want[c], tolerance) << what << " channel " << c << " (" << got[0] << "," << got[1] << ","
                                              << got[2] << ")";
  }
  // The columns of the row that differ between the two frames: the first and the last.
  std::pair<int, int> ChangedSpan(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int row) const {
    int first = -1, last = -1;
    for (int x = 0; x < kWidth; ++x)
      if (At(a, x, row) != At(b, x, row)) {
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }

  std::unique_ptr<CNewUIInventoryJewel> window_;
};

// Row i's top in UI units below the window's, and its withdraw button's.
float RowTop(int i) { return (87.0f + 43.0f * static_cast<float>(i)) * kJewelAtlasScale; }
float ButtonTop(int i) { return (87.0f + 43.0f * static_cast<float>(i) + 9.0f) * kJewelAtlasScale; }

TEST_F(JewelBankWindowPixelsTest, TheAtlasLookFollowsThePointerAndEachControlHasItsTooltip) {
  test::WriteJewelBankPicture(folder_.Path());
  client::data::ClearPathCache();
  std::vector<uint8_t> frame = Frame(600, 460, false, false);
  Snapshot(frame, "jewel-atlas");
  ASSERT_TRUE(FolderPictureLoaded(kJewelBankAtlasTexture)) << Log();
  ExpectNear(AtUi(frame, 10, 220), Of(test::kJewelAtlasBodyColor), 6, "the body");
  ExpectNear(AtUi(frame, 10, 75), Of(test::kJewelAtlasBandColor), 6, "the title band");
  ExpectNear(AtUi(frame, 47, RowTop(0) + 13), Of(test::kJewelAtlasRowColor), 6, "Bless's row");
  ExpectNear(AtUi(frame, 202.4f, ButtonTop(0) + 3), Of(test::kJewelAtlasButtonColor), 8, "Bless's button");
  ExpectNear(AtUi(frame, 202.4f, ButtonTop(1) + 3), Of(test::kJewelAtlasButtonEmptyColor), 8,
             "Soul's button, nothing to withdraw");
  ExpectNear(AtUi(frame, 194.4f + 1.6f, 30.24f + 1.6f), Of(test::kJewelAtlasCloseColor), 12, "the close cross");
  EXPECT_EQ(Log().find("jewelbank_ui.png missing"), std::string::npos) << Log();
  EXPECT_NE(Log().find("[JewelBank] window shows 7181 x 25, 7182 x 0"), std::string::npos) << Log();

  frame = Frame(kLeft + 47, kTop + RowTop(0) + 13, false, false);
  ExpectNear(AtUi(frame, 47, RowTop(0) + 13), Of(test::kJewelAtlasRowHoveredColor), 6, "Bless's row under the pointer");
  frame = Frame(kLeft + 47, kTop + RowTop(0) + 13, true, false);
  Snapshot(frame, "jewel-atlas-pressed");
  ExpectNear(AtUi(frame, 47, RowTop(0) + 13), Of(test::kJewelAtlasRowPressedColor), 6, "Bless's row pressed");
  Frame(600, 460, false, false);

  const float buttonX = kLeft + 199.44f + 6.5f, buttonY = kTop + ButtonTop(0) + 6.5f;
  frame = Frame(buttonX, buttonY, false, false);
  ExpectNear(AtUi(frame, 202.4f, ButtonTop(0) + 3), Of(test::kJewelAtlasButtonHoveredColor), 8,
             "Bless's button under the pointer");
  frame = Frame(kLeft + 194.4f + 7, kTop + 30.24f + 7, false, false);
  ExpectNear(AtUi(frame, 194.4f + 1.6f, 30.24f + 1.6f), {210, 70, 40}, 12, "the close cross under the pointer");

  // Each tooltip's box starts 14 units right of the pointer; the text drawn
  // is the control's own, told by its width on the row (the two differ by
  // some forty units).
  struct Tip {
    const char* where;
    float x, y;
    const char* text;
  };
  const Tip tips[] = {
      {"over a button", buttonX, buttonY, "Sacar: clique = 1 | Shift = 10 | Ctrl = pacote x10"},
      {"over a row", kLeft + 47, kTop + RowTop(1) + 13, "Clique: sacar / guardar | Direito: guardar 1"},
  };
  for (const Tip& tip : tips) {
    const std::vector<uint8_t> bare = Frame(tip.x, tip.y, false, false);
    const std::vector<uint8_t> tipped = Frame(tip.x, tip.y, false, true);
    Snapshot(tipped, (std::string("jewel-tooltip-") + tip.where).c_str());
    KitText().SetFont(kKitFontNormal);
    const int textWidth = KitText().GetTextExtentPoint(tip.text).cx;
    const int row = static_cast<int>(tip.y) + 10 + 3;
    const auto [first, last] = ChangedSpan(bare, tipped, row);
    const int boxLeft = std::min(static_cast<int>(tip.x) + 14, kWidth - (textWidth + 6));
    EXPECT_NEAR(first, boxLeft, 4) << tip.where;
    EXPECT_NEAR(last - first + 1, textWidth, 6) << tip.where << ": \"" << tip.text << "\"";
  }
  const std::vector<uint8_t> outside = Frame(600, 460, false, false);
  const std::vector<uint8_t> outsideTipped = Frame(600, 460, false, true);
  EXPECT_EQ(ChangedSpan(outside, outsideTipped, 460 + 13).first, -1) << "no tooltip off the controls";
}

TEST_F(JewelBankWindowPixelsTest, WithoutTheAtlasPlainBoxesStandInAndTheLoadStopsAfterThreeFailures) {
  std::vector<uint8_t> frame;
  for (int i = 0; i < 5; ++i) frame = Frame(600, 460, false, false);
  Snapshot(frame, "jewel-plain");
  EXPECT_EQ(JewelBankAtlasFailures(), kJewelBankAtlasTries);
  size_t lines = 0;
  const std::string log = Log();
  for (size_t at = log.find("[JewelBank] Interface\\JewelBank\\jewelbank_ui.png missing"); at != std::string::npos;
       at = log.find("[JewelBank] Interface\\JewelBank\\jewelbank_ui.png missing", at + 1))
    ++lines;
  EXPECT_EQ(lines, 3u) << log;
  // The plain colours over black: the box at 0.92, the title strip, a row at 0.85 and its button.
  ExpectNear(AtUi(frame, 10, 220), {12, 12, 14}, 3, "the plain box");
  ExpectNear(AtUi(frame, 100, 30), {89, 10, 8}, 3, "the title strip");
  ExpectNear(AtUi(frame, 47, RowTop(0) + 13), {17, 15, 13}, 3, "a plain row");
  ExpectNear(AtUi(frame, 202.4f, ButtonTop(0) + 3), {153, 38, 13}, 3, "a plain button");

  // The atlas that appears later is not tried again in this run.
  test::WriteJewelBankPicture(folder_.Path());
  client::data::ClearPathCache();
  frame = Frame(600, 460, false, false);
  EXPECT_FALSE(FolderPictureLoaded(kJewelBankAtlasTexture));
  ExpectNear(AtUi(frame, 10, 220), {12, 12, 14}, 3, "still the plain box");
  ResetJewelBankAtlas();
  frame = Frame(600, 460, false, false);
  ExpectNear(AtUi(frame, 10, 220), Of(test::kJewelAtlasBodyColor), 6, "the atlas once the run starts over");
}

}  // namespace jewel_bank_window_pixels_test
}  // namespace qx::ui
