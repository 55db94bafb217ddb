// The box's mirror as the edit control paints it with a real font, and the
// texels the box makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "tests/support/TagWindowHandle.h"
#include "ui/TextInputEditControl.h"
#include "graphics/ImageFileWriters.h"
#include "platform/TextEditModel.h"
#include "tests/support/FakeClockService.h"
#include "tests/text/ClassicTextFixture.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputBoxStrips.h"
#include "ui/kit/UIControl.h"

namespace qx::ui {
namespace text_input_box_mirror_test {

// Checks what a text input box paints with a real font, and how it scrolls, by comparing pixels
// with text extents measured separately. Open prepares a box and keeps its font in font_, so a
// test can measure the same letters the box drew. Paint has the control draw into the mirror and
// reduces it to one byte per pixel, from which LitColumns gets a width. The last tests go one step
// further: ColouriseStrip turns the mirror into texels, where the caret and text are found by
// their colour. The drag test works through the global pointer, button and capture variables
// instead.
int g_parentTag = 0;
qx::client::platform::NativeWindow* const kParent = qx::test::TagWindowHandle(g_parentTag);

class TextInputBoxMirrorTest : public qx::text::testing::ClassicTextFixture {
 protected:
  // A fatal gtest assertion needs a void function, so the font is handed on through font_ rather
  // than returned. A second Open in the same test replaces font_ with another font of the same
  // face and size.
  void Open(CUITextInputBox& box, int password = 0, int width = 200, int height = 20) {
    box.Init(kParent, width, height, 100, password);
    box.SetState(0);
    font_ = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
    ASSERT_NE(font_, nullptr);
    box.SetFont(font_);
  }
  // The mirror after the control painted it: the blue byte of each pixel.
  static std::vector<uint8_t> Paint(CUITextInputBox& box) {
    box.PaintMirror();
    const int stride = InputMirrorStride(box.PixelWidth());
    const auto* bits = static_cast<const uint8_t*>(box.MirrorPixels());
    std::vector<uint8_t> blue;
    for (int y = 0; y < box.PixelHeight(); ++y) {
      // A pixel takes three bytes, but rows are padded to whole 32-bit words, so a row starts at y
      // * stride and not at y * width * 3: a row of 5 pixels takes 16 bytes, not 15.
      for (int x = 0; x < box.PixelWidth(); ++x) blue.push_back(bits[y * stride + x * 3]);
    }
    return blue;
  }
  // Gives the rightmost column holding exactly this shade, plus one, or 0 when no pixel has it.
  // Anti-aliased edge pixels don't count, so the result can fall short of the measured text width.
  static int LitColumns(const std::vector<uint8_t>& blue, int width, uint8_t at) {
    int last = -1;
    for (std::size_t i = 0; i < blue.size(); ++i) {
      if (blue[i] == at) last = std::max(last, static_cast<int>(i % static_cast<std::size_t>(width)));
    }
    return last + 1;
  }
  client::UiFont* font_ = nullptr;
};

TEST_F(TextInputBoxMirrorTest, TextIsPaintedWhiteOnBlackInsideItsWidth) {
  CUITextInputBox box;
  Open(box);
  box.SetTextW(u"Hello");
  const std::vector<uint8_t> blue = Paint(box);
  int width = 0, height = 0;
  ASSERT_TRUE(client::GetFontTextExtentEx(font_, u"Hello", 5, nullptr, width, height));
  const int lit = LitColumns(blue, box.PixelWidth(), 255);
  EXPECT_GT(lit, width / 2);
  EXPECT_LE(lit, width + 1);
  // Anti-aliased edges are neither white nor black.
  bool shaded = false;
  for (const uint8_t b : blue) shaded |= b != 0 && b != 255;
  EXPECT_TRUE(shaded);

  box.SetTextW(u"");
  const std::vector<uint8_t> empty = Paint(box);
  EXPECT_EQ(LitColumns(empty, box.PixelWidth(), 255), 0);
}

// Wide letters are wider than the stars a password shows: a plain box's
// strips must cover its own text, or its right part is cut off.
TEST_F(TextInputBoxMirrorTest, MirrorStripsCoverThePaintedText) {
  CUITextInputBox box;
  Open(box);
  box.SetTextW(u"WWWW");
  int width = 0, height = 0;
  box.MirrorTextSize(width, height);
  const int lit = LitColumns(Paint(box), box.PixelWidth(), 255);
  // The two extra pixels are room for the caret after the last letter.
  EXPECT_GE(width, lit + 2);
  int stars = 0, starsHeight = 0;
  ASSERT_TRUE(client::GetFontTextExtentEx(font_, u"****", 4, nullptr, stars, starsHeight));
  // Proves that these letters really are wider than the stars; otherwise a size measured from the
  // stars would pass the check above too.
  EXPECT_GT(lit, stars);
  EXPECT_EQ(height, static_cast<int>(box.LineHeight()));

  CUITextInputBox secret;
  Open(secret, 1);
  secret.SetTextW(u"WWWW");
  secret.MirrorTextSize(width, height);
  EXPECT_EQ(width, stars + 2);

  // Never wider than the box.
  box.SetTextW(std::u16string(80, u'W').c_str());
  box.MirrorTextSize(width, height);
  EXPECT_EQ(width, box.PixelWidth());
}

TEST_F(TextInputBoxMirrorTest, PasswordBoxPaintsOneStarPerCharacter) {
  CUITextInputBox secret;
  Open(secret, 1);
  secret.SetTextW(u"abc");
  CUITextInputBox stars;
  Open(stars);
  stars.SetTextW(u"***");
  EXPECT_EQ(Paint(secret), Paint(stars));
}

TEST_F(TextInputBoxMirrorTest, SelectionShadesItsBackground) {
  CUITextInputBox box;
  Open(box);
  box.SetTextW(u"abcdef");
  const std::vector<uint8_t> plain = Paint(box);
  // Selects through the model, leaving the text alone, so any pixel that differs between the two
  // paintings comes from the selection.
  box.GetNativeControl()->EditModel()->Select(0, 3);
  const std::vector<uint8_t> selected = Paint(box);
  int width = 0, height = 0;
  ASSERT_TRUE(client::GetFontTextExtentEx(font_, u"abc", 3, nullptr, width, height));
  // Only the black cells of the selected letters change, to the middle shade.
  int rightmost = -1;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] == selected[i]) continue;
    EXPECT_EQ(plain[i], 0);
    EXPECT_EQ(selected[i], 128);
    rightmost = std::max(rightmost, static_cast<int>(i % static_cast<std::size_t>(box.PixelWidth())));
  }
  EXPECT_EQ(rightmost + 1, width);
}

