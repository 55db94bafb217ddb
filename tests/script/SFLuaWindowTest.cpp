// The script window control: opening and closing with their fades on a
// driven clock, the open and close callbacks, dragging by the title bar,
// the mouse it swallows, its named controls, button skins and layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "script/SFLuaWindow.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitTestSupport.h"

namespace qx::script::test {
namespace {

// The pointer and button state is global to the client, so it is cleared both before and after
// each test.
struct MouseState {
  MouseState() { Set(0, 0, false, false, false); }
  ~MouseState() { Set(0, 0, false, false, false); }
  // Writes the whole state at once, so nothing is left over from the previous step. down is the
  // held button, while pressed and released stand for the single update in which it changes.
  static void Set(float x, float y, bool down, bool pressed, bool released) {
    client::PointerX = x;
    client::PointerY = y;
    client::LeftButtonDown = down ? 1 : 0;
    client::LeftButtonPressed = pressed ? 1 : 0;
    client::LeftButtonReleased = released ? 1 : 0;
  }
};

// The window is built from x 100, y 50 with size 200 by 150, so it covers x 100 to 300 and y 50 to
// 200; the mouse positions in the tests follow from that. Its callbacks append to calls, which is
// declared before the window and therefore still exists while the window is destroyed.
class SFLuaWindowTest : public ::testing::Test {
 protected:
  SFLuaWindowTest() {
    window.SetOnOpen([this](const std::string& id) { calls.push_back("open " + id); });
    window.SetOnClose([this](const std::string& id) { calls.push_back("close " + id); });
    window.Init("bank", 100, 50, 200, 150, "Jewel Bank", true, true);
  }

