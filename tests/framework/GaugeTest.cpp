// The gauge's bar rectangles by fill direction and the ring's geometry and
// vertex counts through the recording draw and strip layers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/Gauge.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

// Renders gauges into recording layers and compares the result with numbers worked out by hand.
// The value, stored or pulled from a provider, is a fraction from 0 to 1 that sets how much of the
// bar or ring is filled. Bars arrive as flat rects or textured quads in the draw layer, rings as
// triangle strips in the strip layer. Both recorders gather calls until they are cleared, so the
// table tests clear them before each case.
constexpr int32_t kTrack = 4100;
constexpr int32_t kFill = 4101;

class GaugeTest : public FrameworkFixture {
 protected:
  GaugeTest() {
    gauge.SetPosition(10, 20);
    gauge.SetSize(100, 10);
  }
  SFControlGauge gauge;
  // Installs itself as the framework's strip layer when built and takes itself out when destroyed,
  // so it has to live as long as rings are rendered.
  RecordingStrips strips;
};

TEST_F(GaugeTest, ValuesAreClampedAndPulled) {
  struct Case {
    const char* name;
    bool provider;
    float value;
    float want;
  };
  const Case cases[] = {
      {"StoredInside", false, 0.4f, 0.4f},    {"StoredAboveOne", false, 3.0f, 1.0f},
      {"ProviderAboveOne", true, 1.7f, 1.0f}, {"ProviderBelowZero", true, -0.2f, 0.0f},
      {"NotANumber", true, NAN, 0.0f},
  };
  // NaN needs a case of its own because every ordered comparison with it is false, so a plain
  // range check can let it through. It has to read as 0.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SFControlGauge g;
    if (test.provider) {
      const float v = test.value;
      g.SetValueProvider([v] { return v; });
    } else {
      g.SetValue(test.value);
    }
    EXPECT_FLOAT_EQ(g.GetValue(), test.want);
  }
}

TEST_F(GaugeTest, BarFillRectanglesByDirection) {
  struct Case {
    const char* name;
    // Codes 0 to 3 are the four directions; another code, such as 7, falls back to 0.
    int direction;
    float dest[4];
    float source[4];  // u, v, width, height in texels before the half-texel inset
  };
  // A 100 x 10 gauge at 0.25 with a 200 x 40 fill image at (8, 4).
  const Case cases[] = {
      {"LeftToRight", 0, {10, 20, 25, 10}, {8, 4, 50, 40}},
      {"RightToLeftAnchorsTheImageRight", 1, {85, 20, 25, 10}, {158, 4, 50, 40}},
      {"TopToBottom", 2, {10, 20, 100, 2.5f}, {8, 4, 200, 10}},
      {"BottomToTopShowsTheLowerPart", 3, {10, 27.5f, 100, 2.5f}, {8, 34, 200, 10}},
      {"UnknownCodeIsLeftToRight", 7, {10, 20, 25, 10}, {8, 4, 50, 40}},
  };
  // With the 256 x 64 texture loaded, the quads carry coordinates as fractions of its size, which
  // is why they are multiplied by 256 and 64 below.
  ASSERT_TRUE(ui::kittest::LoadTestTexture(kFill, 256, 64));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    draw.calls.clear();
    gauge.SetValue(0.25f);
    gauge.SetFillDirection(test.direction);
    // The fill shows the matching part of the image and does not squeeze all of it in. Right to
    // left at 0.25, the bar starts at 10 + 100 - 25 = 85 and the source at 8 + 200 - 50 = 158.
    // Bottom to top, they start at 20 + 10 - 2.5 = 27.5 and 4 + 40 - 10 = 34.
    const float fillSource[4] = {8, 4, 200, 40};
    gauge.SetFillImage(kFill, fillSource);
    gauge.Render();
    const std::vector<ui::kittest::DrawCall> quads = draw.Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].x, test.dest[0]);
    EXPECT_FLOAT_EQ(quads[0].y, test.dest[1]);
    EXPECT_FLOAT_EQ(quads[0].w, test.dest[2]);
    EXPECT_FLOAT_EQ(quads[0].h, test.dest[3]);
    EXPECT_FLOAT_EQ(quads[0].u * 256.0f, test.source[0] + 0.5f);
    EXPECT_FLOAT_EQ(quads[0].v * 64.0f, test.source[1] + 0.5f);
    EXPECT_FLOAT_EQ(quads[0].uw * 256.0f, test.source[2] - 0.5f);
    EXPECT_FLOAT_EQ(quads[0].vh * 64.0f, test.source[3] - 0.5f);
    // The track is the flat default colour under it.
    const std::vector<ui::kittest::DrawCall> rects = draw.OfKind("rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].w, 100);
  }
  // The bitmap table is shared by the process, so the test texture is taken out again for the
  // tests that follow.
  assets::CGlobalBitmap::GetInstance().UnloadImage(kFill, true);
}

