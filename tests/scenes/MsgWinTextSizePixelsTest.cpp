// The message window's lines against the font they are drawn in, on a real GL
// context at 800 x 600 and 1024 x 768: the interface fonts made for the
// window's UI scale from the game folder's "Arial Unicode MS" (a face whose
// cell holds a smaller em than Arial's), the box popped up over its veil,
// and its white ink read back. The ink must be the fixed font's own: as wide
// as the font measures the line, letters and height in proportion to its
// em, the em what the font's height holds, and the two lines of a two-line
// box apart. Through both ways the classic renderer draws (the glyph atlas
// and its own raster), and after a text size chosen once the box was drawn
// (the fonts made again: 18 pixels at 800 x 600, still an em of 13).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/FontHandle.h"
#include "app/FontRegistry.h"
#include "app/ResolutionList.h"
#include "app/UiFonts.h"
#include "scenes/UIMng.h"
#include "scenes/winkit/MsgWin.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tests/scenes/WinKitPictures.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/text/ClassicTextFixture.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "tools/writers/FontFaceNamer.h"
#include "tools/writers/IniWriter.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"

namespace qx::scenes {
namespace msgwin_text_size_pixels_test {

using winkit_pictures::LoadWinKitPicture;
using winkit_pictures::WinKitSolid;
using winkit_pictures::WinKitStrip;

constexpr int32_t kDialog = 31136, kField = 31137, kOk = 31131, kCancel = 31132;
constexpr char kQuestion[] = "Deseja apagar Ingrid?";  // capitals and descenders
constexpr char kFirstLine[] = "A conexão com o servidor falhou.";
constexpr char kSecondLine[] = "Digite o código de exclusão.";

struct Case {
  const char* name;
  int width, height;
  bool atlas;    // [FONT] UIGlobalFont
  int fixedPx;   // the fixed font's height for the window's UI scale (1 and 1.28)
  // A text size ([FONT] UserFontSize) chosen once the box has been drawn in
  // the default one, so the fonts are made again under a renderer that has
  // drawn with them (0: none).
  int textSizeAfter = 0;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
const Case kCases[] = {
    {"800x600, glyph atlas", 800, 600, true, 14},
    {"800x600, classic raster", 800, 600, false, 14},
    {"1024x768, glyph atlas", 1024, 768, true, 17},
    {"1024x768, classic raster", 1024, 768, false, 17},
    {"800x600, text size 30 chosen later, glyph atlas", 800, 600, true, 18, 30},
    {"800x600, text size 30 chosen later, classic raster", 800, 600, false, 18, 30},
};

// The rows and columns of the dialog holding white text ink (the dialog is
// dark blue, the veil and the text shadow darker still).
struct Ink {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  std::vector<bool> rows;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Ink FindInk(const std::vector<uint8_t>& frame, int width, int height, int x0, int y0, int w, int h) {
  Ink ink;
  ink.rows.assign(static_cast<size_t>(h), false);
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t* p = &frame[(static_cast<size_t>(height - 1 - y) * width + static_cast<size_t>(x)) * 4];
      if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ink.rows[static_cast<size_t>(y - y0)] = true;
    }
  }
  return ink;
}

class MsgWinTextSizePixelsTest : public text::testing::ClassicTextFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void TearDown() override {
    if (HasStripWindow()) {
      CUIMng::GetInstance().ReleaseAll();
      CUIMng::GetInstance().ResetState();
      ui::SetKitTextRenderer(nullptr);
      text::CUIRenderText::GetInstance().Destroy();
      for (int32_t n : {kDialog, kField, kOk, kCancel}) assets::CGlobalBitmap::GetInstance().UnloadImage(n, true);
      text::MainTextTable().Clear();
      CloseStripWindow();
    }
    client::ResetUiFonts();
    client::UnregisterUiMetrics(&metrics_);
    ClassicTextFixture::TearDown();
  }

  // The client at the case's size: its UI scale, the interface fonts made
  // for it from the game folder's faces, the classic renderer and the
  // message window's pictures.
  void Open(const Case& c) {
    ASSERT_TRUE(test::WriteInterfaceFaces(folder_.Path())) << "fonts-liberation2 is not installed";
    WriteConfig(test::IniWriter().Section("FONT").Key("Defaults", 1).Key("UIGlobalFont", c.atlas ? 1 : 0));
    client::ForgetRegisteredFontFiles();
    OpenStripWindow(c.width, c.height);
    ASSERT_TRUE(HasStripWindow());
    client::UiScaleInputs inputs;
    inputs.width = static_cast<float>(c.width);
    inputs.height = static_cast<float>(c.height);
    const client::UiScaleResult scale = client::ComputeUiScaleFor(inputs);
    client::UiScaleX = scale.scaleX;
    client::UiScaleY = scale.scaleY;
    metrics_.width = scale.virtualWidth;
    metrics_.height = scale.virtualHeight;
    client::RegisterUiMetrics(&metrics_);
    client::ResetUiFonts();
    client::ResolutionInfo entry;
    client::LoadFontConfig(0, "Arial Unicode MS", entry);
    ASSERT_NE(client::UiFontFixed, nullptr) << Log();

    ui::SetKitDrawLayer(nullptr);
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    ui::RegisterClassicKitText();
    world::CInput::GetInstance().Create(test::TagWindowHandle(dummyWindow_), c.width, c.height);
    ASSERT_TRUE(LoadWinKitPicture(kDialog, 352, 113, WinKitSolid(352, 113, {30, 60, 120})));
    ASSERT_TRUE(LoadWinKitPicture(kField, 171, 23, WinKitSolid(171, 23, {0, 0, 0})));
    ASSERT_TRUE(LoadWinKitPicture(kOk, 54, 90, WinKitStrip(54, 30, {{40, 170, 40}, {90, 220, 90}, {20, 90, 20}})));
    ASSERT_TRUE(LoadWinKitPicture(kCancel, 54, 90, WinKitStrip(54, 30, {{170, 40, 40}, {220, 90, 90}, {90, 20, 20}})));
    text::MainTextTable().Replace(402, kFirstLine);
    text::MainTextTable().Replace(405, kFirstLine);
    text::MainTextTable().Replace(406, kSecondLine);
    CUIMng::GetInstance().CreateLoginWindows();
    if (c.textSizeAfter == 0) return;
    Draw(c, 112, kQuestion);
    WriteConfig(test::IniWriter()
                    .Section("FONT")
                    .Key("Defaults", 1)
                    .Key("UIGlobalFont", c.atlas ? 1 : 0)
                    .Key("UserFontSize", c.textSizeAfter));
    client::LoadFontConfig(0, "Arial Unicode MS", entry);
    ASSERT_NE(client::UiFontFixed, nullptr) << Log();
  }

