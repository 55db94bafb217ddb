// The message-box button: frame sizes by kind and skin, the three states
// following the left button, the strip frame it samples, and its caption.
#include "ui/MessageBoxButton.h"

#include <gtest/gtest.h>

#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"

namespace qx::ui::kittest {
namespace message_box_button_test {

class MessageBoxButtonTest : public KitFixture {
 protected:
  // The hook's lambda captures nothing, so the style has to live in a static that it can still
  // read after this call returns. It is shared by the tests, and each one therefore sets its style
  // before making a button.
  static void SetStyle(int style) {
    static int current = 0;
    current = style;
    GetKitNeighbourHooks().hudLook = [] { return current; };
  }
  // Sets the global button flag directly; the button notices it at its next Update.
  static void Left(bool down) { client::LeftButtonDown = down ? 1 : 0; }
};

// The given size goes into SetInfo, the cell size is what the button must report afterwards.
struct CellCase {
  std::string name;
  int style, kind;
  float width, height;  // given
  float cellWidth, cellHeight;
};

class ButtonCellTest : public MessageBoxButtonTest, public ::testing::WithParamInterface<CellCase> {};

// Kinds 2, 3 and 4 are given 1 by 1, so their expected cells can come only from the kind and the
// style. Kinds 1 and 5 keep the size they were given.
TEST_P(ButtonCellTest, KindFixesTheFrameSize) {
  const CellCase& c = GetParam();
  SetStyle(c.style);
  CNewUIMessageBoxButton button;
  button.SetInfo(31334, 10, 20, c.width, c.height, c.kind, false);
  EXPECT_FLOAT_EQ(button.CellWidth(), c.cellWidth);
  EXPECT_FLOAT_EQ(button.CellHeight(), c.cellHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonCellTest,
                         ::testing::Values(CellCase{"OkClassic", 0, 1, 54, 30, 54, 30},
                                           CellCase{"OkCompact", 2, 1, 50, 18, 50, 18},
                                           CellCase{"WideClassic", 0, 2, 1, 1, 108, 29},
                                           CellCase{"WideCompact", 1, 2, 1, 1, 100, 26},
                                           CellCase{"Kind3Compact", 1, 3, 1, 1, 64, 20},
                                           CellCase{"Kind4Classic", 0, 4, 1, 1, 180, 29},
                                           CellCase{"OtherKindUsesItsSize", 0, 5, 70, 20, 70, 20}),
                         test::CaseName());

// The state moves one step per Update, from the mouse position and the left button at that moment.
// Leaving the button while holding doesn't end the press; releasing does, and outside the button
// that leads to normal, not over.
TEST_F(MessageBoxButtonTest, StatesFollowTheLeftButtonAndADisabledButtonStays) {
  SetStyle(0);
  CNewUIMessageBoxButton button;
  button.SetInfo(kMsgBoxPictureOk, 100, 100, 54, 30, 1, false);
  MoveMouse(110, 110);
  button.Update();
  EXPECT_EQ(button.State(), kMsgBoxButtonOver);
  Left(true);
  button.Update();
  EXPECT_EQ(button.State(), kMsgBoxButtonPressed);
  MoveMouse(10, 10);
  button.Update();
  EXPECT_EQ(button.State(), kMsgBoxButtonPressed) << "held down it stays pressed outside";
  EXPECT_FALSE(button.IsMouseIn());
  Left(false);
  button.Update();
  EXPECT_EQ(button.State(), kMsgBoxButtonNormal);
  // The mouse goes back over the button before it is disabled, so a state that stays normal is due
  // to the disabling and not to the position.
  MoveMouse(110, 110);
  button.SetEnable(false);
  button.Update();
  EXPECT_EQ(button.State(), kMsgBoxButtonNormal);
  EXPECT_FALSE(button.IsMouseIn()) << "a disabled button never has the mouse";
}

// The strip stacks its state frames 30 pixels apart, and the pressed one is row 2, so it starts at
// 2 x 30 = 60. Half a pixel is cut from each edge to keep neighbouring frames out, leaving 53 of
// 54 pixels across and 29 of 30 down, divided by the stored size of 64 x 128.
TEST_F(MessageBoxButtonTest, ClassicDrawingSamplesTheStateFrameOfTheStrip) {
  SetStyle(0);
  ASSERT_TRUE(LoadTestTexture(kMsgBoxPictureOk, 64, 128));  // stored size 64 x 128
  CNewUIMessageBoxButton button;
  button.SetInfo(kMsgBoxPictureOk, 100, 100, 54, 30, 1, false);
  button.SetState(kMsgBoxButtonPressed);
  button.Render();
  const std::vector<DrawCall> quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].u, 0.5f / 64);
  EXPECT_FLOAT_EQ(quads[0].v, (2 * 30 + 0.5f) / 128);
  EXPECT_FLOAT_EQ(quads[0].uw, 53.5f / 64 - 0.5f / 64);
  EXPECT_FLOAT_EQ(quads[0].vh, 29.5f / 128 - 0.5f / 128);
  EXPECT_FLOAT_EQ(quads[0].w, 54);
  button.SetEnable(false);
  // Without this the first colour found could belong to the enabled drawing above.
  draw.calls.clear();
  button.Render();
  const std::vector<DrawCall> colours = draw.OfKind("setcolor");
  ASSERT_FALSE(colours.empty());
  EXPECT_FLOAT_EQ(colours[0].r, 0.8f);
  EXPECT_FLOAT_EQ(colours[0].a, 0.9f);
  // The bitmap store is shared, so the test picture is taken out again.
  assets::CGlobalBitmap::GetInstance().UnloadImage(kMsgBoxPictureOk, true);
}

// In the compact style the caption follows the picture: text 228 for OK and 229 for cancel.
TEST_F(MessageBoxButtonTest, CompactOkShowsText228AndItsCaptionShiftsWhilePressed) {
  SetStyle(2);
  text::SetGlobalText(228, "OK");
  CNewUIMessageBoxButton button;
  button.SetInfo(kMsgBoxPictureOk, 100, 100, 50, 18, 1, false);
  button.Render();
  EXPECT_EQ(button.Caption(), "OK");
  EXPECT_TRUE(button.PressShift());
  ASSERT_EQ(draw.Quads().size(), 1u);
  EXPECT_EQ(draw.Quads()[0].texture, kCompactButtonAtlas);
  ASSERT_EQ(text.calls.size(), 1u);
  // 16 pixels of caption, 12 high: centred at 100 + 25 - 8, 100 + 9 - 6.
  EXPECT_EQ(text.calls[0].x, 117);
  EXPECT_EQ(text.calls[0].y, 103);
  // Pressing moves the caption one unit right and one down, from 117, 103 to 118, 104. The
  // recorders aren't cleared, so index 1 is this second drawing and index 0 the normal one.
  button.SetState(kMsgBoxButtonPressed);
  button.Render();
  EXPECT_EQ(text.calls[1].x, 118);
  EXPECT_EQ(text.calls[1].y, 104);
  EXPECT_GT(draw.Quads()[1].v, draw.Quads()[0].v) << "the pressed half of the atlas";
  CNewUIMessageBoxButton cancel;
  cancel.SetInfo(kMsgBoxPictureCancel, 0, 0, 50, 18, 1, false);
  // Set after SetInfo and still shown, so the text is looked up no earlier than Render.
  text::SetGlobalText(229, "Cancel");
  cancel.Render();
  EXPECT_EQ(cancel.Caption(), "Cancel");
  text::ClearGlobalTexts();
}

TEST_F(MessageBoxButtonTest, ClassicOkAndCancelDrawTheirCaptionsFromTheTextTable) {
  struct Case {
    const char* name;
    int32_t image;
    int kind;
    std::string caption;  // empty: nothing is written on the button
  };
  // Picture and kind must both match for a caption: the OK picture as kind 2 writes nothing, and
  // neither does picture 31334 as kind 1.
  const Case cases[] = {
      {"OK picture", kMsgBoxPictureOk, 1, "OK"},
      {"cancel picture", kMsgBoxPictureCancel, 1, "Cancelar"},
      {"a wide button keeps its own empty caption", kMsgBoxPictureOk, 2, ""},
      {"another picture of the OK size", 31334, 1, ""},
  };
  SetStyle(0);
  text::SetGlobalText(228, "OK");
  text::SetGlobalText(229, "Cancelar");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by the cases, and the count below is for one button.
    text.calls.clear();
    CNewUIMessageBoxButton button;
    button.SetInfo(c.image, 100, 100, 54, 30, c.kind, false);
    button.Render();
    EXPECT_EQ(button.Caption(), c.caption);
    EXPECT_EQ(text.calls.size(), c.caption.empty() ? 0u : 1u);
    EXPECT_FALSE(button.PressShift()) << "the classic caption stays put while pressed";
  }
  text::ClearGlobalTexts();
}

}  // namespace message_box_button_test
}  // namespace qx::ui::kittest
