/*
 * Drives CUIButton through the global mouse state and checks the clicks, sounds and draw calls it
 * leaves behind. A test places a button, moves the mouse, sets the left-button flags with Press or
 * Release and calls DoMouseAction itself; a click then reaches the parent window as a message once
 * DoAction runs. ButtonPressOwnerId and BaseWindowRenderDepth are shared between buttons, so the
 * fixture zeroes them before and after each test.
 */
#include "ui/kit/ClassicButton.h"

#include <gtest/gtest.h>

#include "tests/ui/KitTestSupport.h"
#include "ui/UIWindowMgr.h"

namespace qx::ui {
namespace classicbutton_test {

// Stands in as the buttons' parent and keeps param1 of each click message, which is the id given
// to SetInfo: a button placed with 42 leaves 42 here.
class ClickWindow : public CUIBaseWindow {
 public:
  int HandleMessage() override {
    if (current_.id == kUIMessageButtonClick) clicks.push_back(current_.param1);
    return 1;
  }
  std::vector<int> clicks;
};

class ClassicButtonTest : public kittest::KitFixture {
 protected:
  ClassicButtonTest() {
    CUIWindowMgr::Create();
    CUIWindowMgr::GetInstance()->RegisterTabWindow(&window);
    ButtonPressOwnerId = 0;
    BaseWindowRenderDepth = 0;
  }
  // The body runs before the members are destroyed, so the manager goes while the registered
  // window still exists.
  ~ClassicButtonTest() override {
    CUIWindowMgr::Destroy();
    ButtonPressOwnerId = 0;
    BaseWindowRenderDepth = 0;
  }
  // The parent id ties the button to the registered window, without which its click would not
  // arrive there. Buttons are 70 wide by default, so one at 0 and one at 100 do not overlap: x 10
  // is over the first only, x 110 over the second only.
  void Place(CUIButton& button, int x, int buttonId) {
    button.SetParentID(window.GetID());
    button.SetPosition(x, 0);
    button.SetInfo(buttonId, "OK");
  }
  // The left button goes down (press) or up (release) at the mouse position.
  static void Press() {
    client::LeftButtonDown = 1;
    client::LeftButtonPressed = 1;
    client::LeftButtonReleased = 0;
  }
  static void Release() {
    client::LeftButtonDown = 0;
    client::LeftButtonPressed = 0;
    client::LeftButtonReleased = 1;
  }
  ClickWindow window;
};

TEST_F(ClassicButtonTest, PressAndReleaseOverTheButtonClicksOnce) {
  CUIButton button;
  Place(button, 0, 42);
  MoveMouse(10, 10);
  Press();
  EXPECT_EQ(button.DoMouseAction(), 0);
  EXPECT_TRUE(button.IsPressed());
  Release();
  EXPECT_EQ(button.DoMouseAction(), 1);
  // The click uses up the release, so a button handled later in the same frame does not see it.
  EXPECT_EQ(client::LeftButtonReleased, 0);
  // The click waits as a message until the window processes its queue here.
  window.DoAction(1);
  EXPECT_EQ(window.clicks, (std::vector<int>{42}));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{kButtonClickSound}));
  EXPECT_EQ(ButtonPressOwnerId, 0u);
}

TEST_F(ClassicButtonTest, LeavingAPressedButtonCancelsTheClickForEveryButton) {
  CUIButton a;
  CUIButton b;
  Place(a, 0, 1);
  Place(b, 100, 2);
  MoveMouse(10, 10);
  Press();
  // Both buttons are called at each step, as in a frame; only a lies under x 10 and takes the
  // press.
  a.DoMouseAction();
  b.DoMouseAction();
  MoveMouse(110, 10);
  Release();
  a.DoMouseAction();  // outside while pressed: consumes the button flags
  EXPECT_EQ(client::LeftButtonReleased, 0);
  // The mouse is over b now, but a ran first and cleared the release, so the order of the two
  // calls matters.
  EXPECT_EQ(b.DoMouseAction(), 0);
  window.DoAction(1);
  EXPECT_TRUE(window.clicks.empty());
  EXPECT_TRUE(sounds.Ids().empty());
}

TEST_F(ClassicButtonTest, DisabledButtonNeverPressesAndDrawsTintedRed) {
  CUIButton button;
  Place(button, 0, 3);
  button.SetState(kButtonStateDisabled);
  MoveMouse(10, 10);
  Press();
  button.DoMouseAction();
  Release();
  EXPECT_EQ(button.DoMouseAction(), 0);
  EXPECT_FALSE(button.IsPressed());
  button.Render();
  const auto colours = draw.OfKind("setcolor");
  ASSERT_FALSE(colours.empty());
  EXPECT_FLOAT_EQ(colours[0].r, 1.0f);
  EXPECT_FLOAT_EQ(colours[0].g, 0.4f);
  EXPECT_TRUE(draw.OfKind("opaque").empty());
}

