/*
 * Builds side hair from a small test model and checks the light direction, the silhouette edges
 * and the strips drawn from them. Build takes the skinned positions and the model, marks which
 * triangles face the light and collects edges; Draw then turns those edges into textured quads.
 * Camera position, skinned positions, random generator and compatibility layer are shared state,
 * so the fixture or the test sets them before the call that reads them.
 */
#include "assets/SideHair.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/IGLCompatibility.h"
#include "graphics/RendererCamera.h"
#include "platform/Random.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/FakeWorldReads.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

namespace gfx = client::graphics;

// Stores the neighbour as two bytes, low byte first, at twice the edge number. Neighbour 1 on edge
// 2 gives Extra[4] = 1 and Extra[5] = 0; -1, which marks an open edge, gives 0xFF twice. The cast
// to unsigned comes first so that the shift brings in no sign bits.
void SetNeighbour(ModelTriangle& triangle, int edge, int16_t neighbour) {
  const auto bits = static_cast<uint16_t>(neighbour);
  triangle.Extra[static_cast<size_t>(edge) * 2] = static_cast<uint8_t>(bits & 0xFF);
  triangle.Extra[static_cast<size_t>(edge) * 2 + 1] = static_cast<uint8_t>(bits >> 8);
}

// The camera looks down from z = 100 at the hero at the origin, so the light
// direction is -z and polygons wound counter-clockwise in x/y face it.
class SideHairTest : public ::testing::Test {
 protected:
  // Mesh 0 stays empty and only takes up the first index, so that the polygons land in mesh 1, the
  // one the edges are expected to come from.
  SideHairTest() {
    world_.PlaceHero(0, 0);
    gfx::CameraPosition[0] = 0.0f;
    gfx::CameraPosition[1] = 0.0f;
    gfx::CameraPosition[2] = 100.0f;
    model_.AddMesh(0, 32500);
    mesh_ = model_.AddMesh(1, 32500);
  }
  // The camera is global and outlives the fixture; only z was set to something other than zero.
  ~SideHairTest() override { gfx::CameraPosition[2] = 0.0f; }

  // A triangle of mesh 1; facing ones are wound counter-clockwise.
  int AddTriangle(float x, bool facing, std::array<int16_t, 3> neighbours) {
    // The two windings differ in the order of the last two corners, which turns the normal from +z
    // to -z.
    const int t = facing ? model_.AddPolygon<3>(mesh_, {{{{x, 0, 0}}, {{x + 10, 0, 0}}, {{x, 10, 0}}}})
                         : model_.AddPolygon<3>(mesh_, {{{{x, 0, 0}}, {{x, 10, 0}}, {{x + 10, 0, 0}}}});
    for (int e = 0; e < 3; ++e) SetNeighbour(Triangle(t), e, neighbours[static_cast<size_t>(e)]);
    return t;
  }
  ModelTriangle& Triangle(int t) { return model_.model.Meshs[1].Triangles[static_cast<size_t>(t)]; }

  // Rebuilds from the current camera, hero and model, so a test may move the hero and call it
  // again. Edges are returned as vertex pairs in the order found, and the separate edge count is
  // checked against the list each time.
  std::vector<std::array<int, 2>> BuildEdges(const ShadowVolumeObject& object = {}) {
    hair_.Build(SkinnedPositions, model_.model, object, false);
    std::vector<std::array<int, 2>> out;
    for (const ShadowVolumeEdge& e : hair_.Edges()) out.push_back({e.FirstVertex, e.SecondVertex});
    EXPECT_EQ(hair_.EdgeCount(), static_cast<int>(out.size()));
    return out;
  }

  test::FakeWorldReads world_;
  test::MeshTestModel model_;
  int mesh_ = 0;
  CSideHair hair_;
};

TEST_F(SideHairTest, LightPointsFromTheCameraToTheHero) {
  BuildEdges();
  EXPECT_FLOAT_EQ(hair_.LightDirection()[2], -1.0f);
  // A hero 100 to the side of the point under the camera: the light leans towards it.
  world_.PlaceHero(1, 0, {100.0f, 0.0f, 0.0f});
  BuildEdges();
  // From (0, 0, 100) to (100, 0, 0) is (100, 0, -100), of length 141.42, which normalises to
  // 0.7071 and -0.7071.
  EXPECT_NEAR(hair_.LightDirection()[0], 0.70710678f, 1e-5f);
  EXPECT_NEAR(hair_.LightDirection()[1], 0.0f, 1e-5f);
  EXPECT_NEAR(hair_.LightDirection()[2], -0.70710678f, 1e-5f);
}

