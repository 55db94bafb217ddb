#include "ui/FadedMapGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qx::ui {
namespace faded_map_grid_test {

struct Vertex {
  float x, y, s, t, alpha;
};

class RecordingSink final : public IFadedMapVertexSink {
 public:
  void Vertex(float x, float y, float s, float t, float alpha) override { vertices.push_back({x, y, s, t, alpha}); }
  std::vector<faded_map_grid_test::Vertex> vertices;
};

TEST(FadedMapGridTest, EveryCellGivesTwoTrianglesInRowOrder) {
  RecordingSink sink;
  EmitFadedMapGrid(10, 20, 1, 0, 0, 1, 10, 20, 64, 32, sink);
  ASSERT_EQ(sink.vertices.size(), 6144u);
  // Cell (row 0, column 0): TL, TR, BR, TL, BR, BL with 2 x 1 cells.
  const float expect[6][2] = {{10, 20}, {12, 20}, {12, 21}, {10, 20}, {12, 21}, {10, 21}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(sink.vertices[k].x, expect[k][0]) << k;
    EXPECT_FLOAT_EQ(sink.vertices[k].y, expect[k][1]) << k;
  }
  // The second cell is the next column of the same row; row 1 starts at 32 x 6.
  EXPECT_FLOAT_EQ(sink.vertices[6].x, 12);
  EXPECT_FLOAT_EQ(sink.vertices[6].y, 20);
  EXPECT_FLOAT_EQ(sink.vertices[32 * 6].x, 10);
  EXPECT_FLOAT_EQ(sink.vertices[32 * 6].y, 21);
  // Identity axes with the origin at the corner: s, t are the offsets.
  for (const auto& v : sink.vertices) {
    EXPECT_FLOAT_EQ(v.s, v.x - 10);
    EXPECT_FLOAT_EQ(v.t, v.y - 20);
  }
}

TEST(FadedMapGridTest, TextureCoordinatesAreTheAxisWeights) {
  RecordingSink sink;
  // U = (0, 2), V = (-3, 0): a point (dx, dy) = a U + b V.
  EmitFadedMapGrid(0, 0, 0, 2, -3, 0, 0, 0, 32, 32, sink);
  ASSERT_FALSE(sink.vertices.empty());
  for (const auto& v : sink.vertices) {
    EXPECT_NEAR(v.s * 0 + v.t * -3, v.x, 1e-4);
    EXPECT_NEAR(v.s * 2 + v.t * 0, v.y, 1e-4);
  }
}

struct ParallelCase {
  const char* name;
  float ux, uy, vx, vy;
};

TEST(FadedMapGridTest, ParallelOrZeroAxesDrawNothing) {
  const ParallelCase cases[] = {{"Parallel", 1, 2, 2, 4}, {"ZeroU", 0, 0, 0, 1}, {"TinyDeterminant", 0.01f, 0, 0, 0.005f}};
  for (const auto& c : cases) {
    RecordingSink sink;
    EmitFadedMapGrid(0, 0, c.ux, c.uy, c.vx, c.vy, 0, 0, 32, 32, sink);
    EXPECT_TRUE(sink.vertices.empty()) << c.name;
  }
}

TEST(FadedMapGridTest, EmptyRectangleDrawsEveryVertexTransparent) {
  for (const float w : {0.0f, -10.0f}) {
    RecordingSink sink;
    EmitFadedMapGrid(0, 0, 1, 0, 0, 1, 0, 0, w, 32, sink);
    ASSERT_EQ(sink.vertices.size(), 6144u);
    for (const auto& v : sink.vertices) EXPECT_EQ(v.alpha, 0.0f);
  }
}

struct AlphaCase {
  const char* name;
  float px, py;
  float alpha;
};

TEST(FadedMapGridTest, FadeFollowsTheSoftCircle) {
  // Rectangle (0, 0, 100, 100): centre 50, 50, half size 50.
  const float r2 = 0.8f;  // between 0.56 (opaque) and 1 (rim)
  const float k = (1.0f - r2) / 0.44f;
  const float off = 50.0f * std::sqrt(r2);
  const AlphaCase cases[] = {
      {"CentreIsOpaque", 50, 50, 1.0f},
      {"CornerIsClear", 0, 0, 0.0f},
      {"EdgeMidpointIsClear", 100, 50, 0.0f},
      {"InsideTheOpaqueDisc", 50 + 50 * 0.7f, 50, 1.0f},  // r^2 = 0.49
      {"SmoothStepBetween", 50 + off, 50, (3 - 2 * k) * k * k},
  };
  for (const auto& c : cases) EXPECT_NEAR(FadedMapAlpha(c.px, c.py, 0, 0, 100, 100), c.alpha, 1e-5) << c.name;
}

}  // namespace faded_map_grid_test
}  // namespace qx::ui