TEST_F(TextInputBoxMirrorTest, LongTextScrollsToKeepTheCaretInView) {
  CUITextInputBox box;
  Open(box, 0, 60);
  box.SetTextW(u"a rather long line of text");
  auto* model = box.GetNativeControl()->EditModel();
  // An empty selection at the end of the text just places the caret there.
  model->Select(model->Text().size(), model->Text().size());
  Paint(box);
  int x = 0, y = 0;
  ASSERT_TRUE(box.GetNativeControl()->GetCaretPos(x, y));
  EXPECT_LE(x, box.PixelWidth());
  // For a 60-pixel box this accepts 56 to 60: the view must scroll just far enough, leaving the
  // caret at the right edge.
  EXPECT_GE(x, box.PixelWidth() - 4);
  model->Select(0, 0);
  Paint(box);
  ASSERT_TRUE(box.GetNativeControl()->GetCaretPos(x, y));
  EXPECT_EQ(x, 0);
}

TEST_F(TextInputBoxMirrorTest, ThumbDragScrollsAndReleaseEndsTheCapture) {
  CUITextInputBox box;
  box.SetPosition(0, 0);
  box.SetOption(1);
  Open(box, 0, 120, 100);
  std::u16string lines;
  for (int i = 0; i < 40; ++i) lines += u"line\n";
  box.SetTextW(lines.c_str());
  box.UpdateScrollBarGeometry();
  ASSERT_GT(box.VisibleLines(), 0);
  ASSERT_GT(box.ThumbHeight(), 1.0f);
  // The fatal assertions come before the globals change. From here on only EXPECT is used, so a
  // failed check still reaches the lines that restore the pointer.
  const float savedX = client::PointerX, savedY = client::PointerY;
  CapturedControlId = 0;
  // The scroll bar column starts 15 pixels from the right edge, 120 - 15 = 105, and its arrows are
  // 13 wide, so 112 lies inside it.
  client::PointerX = 112;
  client::PointerY = box.ThumbTop() + 1;
  client::LeftButtonDown = 1;
  box.DoMouseAction();
  EXPECT_EQ(box.GetState(), kTextBoxStateDragging);
  EXPECT_EQ(CapturedControlId, box.GetId());
  // Half way down the track.
  client::PointerY = box.TrackTop() + 1 + (box.TrackBottom() - box.TrackTop()) / 2;
  // The pointer keeps its grip one pixel below the thumb's top, so the top itself lands mid-track.
  // The position is expected as a share of all lines, not only of those beyond the view: 41 lines
  // give 41 / 2 = 20, and 19 to 21 pass.
  box.DoMouseAction();
  const int lineCount = box.GetNativeControl()->GetLineCount();
  EXPECT_NEAR(box.GetNativeControl()->GetScrollPos(), lineCount / 2, 1);
  client::LeftButtonDown = 0;
  box.DoMouseAction();
  EXPECT_EQ(box.GetState(), kTextBoxStateNormal);
  EXPECT_EQ(CapturedControlId, 0u);
  client::PointerX = savedX;
  client::PointerY = savedY;
}

