// The shapes decorators draw, checked without GL: gradient colours sampled
// from the triangles as the rasteriser would interpolate them, radial
// extents, image fits and nine-patch slices.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "html/rml/RmlDecoratorGeometry.h"

namespace rml_decorator_geometry_test {

using namespace qx::rml;

Decorator Parsed(const std::string& text) {
  std::vector<Decorator> list;
  EXPECT_TRUE(ParseDecoratorList(text, list)) << text;
  return list.empty() ? Decorator{} : list[0];
}

// The colour a rasteriser gives the point: barycentric over the triangle holding it.
std::optional<std::array<float, 4>> ColourAt(const std::vector<RmlVertex>& v, float x, float y) {
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    const RmlVertex &a = v[i], &b = v[i + 1], &c = v[i + 2];
    const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    if (std::abs(d) < 1e-6f) continue;
    const float l0 = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / d;
    const float l1 = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / d;
    const float l2 = 1 - l0 - l1;
    if (l0 < -1e-4f || l1 < -1e-4f || l2 < -1e-4f) continue;
    return std::array<float, 4>{l0 * a.r + l1 * b.r + l2 * c.r, l0 * a.g + l1 * b.g + l2 * c.g,
                                l0 * a.b + l1 * b.b + l2 * c.b, l0 * a.a + l1 * b.a + l2 * c.a};
  }
  return std::nullopt;
}

struct Sample {
  float x, y;
  float r, g, b;
};

TEST(RmlDecoratorGeometry, LinearGradientsHitEveryStop) {
  struct Case {
    const char* text;
    BoxRect box;
    std::vector<Sample> samples;
  };
  const Case kCases[] = {
      {"linear-gradient(to right, #ff0000, #0000ff)", {0, 0, 100, 10}, {{0, 5, 255, 0, 0}, {50, 5, 128, 0, 128}, {100, 5, 0, 0, 255}}},
      {"linear-gradient(#000000, #ffffff 25%, #000000)", {10, 10, 20, 100},
       {{20, 10, 0, 0, 0}, {20, 35, 255, 255, 255}, {20, 72.5f, 128, 128, 128}, {20, 110, 0, 0, 0}}},
      // A hard stop: red up to the middle, blue after it.
      {"linear-gradient(90deg, #ff0000 50%, #0000ff 50%)", {0, 0, 100, 10}, {{49, 5, 255, 0, 0}, {51, 5, 0, 0, 255}}},
      // 45 degrees on a square: the corners are the ends of the line.
      {"linear-gradient(45deg, #000000, #ffffff)", {0, 0, 40, 40}, {{0, 40, 0, 0, 0}, {40, 0, 255, 255, 255}, {0, 0, 128, 128, 128}}},
      // Towards a corner of a wide box the middle line joins the other two corners.
      {"linear-gradient(to top right, #000000, #ffffff)", {0, 0, 200, 50}, {{0, 0, 128, 128, 128}, {200, 50, 128, 128, 128}, {200, 0, 255, 255, 255}}},
  };
  for (const Case& c : kCases) {
    std::vector<RmlVertex> v;
    AppendLinearGradient(Parsed(c.text), c.box, 12.0f, 1.0f, v);
    ASSERT_FALSE(v.empty()) << c.text;
    for (const Sample& s : c.samples) {
      const auto colour = ColourAt(v, s.x, s.y);
      ASSERT_TRUE(colour.has_value()) << c.text << " at " << s.x << "," << s.y;
      EXPECT_NEAR((*colour)[0], s.r, 2) << c.text << " at " << s.x << "," << s.y;
      EXPECT_NEAR((*colour)[1], s.g, 2) << c.text << " at " << s.x << "," << s.y;
      EXPECT_NEAR((*colour)[2], s.b, 2) << c.text << " at " << s.x << "," << s.y;
    }
  }
}

TEST(RmlDecoratorGeometry, GradientColoursArePremultipliedAndFaded) {
  std::vector<RmlVertex> v;
  AppendLinearGradient(Parsed("linear-gradient(rgba(255, 0, 0, 0.5), rgba(255, 0, 0, 0.5))"), {0, 0, 10, 10}, 12, 0.5f, v);
  const auto colour = ColourAt(v, 5, 5);
  ASSERT_TRUE(colour.has_value());
  EXPECT_NEAR((*colour)[0], 64, 1);
  EXPECT_NEAR((*colour)[3], 64, 1);
}

