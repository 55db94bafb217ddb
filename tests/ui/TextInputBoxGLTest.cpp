// The text input box drawn for real through the strip texture: text, caret
// and background land where the box is, in its colours (with a tolerance).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/OpenGLBackendServices.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SampleScrollBarPicture.h"
#include "app/UiFonts.h"
#include "platform/MessageQueue.h"
#include "platform/TextEditModel.h"
#include "platform/WindowDispatch.h"
#include "text/GlobalRenderText.h"
#include "text/NumberAnimation.h"
#include "ui/TextInputEditControl.h"
#include "ui/TextInputBox.h"
#include "ui/kit/KitDrawLayer.h"
#include "world/TerrainGrid.h"

namespace qx::ui {
namespace text_input_box_gl_test {

namespace gfx = qx::client::graphics;

// Scene source for the in-game half of the vertical centring test. TearDown clears the source
// again, so later tests do not run with this scene.
int MainGameScene() { return 5; }

constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 64;
int g_parentTag = 0;

// Draws boxes into a real 320 x 64 GL window and judges them by the pixels read back. A test sets
// up its box, renders it, calls ReadWindow and then looks at single pixels through At or at a row
// through SpanOf. Tests that want the glyph atlas call UseAtlas before BoxFont, since the font
// choice depends on it.
class TextInputBoxGLTest : public qx::text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip or fatal failure in a called function returns from that function only, so each step
    // is checked here before the next one relies on it.
    if (IsSkipped()) return;
    OpenStripWindow(kWindowWidth, kWindowHeight);
    if (IsSkipped() || HasFatalFailure()) return;
    test::UseWindowPixelProjection(kWindowWidth, kWindowHeight);
    // The interface pass's 2D state.
    gfx::EnableAlphaTest(false);
    glColor4f(1, 1, 1, 1);
    // Reads back as about (51, 51, 153), far from the text, caret and background colours that the
    // tests count, so untouched window pixels match none of them.
    glClearColor(0.2f, 0.2f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Runs after a skipped or failed SetUp too, hence the checks on the atlas flag and the window.
  // The texture is unloaded while the GL window is still open.
  void TearDown() override {
    if (atlas_) text::GlobalRenderText::GetInstance().ResetFontInstances(14);
    if (HasStripWindow()) assets::CGlobalBitmap::GetInstance().UnloadImage(kScrollBarTexture, true);
    client::UiFontNormal = savedNormalFont_;
    world::SetTerrainSceneSource(nullptr);
    CloseStripWindow();
    ClassicTextFixture::TearDown();
  }
  // The glyph-atlas fonts, [FONT] UIGlobalFont on and the classic renderer's back end.
  void UseAtlas() {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"))
      GTEST_FAIL() << "fonts-noto-color-emoji is not installed";
    // Font files and config are in place before the old font instances are dropped and the
    // renderer is created, so that the setup starts from these settings.
    ASSERT_TRUE(test::CopyGlyphAtlasFonts(folder_.Path()));
    WriteConfig(test::IniWriter().Section("FONT").Key("Defaults", 1).Key("UIGlobalFont", 1));
    text::GlobalRenderText::GetInstance().ResetFontInstances(14);
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    // Set last, once everything above has succeeded. It makes BoxFont choose the atlas font and
    // TearDown reset the font instances.
    atlas_ = true;
  }
  client::UiFont* BoxFont() {
    // Both paths draw at a 14-pixel em (Arial Unicode MS's cell is taller than the em by more).
    auto* font = const_cast<client::UiFont*>(MakeFont(atlas_ ? "Arial Unicode MS" : "DejaVu Sans", atlas_ ? 19 : 16));
    EXPECT_NE(font, nullptr);
    return font;
  }
  void Clear() {
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // A multi-line box 200 x 52 at (20, 6) holding more lines than it shows,
  // so its scroll bar is drawn, drawn once.
  void DrawLongMultiLineBox(CUITextInputBox& box) {
    box.SetPosition(20, 6);
    // Option 1 is what makes a box multi-line in these tests; the single-line ones leave it out.
    box.SetOption(1);
    box.Init(qx::test::TagWindowHandle(g_parentTag), 200, 52, 400, 0);
    box.SetState(0);
    box.SetFont(BoxFont());
    box.SetTextW(u"Uma linha longa que se parte na largura da caixa, e mais outra frase depois dela");
    box.Render();
  }
  void Save(const std::vector<uint8_t>& pixels, const std::string& suffix) {
    // Pictures are written only when the variable is set. Its value is a path prefix: "out/a" with
    // the suffix "-inputbox-atlas" gives "out/a-inputbox-atlas.png".
    if (const char* path = std::getenv("QX_TEXT_SCREENSHOT"))
      gfx::SavePng(std::string(path) + suffix + ".png", kWindowWidth, kWindowHeight, pixels.data(), kWindowWidth * 4);
  }
  // Columns [first, last] of the row whose pixels are near the colour; -1, -1 for none.
  static std::pair<int, int> SpanOf(const std::vector<uint8_t>& pixels, int y, std::array<int, 3> colour, int tolerance = 4) {
    int first = -1, last = -1;
    for (int x = 0; x < kWindowWidth; ++x) {
      const auto c = At(pixels, x, y);
      if (std::abs(c[0] - colour[0]) <= tolerance && std::abs(c[1] - colour[1]) <= tolerance &&
          std::abs(c[2] - colour[2]) <= tolerance) {
        // The first match stays and the last one moves on, so pixels of other colours between the
        // two do not split the span. A background with glyphs on it still reports its full width.
        if (first < 0) first = x;
        last = x;
      }
    }
    return {first, last};
  }
  // Runs the posted selections, as the message loop does.
  static void DrainQueue() {
    // Loops until the queue is empty, so messages posted while one is being dispatched are run as
    // well.
    client::platform::WindowMessage posted;
    while (client::platform::MainMessageQueue().Take(posted)) client::platform::DispatchWindowMessage(posted);
  }
  // The texture number the box draws its scroll bar with; ScrollBarQuads further down filters on
  // the same number.
  static constexpr int32_t kScrollBarTexture = 31221;
  bool atlas_ = false;
  // Taken when the fixture is constructed, before a test can put its own font in the global.
  // TearDown writes it back.
  client::UiFont* savedNormalFont_ = client::UiFontNormal;
  std::vector<uint8_t> ReadWindow() {
    glFinish();
    // Four bytes a pixel, so each row is a multiple of four bytes and GL's default pack alignment
    // adds no padding. The rows arrive bottom first.
    std::vector<uint8_t> pixels(static_cast<size_t>(kWindowWidth) * kWindowHeight * 4);
    glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // RGB at (x, y) with y counted from the top.
  static std::array<int, 3> At(const std::vector<uint8_t>& pixels, int x, int y) {
    // Turns the row over, because GL's first row is the lowest: y = 0 reads row 63, which starts
    // at byte 63 * 320 * 4 = 80640. There is no range check, so x and y must lie inside the
    // window.
    const std::size_t i = (static_cast<std::size_t>(kWindowHeight - 1 - y) * kWindowWidth + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
};

TEST_F(TextInputBoxGLTest, TextAndCaretAreDrawnInTheBoxColours) {
  CUITextInputBox box;
  box.SetPosition(20, 16);
  box.Init(qx::test::TagWindowHandle(g_parentTag), 240, 24, 50, 0);
  box.SetState(0);
  auto* font = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 16));
  ASSERT_NE(font, nullptr);
  box.SetFont(font);
  // Alpha comes first: this is opaque (255, 230, 120), the colour counted as text below.
  // SetBackColor takes the same order.
  box.SetTextColor(255, 255, 230, 120);
  box.SetBackColor(255, 10, 10, 10);
  box.SetTextW(u"Olá, caixa!");
  // The caret pixels counted below need the edit control to have the focus.
  box.GetNativeControl()->Focus();
  box.Render();
  const std::vector<uint8_t> pixels = ReadWindow();
  if (const char* path = std::getenv("QX_TEXT_SCREENSHOT")) {
    gfx::SavePng(std::string(path) + "-inputbox-gl.png", kWindowWidth, kWindowHeight, pixels.data(),
                 kWindowWidth * 4);
  }
  int textPixels = 0, caretPixels = 0, backPixels = 0, outside = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      const auto c = At(pixels, x, y);
      // The box covers columns 20 to 259 and rows 16 to 39; both upper bounds are exclusive.
      const bool inBox = x >= 20 && x < 260 && y >= 16 && y < 40;
      const auto near = [&](int r, int g, int b) {
        return std::abs(c[0] - r) <= 4 && std::abs(c[1] - g) <= 4 && std::abs(c[2] - b) <= 4;
      };
      // The conditional picks the counter itself, so a matching pixel raises either its own count
      // or the shared count for pixels outside the box.
      if (near(255, 230, 120)) (inBox ? textPixels : outside)++;
      if (near(200, 200, 200)) (inBox ? caretPixels : outside)++;
      if (near(10, 10, 10)) (inBox ? backPixels : outside)++;
    }
  }
  // Most glyph pixels are anti-aliased and take the selection colour; the
  // solid stems take the text colour.
  EXPECT_GT(textPixels, 15);
  EXPECT_GT(caretPixels, 10);
  EXPECT_GT(backPixels, 100);
  EXPECT_EQ(outside, 0);
}


TEST_F(TextInputBoxGLTest, AtlasPathScrollsToTheCaretAndBackAndStaysInsideTheBox) {
  UseAtlas();
  if (IsSkipped()) return;
  CUITextInputBox box;
  box.SetPosition(20, 16);
  box.Init(qx::test::TagWindowHandle(g_parentTag), 120, 24, 80, 0);
  box.SetState(0);
  box.SetFont(BoxFont());
  box.SetTextColor(255, 255, 230, 120);
  box.SetBackColor(255, 10, 10, 10);
  const std::u16string longText = u"Uma frase longa demais para a caixa";
  box.SetTextW(longText.c_str());
  // Focusing posts a selection message. It has to be dispatched before Render for the caret to be
  // at the end of the text, which the assertion on Caret() below confirms.
  box.GiveFocus(false);
  DrainQueue();
  box.Render();
  std::vector<uint8_t> pixels = ReadWindow();
  Save(pixels, "-inputbox-atlas");

  text::GlobalRenderText* atlas = text::CUIRenderText::GetInstance().GetGlobalTextRenderer();
  // The renderer is a shared instance that outlives this test, so the font is deselected once the
  // drawing is done.
  text::CUIRenderText::GetInstance().SetFont(static_cast<const client::UiFont*>(nullptr));
  ASSERT_EQ(box.GetNativeControl()->EditModel()->Caret(), longText.size());
  int text = 0, caret = 0, outside = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      const auto c = At(pixels, x, y);
      // The vertical bounds are a box height wider on each side, -8 to 63, which takes in every
      // row of the window. This check is therefore about the left and right edges alone.
      const bool inBox = x >= 20 && x < 140 && y >= 16 - 24 && y < 16 + 2 * 24;
      // Low enough to catch dimmed, anti-aliased edges of the text and also the grey caret, while
      // the window's clear colour, with red and green near 51, stays below it.
      const bool lit = c[0] > 120 && c[1] > 100;
      if (lit && !inBox) ++outside;
      if (std::abs(c[0] - 255) <= 8 && std::abs(c[1] - 230) <= 8 && std::abs(c[2] - 120) <= 8) ++text;
      // The box ends before column 140, so this accepts caret pixels in its last ten columns and
      // ignores greyish glyph edges further left.
      if (std::abs(c[0] - 200) <= 4 && std::abs(c[1] - 200) <= 4 && std::abs(c[2] - 200) <= 4 && x >= 130) ++caret;
    }
  }
  EXPECT_GT(text, 40);
  EXPECT_GT(caret, 8) << "the caret at the right edge";
  EXPECT_EQ(outside, 0) << "the text is cut at the box's sides";
  EXPECT_GT(box.HorizontalScroll(), 0);
  (void)atlas;