TEST_F(TextInputBoxMirrorTest, CaretBlinksTwelveLogicTicksOnAndTwelveOff) {
  test::FakeClockService clock;
  CUITextInputBox box;
  Open(box);
  box.SetTextW(u"abc");
  box.GetNativeControl()->Focus();
  std::vector<uint32_t> texels(kInputStripWidth * kInputStripHeight, 0);
  std::string shown;
  for (int frame = 0; frame < 30; ++frame) {
    // A frame without a logic tick does not advance the blink.
    clock.logicTick = frame != 5;
    box.ColouriseStrip(0, box.PixelWidth(), box.PixelHeight(), texels.data());
    shown += std::find(texels.begin(), texels.end(), kInputCaretColour) != texels.end() ? '1' : '0';
    // Rendering comes after the look at the texels, so the first character is the caret before any
    // Render. The frame without a tick stretches the first lit run to 13: 13 on, 12 off and 5 on
    // make the 30 frames.
    box.Render();
  }
  EXPECT_EQ(shown, "111111111111100000000000011111");
  // Unfocused, the caret never shows.
  box.SetState(kTextBoxStateHidden);
  box.ColouriseStrip(0, box.PixelWidth(), box.PixelHeight(), texels.data());
  // The last frame left the caret in this same buffer, so a count of zero also shows that the call
  // painted over it.
  EXPECT_EQ(std::count(texels.begin(), texels.end(), kInputCaretColour), 0);
}

// Writes the box as the game shows it (QX_TEXT_SCREENSHOT=<prefix>) for a look.
TEST_F(TextInputBoxMirrorTest, ColouredStripShowsTextSelectionAndCaret) {
  CUITextInputBox box;
  Open(box, 0, 240, 24);
  box.SetTextW(u"Type here: Olá!");
  auto* model = box.GetNativeControl()->EditModel();
  // Characters 11 to 14 are the last word with its exclamation mark; the end, 15, is exclusive and
  // equals the text length.
  model->Select(11, 15);
  box.PaintMirror();
  box.GetNativeControl()->Focus();
  std::vector<uint32_t> texels(kInputStripWidth * kInputStripHeight, 0);
  // Offset 0 with the full box size works because 240 × 24 fits one 256 × 32 strip; the mirror
  // must be painted first, as the colours are derived from it.
  box.ColouriseStrip(0, box.PixelWidth(), box.PixelHeight(), texels.data());
  int caretTexels = 0, textTexels = 0;
  for (const uint32_t t : texels) {
    caretTexels += t == kInputCaretColour;
    textTexels += t == box.TextColor();
  }
  EXPECT_GT(caretTexels, 0);
  EXPECT_GT(textTexels, 0);
  if (const char* path = std::getenv("QX_TEXT_SCREENSHOT")) {
    // The writer takes rows bottom-up, as GL reads them back.
    std::vector<uint32_t> bottomUp;
    for (int row = kInputStripHeight - 1; row >= 0; --row) {
      bottomUp.insert(bottomUp.end(), texels.begin() + row * kInputStripWidth,
                      texels.begin() + (row + 1) * kInputStripWidth);
    }
    client::graphics::SavePng(std::string(path) + "-inputbox.png", kInputStripWidth, kInputStripHeight,
                              reinterpret_cast<const uint8_t*>(bottomUp.data()), kInputStripWidth * 4);
  }
}

}  // namespace text_input_box_mirror_test
}  // namespace qx::ui