TEST(RmlDecoratorGeometry, RadialExtentsFollowTheBox) {
  struct Case {
    const char* text;
    float rx, ry;
  };
  // A 100 x 50 box with the centre at (25%, 50%): sides 25/75 and 25/25 away.
  const Case kCases[] = {
      {"radial-gradient(ellipse closest-side at 25% 50%, red, blue)", 25, 25},
      {"radial-gradient(ellipse farthest-side at 25% 50%, red, blue)", 75, 25},
      {"radial-gradient(circle farthest-side at 25% 50%, red, blue)", 75, 75},
      {"radial-gradient(circle closest-corner at 25% 50%, red, blue)", std::hypot(25.0f, 25.0f), std::hypot(25.0f, 25.0f)},
      {"radial-gradient(at 25% 50%, red, blue)", 75 * std::sqrt(2.0f), 25 * std::sqrt(2.0f)},
      {"radial-gradient(40px 10% at 25% 50%, red, blue)", 40, 5},
  };
  for (const Case& c : kCases) {
    float cx, cy, rx, ry;
    RadialRadii(Parsed(c.text), {0, 0, 100, 50}, 12, cx, cy, rx, ry);
    EXPECT_FLOAT_EQ(cx, 25) << c.text;
    EXPECT_FLOAT_EQ(cy, 25) << c.text;
    EXPECT_NEAR(rx, c.rx, 1e-3) << c.text;
    EXPECT_NEAR(ry, c.ry, 1e-3) << c.text;
  }
}

TEST(RmlDecoratorGeometry, RadialGradientGrowsFromItsCentre) {
  std::vector<RmlVertex> v;
  AppendRadialGradient(Parsed("radial-gradient(circle 20px, #ffffff, #000000)"), {0, 0, 64, 64}, 12, 1, v);
  // The centre, 8 pixels out (0.4 of the way) and past the ring.
  const auto centre = ColourAt(v, 32, 32), inside = ColourAt(v, 40, 32), ring = ColourAt(v, 56, 32),
             outside = ColourAt(v, 2, 2);
  ASSERT_TRUE(centre && inside && ring && outside);
  EXPECT_NEAR((*centre)[0], 255, 1);
  EXPECT_NEAR((*inside)[0], 153, 1);
  EXPECT_NEAR((*ring)[0], 0, 1);
  EXPECT_NEAR((*outside)[0], 0, 1);
  // A gradient with no size shows its last colour.
  v.clear();
  AppendRadialGradient(Parsed("radial-gradient(circle closest-side at 0 0, #ffffff, #ff0000)"), {0, 0, 10, 10}, 12, 1, v);
  const auto degenerate = ColourAt(v, 5, 5);
  ASSERT_TRUE(degenerate);
  EXPECT_NEAR((*degenerate)[1], 0, 1);
}

TEST(RmlDecoratorGeometry, ImagesFitTheirBox) {
  // A 20 x 10 image in a 40 x 40 box at (100, 100).
  const ImageRegion image{0, 0, 1, 1, 20, 10};
  const BoxRect box{100, 100, 40, 40};
  struct Case {
    const char* text;
    TexturedQuad first;
    size_t count;
  };
  const Case kCases[] = {
      {"image(a.png)", {100, 100, 140, 140, 0, 0, 1, 1}, 1},
      {"image(a.png contain)", {100, 110, 140, 130, 0, 0, 1, 1}, 1},
      {"image(a.png contain left top)", {100, 100, 140, 120, 0, 0, 1, 1}, 1},
      // Cover doubles to 80 x 40 and crops the sides: the middle half shows.
      {"image(a.png cover)", {100, 100, 140, 140, 0.25f, 0, 0.75f, 1}, 1},
      {"image(a.png scale-none right bottom)", {120, 130, 140, 140, 0, 0, 1, 1}, 1},
      {"image(a.png scale-down)", {110, 115, 130, 125, 0, 0, 1, 1}, 1},
      {"image(a.png flip-vertical scale-none left top)", {100, 100, 120, 110, 0, 1, 1, 0}, 1},
      {"image(a.png repeat)", {100, 100, 120, 110, 0, 0, 1, 1}, 8},
      {"image(a.png repeat-x)", {100, 100, 120, 110, 0, 0, 1, 1}, 2},
  };
  for (const Case& c : kCases) {
    const std::vector<TexturedQuad> quads = PlaceImage(Parsed(c.text), image, box, 12);
    ASSERT_EQ(quads.size(), c.count) << c.text;
    const TexturedQuad& q = quads[0];
    const float got[8] = {q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1};
    const float want[8] = {c.first.x0, c.first.y0, c.first.x1, c.first.y1, c.first.u0, c.first.v0, c.first.u1, c.first.v1};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << c.text << " value " << i;
  }
  // A cut last tile keeps the texture's scale.
  const std::vector<TexturedQuad> tiles = PlaceImage(Parsed("image(a.png repeat)"), image, {0, 0, 30, 10}, 12);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_FLOAT_EQ(tiles[1].x1, 30);
  EXPECT_FLOAT_EQ(tiles[1].u1, 0.5f);
}