TEST_F(SideHairTest, ASingleFacingTriangleGivesItsThreeEdgesInOrder) {
  AddTriangle(0, true, {-1, -1, -1});
  EXPECT_EQ(BuildEdges(), (std::vector<std::array<int, 2>>{{0, 1}, {1, 2}, {2, 0}}));
  EXPECT_EQ(FacesLight(Triangle(0)), 1) << "the pass writes the facing byte into the model";
  EXPECT_EQ(hair_.Edges()[0].Mesh, 1);
}

TEST_F(SideHairTest, EdgesBetweenFacingTrianglesAreNotSilhouette) {
  // Two facing triangles that are each other's neighbour on every edge: closed.
  AddTriangle(0, true, {1, 1, 1});
  AddTriangle(20, true, {0, 0, 0});
  EXPECT_TRUE(BuildEdges().empty());
}

TEST_F(SideHairTest, AnEdgeTowardsATriangleAwayFromTheLightIsSilhouette) {
  AddTriangle(0, true, {1, -1, -1});
  AddTriangle(20, false, {0, -1, -1});
  // Edge 0 counts because its neighbour faces away, the other two because they are open. The
  // second triangle has open edges as well but adds none, since only facing triangles contribute.
  EXPECT_EQ(BuildEdges(), (std::vector<std::array<int, 2>>{{0, 1}, {1, 2}, {2, 0}}));
  EXPECT_EQ(FacesLight(Triangle(1)), 0);
}

struct ObjectCase {
  const char* name;
  ShadowVolumeObject object;
  // Tells an empty edge list from none at all: the first two cases below still have a list after
  // the build, the last two do not.
  bool edgeList;
};

class SideHairObjectTest : public SideHairTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(SideHairObjectTest, ObjectsThatHideMeshOneGetNoStrips) {
  AddTriangle(0, true, {-1, -1, -1});
  EXPECT_TRUE(BuildEdges(GetParam().object).empty());
  EXPECT_EQ(hair_.HasEdgeList(), GetParam().edgeList);
}

INSTANTIATE_TEST_SUITE_P(Cases, SideHairObjectTest,
                         ::testing::Values(ObjectCase{"BlendMeshOne", {1.0f, -1, 1}, true},
                                           ObjectCase{"HiddenMeshOne", {1.0f, 1, -1}, true},
                                           ObjectCase{"AlmostTransparent", {0.005f, -1, -1}, false},
                                           ObjectCase{"BlendMeshMinusTwo", {1.0f, -1, -2}, false}),
                         test::CaseName());

TEST_F(SideHairTest, AnEdgeOfReferenceLengthSpansTheWholeTextureFromTheRandomOffset) {
  // One facing triangle whose first edge is 50 long.
  model_.AddPolygon<3>(mesh_, {{{{0, 0, 0}}, {{50, 0, 0}}, {{0, 50, 0}}}});
  SetNeighbour(Triangle(0), 0, -1);
  // Edges 1 and 2 name the triangle itself as neighbour. It faces the light, so neither is
  // silhouette and just edge 0 is left to draw.
  SetNeighbour(Triangle(0), 1, 0);
  SetNeighbour(Triangle(0), 2, 0);
  ASSERT_EQ(BuildEdges().size(), 1u);

  test::RecordingCompatLayer<gfx::VertexGPU> layer;
  gfx::SetGLCompatibility(&layer);
  // The seed is set right before Draw so that its first random number can be predicted below.
  client::SeedRandom(77);
  hair_.Draw(SkinnedPositions);
  layer.Flush();
  // The layer is a local object, so it is unregistered before the assertions that may leave the
  // test early.
  gfx::SetGLCompatibility(nullptr);

  // Repeats the draw's random step with a generator of the same seed, giving an offset from 0 to
  // 0.99. The edge is 50 long, exactly one texture length, so v runs from j to 1 + j.
  const float j = static_cast<float>(client::RandomGenerator(77).Next() % 100) * 0.01f;
  ASSERT_EQ(layer.recorded.size(), 1u);
  const std::vector<gfx::VertexGPU>& v = layer.recorded[0].vertices;
  ASSERT_EQ(v.size(), 6u);  // the quad as two triangles: corners 0 1 2 and 0 2 3
  EXPECT_NEAR(v[0].v, j, 1e-5f);
  EXPECT_NEAR(v[1].v, 1.0f + j, 1e-5f);
  EXPECT_FLOAT_EQ(v[0].u, 0.0f);
  EXPECT_FLOAT_EQ(v[2].u, 1.0f);
  // The strip runs from 5 before the edge to 5 past it, 10 to each side.
  EXPECT_FLOAT_EQ(v[0].x, -5.0f);
  EXPECT_FLOAT_EQ(v[1].x, 55.0f);
  EXPECT_FLOAT_EQ(std::abs(v[0].y), 10.0f);
  EXPECT_FLOAT_EQ(v[2].y, -v[0].y);
}

}  // namespace
}  // namespace qx::assets
