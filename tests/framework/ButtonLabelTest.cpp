// The push button's states, sound, click and drawing, and the label and
// bound text's colours, through the recording draw layer, the fixed-advance
// text renderer and the recording sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Button.h"
#include "framework/CompositeControl.h"
#include "framework/ControlLabel.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

constexpr int32_t kStrip = 39511;

class ButtonTest : public FrameworkFixture {
 protected:
  ButtonTest() {
    button.SetPosition(10, 10);
    button.SetSize(40, 20);
    button.SetOnClick([this] { ++clicks; });
  }
  SFButton button;
  int clicks = 0;
};

TEST_F(ButtonTest, PressPlaysTheSoundReleaseOverItClicks) {
  Mouse({20, 15});
  EXPECT_TRUE(button.Update());
  EXPECT_EQ(button.GetState(), kStateHover);
  Mouse({20, 15, true});
  EXPECT_TRUE(button.Update());
  EXPECT_EQ(button.GetState(), kStatePressed);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{kInterfaceClickSound});
  EXPECT_EQ(clicks, 0);
  Mouse({20, 15});
  button.Update();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds.Ids().size(), 1u);
}

TEST_F(ButtonTest, ReleasingElsewhereSoundsButDoesNotClick) {
  Mouse({20, 15, true});
  button.Update();
  Mouse({100, 100, true});
  EXPECT_FALSE(button.Update());
  Mouse({100, 100});
  button.Update();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{kInterfaceClickSound});
}

TEST_F(ButtonTest, SilentDisabledAndHiddenButtons) {
  button.SetClickSound(false);
  Mouse({20, 15, true});
  button.Update();
  Mouse({20, 15});
  button.Update();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(sounds.Ids().empty());

  button.SetClickSound(true);
  button.SetEnabled(false);
  Mouse({20, 15, true});
  EXPECT_FALSE(button.Update());
  EXPECT_EQ(button.GetState(), kStateDisabled);
  EXPECT_TRUE(sounds.Ids().empty());

  button.SetVisible(false);
  Mouse({20, 15});
  EXPECT_FALSE(button.Update());
  button.Render();
  EXPECT_TRUE(draw.calls.empty());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(ButtonTest, WithoutImagesTheStyleColoursDrawAndTheCaptionIsCentred) {
  button.SetText("OK");
  button.SetTextOffset(1, -1);
  button.Render();
  const auto rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 5u);  // the fill and four edges
  EXPECT_FLOAT_EQ(rects[0].w, 40.0f);
  EXPECT_FLOAT_EQ(rects[1].h, 1.0f);
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].x, 10 + 20 + 1);
  EXPECT_EQ(text.calls[0].y, 10 + 10 - 1);
  EXPECT_EQ(text.calls[0].alignment, 9);
  EXPECT_EQ(text.calls[0].textColor, 0xFFFFFFFFu);

  // Disabled: the disabled style's colours.
  text.calls.clear();
  button.SetEnabled(false);
  button.SetDisabledTextColor(0xFF204060u);
  button.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].textColor, 0xFF604020u);  // the renderer's byte order
}

TEST_F(ButtonTest, AStripWithoutOwnFramesGlowsAndBrightensTheHoverCaption) {
  button.SetupImageStrip(kStrip, 10, 10, 40, 20, false, false, false);
  for (int state = 0; state < 4; ++state) EXPECT_FLOAT_EQ(button.StateImages()[state].v, 0.0f) << state;
  button.StateStyles()[kStateHover].textColor = 0xFF402010u;
  button.SetText("Go");
  Mouse({20, 15});
  button.Update();
  button.Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[0].alpha, 0.0f);  // the body in the current colour
  EXPECT_FLOAT_EQ(quads[1].alpha, 0.38f);
  ASSERT_EQ(text.calls.size(), 1u);
  // Each channel halfway to white: 0x40 -> 0x9F, 0x20 -> 0x8F, 0x10 -> 0x87.
  EXPECT_EQ(text.calls[0].textColor, 0xFF878F9Fu);
}

TEST_F(ButtonTest, AStripWithOwnFramesDrawsEachStatePlainly) {
  button.SetupImageStrip(kStrip, 10, 10, 40, 20, true, true, true);
  const float expected[4] = {0, 20, 40, 60};
  for (int state = 0; state < 4; ++state) EXPECT_FLOAT_EQ(button.StateImages()[state].v, expected[state]) << state;
  Mouse({20, 15});
  button.Update();
  button.Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].v - 0.5f, 20.0f);
}

