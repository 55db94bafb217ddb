/*
 * Drives sprites, buttons, gauges and sliders one at a time and checks exact numbers for geometry,
 * texture coordinates, state and output. A test creates a control, places and shows it, then feeds
 * cursor input through the fixture's Frame before calling the control's Update, so state is
 * checked frame by frame. What Render draws is read back from the fixture's recorders for triangle
 * fans and text, and click sounds from a third. Buttons share one global capture, PressedButton,
 * which is why press and release are tested across two of them. Expected values follow from the
 * two test textures and their padded stored sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ClientLogFile.h"
#include "scenes/winkit/Button.h"
#include "scenes/winkit/GaugeBar.h"
#include "scenes/winkit/Slider.h"
#include "scenes/winkit/Sprite.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::scenes {
namespace winkit_controls_test {

using winkittest::WinKitFixture;

constexpr int kSpriteTexture = 52001;  // 100 x 50, stored 128 x 64
constexpr int kButtonTexture = 52002;  // 40 x 60: three 40 x 20 frames, stored 64 x 64
// Never loaded by the suite set-up, so a sprite created with it takes the missing-texture path.
constexpr int kMissingTexture = 52099;

class WinKitControlsTest : public WinKitFixture {
 protected:
  // GoogleTest runs this once for each suite, and the fixtures derived below are suites of their
  // own, so loading the same two textures repeatedly must keep succeeding.
  static void SetUpTestSuite() {
    ASSERT_TRUE(ui::kittest::LoadTestTexture(kSpriteTexture, 100, 50));
    ASSERT_TRUE(ui::kittest::LoadTestTexture(kButtonTexture, 40, 60));
  }
};

// ---- Sprites ----

TEST_F(WinKitControlsTest, SpriteCornersAndHalfTexelCoordinatesFollowTheStoredTextureSize) {
  CSprite sprite;
  sprite.Create(60, 30, kSpriteTexture);
  EXPECT_EQ(sprite.GetTextureWidth(), 128);
  EXPECT_EQ(sprite.GetTextureHeight(), 64);
  // Corner order is top left, bottom left, bottom right, top right; the drawn vertices use the
  // same order.
  const SpritePoint corners[4] = {{0, 0}, {0, 30}, {60, 30}, {60, 0}};
  // Coordinates are divided by the stored 128 x 64, not the picture's 100 x 50, and lie half a
  // texel inside the area: 60 wide runs from 0.5 to 59.5. Dividing by 100 would shift every
  // sample.
  const SpritePoint uvs[4] = {
      {0.5f / 128, 0.5f / 64}, {0.5f / 128, 29.5f / 64}, {59.5f / 128, 29.5f / 64}, {59.5f / 128, 0.5f / 64}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(sprite.Corner(i).x, corners[i].x) << i;
    EXPECT_FLOAT_EQ(sprite.Corner(i).y, corners[i].y) << i;
    EXPECT_FLOAT_EQ(sprite.TexCoord(i).x, uvs[i].x) << i;
    EXPECT_FLOAT_EQ(sprite.TexCoord(i).y, uvs[i].y) << i;
  }
  EXPECT_FALSE(sprite.IsShown());
  EXPECT_EQ(sprite.FrameCount(), 0);
}

struct AnchorCase {
  std::string name;
  int anchors;
  int offsetX, offsetY;
  int width, height;  // SetSize before the placement
  float left, top, right, bottom;
};

class SpriteAnchorTest : public WinKitControlsTest, public ::testing::WithParamInterface<AnchorCase> {};

// The offset is subtracted from the position: x 100 - 5 = 95 and y 200 - 7 = 193 for the top-left
// case. An anchored edge is computed from the size given to Create, and the opposite edge then
// follows from the current size.
TEST_P(SpriteAnchorTest, PlacesTheAnchoredEdge) {
  const AnchorCase& c = GetParam();
  CSprite sprite;
  // The base size of 60 x 30 is fixed here; the later SetSize changes the current size but must
  // leave the anchored edge where this size puts it.
  sprite.Create(60, 30, kSpriteTexture, 0, nullptr, c.offsetX, c.offsetY, false, c.anchors);
  sprite.SetSize(c.width, c.height);
  sprite.SetPosition(100, 200);
  EXPECT_FLOAT_EQ(sprite.Left(), c.left);
  EXPECT_FLOAT_EQ(sprite.Top(), c.top);
  EXPECT_FLOAT_EQ(sprite.Right(), c.right);
  EXPECT_FLOAT_EQ(sprite.Bottom(), c.bottom);
}

// Worked bottom anchor: 200 + base height 30 - offset 4 puts the bottom at 226, and the current
// height 10 puts the top at 216. With both anchors the right edge is 100 + 60 = 160 and the bottom
// 200 + 30 = 230, so a 30 x 10 sprite starts at (130, 220).
INSTANTIATE_TEST_SUITE_P(
    Anchors, SpriteAnchorTest,
    ::testing::Values(AnchorCase{"TopLeftMovesByTheOffset", 0, 5, 7, 60, 30, 95, 193, 155, 223},
                      // The right edge lands at x + base width - offset, whatever the current width.
                      AnchorCase{"RightAnchoredKeepsItsRightEdge", kSpriteAnchorRight, 0, 0, 20, 30, 140, 200, 160, 230},
                      AnchorCase{"BottomAnchoredKeepsItsBottomEdge", kSpriteAnchorBottom, 0, 4, 60, 10, 100, 216, 160,
                                 226},
                      AnchorCase{"BothAnchors", kSpriteAnchorRight | kSpriteAnchorBottom, 0, 0, 30, 10, 130, 220, 160,
                                 230}),
    test::CaseName());

TEST_F(WinKitControlsTest, ARightAnchoredTiledSpriteMadeNarrowerCutsItsTextureInsteadOfSqueezingIt) {
  CSprite sprite;
  sprite.Create(60, 30, kSpriteTexture, 0, nullptr, 0, 0, true, kSpriteAnchorRight);
  sprite.SetPosition(100, 0);
  // Read before the resize, because the anchored side's coordinate must come through it unchanged.
  const float rightU = sprite.TexCoord(kCornerTopRight).x;
  sprite.SetSize(20, 30, 1);
  EXPECT_FLOAT_EQ(sprite.Right(), 160.0f);
  EXPECT_FLOAT_EQ(sprite.Left(), 140.0f);
  EXPECT_FLOAT_EQ(sprite.TexCoord(kCornerTopRight).x, rightU);
  // The right side stays at 59.5 / 128, so the left moves from 0.5 / 128 to 39.5 / 128: 20 units
  // of width show 20 texels, at the same scale as before.
  EXPECT_FLOAT_EQ(sprite.TexCoord(kCornerTopLeft).x, rightU - 20.0f / 128.0f);
  EXPECT_FLOAT_EQ(sprite.TexCoord(kCornerBottomLeft).x, rightU - 20.0f / 128.0f);

  CSprite stretched;  // not tiled: the picture is stretched, its coordinates stay
  stretched.Create(60, 30, kSpriteTexture, 0, nullptr, 0, 0, false, kSpriteAnchorRight);
  const float leftU = stretched.TexCoord(kCornerTopLeft).x;
  stretched.SetSize(20, 30, 1);
  EXPECT_FLOAT_EQ(stretched.TexCoord(kCornerTopLeft).x, leftU);
}

struct HitCase {
  std::string name;
  int x, y;
  bool inside;
};

class SpriteHitTest : public WinKitControlsTest, public ::testing::WithParamInterface<HitCase> {};

// Scale applies to the position as well as the size: x 10 * 2 = 20 and y 20 * 0.5 = 10, with 120 x
// 15 drawn from there. The point (15, 22) lies inside the unscaled rectangle and so catches a test
// that forgets the scale.
TEST_P(SpriteHitTest, ExcludesTheRightAndBottomEdgesOfTheScaledRectangle) {
  CSprite sprite;
  sprite.Create(60, 30, kSpriteTexture, 0, nullptr, 0, 0, false, 0, 2.0f, 0.5f);
  sprite.SetPosition(10, 20);  // drawn at (20, 10)-(140, 25)
  // Create leaves a sprite hidden, and a hidden one is never hit, so without this the inside cases
  // would fail.
  sprite.Show(true);
  EXPECT_EQ(sprite.PtInSprite(GetParam().x, GetParam().y), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, SpriteHitTest,
                         ::testing::Values(HitCase{"TopLeftCorner", 20, 10, true}, HitCase{"LastColumn", 139, 24, true},
                                           HitCase{"RightEdge", 140, 15, false},
                                           HitCase{"BottomEdge", 60, 25, false},
                                           HitCase{"UnscaledPlaceIsOutside", 15, 22, false}),
                         test::CaseName());

TEST_F(WinKitControlsTest, AHiddenSpriteIsNeverHitNorDrawn) {
  CSprite sprite;
  sprite.Create(60, 30, kSpriteTexture);
  // The point lies within the 60 x 30 area, so it is the hidden state alone that refuses it.
  EXPECT_FALSE(sprite.PtInSprite(1, 1));
  sprite.Render();
  EXPECT_TRUE(compat.fans.empty());
}

TEST_F(WinKitControlsTest, AMissingTextureLogsAndDrawsAnUntexturedQuadInTheSpriteColour) {
  // The log is opened in a temporary folder before the sprite exists, so the message about the
  // texture has a file to land in.
  test::TempGameFolder folder;
  ::ClientLogOpen(folder.PathOf("QxError.log").c_str());
  CSprite sprite;
  sprite.Create(50, 20, kMissingTexture, 0, nullptr);
  // A missing texture leaves index -1 and size 0, yet the quad keeps the size passed to Create: 10
  // + 50 = 60 on the right and 10 + 20 = 30 at the bottom.
  EXPECT_EQ(sprite.TextureIndex(), -1);
  EXPECT_EQ(sprite.GetTextureWidth(), 0);
  sprite.SetColor(255, 0, 0);
  sprite.SetAlpha(128);
  sprite.SetPosition(10, 10);
  sprite.Show(true);
  sprite.Render();
  EXPECT_NE(folder.ReadText("QxError.log").find("[Sprite] textura 52099 nao carregada - sprite desativado\r\n"),
            std::string::npos);
  ASSERT_EQ(compat.fans.size(), 1u);
  const winkittest::RecordedFan& fan = compat.fans[0];
  EXPECT_EQ(fan.texture, -1);
  EXPECT_EQ(fan.primitive, client::graphics::kCompatTriangleFan);
  EXPECT_FLOAT_EQ(fan.r, 1.0f);
  EXPECT_FLOAT_EQ(fan.g, 0.0f);
  EXPECT_NEAR(fan.a, 128.0f / 255.0f, 1e-6);
  ASSERT_EQ(fan.vertices.size(), 4u);
  // Top left, bottom left, bottom right, top right.
  EXPECT_FLOAT_EQ(fan.vertices[1].y, 30.0f);
  EXPECT_FLOAT_EQ(fan.vertices[2].x, 60.0f);
  EXPECT_FLOAT_EQ(fan.vertices[3].y, 10.0f);
}

TEST_F(WinKitControlsTest, FramesMoveEveryCornerByTheSameDifferenceAndIgnoreIndicesOutsideTheAction) {
  CSprite sprite;
  // Each entry is the top-left texel of a frame. Entry 2 at (50, 20) gives 50.5 / 128 on the left
  // and, for a width of 40, 89.5 / 128 on the right.
  const SpriteFrame frames[3] = {{0, 0}, {0, 20}, {50, 20}};
  sprite.Create(40, 20, kSpriteTexture, 3, frames);
  EXPECT_EQ(sprite.CurrentFrame(), 0);
  sprite.SetFrame(2);  // outside first..last (0..0) until an action widens it
  EXPECT_EQ(sprite.CurrentFrame(), 0);
  // The action sets the range of frames SetFrame accepts, so the same call that was ignored above
  // now takes effect.
  sprite.SetAction(0, 2);
  sprite.SetFrame(2);
  EXPECT_EQ(sprite.CurrentFrame(), 2);
  EXPECT_FLOAT_EQ(sprite.TexCoord(kCornerTopLeft).x, 50.5f / 128);
  EXPECT_FLOAT_EQ(sprite.TexCoord(kCornerTopLeft).y, 20.5f / 64);
  EXPECT_FLOAT_EQ(sprite.TexCoord(kCornerBottomRight).x, 50.5f / 128 + 39.0f / 128);
  EXPECT_FLOAT_EQ(sprite.TexCoord(kCornerBottomRight).y, 20.5f / 64 + 19.0f / 64);

  CSprite single;  // one frame: actions are ignored
  const SpriteFrame one{10, 10};
  single.Create(20, 20, kSpriteTexture, 1, &one);
  single.SetAction(0, 5);
  single.SetFrame(3);
  EXPECT_EQ(single.CurrentFrame(), 0);
}

// ---- Buttons ----

TEST_F(WinKitControlsTest, AButtonClicksOnTheReleaseFrameOnlyAfterAPressOnItself) {
  CButton button;
  // After the frame count come the pressed frame (2) and the hover frame (1); frame 0 is the
  // normal look.
  button.Create(40, 20, kButtonTexture, 3, 2, 1);
  button.SetPosition(100, 100);
  button.Show(true);
  const struct {
    int x, y;
    bool down;
    int frame;
    bool clicked;
  } frames[] = {
      {110, 110, false, 1, false},  // hover
      {110, 110, true, 2, false},   // pressed
      {110, 110, true, 2, false},   // held
      {110, 110, false, 1, true},   // released over it: one click
      {110, 110, false, 1, false},  // the click lasts one frame
      {10, 10, false, 0, false},    // away
  };
  // The rows form one sequence and their order matters: each result depends on the press state
  // left by the row before.
  for (const auto& f : frames) {
    Frame(f.x, f.y, f.down);
    button.Update();
    EXPECT_EQ(button.CurrentFrame(), f.frame) << f.x << "," << f.y << " " << f.down;
    EXPECT_EQ(button.clicked != 0, f.clicked) << f.x << "," << f.y << " " << f.down;
  }
  // One sound for the whole sequence. It belongs to the click, since a press released elsewhere
  // stays silent in the next test.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));
  EXPECT_EQ(button.checked, 0);  // not a check button
}

TEST_F(WinKitControlsTest, APressOnOneButtonAndAReleaseOnAnotherClicksNeither) {
  CButton a;
  CButton b;
  a.Create(40, 20, kButtonTexture, 3, 2, 1);
  b.Create(40, 20, kButtonTexture, 3, 2, 1);
  a.SetPosition(100, 100);
  b.SetPosition(200, 100);
  a.Show(true);
  b.Show(true);
  // Both buttons see the same input, A first. On the release frame A gives up the capture before B
  // updates, and B must still not take that release as its own click.
  auto step = [&](int x, bool down) {
    Frame(x, 110, down);
    a.Update();
    b.Update();
  };
  step(110, true);
  EXPECT_EQ(PressedButton, &a);
  step(210, true);
  EXPECT_EQ(b.CurrentFrame(), 0) << "no hover on B while A holds the capture";
  // A keeps the capture but shows its normal frame, because the cursor has left it.
  EXPECT_EQ(a.CurrentFrame(), 0);
  step(210, false);
  EXPECT_EQ(a.clicked, 0);
  EXPECT_EQ(b.clicked, 0);
  EXPECT_EQ(PressedButton, nullptr);
  EXPECT_TRUE(sounds.Ids().empty());
}

TEST_F(WinKitControlsTest, ACheckButtonTogglesOnItsClickAndShowsTheCheckedFramesAndColours) {
  CButton check;
  // Frames: 0 normal, 1 checked; no pressed or hover frames of its own.
  check.Create(40, 20, kButtonTexture, 3, -1, -1, -1, 1);
  EXPECT_EQ(check.StateFrame(kButtonCheckedHover), 1);
  // Four unchecked colours come first, then four checked ones, each in the order normal, pressed,
  // hover, disabled. Distinct values identify the entry used: checked hover is index 6 (7),
  // checked normal index 4 (5), checked disabled index 7 (8).
  const uint32_t colours[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  check.SetText("ok", colours);
  check.SetPosition(0, 0);
  check.Show(true);
  Frame(5, 5, true);
  check.Update();
  Frame(5, 5, false);
  check.Update();
  EXPECT_EQ(check.clicked, 1);
  EXPECT_EQ(check.checked, 1);
  // The click frame already shows the checked hover state.
  EXPECT_EQ(check.CurrentFrame(), 1);
  EXPECT_EQ(check.TextColor(), 7u);
  Frame(300, 300, false);
  check.Update();
  EXPECT_EQ(check.TextColor(), 5u);
  check.enabled = 0;
  check.Update();
  EXPECT_EQ(check.TextColor(), 8u);
}

TEST_F(WinKitControlsTest, ADisabledButtonWithoutADisabledFrameIsNotDrawnAndTakesNoCapture) {
  CButton button;
  // The final -1 leaves the button without a disabled frame, so it has nothing to draw while
  // disabled.
  button.Create(40, 20, kButtonTexture, 3, 2, 1, -1);
  button.SetPosition(0, 0);
  button.Show(true);
  button.enabled = 0;
  Frame(5, 5, true);
  button.Update();
  EXPECT_EQ(PressedButton, nullptr);
  button.Render();
  EXPECT_TRUE(compat.fans.empty());
  button.enabled = 1;
  button.Render();
  // Fans accumulate in the recorder, so a count of one also confirms that the disabled Render
  // added none.
  EXPECT_EQ(compat.fans.size(), 1u);
}

TEST_F(WinKitControlsTest, AnInactiveButtonIgnoresTheCursorAndHidingClearsAClick) {
  CButton button;
  button.Create(40, 20, kButtonTexture, 3, 2, 1);
  button.SetPosition(0, 0);
  button.Show(true);
  button.active = 0;
  Frame(5, 5, true);
  button.Update();
  EXPECT_EQ(PressedButton, nullptr);
  EXPECT_EQ(button.CurrentFrame(), 0);
  button.active = 1;
  // This released frame needs no Update: it makes the next down frame a fresh press instead of one
  // still held from the inactive step.
  Frame(5, 5, false);
  Frame(5, 5, true);
  button.Update();
  Frame(5, 5, false);
  button.Update();
  ASSERT_EQ(button.clicked, 1);
  // Hiding must drop the click, or an owner reading the flag later would act on a button no longer
  // on screen.
  button.Show(false);
  EXPECT_EQ(button.clicked, 0);
}

TEST_F(WinKitControlsTest, AButtonTextIsCentredInTheButtonAndDropsOneUnitWhilePressed) {
  CButton button;
  button.Create(40, 20, kButtonTexture, 3, 2, 1);
  // Every state has a different colour, so finding the second one in the recorded call proves that
  // the pressed entry was used.
  const uint32_t colours[4] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFF808080u};
  button.SetText("Go", colours);
  button.SetPosition(100, 100);
  button.Show(true);
  Frame(110, 110, true);
  button.Update();
  button.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  const ui::kittest::TextCall& call = text.calls[0];
  EXPECT_EQ(call.text, "Go");
  EXPECT_EQ(call.alignment, 3);
  EXPECT_EQ(call.x, 100);
  EXPECT_EQ(call.w, 40);
  // (top + (20 - 12) / 2) + 1.5, truncated.
  EXPECT_EQ(call.y, 105);
  EXPECT_EQ(call.textColor, 0xFF00FF00u);
  EXPECT_EQ(call.font, ui::kKitFontNormal);
  EXPECT_EQ(call.bgColor, 0u);
  // The batch is flushed before the text so the sprite stays beneath it.
  EXPECT_EQ(compat.flushes, 1);
}

// ---- Gauge ----

struct GaugeCase {
  std::string name;
  int value, maximum;
  float width;
};

class GaugeValueTest : public WinKitControlsTest, public ::testing::WithParamInterface<GaugeCase> {};

// The inner rectangle is relative to the gauge: position (50, 60) plus (4, 3) puts the bar at (54,
// 63), while the background sits at the position itself. The bar's left edge must hold for every
// width, as flag 1 keeps it fixed on the left.
TEST_P(GaugeValueTest, BarWidthIsTheValueShareOfTheFullWidth) {
  CGaugeBar gauge;
  const GaugeRect inner{4, 3, 104, 13};  // full width 100
  gauge.Create(8, 10, kSpriteTexture, &inner, 110, 16, kSpriteTexture, 1);
  gauge.SetPosition(50, 60);
  gauge.SetValue(GetParam().value, GetParam().maximum);
  EXPECT_FLOAT_EQ(gauge.Bar().Width(), GetParam().width);
  EXPECT_FLOAT_EQ(gauge.Bar().Left(), 54.0f);
  EXPECT_FLOAT_EQ(gauge.Bar().Top(), 63.0f);
  ASSERT_NE(gauge.Background(), nullptr);
  EXPECT_FLOAT_EQ(gauge.Background()->Left(), 50.0f);
}

// Width is value * 100 / maximum, cut to whole units: 1 of 3 gives 33. A value above the maximum
// counts as the maximum, and a maximum of 0 counts as 1, which avoids a division by zero.
INSTANTIATE_TEST_SUITE_P(Values, GaugeValueTest,
                         ::testing::Values(GaugeCase{"Half", 5, 10, 50}, GaugeCase{"Empty", 0, 10, 0},
                                           GaugeCase{"Full", 10, 10, 100}, GaugeCase{"AboveMaximumIsFull", 30, 10, 100},
                                           GaugeCase{"MaximumZeroCountsAsOne", 1, 0, 100},
                                           GaugeCase{"MaximumZeroValueZero", 0, 0, 0},
                                           GaugeCase{"Truncated", 1, 3, 33}),
                         test::CaseName());

TEST_F(WinKitControlsTest, AGaugeWithoutInnerRectangleUsesTheBarWidthAndAnchorsOnTheRightWithFlagZero) {
  CGaugeBar gauge;
  // With no inner rectangle the full width is the bar's own 80. One quarter is 20, and flag 0
  // holds the right edge at 80, so the left edge moves to 60.
  gauge.Create(80, 10, kSpriteTexture, nullptr, 0, 0, -1, 0);
  EXPECT_EQ(gauge.Background(), nullptr);
  EXPECT_EQ(gauge.FullWidth(), 80);
  gauge.SetPosition(0, 0);
  gauge.SetValue(1, 4);
  EXPECT_FLOAT_EQ(gauge.Bar().Right(), 80.0f);
  EXPECT_FLOAT_EQ(gauge.Bar().Left(), 60.0f);
}

// ---- Sliders ----

// A horizontal slider at (100, 100): track 95 wide, thumb 10 wide, so the
// travel is 85; range 9 gives steps of 85 / 9 pixels.
class SliderTest : public WinKitControlsTest {
 protected:
  void SetUp() override {
    const SpriteInfo thumb{kButtonTexture, 0, 0, 10, 20};
    const SpriteInfo track{kSpriteTexture, 0, 0, 95, 20};
    slider.Create(thumb, track, nullptr, nullptr, false);
    slider.SetRange(9);
    slider.SetPosition(100, 100);
    slider.Show(true);
  }
  // The y of 110 always lies within the 20-high slider, so x alone decides what is hit. The time
  // step is in milliseconds and matters for the hold-to-repeat test.
  void Step(int x, bool down, double dt = 16.0) {
    Frame(x, 110, down);
    slider.Update(dt);
  }
  int ThumbX() const { return static_cast<int>(slider.Thumb().Left()); }

  CSlider slider;
};

TEST_F(SliderTest, DraggingFollowsTheCursorPicksTheNearestStepAndSnapsOnRelease) {
  ASSERT_EQ(slider.Travel(), 85);
  Step(105, true);  // on the thumb
  EXPECT_NE(slider.Flags() & kSliderDragging, 0);
  Step(135, true);
  EXPECT_EQ(ThumbX(), 130);
  // (30 + 4.72) / 9.44 = 3.67 -> step 3.
  EXPECT_EQ(slider.Value(), 3);
  Step(139, true);
  // (34 + 4.72) / 9.44 = 4.1 -> step 4.
  EXPECT_EQ(slider.Value(), 4);
  Step(139, false);
  EXPECT_EQ(slider.Flags(), 0);
  // While dragging, the thumb follows the cursor freely and stands at 134. Release moves it to its
  // step: 85 / 9 * 4 = 37.8, so 137 once truncated.
  EXPECT_EQ(ThumbX(), 100 + static_cast<int>(85.0f / 9 * slider.Value()));
}

TEST_F(SliderTest, DraggingPastEitherEndPinsTheThumbToThatEnd) {
  // The grab is 5 pixels into the thumb. Pinning must not lose this base: at x 150 the thumb is at
  // 100 + (150 - 105) = 145, however far the cursor overshot in between.
  Step(105, true);
  Step(400, true);
  EXPECT_EQ(ThumbX(), 185);
  EXPECT_EQ(slider.Value(), 9);
  Step(0, true);
  EXPECT_EQ(ThumbX(), 100);
  EXPECT_EQ(slider.Value(), 0);
  Step(150, true);  // back inside: moves from the pinned end by the cursor's way from the base
  EXPECT_EQ(ThumbX(), 145);
}

TEST_F(SliderTest, APressOnTheTrackStepsOnceThenRepeatsEvery50MsAfter500MsOfHolding) {
  // A zero time step lets the first press step at once without adding to the hold time, so the 24
  // frames that follow make exactly 480 ms.
  Step(170, true, 0.0);  // after the thumb
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_NE(slider.Flags() & kSliderStepUp, 0);
  for (int i = 0; i < 24; ++i) Step(170, true, 20.0);  // 480 ms held
  EXPECT_EQ(slider.Value(), 1);
  Step(170, true, 20.0);  // 500 ms: the repeat time starts with this frame's 20 ms
  Step(170, true, 20.0);
  EXPECT_EQ(slider.Value(), 1);
  Step(170, true, 10.0);  // 50 ms of repeat
  EXPECT_EQ(slider.Value(), 2);
  // The release ends the repeat and makes the next press a new one. At value 2 the thumb starts
  // near 118, so x 102 falls on the part of the track before it.
  Step(170, false, 20.0);
  EXPECT_EQ(slider.Flags(), 0);
  Step(102, true);  // the thumb moved right of the cursor: the part before steps down
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(WinKitControlsTest, ASliderWithoutTravelKeepsItsValueWhileDragged) {
  CSlider slider;
  const SpriteInfo thumb{kButtonTexture, 0, 0, 40, 20};
  const SpriteInfo track{kSpriteTexture, 0, 0, 30, 20};  // shorter than the thumb
  slider.Create(thumb, track, nullptr, nullptr, false);
  slider.SetRange(5);
  slider.SetValue(3);
  slider.SetPosition(0, 0);
  slider.Show(true);
  // Travel stops at 0 instead of going to 30 - 40 = -10. Steps are then 0 pixels wide and the
  // thumb's place cannot determine a value, so the drag must leave the 3 alone.
  ASSERT_EQ(slider.Travel(), 0);
  Frame(10, 10, true);
  slider.Update(16.0);
  Frame(60, 10, true);
  slider.Update(16.0);
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_FLOAT_EQ(slider.Thumb().Left(), 0.0f);
}

TEST_F(WinKitControlsTest, SliderValuesAreClampedAndOnlyAHorizontalSliderFeedsItsGauge) {
  const SpriteInfo thumb{kButtonTexture, 0, 0, 10, 20};
  const SpriteInfo track{kSpriteTexture, 0, 0, 110, 20};
  const SpriteInfo gaugeInfo{kSpriteTexture, 0, 0, 4, 10};
  const GaugeRect inner{0, 5, 100, 15};
  CSlider horizontal;
  horizontal.Create(thumb, track, &gaugeInfo, &inner, false);
  // A range of 0 is raised to 1, so dividing the travel by the range stays defined.
  horizontal.SetRange(0);
  EXPECT_EQ(horizontal.Range(), 1);
  horizontal.SetRange(4);
  horizontal.SetValue(-3);
  EXPECT_EQ(horizontal.Value(), 0);
  horizontal.SetValue(9);
  EXPECT_EQ(horizontal.Value(), 4);
  ASSERT_NE(horizontal.Gauge(), nullptr);
  EXPECT_FLOAT_EQ(horizontal.Gauge()->Bar().Width(), 100.0f);
  horizontal.SetValue(1);
  // The gauge shows value over range: 1 of 4 across the inner width of 100 gives 25.
  EXPECT_FLOAT_EQ(horizontal.Gauge()->Bar().Width(), 25.0f);

  const SpriteInfo vtrack{kSpriteTexture, 0, 0, 20, 110};
  CSlider vertical;
  vertical.Create(thumb, vtrack, &gaugeInfo, &inner, true);
  vertical.SetRange(4);
  vertical.SetValue(2);
  EXPECT_FLOAT_EQ(vertical.Gauge()->Bar().Width(), 4.0f) << "a vertical slider never feeds its gauge";
  // A vertical slider measures travel by height: track 110 - thumb 20 = 90. Value 2 of 4 is half
  // of that, 45 below the slider's top at 20.
  EXPECT_EQ(vertical.Travel(), 90);
  vertical.SetPosition(10, 20);
  EXPECT_FLOAT_EQ(vertical.Thumb().Top(), 20.0f + 45.0f);
}

}  // namespace winkit_controls_test
}  // namespace qx::scenes
