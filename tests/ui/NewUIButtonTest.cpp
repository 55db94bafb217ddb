/*
 * Drives an image button, a radio group built from such buttons and the layout check's reports
 * about drawn buttons, using a scripted mouse and recorded drawing. The shared fixture places one
 * button with a three-frame strip and leaves the mouse over it. Mouse tests advance a frame with
 * LeftFrame or UpdateKeyStates and then call UpdateMouseEvent, whose result tells of the click or
 * selection in that frame. Drawing tests call Render and read the recorded quads and texts. The
 * parametrised suite at the end reuses the same button, draws it inside a named window scope and
 * compares the lines left in a temporary log.
 */
#include "ui/kit/NewUIButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"
#include "text/LayoutCheck.h"

namespace qx::ui {
namespace newuibutton_test {

constexpr int32_t kStrip = 39011;  // 64 x 96: three 64 x 32 frames stacked

class NewUIButtonTest : public kittest::KitFixture {
 protected:
  // Runs once per suite before its first test, and again for the derived parametrised suite, which
  // inherits it. The 96 rows are stored in a texture 128 high, so the drawing tests multiply v by
  // 128 to get back to rows.
  static void SetUpTestSuite() { ASSERT_TRUE(kittest::LoadTestTexture(kStrip, 64, 96)); }
  NewUIButtonTest() {
    // The fractions show that the position is cut, not rounded: 10.7 becomes 10, where rounding
    // would give 11.
    button.SetRect(10.7f, 20.2f, 64, 32);
    button.ChangeButtonImgState(true, kStrip, true, false, true, 0, 0, 64, 32);
    MoveMouse(20, 30);
  }
  CNewUIButton button;
};

// A state's source row is its frame number times the frame height: over is 1 x 32 = 32 and pressed
// is 2 x 32 = 64.
TEST_F(NewUIButtonTest, RectangleIsWholeUnitsAndStripRegistersThreeStates) {
  EXPECT_FLOAT_EQ(button.GetX(), 10.0f);
  EXPECT_FLOAT_EQ(button.GetY(), 20.0f);
  const auto& states = button.ImageStates();
  ASSERT_EQ(states.size(), 3u);
  EXPECT_FLOAT_EQ(states.at(kNewButtonOver).sv, 32.0f);
  EXPECT_EQ(states.at(kNewButtonOver).frame, 1);
  EXPECT_FLOAT_EQ(states.at(kNewButtonPressed).sv, 64.0f);
  EXPECT_EQ(states.at(kNewButtonPressed).frame, 2);
}

// States that already have a record ignore a later registration. To give a button another picture,
// call ClearImgStates first, as the PictureNeverLoaded case below does.
TEST_F(NewUIButtonTest, SecondStripRegistrationKeepsTheFirstRecords) {
  button.ChangeButtonImgState(true, 777, false, true, false, 5, 5, 10, 10);
  EXPECT_EQ(button.ImageStates().at(kNewButtonNormal).texture, kStrip);
  EXPECT_FLOAT_EQ(button.ImageStates().at(kNewButtonPressed).sv, 64.0f);
}

// The press frame falls back to the normal state, the pressed state comes with the second held
// frame, and the click is returned in the release frame. One frame later the result is false
// again.
TEST_F(NewUIButtonTest, HeldPressShowsPressedAndReleaseClicksOnce) {
  EXPECT_FALSE(button.UpdateMouseEvent());  // hovering, key none
  EXPECT_EQ(button.GetState(), kNewButtonOver);
  LeftFrame(true);
  EXPECT_FALSE(button.UpdateMouseEvent());  // press frame: state 0
  EXPECT_EQ(button.GetState(), kNewButtonNormal);
  LeftFrame(true);
  EXPECT_FALSE(button.UpdateMouseEvent());
  EXPECT_EQ(button.GetState(), kNewButtonPressed);
  LeftFrame(false);
  EXPECT_TRUE(button.UpdateMouseEvent());
  LeftFrame(false);
  EXPECT_FALSE(button.UpdateMouseEvent());
}

// Press and release both arrive before a single UpdateKeyStates, so the key is already up when the
// frame is polled. The tap must still count: the first poll sees the press and the next one
// returns the click.
TEST_F(NewUIButtonTest, TapClicksInTheFrameAfterThePressWithoutThePressedImage) {
  qx::test::HoldMouseKey(1, true);
  qx::test::HoldMouseKey(1, false);
  UpdateKeyStates();
  EXPECT_FALSE(button.UpdateMouseEvent());
  EXPECT_NE(button.GetState(), kNewButtonPressed);
  UpdateKeyStates();
  EXPECT_TRUE(button.UpdateMouseEvent());
}

// The mouse rests over the button, where an unlocked one would go to the over state. A locked one
// stays normal.
TEST_F(NewUIButtonTest, LockedButtonIgnoresTheMouse) {
  button.Lock(true);
  LeftFrame(true);
  LeftFrame(false);
  EXPECT_FALSE(button.UpdateMouseEvent());
  EXPECT_EQ(button.GetState(), kNewButtonNormal);
}

TEST_F(NewUIButtonTest, GreyedStatesTintTheImageAndSourceRectangleIsUsed) {
  // All three states get the tint, so the result does not depend on which one is current.
  for (int s : {0, 1, 2}) button.SetStateColor(s, kDisabledButtonColor);
  EXPECT_EQ(button.GetImageColor(), kDisabledButtonColor);
  button.Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].kind, "color");
  EXPECT_EQ(quads[0].color, kDisabledButtonColor);
  EXPECT_FLOAT_EQ(quads[0].v * 128, 0.5f);  // stored height 128
}