TEST(RmlDecoratorGeometry, NinePatchKeepsCornersAndStretchesTheMiddle) {
  // A 30 x 30 sprite at (0, 0) of a 64 x 64 sheet with a 10-pixel frame.
  const ImageRegion outer{0, 0, 30 / 64.0f, 30 / 64.0f, 30, 30};
  const ImageRegion inner{10 / 64.0f, 10 / 64.0f, 20 / 64.0f, 20 / 64.0f, 10, 10};
  std::vector<TexturedQuad> quads = PlaceNinePatch(outer, inner, 1, {0, 0, 100, 50});
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_FLOAT_EQ(quads[0].x1, 10);  // top-left corner at its own size
  EXPECT_FLOAT_EQ(quads[0].y1, 10);
  EXPECT_FLOAT_EQ(quads[4].x0, 10);  // the middle spans the rest
  EXPECT_FLOAT_EQ(quads[4].x1, 90);
  EXPECT_FLOAT_EQ(quads[4].y1, 40);
  EXPECT_FLOAT_EQ(quads[8].u1, 30 / 64.0f);
  // Doubled corners shrink together to fit a box smaller than them; the
  // middle row and column then have no size and are left out.
  quads = PlaceNinePatch(outer, inner, 2, {0, 0, 30, 30});
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FLOAT_EQ(quads[0].x1, 15);
  EXPECT_FLOAT_EQ(quads[3].x0, 15);
  // An inner sprite outside the outer one draws nothing.
  EXPECT_TRUE(PlaceNinePatch(outer, {0.9f, 0.9f, 1, 1, 5, 5}, 1, {0, 0, 30, 30}).empty());
}

TEST(RmlDecoratorGeometry, TiledDecoratorsKeepTheirEndsAndStretchTheRest) {
  std::vector<Decorator> list;
  ASSERT_TRUE(ParseDecoratorList("tiled-horizontal(l, c, r), tiled-vertical('t', c, b),"
                                 " tiled-box(a, b, c, d, e, f, g, h, i)", list));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, DecoratorKind::TiledHorizontal);
  EXPECT_EQ(list[1].tiles, (std::vector<std::string>{"t", "c", "b"}));
  EXPECT_EQ(list[2].tiles.size(), 9u);
  for (const char* bad : {"tiled-horizontal(l, c)", "tiled-box(a, b, c)", "tiled-vertical(a, , b)"}) {
    EXPECT_FALSE(ParseDecoratorList(bad, list)) << bad;
  }
  const ImageRegion end{0, 0, 0.25f, 1, 8, 20}, middle{0.25f, 0, 0.5f, 1, 4, 20};
  std::vector<TexturedQuad> q = PlaceTiles(DecoratorKind::TiledHorizontal, {end, middle, end}, {10, 5, 100, 30});
  ASSERT_EQ(q.size(), 3u);
  EXPECT_FLOAT_EQ(q[0].x0, 10);
  EXPECT_FLOAT_EQ(q[0].x1, 18);  // the left end at its own width
  EXPECT_FLOAT_EQ(q[1].x1, 102);  // the middle stretches
  EXPECT_FLOAT_EQ(q[2].x1, 110);
  EXPECT_FLOAT_EQ(q[1].y1, 35);  // the full height
  // Ends wider than the box shrink together and the middle drops out.
  q = PlaceTiles(DecoratorKind::TiledHorizontal, {end, middle, end}, {0, 0, 8, 10});
  ASSERT_EQ(q.size(), 2u);
  EXPECT_FLOAT_EQ(q[0].x1, 4);
  const ImageRegion corner{0, 0, 0.1f, 0.1f, 6, 6};
  q = PlaceTiles(DecoratorKind::TiledBox, std::vector<ImageRegion>(9, corner), {0, 0, 50, 40});
  ASSERT_EQ(q.size(), 9u);
  EXPECT_FLOAT_EQ(q[4].x0, 6);
  EXPECT_FLOAT_EQ(q[4].x1, 44);
  EXPECT_FLOAT_EQ(q[4].y1, 34);
  EXPECT_TRUE(PlaceTiles(DecoratorKind::TiledBox, {corner}, {0, 0, 50, 40}).empty()) << "a wrong count draws nothing";
}

}  // namespace rml_decorator_geometry_test