  // The popup drawn alone over a black window, read back.
  std::vector<uint8_t> Draw(const Case& c, int code, const char* text) {
    CUIMng::GetInstance().PopUpMsgWin(code, text);
    test::BeginUiFrame();
    CUIMng::GetInstance().Render();
    return test::EndUiFrame(c.width, c.height);
  }

  // The fixed font's em in pixels and its width of the text.
  static int FixedEm() {
    client::FontTextMetrics metrics;
    return client::GetFontTextMetrics(client::UiFontFixed, metrics) ? metrics.height - metrics.internalLeading : 0;
  }
  static int FixedWidth(const char* text) {
    ui::KitText().SetFont(ui::kKitFontFixed);
    return ui::KitText().GetTextExtentPoint(text).cx;
  }

  client::UiMetrics metrics_;
  int dummyWindow_ = 0;
};

TEST_P(MsgWinTextSizePixelsTest, TheBoxsLinesAreDrawnAtTheFixedFontsOwnSize) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Open(c));
  const int fontHeight = client::UiFontFixed->height;
  EXPECT_EQ(fontHeight, c.fixedPx) << "the fixed font made for the window's UI scale";
  const int em = FixedEm();
  // The face's cell is 2744 units of its 2048-unit em.
  EXPECT_NEAR(em, fontHeight * 2048.0 / 2744.0, 1.0) << "the em the font's height holds";

  // One line, centred across the dialog at its top + 38 (UI units turned
  // into whole window pixels and back may move it by a pixel).
  const int dialogX = (c.width - kMsgDialogWidth) / 2, dialogY = (c.height - kMsgDialogHeight) / 2;
  const std::vector<uint8_t> one = Draw(c, 112, kQuestion);
  const Ink ink = FindInk(one, c.width, c.height, dialogX, dialogY, kMsgDialogWidth, 70);
  ASSERT_GE(ink.right, ink.left) << "no text ink in the dialog";
  const int letters = static_cast<int>(std::strlen(kQuestion));
  std::printf("[ %s ] fixed font %d px, em %d; \"%s\" ink %d x %d (measured %d), %.2f px a letter\n", c.name,
              fontHeight, em, kQuestion, ink.Width(), ink.Height(), FixedWidth(kQuestion),
              static_cast<double>(ink.Width()) / letters);
  EXPECT_NEAR(ink.Width(), FixedWidth(kQuestion), 3) << "drawn as wide as the font measures it";
  EXPECT_GE(ink.Width(), letters * em * 2 / 5) << "letters of the font's em";
  EXPECT_LE(ink.Width(), letters * em * 3 / 5) << "letters of the font's em";
  // From the capitals' tops to the descenders' feet: about 0.94 em.
  EXPECT_GE(ink.Height(), em * 4 / 5) << "capitals and descenders of the font's em";
  EXPECT_LE(ink.Height(), em + 1) << "capitals and descenders of the font's em";
  EXPECT_NEAR((ink.left + ink.right) / 2.0, dialogX + kMsgDialogWidth / 2.0, 2.0) << "centred across the dialog";
  EXPECT_GE(ink.top, dialogY + 38 - 1) << "the line starts at the dialog's top + 38";
  EXPECT_LE(ink.bottom, dialogY + 38 + fontHeight) << "within the font's line";

  // Two lines at the dialog's top + 32 and + 51, each within the font's
  // line, with a row of no ink between them.
  const std::vector<uint8_t> two = Draw(c, 111, nullptr);
  const Ink both = FindInk(two, c.width, c.height, dialogX, dialogY, kMsgDialogWidth, 80);
  ASSERT_GE(both.right, both.left) << "no text ink in the dialog";
  EXPECT_GE(both.top, dialogY + 32 - 1);
  EXPECT_LE(both.bottom, dialogY + 51 + fontHeight);
  bool gap = false;
  for (int y = both.top; y <= both.bottom; ++y) gap = gap || !both.rows[static_cast<size_t>(y - dialogY)];
  EXPECT_TRUE(gap) << "a row without ink between the two lines";
  EXPECT_NEAR(both.left, dialogX + 25, 2) << "the lines start at the dialog's left + 25";
}

INSTANTIATE_TEST_SUITE_P(ScreenSizesAndRenderers, MsgWinTextSizePixelsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           std::string name;
                           for (const char* p = row.param.name; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace msgwin_text_size_pixels_test
}  // namespace qx::scenes
