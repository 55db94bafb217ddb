// The invasion tracker on a real GL context: the toggle button at the top
// centre, and the opened panel under it with the progress bar filled to the
// kill percentage and a completed kind's row bar in green.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/InputState.h"
#include "app/UiFonts.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakePlatform.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "text/UIRenderText.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/overhead/InvasionManager.h"
#include "world/character/SideMatchStates.h"

namespace qx::ui::overhead {
namespace tracker_pixels_test {

using Rgb = std::array<int, 3>;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

class InvasionTrackerPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  // A skip inside a called helper only returns from that helper, so IsSkipped is asked after each
  // step that may give up. The window has to be open before the text renderer is created and the
  // font is made.
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    OpenStripWindow(kWidth, kHeight);
    if (IsSkipped()) return;
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    RegisterClassicKitText();
    // The font pointer is a global shared with other tests, so the old value is kept here and put
    // back in TearDown.
    savedNormal_ = client::UiFontNormal;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    tracker.Reset();
    // Hovering a row during Render can ask for monster information; the empty sink swallows those
    // requests.
    tracker.SetInfoRequestSink([](uint16_t) {});
  }
  void TearDown() override {
    // A test skipped before its window opened never saved the font, so this guard keeps the null
    // savedNormal_ from overwriting the global.
    if (HasStripWindow()) {
      tracker.SetInfoRequestSink(nullptr);
      tracker.Reset();
      SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedNormal_;
      text::CUIRenderText::GetInstance().Destroy();
      CloseStripWindow();
    }
    client::ResetInput();
    ClassicTextFixture::TearDown();
  }
  // A left click at the UI point: the tracker's step in its press frame and its release frame.
  void Click(float x, float y) {
    // Both the scaled and the pixel pointer are set to the same values, so every reader of the
    // pointer sees one place.
    client::PointerX = client::PointerPixelX = x;
    client::PointerY = client::PointerPixelY = y;
    GetKeyStateTable()[kKeyLeftButton] = kKeyPress;
    tracker.UpdateMouseEvent();
    GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
    tracker.UpdateMouseEvent();
    // Back to none, or the next mouse step would see the release a second time.
    GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
  }
  // Reads one pixel at a UI point. Frame rows run from the bottom up with four bytes a pixel,
  // hence the flipped y: with both scales 1, point (10, 20) lies in row 459 and starts at byte
  // (459 * 640 + 10) * 4 = 1175080. Points outside the frame are not checked, so callers must stay
  // inside it.
  static Rgb At(const std::vector<uint8_t>& frame, float uiX, float uiY) {
    const int x = static_cast<int>(uiX * KitScaleX()), y = static_cast<int>(uiY * KitScaleY());
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  // A foreground main window for the key states.
  test::FakePlatformApp app{test::AppSlot::kRegister};
  test::FakeClockSource clock{1000.0};
  // One shared instance that outlives the test, which is why it is reset on both sides.
  CGMInvasionManager& tracker = CGMInvasionManager::GetInstance();
  client::UiFont* savedNormal_ = nullptr;
};

// The colour tests use ranges, so blending and rounding do not matter. They overlap: the button's
// frame (212, 164, 76) also passes as orange, while the panel's frame with red 178 does not.
bool IsOrange(const Rgb& c) { return c[0] > 200 && c[1] > 140 && c[1] < 210 && c[2] < 110; }
bool IsGreen(const Rgb& c) { return c[1] > 200 && c[0] < 150 && c[2] > 120 && c[2] < 200; }
bool IsButtonBody(const Rgb& c) { return c[0] > 40 && c[0] < 110 && c[0] > c[1] + 30 && c[2] < 50; }
// The frames (178, 134, 62) and the button's (212, 164, 76).
bool IsFrameGold(const Rgb& c) { return c[0] > 160 && c[1] > 120 && c[1] < 180 && c[2] < 100; }
// The trait dots (255, 216, 124).
bool IsTraitGold(const Rgb& c) { return c[0] > 230 && c[1] > 190 && c[2] > 100 && c[2] < 150; }

TEST_F(InvasionTrackerPixelsTest, TheButtonAndTheOpenPanelShowTheProgress) {
  tracker.SetPosition(kWidth / 2.0f, 2);
  tracker.SetInvasion(3, 3600, "Goblins");
  // Kills beyond a kind's total are not counted, so this row adds 10 and the next 2, giving the 12
  // of 20 expected below.
  tracker.AddMonsterRow(3, 30, 12, 10);  // completed
  tracker.AddMonsterRow(3, 31, 2, 10);
  tracker.Update();
  ASSERT_TRUE(tracker.IsShown());
  Click(tracker.ButtonX() + 20, tracker.ButtonY() + 8);
  ASSERT_TRUE(tracker.IsOpen());
  // The pointer is parked in the lower left corner so that no hover changes the sampled colours.
  client::PointerX = client::PointerPixelX = 5;
  client::PointerY = client::PointerPixelY = 470;

  test::BeginUiFrame();
  tracker.Render();
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  const float bx = tracker.ButtonX(), by = tracker.ButtonY();
  EXPECT_TRUE(IsButtonBody(At(frame, bx + 4, by + 18))) << "the button's body";
  EXPECT_TRUE(IsFrameGold(At(frame, bx + 40, by))) << "the button's frame";
  const InvasionPanelLayout p = tracker.PanelLayout();
  // 12 of 20 killed: 60 %, the bar filled 120 units from x + 12.
  EXPECT_TRUE(IsOrange(At(frame, p.x + 12 + 100, p.y + 53)));
  // The fill ends at x + 132, between the samples at x + 112 and x + 162.
  EXPECT_FALSE(IsOrange(At(frame, p.x + 12 + 150, p.y + 53))) << "past the percentage";
  EXPECT_TRUE(IsGreen(At(frame, p.x + 20 + 150, p.y + 66 + 15))) << "the completed kind's bar";
  // Rows start 66 units under the panel's top and are 19 apart. The full bar above is still
  // coloured at 150 units, so two tenths of that width reach at least 30: the sample at 20 is
  // inside the fill and the one at 100 is past it.
  EXPECT_TRUE(IsOrange(At(frame, p.x + 20 + 20, p.y + 66 + 19 + 15))) << "two of ten";
  EXPECT_FALSE(IsOrange(At(frame, p.x + 20 + 100, p.y + 66 + 19 + 15)));
}

TEST_F(InvasionTrackerPixelsTest, TheHoveredKindsStatisticsStandLeftOfThePanel) {
  // Moved right to make room for the tooltip: at 420 the panel starts at 308 and the tooltip 212
  // further left at 96. Centred on 320 it would start at -4, outside the frame.
  tracker.SetPosition(kWidth / 2.0f + 100, 2);
  tracker.SetInvasion(3, 3600, "Goblins");
  tracker.AddMonsterRow(3, 30, 1, 10);
  // Numbers are little-endian: the life bytes 0x10, 0x27 give 10000, and the trait word at byte 44
  // is 0x0006.
  const uint8_t info[47] = {0xC1, 47, 0xF3, 0xD4, 30, 0, 40, 0, 0x10, 0x27, 0, 0, 50, 0, 0, 0, 60, 0, 0, 0,
                            70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0xFF, 0xFF, 0x06, 0};
  tracker.ReceiveMonsterInfo(info, 47);
  tracker.Update();
  Click(tracker.ButtonX() + 20, tracker.ButtonY() + 8);
  ASSERT_TRUE(tracker.IsOpen());
  const InvasionPanelLayout p = tracker.PanelLayout();
  client::PointerX = client::PointerPixelX = p.x + 60;
  client::PointerY = client::PointerPixelY = p.y + 66 + 8;

  test::BeginUiFrame();
  tracker.Render();
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  ASSERT_EQ(tracker.HoveredType(), 30);
  const float tx = p.x - 212;
  EXPECT_TRUE(IsFrameGold(At(frame, tx + 100, p.y))) << "the tooltip's top edge";
  EXPECT_TRUE(IsFrameGold(At(frame, tx, p.y + 100))) << "its left edge";
  // Two trait dots (bits 1 and 2) in gold under the stat lines.
  int gold = 0;
  // Scans a single column through the area of the dots, so the test does not depend on the exact
  // height of the stat lines above them.
  for (float y = p.y + 180; y < p.y + 360; ++y) gold += IsTraitGold(At(frame, tx + 13, y)) ? 1 : 0;
  EXPECT_GE(gold, 4);
}

}  // namespace tracker_pixels_test
}  // namespace qx::ui::overhead
