// Capture and selection of the dynamic lights: refused lights, merging by
// distance, the overflow count, the values of a lone light, view culling and
// the best lights by score.
#include "graphics/postprocess/DynamicLightSelection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graphics/PostProcessLighting.h"

namespace qx::client::graphics {
namespace dynamic_light_selection_test {

// Lights go into a capture that lives outside the tests, and a selection then merges, culls and
// ranks them. Results come back through the SelectedLights argument, the statistics of the last
// selection and the captured lights themselves. Because the capture is shared, Capture begins a
// new one before adding its batch. Selecting closes it, so a test that selects more than once
// captures again before the next selection.
struct Light {
  float x;
  float y;
  float r;
  float g;
  float b;
  float radius;
};

// An identity view-projection sees the clip cube only; a zero matrix has no
// plane and culls by distance alone.
DynamicLightQuery WideQuery(int maxCount) {
  DynamicLightQuery query;
  query.maxCount = maxCount;
  query.cullDistance = 1.0e7f;
  return query;
}

// Returns how many lights were accepted, not how many were offered, so a caller can tell refusals
// and overflow from the return value alone.
int Capture(const std::vector<Light>& lights) {
  BeginLightCapture(true);
  int kept = 0;
  for (const Light& l : lights) {
    const float colour[3] = {l.r, l.g, l.b};
    if (CaptureLight(l.x, l.y, colour, l.radius, 0)) ++kept;
  }
  return kept;
}

TEST(LightCapture, RefusesWhatCannotLight) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Light light;
    bool open;
    bool kept;
  };
  const Case cases[] = {
      {"plain", {0, 0, 1, 0, 0, 3}, true, true},
      {"closed capture", {0, 0, 1, 0, 0, 3}, false, false},
      {"black", {0, 0, 0.001f, 0.001f, 0.001f, 3}, true, false},
      {"negative channel", {0, 0, 1, -0.1f, 0, 3}, true, false},
      {"not a number", {0, 0, nan, 1, 0, 3}, true, false},
      {"no radius", {0, 0, 1, 0, 0, 0}, true, false},
  };
  // The capture is begun again for every row, so a light kept by one row cannot affect the next,
  // and the closed row really runs against a closed capture.
  for (const Case& c : cases) {
    BeginLightCapture(c.open);
    const float colour[3] = {c.light.r, c.light.g, c.light.b};
    EXPECT_EQ(CaptureLight(c.light.x, c.light.y, colour, c.light.radius, 0), c.kept) << c.name;
  }
}

TEST(LightCapture, The513thLightIsCountedAsOverflow) {
  // All 513 lights share one place, yet 512 are kept: merging happens at selection, not while
  // capturing.
  std::vector<Light> lights(513, Light{0, 0, 1, 1, 1, 1});
  EXPECT_EQ(Capture(lights), 512);
  EXPECT_EQ(SceneLightOverflow(), 1u);
}

TEST(LightSelection, LightsMergeWithin35UnitsPerCellOfTheSmallerRadius) {
  struct Case {
    float apart;
    int clusters;
  };
  // Both radii are 3, so the limit is 3 * 35 = 105 units. 100 merges, 105 shows that the limit
  // itself still merges, and 110 stays as two clusters.
  for (const Case& c : {Case{100.0f, 1}, Case{105.0f, 1}, Case{110.0f, 2}}) {
    Capture({{1000, 1000, 1, 1, 1, 3}, {1000 + c.apart, 1000, 1, 1, 1, 3}});
    SelectedLights out;
    SelectDynamicLights(WideQuery(16), out);
    EXPECT_EQ(LastDynamicLightStats().clusters, c.clusters) << c.apart;
    EXPECT_FALSE(IsLightCaptureOpen());
  }
}