TEST_F(GaugeTest, FlatColoursFollowTheShowFlagsButImagesAlwaysDraw) {
  struct Case {
    const char* name;
    float value;
    bool showTrack, showFill, trackImage;
    int rects, quads;
  };
  const Case cases[] = {
      {"TrackAndFill", 0.5f, true, true, false, 2, 0},
      {"NothingFilledDrawsTheTrackOnly", 0.0f, true, true, false, 1, 0},
      {"HiddenTrackAndFill", 0.5f, false, false, false, 0, 0},
      {"TrackImageIgnoresItsShowFlag", 0.5f, false, true, true, 1, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    draw.calls.clear();
    SFControlGauge g;
    g.SetSize(50, 8);
    g.SetValue(test.value);
    g.SetShowTrack(test.showTrack);
    g.SetShowFill(test.showFill);
    const float whole[4] = {0, 0, 0, 0};
    // In this case the one quad is the track image, drawn although showTrack is false, and the one
    // rect is the flat fill.
    if (test.trackImage) g.SetTrackImage(kTrack, whole);
    g.Render();
    EXPECT_EQ(static_cast<int>(draw.OfKind("rect").size()), test.rects);
    EXPECT_EQ(static_cast<int>(draw.Quads().size()), test.quads);
  }
}

TEST_F(GaugeTest, RingSegmentsAndRadii) {
  // One segment covers 6 degrees, so 360 gives 60 and 90 gives 15. A 1 degree arc would get less
  // than one segment and is raised to 8.
  EXPECT_EQ(SFControlGauge::RingSegments(1.0f), 8);
  EXPECT_EQ(SFControlGauge::RingSegments(360.0f), 60);
  EXPECT_EQ(SFControlGauge::RingSegments(90.0f), 15);
  gauge.SetRingThickness(0.5f);
  EXPECT_FLOAT_EQ(gauge.GetRingThickness(), 1.0f);

  struct Case {
    const char* name;
    int w, h;
    float thickness;
    float value;
    size_t strips;
    // Points along the arc, one more than its segments: 60 give 61, a quarter fill's 15 give 16,
    // and the minimum of 8 gives 9.
    std::vector<size_t> vertices;  // per strip
    // The outer radius is half the shorter side: a 40 x 20 ring has 10, and thickness 6 leaves an
    // inner radius of 4. A thickness of 50 would go below zero, so the inner radius stops at 1.
    // The centre is the position plus half the size, here 10 + 20 and 20 + 10.
    float outer, inner, cx, cy;
  };
  const Case cases[] = {
      {"FullTrackAndAQuarterFill", 40, 20, 6.0f, 0.25f, 2, {61, 16}, 10, 4, 30, 30},
      {"ATinyFillStillHasEightSegments", 40, 40, 6.0f, 1.0f / 360.0f, 2, {61, 9}, 20, 14, 30, 40},
      {"ThickRingKeepsAnInnerRadiusOfOne", 20, 20, 50.0f, 0.0f, 1, {61}, 10, 1, 20, 30},
      {"ZeroWidthDrawsNothing", 0, 20, 6.0f, 1.0f, 0, {}, 0, 0, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    strips.strips.clear();
    SFControlGauge ring;
    ring.SetPosition(10, 20);
    ring.SetSize(test.w, test.h);
    ring.SetCircular(true);
    ring.SetRingThickness(test.thickness);
    ring.SetValue(test.value);
    ring.Render();
    ASSERT_EQ(strips.strips.size(), test.strips);
    // A strip is a flat list of x and y, so half its size is the vertex count. Each arc point adds
    // an outer and an inner vertex, hence the factor 2.
    for (size_t i = 0; i < test.strips; ++i) EXPECT_EQ(strips.strips[i].size() / 2, 2 * test.vertices[i]);
    if (test.strips == 0) continue;
    // The first pair starts at the top: outer then inner vertex.
    const std::vector<float>& track = strips.strips[0];
    EXPECT_NEAR(track[0], test.cx, 1e-4);
    EXPECT_NEAR(track[1], test.cy - test.outer, 1e-4);
    EXPECT_NEAR(track[3], test.cy - test.inner, 1e-4);
    // A quarter turn later the arc is at the right: clockwise on screen.
    const size_t quarter = 15 * 4;
    EXPECT_NEAR(track[quarter], test.cx + test.outer, 1e-4);
    EXPECT_NEAR(track[quarter + 1], test.cy, 1e-4);
  }
}

TEST_F(GaugeTest, RingFollowsTheWindowScaleOnEachAxis) {
  // Different scales turn the ring into an ellipse with radii 10 x 2 = 20 and 10 x 1.5 = 15. Strip
  // vertices are therefore already in scaled coordinates when they reach the layer.
  client::UiScaleX = 2.0f;
  client::UiScaleY = 1.5f;
  SFControlGauge ring;
  ring.SetPosition(0, 0);
  ring.SetSize(20, 20);
  ring.SetCircular(true);
  // Without the fill, the track is the only strip and the only source of the texture switch
  // counted below.
  ring.SetShowFill(false);
  ring.SetTrackColor(0x80FF0000u);
  ring.SetOpacity(0.5f);
  ring.Render();
  ASSERT_EQ(strips.strips.size(), 1u);
  EXPECT_EQ(strips.textureOffs, 1);
  const std::vector<float>& track = strips.strips[0];
  EXPECT_NEAR(track[0], 20.0f, 1e-4);   // centre x 10 scaled by 2
  EXPECT_NEAR(track[1], 0.0f, 1e-4);    // 15 - 10 x 1.5
  EXPECT_NEAR(track[60], 40.0f, 1e-4);  // right: 20 + 10 x 2
  const std::vector<ui::kittest::DrawCall> colours = draw.OfKind("setcolor");
  ASSERT_FALSE(colours.empty());
  EXPECT_FLOAT_EQ(colours[0].r, 1.0f);
  // The colour is ARGB: its alpha 0x80 / 255 is multiplied by the opacity 0.5, giving about 0.251.
  EXPECT_FLOAT_EQ(colours[0].a, 0x80 / 255.0f * 0.5f);
  // One return to white is expected, so the ring's tint does not carry over to later draws.
  EXPECT_EQ(draw.OfKind("white").size(), 1u);
}

}  // namespace
}  // namespace qx::framework::test