TEST_F(ClassicButtonTest, SetNameKeepsTheCopyForTheSameTextAndForNull) {
  CUIButton button;
  button.SetName("Close");
  const char* copy = button.GetCaption();
  button.SetName("Close");
  // Compares addresses, not text: setting an equal name must not replace the stored buffer.
  EXPECT_EQ(button.GetCaption(), copy);
  button.SetName(nullptr);
  EXPECT_STREQ(button.GetCaption(), "Close");
}

TEST_F(ClassicButtonTest, DestroyedPressOwnerFreesThePress) {
  {
    // The inner block ends the button's life while it still holds the press; an owner id of 0
    // means that nobody does.
    CUIButton button;
    MoveMouse(10, 10);
    Press();
    button.DoMouseAction();
    EXPECT_EQ(ButtonPressOwnerId, button.GetID());
  }
  EXPECT_EQ(ButtonPressOwnerId, 0u);
}

TEST_F(ClassicButtonTest, ClassicCaptionIsCentredAndFaceFollowsThePress) {
  CUIButton button;
  button.SetPosition(100, 50);
  button.SetName("ABCDE");  // 40 pixels wide, 12 high
  MoveMouse(0, 0);
  button.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].x, 115);  // trunc((70 - 40 + 0.5) / 2 + 100 + 0)
  EXPECT_EQ(text.calls[0].y, 55);   // trunc((20 - 12 + 0.5) / 2 + 50 + 1)
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].uw, 0.765625f);
  EXPECT_FLOAT_EQ(draw.OfKind("setcolor")[0].r, 0.8f);  // not hovered

  // The records pile up over renders, so they are emptied to make index 0 the pressed drawing.
  draw.calls.clear();
  text.calls.clear();
  MoveMouse(110, 55);
  Press();
  button.DoMouseAction();
  button.Render();
  const auto pressed = draw.Quads();
  ASSERT_EQ(pressed.size(), 1u);
  // A pressed face starts one pixel further right and is one narrower, so its right edge stays at
  // 101 + 69 = 170. The caption moves along, from 115 to 116.
  EXPECT_FLOAT_EQ(pressed[0].x, 101.0f);
  EXPECT_FLOAT_EQ(pressed[0].w, 69.0f);
  EXPECT_FLOAT_EQ(pressed[0].vh, 0.9375f);
  EXPECT_FLOAT_EQ(draw.OfKind("setcolor")[0].r, 0.6f);
  EXPECT_EQ(text.calls[0].x, 116);
}

TEST_F(ClassicButtonTest, AtlasLookWithoutItsPictureDrawsAPlainFace) {
  CUIButton button;
  button.SetName("Go");
  // A depth above 0 selects the atlas look; the test before this one drew the classic look at
  // depth 0.
  BaseWindowRenderDepth = 1;
  button.Render();
  EXPECT_TRUE(draw.Quads().empty());
  ASSERT_EQ(draw.OfKind("rect").size(), 1u);
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].alignment, 3);
  EXPECT_EQ(text.calls[0].w, 70);
  EXPECT_EQ(text.calls[0].textColor, 0xFFE4EDF1u);
  // The caption's box is the button's, so the renderer centres it up and
  // down too: a line taller than the button's top margin stays inside.
  EXPECT_EQ(text.calls[0].y, button.GetY());
  EXPECT_EQ(text.calls[0].h, button.GetHeight());
}

TEST_F(ClassicButtonTest, CheckBoxDrawsItsFrameAndTheMarkOnlyWhenChecked) {
  RenderCheckBox(10, 20, 0);
  // The frame is made of four rectangles, one for each edge, and needs no texture.
  EXPECT_EQ(draw.OfKind("rect").size(), 4u);
  EXPECT_TRUE(draw.Quads().empty());
  draw.calls.clear();
  RenderCheckBox(10, 20, 1);
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, CheckMarkTexture);
  // The mark sits two pixels in from the box's left edge: 10 + 2.
  EXPECT_FLOAT_EQ(quads[0].x, 12.0f);
  EXPECT_FLOAT_EQ(quads[0].w, 5.0f);
  EXPECT_FLOAT_EQ(quads[0].uw, 0.625f);
}

}  // namespace classicbutton_test
}  // namespace qx::ui