  // The text's end is at the box's right edge, the caret in its last two columns.
  const int row = 16 + 3;
  // The box's last column is 139. The caret is two pixels wide and takes 138 and 139, which leaves
  // 137 as the last background column.
  EXPECT_EQ(SpanOf(pixels, row, {10, 10, 10}).second, 137);
  EXPECT_EQ(SpanOf(pixels, row, {200, 200, 200}), std::make_pair(138, 139));

  Clear();
  box.SetTextW(u"Curto");
  box.GiveFocus(false);
  DrainQueue();
  box.Render();
  EXPECT_EQ(box.HorizontalScroll(), 0) << "a short text scrolls back, never below 0";
}

TEST_F(TextInputBoxGLTest, AtlasPasswordBoxMeasuresAndShowsItsStars) {
  UseAtlas();
  if (IsSkipped()) return;
  CUITextInputBox box;
  box.SetPosition(20, 16);
  // The final 1 makes this a password box; the other tests pass 0.
  box.Init(qx::test::TagWindowHandle(g_parentTag), 200, 24, 80, 1);
  box.SetState(0);
  client::UiFont* font = BoxFont();
  box.SetFont(font);
  box.SetBackColor(255, 10, 10, 10);
  box.SetTextW(u"WWWW");
  box.Render();
  const std::vector<uint8_t> pixels = ReadWindow();
  Save(pixels, "-inputbox-atlas-password");
  // GetTextExtentW measures with the selected font, so the box's font has to be selected before
  // the expected widths are taken.
  text::CUIRenderText::GetInstance().SetFont(font);
  text::GlobalRenderText* atlas = text::CUIRenderText::GetInstance().GetGlobalTextRenderer();
  ASSERT_NE(atlas, nullptr);
  text::TextSize stars;
  atlas->GetTextExtentW(u"****", &stars);
  text::TextSize letters;
  atlas->GetTextExtentW(u"WWWW", &letters);
  // If stars and letters were equally wide, the span below could not tell which of them the box
  // had measured.
  ASSERT_NE(stars.cx, letters.cx);
  // Background from the box's left edge over the stars and the caret's width.
  const auto span = SpanOf(pixels, 16 + 2, {10, 10, 10});
  EXPECT_EQ(span.first, 20);
  // Two columns for the caret, less one because the span's end is inclusive. Stars 36 pixels wide,
  // for instance, would give 20 + 36 + 2 - 1 = 57.
  EXPECT_EQ(span.second, 20 + stars.cx + 2 - 1);
}