  // Time moves only through Advance, which makes each alpha value exact.
  qx::test::FakeClockSource clock{1000.0};
  MouseState mouse;
  std::vector<std::string> calls;
  SFLuaWindow window;
};

TEST_F(SFLuaWindowTest, FadesInAndOutOnTheClientClock) {
  EXPECT_FALSE(window.IsVisible());
  EXPECT_FALSE(window.IsEnabled());
  window.Open();
  EXPECT_EQ(window.FadeState(), kFadeOpening);
  EXPECT_TRUE(window.IsVisible());
  EXPECT_FLOAT_EQ(window.Alpha(), 0.0f);
  // Half of the 250 ms fade, so alpha is 125 / 250 = 0.5. Time alone changes nothing; UpdateFade
  // has to be called to turn it into alpha and state.
  clock.Advance(125);
  window.UpdateFade();
  EXPECT_FLOAT_EQ(window.Alpha(), 0.5f);
  clock.Advance(125);
  window.UpdateFade();
  EXPECT_EQ(window.FadeState(), kFadeOpen);
  EXPECT_FLOAT_EQ(window.Alpha(), 1.0f);
  window.Open();  // no second open callback
  window.Close();
  EXPECT_EQ(window.FadeState(), kFadeClosing);
  clock.Advance(250);
  window.UpdateFade();
  EXPECT_EQ(window.FadeState(), kFadeHidden);
  EXPECT_FALSE(window.IsVisible());
  // The window had reached hidden, so this counts as a new opening and is reported again, unlike
  // the repeated Open above.
  window.Open();
  EXPECT_EQ(calls, (std::vector<std::string>{"open bank", "close bank", "open bank"}));
}

TEST_F(SFLuaWindowTest, ClosingDuringTheFadeInKeepsItsAlphaUntilTheNextStep) {
  window.Open();
  // 100 of 250 ms gives alpha 0.4.
  clock.Advance(100);
  window.UpdateFade();
  EXPECT_FLOAT_EQ(window.Alpha(), 0.4f);
  window.Close();
  EXPECT_EQ(window.FadeState(), kFadeClosing);
  EXPECT_FLOAT_EQ(window.Alpha(), 0.4f);
  // The fade-out counts from the call to Close: 50 of 250 ms are gone, so alpha is 1 - 0.2 = 0.8.
  // It rises from 0.4, because the level reached while fading in is not carried over.
  clock.Advance(50);
  window.UpdateFade();
  EXPECT_FLOAT_EQ(window.Alpha(), 0.8f);  // the fade-out restarted from full
  // Opening during the fade-out fades in again from nothing.
  window.Open();
  EXPECT_EQ(window.FadeState(), kFadeOpening);
  EXPECT_FLOAT_EQ(window.Alpha(), 0.0f);
}

// Open and Close must reach their final state by themselves here, with no UpdateFade call and no
// clock step.
TEST_F(SFLuaWindowTest, AZeroDurationSwitchesAtOnce) {
  window.SetFadeDuration(0);
  window.Open();
  EXPECT_EQ(window.FadeState(), kFadeOpen);
  EXPECT_FLOAT_EQ(window.Alpha(), 1.0f);
  window.Close();
  EXPECT_EQ(window.FadeState(), kFadeHidden);
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(SFLuaWindowTest, DragsByTheTitleBarAndSwallowsPressesOutsideItsControls) {
  window.ShowNow();
  // A press in the body, away from every control: taken, no drag.
  MouseState::Set(150, 120, true, true, false);
  EXPECT_TRUE(window.Update());
  EXPECT_FALSE(window.Dragging());
  // Outside the window: not taken.
  MouseState::Set(20, 20, true, true, false);
  EXPECT_FALSE(window.Update());
  // A press in the title bar starts a drag from a truncated pointer.
  MouseState::Set(120.9f, 60.7f, true, true, false);
  EXPECT_TRUE(window.Update());
  EXPECT_TRUE(window.Dragging());
  // The button stays down but is no longer newly pressed, which continues the drag.
  MouseState::Set(220.2f, 90.5f, true, false, false);
  EXPECT_TRUE(window.Update());
  // The press was cut to (120, 60), which is 20 and 10 from the window's corner. The pointer is
  // now cut to (220, 90), so the corner lands on 200 and 80. Keeping the fractions would give
  // 199.3 and 79.8.
  EXPECT_EQ(window.GetX(), 200);
  EXPECT_EQ(window.GetY(), 80);
  // The close button followed the window's right edge.
  EXPECT_EQ(window.CloseButton()->GetX(), 200 - 14 - 4);
  // The update with the release still belongs to the window, and ends the drag without moving it.
  MouseState::Set(220, 90, false, false, true);
  EXPECT_TRUE(window.Update());
  EXPECT_FALSE(window.Dragging());
  EXPECT_EQ(window.GetX(), 200);

  // A fixed window takes the press but does not move.
  window.SetDraggable(false);
  // The window now starts at (200, 80), so this point lies in its title bar and would start a drag
  // if dragging were on.
  MouseState::Set(210, 85, true, true, false);
  EXPECT_TRUE(window.Update());
  EXPECT_FALSE(window.Dragging());
  // A closing window takes nothing.
  window.Close();
  // The clock has not moved, so the window is still at the start of its fade-out, and the point is
  // inside its body. Closing alone makes it let the press through.
  MouseState::Set(210, 120, true, true, false);
  EXPECT_FALSE(window.Update());
}

// The close button is an ordinary named control under a reserved name, so lookups by name find it
// too.
TEST_F(SFLuaWindowTest, TheCloseButtonClosesAndFollowsClosable) {
  window.ShowNow();
  framework::SFButton* close = window.CloseButton();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(window.FindNamedControl("__close__"), close);
  EXPECT_EQ(close->GetText(), "x");
  window.SetClosePosition(-30, 2);
  // A negative x counts from the right edge: 200 - 30 = 170.
  EXPECT_EQ(close->GetX(), 170);
  window.SetClosable(false);
  // The button's visibility is brought in line during Update, so the check has to wait for one.
  window.Update();
  EXPECT_FALSE(close->IsVisible());
  window.SetClosable(true);
  window.ResetCloseLayout();
  // Back to the default place, 200 wide less 14 and 4. The value is relative to the window, which
  // itself stands at x 100.
  EXPECT_EQ(close->GetX(), 182);
}

TEST_F(SFLuaWindowTest, ButtonSkinsReachOnlyButtonsWithoutImages) {
  // Created before there is any skin, so it shows that SetButtonTexture also dresses buttons that
  // already exist.
  framework::SFButton* early = window.CreateButton("early", 10, 30, 80, 22, "Early", nullptr);
  SFLuaWindow::ButtonSkin first;
  first.texture = 31001;
  first.stateHeight = 22;
  window.SetButtonTexture(first);
  ASSERT_EQ(early->StateImages().size(), 4u);
  EXPECT_EQ(early->StateImages()[0].texture, 31001);
  // Each state is one row further down the texture, with stateHeight as the step: 0, 22, 44.
  EXPECT_FLOAT_EQ(early->StateImages()[1].v, 22.0f);
  EXPECT_FLOAT_EQ(early->StateImages()[3].v, 44.0f);  // no disabled frame: the pressed row again
  SFLuaWindow::ButtonSkin second = first;
  second.texture = 31002;
  // The source rectangle starts at (4, 8) and is 60 by 20. The copied stateHeight of 22 remains
  // the step between rows, so the second state starts at 8 + 22 = 30 while each image is 20 high.
  second.source[0] = 4;
  second.source[1] = 8;
  second.source[2] = 60;
  second.source[3] = 20;
  window.SetButtonTexture(second);
  EXPECT_EQ(early->StateImages()[0].texture, 31001);  // kept the first skin
  // Created after the second skin was set, so the window must remember the latest skin for new
  // buttons.
  framework::SFButton* late = window.CreateButton("late", 10, 60, 80, 22, "Late", nullptr);
  ASSERT_EQ(late->StateImages().size(), 4u);
  EXPECT_EQ(late->StateImages()[0].texture, 31002);
  EXPECT_FLOAT_EQ(late->StateImages()[0].u, 4.0f);
  EXPECT_FLOAT_EQ(late->StateImages()[1].v, 30.0f);
  EXPECT_FLOAT_EQ(late->StateImages()[0].height, 20.0f);
  // The close button keeps its own look.
  EXPECT_TRUE(window.CloseButton()->StateImages().empty());
}

TEST_F(SFLuaWindowTest, NamedParentsMustBeCompositeControls) {
  auto panel = std::make_unique<framework::SFContainer>();
  // Ownership moves to the window; the returned pointer is kept to inspect the panel's children
  // afterwards.
  framework::SFControl* container = window.AddNamedControl("panel", std::move(panel), nullptr);
  framework::SFButton* plain = window.CreateButton("plain", 0, 0, 10, 10, "", nullptr);
  EXPECT_NE(window.AddToNamedParent("inner", std::make_unique<framework::SFImagenIcon>(), "panel"), nullptr);
  // A button cannot hold children, so the call returns null, as it does for an unknown parent. The
  // refused control must not stay registered under its name either.
  EXPECT_EQ(window.AddToNamedParent("lost", std::make_unique<framework::SFImagenIcon>(), "plain"), nullptr);
  EXPECT_EQ(window.AddToNamedParent("lost", std::make_unique<framework::SFImagenIcon>(), "nobody"), nullptr);
  EXPECT_EQ(window.FindNamedControl("lost"), nullptr);
  EXPECT_EQ(static_cast<framework::SFCompositeControl*>(container)->Children().size(), 1u);
  EXPECT_EQ(window.FindNamedControl("plain"), plain);
}

// Adds a recording draw layer in place of the real one. The layer pointer is global and refers to
// a member, so the destructor clears it before that member is destroyed.
class SFLuaWindowDrawTest : public SFLuaWindowTest {
 protected:
  SFLuaWindowDrawTest() { ui::SetKitDrawLayer(&draw); }
  ~SFLuaWindowDrawTest() override { ui::SetKitDrawLayer(nullptr); }
  size_t BitmapsOf(int32_t texture) const {
    // Counts plain and coloured bitmaps of one texture, which tells how many pieces a layer was
    // split into.
    size_t count = 0;
    for (const ui::kittest::DrawCall& call : draw.calls)
      if ((call.kind == "bitmap" || call.kind == "color") && call.texture == texture) ++count;
    return count;
  }
  ui::kittest::RecordingDrawLayer draw;
};

TEST_F(SFLuaWindowDrawTest, RepeatedLayersDrawBoundedPiecesOfAtLeastOneTexel) {
  struct Case {
    const char* name;
    int mode;
    float uw, vh;
    size_t pieces;
  };
  // The number of pieces is the length divided by the tile, rounded up: 200 / 50 = 4, and 150 / 40
  // = 3.75 gives 4 with a shorter last piece. A tile below one texel counts as one, so 0.001 gives
  // 200 pieces and not 200,000.
  const Case cases[] = {
      {"tiles of 50 along x", 5, 50, 10, 4},
      {"tiles of 40 along y", 6, 10, 40, 4},
      {"a tiny tile is one texel wide", 5, 0.001f, 10, 200},
      {"a huge window is capped", 6, 10, 0.0001f, static_cast<size_t>(kMaxLayerPieces)},
  };
  for (const Case& c : cases) {
    draw.calls.clear();
    SFLuaWindow::IMAGE_LAYER layer;
    layer.texture = 31050;
    layer.mode = c.mode;
    layer.uw = c.uw;
    layer.vh = c.vh;
    // At one texel a piece, this height would ask for 100,000 pieces, far enough to reach the cap.
    const float height = std::string(c.name) == "a huge window is capped" ? 100000.0f : 150.0f;
    EXPECT_TRUE(SFLuaWindow::DrawLayers({layer}, 0, 0, 200, height, 1.0f)) << c.name;
    EXPECT_EQ(BitmapsOf(31050), c.pieces) << c.name;
  }
}

TEST_F(SFLuaWindowDrawTest, LayersThatFitNowhereStillReplaceTheBackground) {
  SFLuaWindow::IMAGE_LAYER layer;
  layer.texture = 31051;
  // A left margin of 500 in a window 200 wide leaves no room for the image, yet the layer still
  // has a texture and is kept.
  layer.marginLeft = 500;
  window.AddBackgroundLayer(layer);
  SFLuaWindow::IMAGE_LAYER none;
  window.AddBackgroundLayer(none);  // no texture: not kept
  EXPECT_EQ(window.BackgroundLayers().size(), 1u);
  // Header and border are off so that their rectangles cannot be taken for the background fill,
  // which would be a rectangle of the window's full 200 by 150.
  window.SetHeaderVisible(false);
  window.SetBorderVisible(false);
  window.ShowNow();
  window.Render();
  // Nothing of the layer is drawn, and the loop below checks that the plain fill does not come
  // back in its place.
  EXPECT_EQ(BitmapsOf(31051), 0u);
  for (const ui::kittest::DrawCall& call : draw.calls)
    EXPECT_FALSE(call.kind == "rect" && call.w == 200 && call.h == 150) << "no fill colour";
}

}  // namespace
}  // namespace qx::script::test
