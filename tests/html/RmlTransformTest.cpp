// Transforms and box shadows as sheets write them: the functions read, the
// texts refused, and where the matrix for a box sends its corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "html/rml/RmlBoxShadow.h"
#include "html/rml/RmlTransform.h"

namespace rml_transform_test {

using namespace qx::rml;

struct Corner {
  float x, y;    // a point of the 40 x 20 box at (100, 50)
  float tx, ty;  // where the transform sends it
};

TEST(RmlTransform, SendsTheBoxWhereCssWould) {
  struct Case {
    const char* text;
    float originX, originY;  // from the box's corner
    std::vector<Corner> corners;
  };
  const Case kCases[] = {
      {"translate(10px, 50%)", 20, 10, {{100, 50, 110, 60}}},
      {"translateX(-5px) translateY(2em)", 20, 10, {{100, 50, 95, 74}}},
      {"scale(2)", 20, 10, {{100, 50, 80, 40}, {140, 70, 160, 80}}},
      {"scale(2)", 0, 0, {{100, 50, 100, 50}, {140, 70, 180, 90}}},
      // A quarter turn about the centre (120, 60): y grows downwards, so the
      // right edge's middle goes to the bottom.
      {"rotate(90deg)", 20, 10, {{140, 60, 120, 80}}},
      // The rightmost function applies first: rotate, then move.
      {"translate(10px, 0) rotate(90deg)", 20, 10, {{140, 60, 130, 80}}},
      {"rotate(90deg) translate(10px, 0)", 20, 10, {{140, 60, 120, 90}}},
      {"skewX(45deg)", 0, 0, {{100, 60, 110, 60}}},
      {"matrix(1, 0, 0, 1, 7, -3)", 0, 0, {{100, 50, 107, 47}}},
  };
  for (const Case& c : kCases) {
    std::vector<TransformFunction> functions;
    ASSERT_TRUE(ParseTransformList(c.text, functions)) << c.text;
    const Affine m = BuildTransform(functions, 100, 50, 40, 20, c.originX, c.originY, 12);
    for (const Corner& p : c.corners) {
      float x = p.x, y = p.y;
      m.Apply(x, y);
      EXPECT_NEAR(x, p.tx, 1e-3) << c.text;
      EXPECT_NEAR(y, p.ty, 1e-3) << c.text;
    }
  }
}

TEST(RmlTransform, RefusesWhatItCannotDraw) {
  const char* const kRefused[] = {"rotateX(30deg)", "perspective(100px)", "translate3d(1px, 2px, 3px)",
                                  "scale(a)", "rotate(30px)", "matrix(1, 0, 0, 1)", "translate(1px 2px 3px)",
                                  "rotate(10deg) bogus(1)"};
  for (const char* text : kRefused) {
    std::vector<TransformFunction> functions;
    EXPECT_FALSE(ParseTransformList(text, functions)) << text;
    EXPECT_TRUE(functions.empty()) << text;
  }
  std::vector<TransformFunction> none;
  EXPECT_TRUE(ParseTransformList("none", none));
  EXPECT_TRUE(none.empty());
}

TEST(RmlBoxShadow, ReadsShadowListsInAnyOrder) {
  std::vector<BoxShadow> shadows;
  ASSERT_TRUE(ParseBoxShadowList("#ff000080 2px 3px 4px 1px, inset 0 0 5px rgba(0, 0, 255, 1)", shadows));
  ASSERT_EQ(shadows.size(), 2u);
  EXPECT_EQ(shadows[0].colour, (Colour{255, 0, 0, 128}));
  EXPECT_FLOAT_EQ(shadows[0].offsetX.value, 2);
  EXPECT_FLOAT_EQ(shadows[0].offsetY.value, 3);
  EXPECT_FLOAT_EQ(shadows[0].blur.value, 4);
  EXPECT_FLOAT_EQ(shadows[0].spread.value, 1);
  EXPECT_FALSE(shadows[0].inset);
  EXPECT_TRUE(shadows[1].inset);
  EXPECT_EQ(shadows[1].colour, (Colour{0, 0, 255, 255}));
  for (const char* bad : {"2px", "red", "1px 1px -2px red", "1px 1px red blue", "inset inset 1px 1px"}) {
    EXPECT_FALSE(ParseBoxShadowList(bad, shadows)) << bad;
    EXPECT_TRUE(shadows.empty()) << bad;
  }
}

TEST(RmlBoxShadow, BlurredShadowReachesItsColourInTheMiddle) {
  std::vector<BoxShadow> shadows;
  ASSERT_TRUE(ParseBoxShadowList("0 0 8px #000000", shadows));
  const float radii[4] = {0, 0, 0, 0};
  std::vector<RmlVertex> v;
  AppendBoxShadow(shadows[0], {0, 0, 40, 40}, {0, 0, 40, 40}, radii, 12, 1, v);
  // Four layers (one per 2 pixels of blur) from 6 pixels outside the box to 6 inside.
  float x0 = 1e9f, x1 = -1e9f;
  for (const RmlVertex& p : v) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
  }
  EXPECT_NEAR(x0, -6, 0.01);
  EXPECT_NEAR(x1, 46, 0.01);
  // Composited, the first m layers give m quarters of the shadow's alpha:
  // a linear ramp across the blur that reaches the full colour inside.
  std::vector<float> layerAlphas;
  for (size_t i = 0; i < v.size(); i += v.size() / 4) layerAlphas.push_back(v[i].a / 255.0f);
  ASSERT_EQ(layerAlphas.size(), 4u);
  float remaining = 1;
  for (int m = 0; m < 4; ++m) {
    remaining *= 1 - layerAlphas[static_cast<size_t>(m)];
    EXPECT_NEAR(1 - remaining, (m + 1) / 4.0f, 0.01f) << m;
  }
  // A blur of any size makes at most eight layers (a huge one once overflowed
  // the layer count).
  ASSERT_TRUE(ParseBoxShadowList("0 0 7777777777px #000", shadows));
  v.clear();
  AppendBoxShadow(shadows[0], {0, 0, 40, 40}, {0, 0, 40, 40}, radii, 12, 1, v);
  EXPECT_GT(v.size(), 0u);
  EXPECT_LE(v.size(), 8u * 12u);
}

}  // namespace rml_transform_test