// The atlas path measures the text's prefixes for the caret, the selection and the scroll.
TEST_F(TextInputBoxGLTest, MeasurePrefixGivesTheWidthOfTheFirstCharactersUpToTheWholeText) {
  UseAtlas();
  if (IsSkipped()) return;
  text::CUIRenderText::GetInstance().SetFont(BoxFont());
  text::GlobalRenderText* atlas = text::CUIRenderText::GetInstance().GetGlobalTextRenderer();
  ASSERT_NE(atlas, nullptr);
  // Expected widths come from the same atlas and font as the measured ones, so the cases hold no
  // fixed pixel numbers.
  const auto width = [atlas](std::u16string_view shown) {
    text::TextSize size;
    atlas->GetTextExtentW(shown, &size);
    return size.cx;
  };
  const std::u16string word = u"Wiki";
  // Makes sure a longer prefix really is wider, otherwise a wrong character count could pass
  // unnoticed.
  ASSERT_LT(width(u"W"), width(u"Wi"));
  const struct {
    const char* name;
    std::u16string shown;
    std::size_t n;
    int expected;
  } cases[] = {
      {"no characters", word, 0, 0},
      {"an empty text", u"", 3, 0},
      {"the first character", word, 1, width(u"W")},
      {"three characters", word, 3, width(u"Wik")},
      {"the whole text", word, 4, width(word)},
      {"past the end: the whole text", word, 40, width(word)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The count is limited to the text's length: 40 on the four letters of "Wiki" gives the same
    // width as 4, and any count on an empty text gives 0.
    EXPECT_EQ(CUITextInputBox::MeasurePrefix(*atlas, c.shown, c.n), c.expected);
  }
  text::CUIRenderText::GetInstance().SetFont(static_cast<const client::UiFont*>(nullptr));
}

TEST_F(TextInputBoxGLTest, PlaceholderShowsInGreyUntilTheBoxHasTheFocus) {
  // A 14-pixel font, unlike the box's own 16-pixel one, so the GetFont check after Render can tell
  // which of the two was left selected.
  client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
  ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
  CUITextInputBox box;
  box.SetPosition(20, 16);
  box.Init(qx::test::TagWindowHandle(g_parentTag), 240, 24, 50, 0);
  box.SetState(0);
  box.SetFont(BoxFont());
  box.SetPlaceholderText("Digite o nome");
  const auto greyPixels = [&](const std::vector<uint8_t>& pixels) {
    int grey = 0;
    for (int y = 16; y < 40; ++y)
      for (int x = 20; x < 260; ++x) {
        const auto c = At(pixels, x, y);
        // Grey means red and green nearly equal and blue less than 20 above red. The clear colour
        // fails on its red of about 51, which is under the lower limit.
        if (c[0] > 90 && c[0] < 190 && std::abs(c[0] - c[1]) <= 6 && c[2] - c[0] < 20) ++grey;
      }
    return grey;
  };
  box.Render();
  std::vector<uint8_t> pixels = ReadWindow();
  Save(pixels, "-inputbox-placeholder");
  EXPECT_GT(greyPixels(pixels), 40);
  EXPECT_EQ(text::CUIRenderText::GetInstance().GetFont(), client::UiFontNormal);

  Clear();
  box.GetNativeControl()->Focus();
  box.Render();
  pixels = ReadWindow();
  EXPECT_LT(greyPixels(pixels), 10) << "only the caret is left";
}

TEST_F(TextInputBoxGLTest, SingleLineSitsInTheMiddleOfALowBoxInTheGameScene) {
  // Finds the first and last row with a bright pixel in the box's columns. Both stay -1 when
  // nothing was drawn, which the ASSERT_GE below would catch.
  const auto litRows = [&](const std::vector<uint8_t>& pixels) {
    int top = -1, bottom = -1;
    for (int y = 0; y < kWindowHeight; ++y)
      for (int x = 20; x < 260; ++x)
        if (At(pixels, x, y)[0] > 200) {
          if (top < 0) top = y;
          bottom = y;
        }
    return std::make_pair(top, bottom);
  };
  const auto draw = [&](bool inGame) {
    // The scene source is the one thing that differs between the two draws, so any shift of the
    // text comes from it.
    world::SetTerrainSceneSource(inGame ? &MainGameScene : nullptr);
    Clear();
    CUITextInputBox box;
    box.SetPosition(20, 8);
    // 32 pixels: less than 2.5 lines of the 16-pixel font.
    box.Init(qx::test::TagWindowHandle(g_parentTag), 240, 32, 50, 0);
    box.SetState(0);
    box.SetFont(BoxFont());
    box.SetTextW(u"Centro");
    box.Render();
    return litRows(ReadWindow());
  };
  const auto outside = draw(false);
  const auto inGame = draw(true);
  ASSERT_GE(outside.first, 8);
  // One less than the number of lit rows, as both ends are inclusive. It is compared with a
  // difference formed the same way, so the two agree.
  const int lineHeight = outside.second - outside.first;
  EXPECT_LT(outside.first, 8 + 6) << "at the top of the box elsewhere";
  EXPECT_NEAR((inGame.first + inGame.second) / 2.0, 8 + 16, 3) << "in the middle of the box in the game";
  // The spare height is shared equally above and below: (32 - 16) / 2 moves the line down by 8
  // pixels.
  EXPECT_EQ(inGame.first - outside.first, (32 - 16) / 2);
  EXPECT_EQ(inGame.second - inGame.first, lineHeight);
}

TEST_F(TextInputBoxGLTest, MultiLineBoxWrapsAndDrawsItsScrollBar) {
  // One flat green for the whole picture, so a bar pixel is recognisable whichever part of the
  // texture it was taken from.
  ASSERT_TRUE(kittest::LoadTestTexture(kScrollBarTexture, 16, 32, {90, 200, 90, 255}));
  CUITextInputBox box;
  DrawLongMultiLineBox(box);
  const std::vector<uint8_t> pixels = ReadWindow();
  Save(pixels, "-inputbox-multiline");
  EXPECT_GE(box.GetNativeControl()->GetLineCount(), 3) << "lines break at the box width";
  int bar = 0, barOutside = 0, textRight = -1;
  for (int y = 0; y < kWindowHeight; ++y)
    for (int x = 0; x < kWindowWidth; ++x) {
      const auto c = At(pixels, x, y);
      if (std::abs(c[0] - 90) <= 4 && std::abs(c[1] - 200) <= 4 && std::abs(c[2] - 90) <= 4)
        (x >= 220 - 13 && x < 220 ? bar : barOutside)++;
      // The bar's red is 90, so its pixels never count as text here and textRight gives the
      // rightmost bright glyph pixel.
      if (c[0] > 200 && c[1] > 200 && c[2] > 200) textRight = std::max(textRight, x);
    }
  EXPECT_GT(bar, 100) << "arrows and thumb in the right-hand column";
  EXPECT_EQ(barOutside, 0);
  EXPECT_LT(textRight, 220 - 13) << "wrapped lines stay clear of the bar";
}

// The box's bar with the sample folder's own picture: both buttons are dark
// faces with a light arrow pointing their way, also while one is pressed
// (drawn from the other button's cell turned over). The sample once wrote a
// 4 x 4 pattern there and the buttons came out as flat squares.
TEST_F(TextInputBoxGLTest, MultiLineBoxScrollBarButtonsShowTheSamplesArrows) {
  ASSERT_TRUE(pixeltest::LoadSampleScrollBarPicture(folder_.Path()));
  // The box's left is at 20 and its top at 6, 200 x 52: its buttons stand at
  // x 207, y 2 and y 49.
  const struct {
    const char* name;
    bool pressUp;
  } kStates[] = {{"released", false}, {"up pressed", true}};
  for (const auto& state : kStates) {
    glClear(GL_COLOR_BUFFER_BIT);
    // Render reads the mouse from these globals, so they are set before the box is drawn. The
    // point (212, 8) lies in the up button, which covers x 207 to 219 and y 2 to 14.
    client::LeftButtonDown = state.pressUp ? 1 : 0;
    client::PointerX = state.pressUp ? 212.0f : 0.0f;
    client::PointerY = state.pressUp ? 8.0f : 0.0f;
    CUITextInputBox box;
    DrawLongMultiLineBox(box);
    const std::vector<uint8_t> pixels = ReadWindow();
    Save(pixels, std::string("-inputbox-scrollbar-") + (state.pressUp ? "pressed" : "released"));
    const pixeltest::FramePixel at = [&](int x, int y) { return At(pixels, x, y); };
    // Buttons reach four pixels beyond the box: the upper one starts at 6 - 4 = 2, the lower one
    // at 6 + 52 + 4 - 13 = 49.
    const pixeltest::ButtonLook up = pixeltest::LookAtButton(at, 207, 2);
    const pixeltest::ButtonLook down = pixeltest::LookAtButton(at, 207, 49);
    EXPECT_EQ(up.arrowRows, "1 3 5 7") << state.name << ": the up button's light arrow, row by row";
    EXPECT_EQ(down.arrowRows, "7 5 3 1") << state.name << ": the down button's light arrow, row by row";
    // Pure white would mean that a button was drawn without its picture.
    EXPECT_EQ(up.white + down.white, 0) << state.name;
    EXPECT_GT(up.dark, 100) << state.name << ": the up button's face";
    EXPECT_GT(down.dark, 100) << state.name << ": the down button's face";
  }
  // The mouse state is global, so a press left behind would reach whichever test draws next.
  client::LeftButtonDown = 0;
  client::PointerX = client::PointerY = 0.0f;
}


// The letter's body: a multi-line box in pale text on no background, drawn
// over the black frame its window fills behind it. The fill turns texturing
// off; the box's strips came out as one blank white quad.
TEST_F(TextInputBoxGLTest, MultiLineBoxOverAFilledFrameShowsItsTextAndCaret) {
  // A fatal failure inside UseAtlas ends only that helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(UseAtlas());
  CUITextInputBox box;
  box.SetPosition(20, 6);
  box.SetOption(1);
  box.Init(qx::test::TagWindowHandle(g_parentTag), 200, 52, 400, 0);
  box.SetFont(BoxFont());
  box.SetTextColor(255, 255, 230, 210);
  // Alpha 0 means no background of the box's own, so the black frame has to show through between
  // the letters.
  box.SetBackColor(0, 0, 0, 0);
  box.SetState(0);
  box.SetTextW(u"Ol\u00e1 \u00e7");
  box.GiveFocus(false);
  SetKitColorBytes(0, 0, 0, 255);
  // One pixel larger than the box on every side: 202 x 54 from (19, 5) around 200 x 52 from (20,
  // 6).
  KitDraw().ColorRect(19, 5, 202, 54, 0.0f, 0, true);
  KitDraw().SetColor(1, 1, 1, 1);
  box.Render();
  const std::vector<uint8_t> pixels = ReadWindow();
  Save(pixels, "-inputbox-multiline-framed");
  int white = 0, text = 0, black = 0;
  for (int y = 6; y < 58; ++y)
    for (int x = 20; x < 220 - 13; ++x) {
      const auto c = At(pixels, x, y);
      // The text colour's blue is 210, so even a solid glyph pixel stays under this limit and is
      // not taken for the white quad.
      if (c[0] > 250 && c[1] > 250 && c[2] > 250) ++white;
      else if (c[0] > 150 && c[1] > 130 && c[2] > 110) ++text;
      else if (c[0] < 10 && c[1] < 10 && c[2] < 10) ++black;
    }
  EXPECT_EQ(white, 0) << "a blank white quad over the box";
  EXPECT_GT(text, 20) << "the typed line in the text colour";
  // The scanned area, without the bar's column, is 187 x 52 = 9724 pixels. More than 8000 of them
  // must still be black.
  EXPECT_GT(black, 200 * 40) << "the frame shows where nothing is typed";
}

// ---- Draw calls without a window ---------------------------------------------------

// Every call of the kit's layer only notes the input box draw depth it ran at.
class DepthProbeLayer final : public IKitDrawLayer {
 public:
  void Bitmap(int32_t, float, float, float, float, float, float, float, float, bool, bool, float) override { Note(); }
  void BitmapColor(int32_t, float, float, float, float, float, float, float, float, uint32_t) override { Note(); }
  void BitmapRotate(int32_t, float, float, float, float, float, float, float, float, float, bool) override { Note(); }
  void ColorRect(float, float, float, float, float, int, bool) override { Note(); }
  void SetColor(float, float, float, float) override { Note(); }
  void EnableAlphaTest(bool) override { Note(); }
  void EnableAlphaTestWhite() override { Note(); }
  void DisableAlphaBlend() override { Note(); }
  void EnableBlendAdditive() override { Note(); }
  void Flush() override { Note(); }
  std::vector<int> depths;

 private:
  // Reads the global during the draw call itself, so each entry holds the depth at that moment and
  // not the one left after Render.
  void Note() { depths.push_back(text::InputBoxDrawDepth); }
};

// Needs no GL window: the kit's draw calls go to a recording layer, and the tests check their
// coordinates and texture cells.
class TextInputBoxDrawCallsTest : public qx::text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    SetKitDrawLayer(&draw_);
    // Keeps the pointer off the box and the button up, so no arrow is drawn pressed unless a test
    // asks for it.
    client::PointerX = client::PointerY = 0.0f;
    client::LeftButtonDown = 0;
  }
  void TearDown() override {
    // The layer is a member of this fixture and must not stay installed once the fixture is
    // destroyed.
    SetKitDrawLayer(nullptr);
    client::LeftButtonDown = 0;
    ClassicTextFixture::TearDown();
  }
  // A multi-line box at (100, 50), 120 x 60, with ten lines.
  void OpenTenLines(CUITextInputBox& box) {
    box.SetPosition(100, 50);
    box.SetOption(1);
    box.Init(qx::test::TagWindowHandle(g_parentTag), 120, 60, 400, 0);
    box.SetState(0);
    box.SetFont(const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 16)));
    // Hard line breaks keep the count at ten whatever the font's width.
    box.SetTextW(u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10");
  }
  std::vector<kittest::DrawCall> ScrollBarQuads() const {
    std::vector<kittest::DrawCall> out;
    for (const kittest::DrawCall& call : draw_.Quads())
      if (call.texture == 31221) out.push_back(call);
    return out;
  }
  kittest::RecordingDrawLayer draw_;
};

