// The notice board on a real GL context: in each style a line draws its
// text in the notice band over a dark bar, and nothing stands above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "game/NoticeDocument.h"
#include "game/NoticeDrawing.h"
#include "game/Notices.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "text/UIRenderText.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::game {
namespace notice_pixels_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class NoticePixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    OpenStripWindow(kWidth, kHeight);
    if (IsSkipped()) return;
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    ui::RegisterClassicKitText();
    savedBold_ = client::UiFontBold;
    client::UiFontBold = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    client::RegisterUiMetrics(&metrics_);
    ClearNotices();
  }
  void TearDown() override {
    client::UnregisterUiMetrics(&metrics_);
    if (HasStripWindow()) {
      ClearNotices();
      ui::SetKitTextRenderer(nullptr);
      client::UiFontBold = savedBold_;
      text::CUIRenderText::GetInstance().Destroy();
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  // Gold text pixels (brighter than the grey scene) in the rows [y0, y1).
  static int BrightIn(const std::vector<uint8_t>& frame, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        if (frame[i] > 140 && frame[i + 1] > 110) ++count;  // gold text, bright or blinking dim
      }
    return count;
  }

  test::FakePlatformApp app{test::AppSlot::kRegister};
  test::FakeClockSource clock{10000.0};
  client::UiFont* savedBold_ = nullptr;
  client::UiMetrics metrics_{640.0f, 480.0f};
};

TEST_F(NoticePixelsTest, EachStyleDrawsTheLineInTheNoticeBand) {
  for (int style : {0, 1, 2}) {
    SCOPED_TRACE(style);
    folder_.WriteText("notice.ini", "[NOTICE]\r\nStyle=" + std::to_string(style) + "\r\n");
    LoadNoticeSettings("notice.ini");
    ClearNotices();
    CreateNotice("Bem-vindo ao Vale", 0);
    clock.Advance(500);  // past the slide-in
    test::BeginUiFrame();
    ui::KitDraw().SetColor(0.3f, 0.3f, 0.3f, 1.0f);
    ui::KitDraw().ColorRect(0, 0, 640, 480, 0.0f, 2, true);
    RenderNotices();
    const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
    if (style == 2) ui::kittest::WriteFrameSnapshot(frame, kWidth, kHeight);
    // The band starts at 300 - 95 = 205 in a 640x480 screen.
    EXPECT_GT(BrightIn(frame, 200, 222), 30) << "the line's text";
    EXPECT_EQ(BrightIn(frame, 0, 190), 0) << "nothing above the band";
  }
}

// With its HTML panel on, the board goes to the "MonsterDieNotice" document
// and the classic line is not drawn; once the document does not open, the
// classic line is back.
TEST_F(NoticePixelsTest, TheDocumentTakesTheBoardAndTheClassicLineDrawsWhenItDoesNotOpen) {
  LoadNoticeSettings("missing.ini");
  test::RecordingPanelDocuments calls;
  CreateNotice("Bem-vindo ao Vale", 0);
  clock.Advance(500);
  const auto frame = [&] {
    test::BeginUiFrame();
    ui::KitDraw().SetColor(0.3f, 0.3f, 0.3f, 1.0f);
    ui::KitDraw().ColorRect(0, 0, 640, 480, 0.0f, 2, true);
    RenderNotices();
    return test::EndUiFrame(kWidth, kHeight);
  };
  EXPECT_EQ(BrightIn(frame(), 200, 222), 0) << "the document holds the line";
  const std::vector<std::string> written = calls.Take();
  EXPECT_NE(std::find(written.begin(), written.end(), "inner MonsterDieNotice line1 Bem-vindo ao Vale"), written.end());
  calls.visible[kNoticeDocument] = false;
  calls.openSucceeds = false;
  EXPECT_GT(BrightIn(frame(), 200, 222), 30) << "the classic line";
  EXPECT_TRUE(ClientNoticeDocument().Failed());
}

}  // namespace notice_pixels_test
}  // namespace qx::game