// Frame 2 of a button 32 high starts at row 2 x 32 = 64. GetRenderInfo gives that plain row, while
// the drawn quad has the half-texel inset added, hence 64.5.
TEST_F(NewUIButtonTest, StripFormDrawsTheFrameUnderTheFirst) {
  CNewUIButton strip;
  strip.SetRect(0, 0, 64, 32);
  strip.RegisterImgState(0, kStrip, 2);
  strip.ChangeFrame(0);
  strip.Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].v * 128, 64.5f);
  ButtonRenderInfo info;
  ASSERT_TRUE(strip.GetRenderInfo(info));
  EXPECT_FLOAT_EQ(info.sv, 64.0f);
  // A button with no registered state has nothing to fill in, so check the result before using the
  // info.
  CNewUIButton empty;
  EXPECT_FALSE(empty.GetRenderInfo(info));
}

// The text position is the middle of the button plus the name offset: x is 10 + 32 + 1 = 43 and y
// is 20 + 16 + 2 = 38.
TEST_F(NewUIButtonTest, CaptionIsCentredAndBigFontDrawsBold) {
  button.SetName("Go");
  button.SetFontCode(3);
  button.SetNameOffset(1, 2);
  MoveMouse(500, 500);
  button.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].font, kKitFontBold);
  EXPECT_EQ(text.calls[0].x, 10 + 32 + 1);
  EXPECT_EQ(text.calls[0].y, 20 + 16 + 2);
  EXPECT_EQ(text.calls[0].alignment, 9);
  EXPECT_EQ(text.textColor, 0xFFFFFFFFu);  // colours restored
}

// The box is the 80 pixel text plus 6, and it starts half the text width left of the button's
// middle: 1010 - 40 = 970. It would end at 1056, so it is pulled back to 938 to end at 1024. Its
// top is 2 below the button, 700 + 20 + 2.
TEST_F(NewUIButtonTest, TooltipNearTheRightEdgeStaysOnScreen) {
  button.SetToolTipText("ABCDEFGHIJ", false);  // 80 pixels
  button.SetRect(1000, 700, 20, 20);
  MoveMouse(1005, 705);
  button.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  const kittest::TextCall& tip = text.calls[0];
  EXPECT_EQ(tip.bgColor, 0xB4000000u);
  EXPECT_EQ(tip.w, 86);
  EXPECT_EQ(tip.x + tip.w, 1024);
  EXPECT_EQ(tip.y, 722);

  text.calls.clear();
  // The middle is now 10, so the box starts at 10 - 40 = -30.
  button.SetRect(0, 700, 20, 20);
  MoveMouse(5, 705);
  button.Render();
  EXPECT_EQ(text.calls[0].x, -30);  // no clamp at the left edge
}

// Unlike a single button, the group answers on the press, with the index of the newly selected
// button or -1 for no change. Button 2 starts at 2 x (50 + 5) = 110. Button 0 is selected from the
// start, without a SetCurButton call.
TEST_F(NewUIButtonTest, RadioGroupSelectsOnPressAndIgnoresTheSelectedButton) {
  CNewUIRadioGroupButton group;
  group.CreateButtons(3, kStrip, false);
  group.SetPos(true, 0, 0, 50, 20, 5);
  group.SetButtonNames({"a", "b", "c", "extra"});
  float x = 0, y = 0;
  group.GetButtonPos(2, x, y);
  EXPECT_FLOAT_EQ(x, 110.0f);

  MoveMouse(10, 10);  // on button 0, which is selected
  LeftFrame(true);
  EXPECT_EQ(group.UpdateMouseEvent(), -1);
  // The key has to come up here, or the next LeftFrame(true) would be a held frame and not a new
  // press.
  LeftFrame(false);
  MoveMouse(115, 10);
  LeftFrame(true);
  EXPECT_EQ(group.UpdateMouseEvent(), 2);
  EXPECT_EQ(group.GetCurButton(), 2);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(group.Button(i)->IsSelected(), i == 2) << i;
    EXPECT_EQ(group.Button(i)->GetNameColor(), i == 2 ? 0xFFFFFFFFu : kRadioCaptionColor) << i;
  }
  LeftFrame(true);  // held: no second selection
  EXPECT_EQ(group.UpdateMouseEvent(), -1);
}

