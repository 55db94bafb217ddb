// The notice board on a real GL context: in each style a line draws its
// text in the notice band and nothing stands above it; each form of a
// line draws its own colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
    ClearNoticeTable();
  }
  void TearDown() override {
    client::UnregisterUiMetrics(&metrics_);
    if (HasStripWindow()) {
      ClearNoticeTable();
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

  // Pixels within tol of the colour in the rows [y0, y1), and their mean x.
  struct Hits {
    int count = 0;
    double meanX = 0;
  };
  static Hits Near(const std::vector<uint8_t>& frame, int y0, int y1, int r, int g, int b, int tol = 14) {
    Hits hits;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        if (std::abs(frame[i] - r) <= tol && std::abs(frame[i + 1] - g) <= tol && std::abs(frame[i + 2] - b) <= tol) {
          ++hits.count;
          hits.meanX += x;
        }
      }
    if (hits.count > 0) hits.meanX /= hits.count;
    return hits;
  }
  // One frame of the board with the given style over the grey scene, 500 ms
  // after the line came (past its slide-in).
  std::vector<uint8_t> BoardFrame(int style, const char* text) {
    folder_.WriteText("notice.ini", "[NOTICE]\r\nStyle=" + std::to_string(style) + "\r\n");
    LoadNoticeSettings("notice.ini");
    ClearNoticeTable();
    CreateNotice(text, 0);
    clock.Advance(500);
    test::BeginUiFrame();
    ui::KitDraw().SetColor(0.3f, 0.3f, 0.3f, 1.0f);
    ui::KitDraw().ColorRect(0, 0, 640, 480, 0.0f, 2, true);
    RenderNotices();
    return test::EndUiFrame(kWidth, kHeight);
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
    ClearNoticeTable();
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

// The framed style puts a tip's tag on a blue box and a tagged line between
// gold lines; the tagged style draws a tip's tag in the tip colour, pulsing
// up to its light tint; a sender line keeps its three colours in order.
TEST_F(NoticePixelsTest, EachLineFormDrawsItsOwnColours) {
  // The band's base is 205; a framed tagged line's gold lines lie at 204 and 218.
  const std::vector<uint8_t> tip = BoardFrame(1, "[Dica] Use as pocoes");
  EXPECT_GT(Near(tip, 206, 217, 46, 102, 180).count, 60) << "the blue box under the tag";
  const std::vector<uint8_t> tagged = BoardFrame(1, "[Evento] Drop em dobro");
  EXPECT_EQ(Near(tagged, 206, 217, 46, 102, 180).count, 0) << "no blue box without the tip tag";
  EXPECT_GT(Near(tagged, 204, 205, 196, 146, 59).count, 80) << "the upper gold line";
  EXPECT_GT(Near(tagged, 218, 219, 196, 146, 59).count, 80) << "the lower gold line";
  EXPECT_EQ(Near(tip, 204, 205, 196, 146, 59).count, 0) << "no gold lines about a tip";

  // At 12.375 s the pulse stands on the colour itself; 0.55 s later on its tint.
  clock.Advance(12375.0 - 11000.0 - 500.0);
  const std::vector<uint8_t> tipColour = BoardFrame(2, "[Dica] Use as pocoes");
  const Hits tag = Near(tipColour, 200, 222, 12, 110, 150, 10);
  EXPECT_GT(tag.count, 5) << "the tag in the tip colour";
  EXPECT_GT(Near(tipColour, 200, 222, 110, 223, 246, 10).count, 5) << "a tip's message";
  EXPECT_EQ(Near(tipColour, 200, 222, 121, 175, 197, 6).count, 0) << "no tint while the pulse stands on the colour";
  clock.Advance(50);
  const std::vector<uint8_t> tipTint = BoardFrame(2, "[Dica] Use as pocoes");
  EXPECT_GT(Near(tipTint, 200, 222, 121, 175, 197, 10).count, 5) << "the tag at its light tint";
  EXPECT_EQ(Near(tipTint, 200, 222, 12, 110, 150, 6).count, 0);

  const std::vector<uint8_t> sender = BoardFrame(1, "(Ana) [Guilda]: bom dia a todos");
  const Hits name = Near(sender, 200, 222, 160, 160, 170, 8);
  const Hits middle = Near(sender, 200, 222, 255, 165, 60, 12);
  const Hits message = Near(sender, 200, 222, 240, 240, 240, 8);
  ASSERT_GT(name.count, 5);
  ASSERT_GT(middle.count, 5);
  ASSERT_GT(message.count, 5);
  EXPECT_LT(name.meanX, middle.meanX);
  EXPECT_LT(middle.meanX, message.meanX);
  // Centred about x 320: the sender starts left of it and the message ends right of it.
  EXPECT_LT(name.meanX, 320.0);
  EXPECT_GT(message.meanX, 320.0);
}

}  // namespace notice_pixels_test
}  // namespace qx::game