TEST(LightSelection, ALoneLightGetsItsRangeHeightAndClassicReach) {
  Capture({{500, 700, 0.5f, 0.25f, 0.0f, 1}});
  DynamicLightQuery query = WideQuery(4);
  query.range = 0.1f;  // raised to 0.25
  query.intensity = 2.0f;
  query.height = [](float, float) { return 40.0f; };
  SelectedLights out;
  ASSERT_EQ(SelectDynamicLights(query, out), 1);
  EXPECT_FLOAT_EQ(out.position[0][0], 500.0f);
  // The height callback gives 40 and the light is placed 80 above it, hence 120. The culling test
  // below relies on the same offset.
  EXPECT_FLOAT_EQ(out.position[0][2], 120.0f);
  // With a radius of 1, the raised range of 0.25 gives a reach of 25 units; the unraised 0.1 would
  // have given 10.
  EXPECT_FLOAT_EQ(out.position[0][3], 25.0f);
  // Red 0.5 times intensity 2 is 1, which leaves the factor 3.1 by itself.
  EXPECT_FLOAT_EQ(out.colour[0][0], 3.1f);
  EXPECT_FLOAT_EQ(out.colour[0][3], 0.12f);
  EXPECT_FLOAT_EQ(out.spot[0][3], -2.0f);
  EXPECT_NEAR(out.classic[0][3], 1.0f - 0.0f - 1.4143f, 1e-6);
  // Selection also marks the captured light it chose, not just the output arrays.
  EXPECT_TRUE(SceneLightAt(0).selected);
}

TEST(LightSelection, TheBrightestNearestClustersAreChosen) {
  // Ten lights far apart; the brighter the nearer to the camera at 0.
  std::vector<Light> lights;
  for (int i = 0; i < 10; ++i) {
    const float v = 0.1f * static_cast<float>(i + 1);
    // Steps of 500 units are far beyond the merge distance of 105 for radius 3, so ten lights stay
    // ten clusters. Brightness and nearness rise together, so the expected order does not depend
    // on how the score weighs them.
    lights.push_back({10000.0f - 500.0f * static_cast<float>(i), 0, v, v, v, 3});
  }
  struct Case {
    int maxCount;
    int used;
  };
  // The limits cover fewer slots than clusters, more slots than clusters, and no slot at all,
  // where nothing is selected.
  for (const Case& c : {Case{4, 4}, Case{20, 10}, Case{0, 0}}) {
    Capture(lights);
    SelectedLights out;
    EXPECT_EQ(SelectDynamicLights(WideQuery(c.maxCount), out), c.used) << c.maxCount;
    for (int i = 0; i < out.count; ++i) {
      // Best first: light 9 (x 5500) leads, then 8, 7, ...
      EXPECT_FLOAT_EQ(out.position[static_cast<size_t>(i)][0], 5500.0f + 500.0f * static_cast<float>(i));
    }
  }
}

TEST(LightSelection, ClustersOutsideTheViewOrBeyondTheCullDistanceAreDropped) {
  // The matrix stays zero here, so the light at 9000 is dropped by the cull distance of 3000
  // alone.
  Capture({{0.5f, 0.5f, 1, 1, 1, 1}, {9000, 0, 1, 1, 1, 1}});
  DynamicLightQuery query;
  query.maxCount = 16;
  query.cullDistance = 3000.0f;
  SelectedLights out;
  EXPECT_EQ(SelectDynamicLights(query, out), 1);
  EXPECT_EQ(LastDynamicLightStats().culled, 1);

  // An identity view-projection: only the clip cube, widened by the range.
  Capture({{0.0f, 0.0f, 1, 1, 1, 1}, {500, 0, 1, 1, 1, 1}});
  query.viewProjection = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  query.range = 0.01f;  // 25 units
  // With the offset of 80 this puts both lights at height 0, inside the cube. The one at 500 is
  // within the cull distance but far outside 1 + 25 units, so the planes must drop it.
  query.height = [](float, float) { return -80.0f; };
  EXPECT_EQ(SelectDynamicLights(query, out), 1);
  EXPECT_FLOAT_EQ(out.position[0][0], 0.0f);
}

}  // namespace dynamic_light_selection_test
}  // namespace qx::client::graphics