// After an index outside the group GetCurButton gives 0 although no button is selected, so 0 alone
// does not prove that the first one is. Ask IsSelected as well.
TEST_F(NewUIButtonTest, RadioGroupIndexOutsideUnselectsAll) {
  CNewUIRadioGroupButton group;
  group.CreateButtons(3, kStrip, false);
  group.SetCurButton(5);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(group.Button(i)->IsSelected());
  EXPECT_EQ(group.GetCurButton(), 0);
  CNewUIRadioGroupButton empty;
  EXPECT_EQ(empty.UpdateMouseEvent(), -1);
}

// The layout check sees each button as it is drawn: one with no picture
// (none given, or a texture that never loaded and draws as a plain box), or
// whose given tooltip came back empty or missing, writes its line.
struct FaceCase {
  const char* name;
  // Changes the fixture's button before it is drawn. It starts with the strip picture and no
  // tooltip, so an empty function leaves a button that needs no line.
  std::function<void(CNewUIButton& button)> make;
  const char* line;  // empty: none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaceCase.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

// The base fixture has already built the button when the log opens. The log is closed in the
// destructor body, before the folder_ member is destroyed.
class ButtonFaceCheckTest : public NewUIButtonTest, public ::testing::WithParamInterface<FaceCase> {
 protected:
  ButtonFaceCheckTest() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    text::SetLayoutCheckForTest(1);
    text::ResetLayoutCheck();
  }
  ~ButtonFaceCheckTest() override {
    text::SetLayoutCheckForTest(-1);
    text::ResetLayoutCheck();
    ClientLogClose();
  }
  // Cuts the log from each tag to the end of its line, dropping whatever stands before the tag,
  // and swaps "\r\n" for "\n" to match the expected texts. A last line without an ending is taken
  // to the end of the file. The log is still open here, so the lines must already have reached the
  // file.
  std::string LayoutLines() const {
    std::string lines;
    const std::string log = folder_.ReadText("QxError.log");
    for (size_t at = log.find("[LAYOUT]"); at != std::string::npos; at = log.find("[LAYOUT]", at + 1))
      lines += log.substr(at, log.find("\r\n", at) - at) + "\n";
    return lines;
  }
  test::TempGameFolder folder_;
};

TEST_P(ButtonFaceCheckTest, AButtonWithoutItsPictureOrTooltipWritesItsLine) {
  GetParam().make(button);
  // Two frames against one expected line show that the same button is not reported again on every
  // frame.
  for (int frame = 0; frame < 2; ++frame) {
    text::LayoutWindowScope window("INTERFACE_TEST");
    button.Render();
  }
  EXPECT_EQ(LayoutLines(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ButtonFaceCheckTest,
    ::testing::Values(
        FaceCase{"PicturedWithItsTooltip", [](CNewUIButton& b) { b.SetToolTipText("Depositar", true); }, ""},
        FaceCase{"PicturedWithoutATooltipAsked", [](CNewUIButton&) {}, ""},
        FaceCase{"CaptionOnTheWindowsOwnGround",
                 [](CNewUIButton& b) {
                   // A caption alone is enough: a button without a picture but with a name is not
                   // reported.
                   b.ClearImgStates();
                   b.SetName("OK");
                 },
                 ""},
        FaceCase{"NoPictureGiven",
                 [](CNewUIButton& b) {
                   b.ClearImgStates();
                   b.SetToolTipText("Depositar", true);
                 },
                 "[LAYOUT] button without a picture in INTERFACE_TEST: \"Depositar\" at 10,20 64x32\n"},
        FaceCase{"PictureNeverLoaded",
                 [](CNewUIButton& b) {
                   // The old records must go first, or they would keep the loaded strip. With
                   // neither caption nor tooltip to name it, the line falls back to "button". Its
                   // 10,20 is the cut position.
                   b.ClearImgStates();
                   b.ChangeButtonImgState(true, 39099, false, false, false, 0, 0, 0, 0);
                 },
                 "[LAYOUT] button without a picture in INTERFACE_TEST: \"button\" at 10,20 64x32\n"},
        FaceCase{"TooltipTextMissing", [](CNewUIButton& b) { b.SetToolTipText("TEXT_NOT_FOUND_235", true); },
                 "[LAYOUT] button without its tooltip in INTERFACE_TEST: \"TEXT_NOT_FOUND_235\" at 10,20 64x32\n"},
        FaceCase{"TooltipEmpty", [](CNewUIButton& b) { b.SetToolTipText("", true); },
                 "[LAYOUT] button without its tooltip in INTERFACE_TEST: \"button\" at 10,20 64x32\n"}),
    test::CaseName());

}  // namespace newuibutton_test
}  // namespace qx::ui