TEST_F(TextInputBoxDrawCallsTest, ScrollBarFollowsTheLineCountAndTheScrollPosition) {
  CUITextInputBox box;
  OpenTenLines(box);
  box.Render();
  ASSERT_EQ(box.GetNativeControl()->GetLineCount(), 10);
  // A line that fits only in part is not counted: a line height of 19, for example, gives 60 / 19
  // = 3 visible lines.
  const int visible = static_cast<int>(60.0f / box.LineHeight());
  ASSERT_EQ(box.VisibleLines(), visible);
  std::vector<kittest::DrawCall> quads = ScrollBarQuads();
  ASSERT_EQ(quads.size(), 5u);
  const auto expectQuad = [](const kittest::DrawCall& q, float x, float y, float w, float h, float u, float v,
                             float uw, float vh) {
    EXPECT_FLOAT_EQ(q.x, x);
    EXPECT_FLOAT_EQ(q.y, y);
    EXPECT_FLOAT_EQ(q.w, w);
    EXPECT_FLOAT_EQ(q.h, h);
    EXPECT_FLOAT_EQ(q.u, u);
    EXPECT_FLOAT_EQ(q.v, v);
    EXPECT_FLOAT_EQ(q.uw, uw);
    EXPECT_FLOAT_EQ(q.vh, vh);
    EXPECT_TRUE(q.scaled);
  };
  // The track is 42 high, from the up button's end at 46 + 13 = 59 to the down button at 101. The
  // thumb takes the visible share of it: 3 of 10 lines would give 12.6.
  const float thumbHeight = static_cast<float>(visible) / 10.0f * 42.0f;
  // Texture coordinates are fractions of a 16 x 32 picture: 13 / 16 = 0.8125 wide, 13 / 32 =
  // 0.40625 high, starting 3 rows down at 0.09375.
  expectQuad(quads[0], 207, 46, 13, 13, 0, 0.09375f, 0.8125f, 0.40625f);
  expectQuad(quads[1], 207, 101, 13, 13, 0, 0.5f, 0.8125f, 0.40625f);
  // The thumb's body stretches a single picture row, 1 / 32 high, over its whole height. The next
  // two quads are its one-pixel top and bottom edges.
  expectQuad(quads[2], 208, 59, 12, thumbHeight, 0, 0.03125f, 0.6875f, 0.03125f);
  expectQuad(quads[3], 208, 59, 11, 1, 0, 0, 0.6875f, 0.03125f);
  expectQuad(quads[4], 208, 59 + thumbHeight, 11, 1, 0, 0.0625f, 0.6875f, 0.03125f);
  const std::vector<kittest::DrawCall> lines = draw_.OfKind("rect");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].x, 207);
  EXPECT_FLOAT_EQ(lines[1].x, 219);
  EXPECT_FLOAT_EQ(lines[0].y, 59);
  EXPECT_FLOAT_EQ(lines[0].h, 42);

  // Scrolled to line 5 with the button held on the down arrow.
  box.GetNativeControl()->SetScrollPos(5, true);
  client::LeftButtonDown = 1;
  // Inside the down button, which covers x 207 to 219 and y 101 to 113.
  client::PointerX = 210;
  client::PointerY = 105;
  // Drops the first frame's calls, so the five quads counted next belong to the second Render.
  draw_.calls.clear();
  box.Render();
  quads = ScrollBarQuads();
  ASSERT_EQ(quads.size(), 5u);
  expectQuad(quads[0], 207, 46, 13, 13, 0, 0.09375f, 0.8125f, 0.40625f);
  // Negative sizes walk the picture backwards: u from 0.8125 to 0 and v from 0.5 to 0.09375. That
  // is the up button's cell turned over both ways.
  expectQuad(quads[1], 207, 101, 13, 13, 0.8125f, 0.5f, -0.8125f, -0.40625f);
  EXPECT_FLOAT_EQ(quads[2].y, 59 + 0.5f * 42);
}

TEST_F(TextInputBoxDrawCallsTest, DrawingRaisesTheDepthTheNumberAnimationReads) {
  // Declared before the box, so it is destroyed after it and the installed layer outlives the box.
  DepthProbeLayer probe;
  SetKitDrawLayer(&probe);
  CUITextInputBox box;
  OpenTenLines(box);
  box.SetOptionFlags(kTextBoxFramed);
  box.Render();
  // Without any recorded call the loop below would pass while checking nothing.
  ASSERT_FALSE(probe.depths.empty());
  for (int depth : probe.depths) EXPECT_EQ(depth, 1);
  EXPECT_EQ(text::InputBoxDrawDepth, 0);
  // A hidden box leaves Render early, so the depth has to be balanced on that path as well.
  box.SetState(kTextBoxStateHidden);
  box.Render();
  EXPECT_EQ(text::InputBoxDrawDepth, 0) << "lowered on the early way out too";
}

}  // namespace text_input_box_gl_test
}  // namespace qx::ui