TEST_F(ButtonTest, AStateImageBeyondTheListLeavesZeroRecordsBefore) {
  button.SetStateImage(2, kStrip, 0, 40, 40, 20);
  ASSERT_EQ(button.StateImages().size(), 3u);
  EXPECT_EQ(button.StateImages()[0].texture, 0);
  EXPECT_FLOAT_EQ(button.StateImages()[1].width, 0.0f);
  EXPECT_TRUE(button.StateStyles()[kStatePressed].hasTexture);
  // The normal state draws texture 0 with the box's size as its source.
  button.Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, 0);
  EXPECT_FLOAT_EQ(quads[0].uw + 0.5f, 40.0f);
}

TEST_F(ButtonTest, ZeroOpacityAnywhereAboveDrawsNothing) {
  SFContainer root;
  root.AddChild(&button);
  button.SetText("Hidden");
  root.SetOpacity(0.0f);
  root.Render();
  EXPECT_TRUE(draw.calls.empty());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(ButtonTest, TheNormalFontIsTheOneOfTheTimeOfDrawing) {
  // The font set is re-created when the player changes the text size: a
  // control built before keeps no pointer to the old fonts.
  client::UiFont* const saved = client::UiFontNormal;
  client::UiFont before;
  client::UiFont after;
  client::UiFontNormal = &before;
  SFButton early;
  early.SetSize(40, 20);
  early.SetText("A");
  SFControlLabel label;
  label.SetText("B");
  client::UiFontNormal = &after;
  early.Render();
  EXPECT_EQ(text.fontHandle, &after);
  text.fontHandle = nullptr;
  label.Render();
  EXPECT_EQ(text.fontHandle, &after);
  client::UiFontNormal = saved;
}

class LabelTest : public FrameworkFixture {};

TEST_F(LabelTest, AnEmptyCaptionDrawsNothingNotEvenItsBox) {
  SFControlLabel label;
  label.SetBackgroundColor(0xFF000000u);
  label.Render();
  EXPECT_TRUE(text.calls.empty());
  EXPECT_FALSE(label.Update());
}

TEST_F(LabelTest, TheBackgroundShowsOnlyWithAlpha) {
  SFControlLabel label;
  label.SetBackgroundColor(0x00FFFFFFu);
  EXPECT_FALSE(label.Style().showBackground);
  label.SetBackgroundColor(0x01000000u);
  EXPECT_TRUE(label.Style().showBackground);
}

TEST_F(LabelTest, DisabledLabelsUseTheDisabledColours) {
  SFControlLabel label;
  label.SetPosition(3, 4);
  label.SetSize(100, 12);
  label.SetText("Name");
  label.SetTextColor(0xFF102030u);
  label.SetBackgroundColor(0x80000000u);
  label.SetAlignment(3);
  label.Render();
  label.SetEnabled(false);
  label.Render();
  ASSERT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(text.calls[0].textColor, 0xFF302010u);
  EXPECT_EQ(text.calls[0].bgColor, 0x80000000u);
  EXPECT_EQ(text.calls[0].alignment, 3);
  EXPECT_EQ(text.calls[0].x, 3);
  EXPECT_EQ(text.calls[1].textColor, 0xFF808080u);
  EXPECT_EQ(text.calls[1].bgColor, 0u);
}

TEST_F(LabelTest, BoundTextPullsItsValuesEvenWhileHidden) {
  SFControlText label;
  int pulls = 0;
  label.SetTextProvider([&] {
    ++pulls;
    return std::string("HP 10");
  });
  label.SetEnabledProvider([] { return false; });
  label.SetVisible(false);
  label.Render();
  EXPECT_EQ(pulls, 1);
  EXPECT_EQ(label.GetText(), "HP 10");
  EXPECT_TRUE(text.calls.empty());
  label.SetVisible(true);
  label.SetOpacity(0.5f);
  label.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "HP 10");
  EXPECT_EQ(text.calls[0].textColor, 0x7F808080u);  // disabled, alpha halved
}

}  // namespace
}  // namespace qx::framework::test
