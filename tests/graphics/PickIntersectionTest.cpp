/*
 * Checks picking geometry against shapes whose answers can be worked out by hand: a unit square
 * for the ray and point tests, and a box with edges of length 2 for the segment tests. The ray
 * tests share one pick state, read through GetPickState, in which a recorded hit lowers the
 * nearest distance that later faces have to beat. For that reason they call ResetPickDistance
 * before the first ray. The point and box tests look at return values alone.
 */
#include "graphics/PickIntersection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// A unit square in the z = 0 plane, wound counter-clockwise seen from +z.
const float kV1[3] = {0.0f, 0.0f, 0.0f};
const float kV2[3] = {1.0f, 0.0f, 0.0f};
const float kV3[3] = {1.0f, 1.0f, 0.0f};
const float kV4[3] = {0.0f, 1.0f, 0.0f};
const float kUp[3] = {0.0f, 0.0f, 1.0f};
const float kDown[3] = {0.0f, 0.0f, -1.0f};

// The ray runs from a to b, and t is the fraction of that way at which it meets the face. On a
// miss t is filler and is not compared.
struct FaceCase {
  std::string name;
  float a[3];
  float b[3];
  int vertexCount;
  // Held as a pointer, so the array must outlive the copies gtest makes of the case; kUp and kDown
  // live as long as the program.
  const float* normal;
  bool hit;
  float t;  // expected ray parameter when hit
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of FaceCase.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

class IntersectRayFaceCases : public ::testing::TestWithParam<FaceCase> {};

TEST_P(IntersectRayFaceCases, AgainstUnitSquare) {
  const FaceCase& c = GetParam();
  // A distance left by an earlier test, such as 0.3, would turn the expected hits at 0.5 into
  // misses.
  ResetPickDistance();
  EXPECT_EQ(IntersectRayFace(c.a, c.b, c.vertexCount, kV1, kV2, kV3, kV4, c.normal, true), c.hit);
  if (c.hit) {
    EXPECT_FLOAT_EQ(GetPickState().nearestDistance, c.t);
  } else {
    EXPECT_FLOAT_EQ(GetPickState().nearestDistance, 9999999.0f);
  }
}

// Worked values: z going from 1 to -1 crosses the plane at t = 1 / 2 = 0.5. From 3 to 1 the
// crossing would be at t = 1.5, past the end, and from -1 to -3 at t = -0.5, before the start.
// With three vertices the face is the half where y <= x, so (0.2, 0.8) misses and (0.8, 0.2) hits.
INSTANTIATE_TEST_SUITE_P(
    Faces, IntersectRayFaceCases,
    ::testing::Values(
        FaceCase{"StraightDownThroughCentreHitsHalfway", {0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, -1.0f}, 4, kUp, true, 0.5f},
        FaceCase{"SlantedSegmentHitsAtItsPlaneCrossing", {0.2f, 0.2f, 2.0f}, {0.6f, 0.6f, -2.0f}, 4, kUp, true, 0.5f},
        FaceCase{"FaceTurnedAwayIsNeverHit", {0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, -1.0f}, 4, kDown, false, 0.0f},
        FaceCase{"SegmentEndingAboveFaceMissesDespitePositiveT", {0.5f, 0.5f, 3.0f}, {0.5f, 0.5f, 1.0f}, 4, kUp,
                 false, 0.0f},
        FaceCase{"FaceBehindSegmentStartGivesNegativeT", {0.5f, 0.5f, -1.0f}, {0.5f, 0.5f, -3.0f}, 4, kUp, false,
                 0.0f},
        FaceCase{"PointOutsideSquareMisses", {1.5f, 0.5f, 1.0f}, {1.5f, 0.5f, -1.0f}, 4, kUp, false, 0.0f},
        FaceCase{"TriangleUsesOnlyThreeVertices", {0.2f, 0.8f, 1.0f}, {0.2f, 0.8f, -1.0f}, 3, kUp, false, 0.0f},
        FaceCase{"TriangleHitInsideItsHalf", {0.8f, 0.2f, 1.0f}, {0.8f, 0.2f, -1.0f}, 3, kUp, true, 0.5f}),
    qx::test::CaseName());

TEST(IntersectRayFace, NearestHitLimitsLaterFaces) {
  ResetPickDistance();
  const float a[3] = {0.5f, 0.5f, 1.0f};
  const float b[3] = {0.5f, 0.5f, -1.0f};
  // Faces at z = 0.2 (t = 0.4), z = -0.2 (t = 0.6) and z = 0.4 (t = 0.3).
  auto face = [](float z, float (&v)[4][3]) {
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      v[i][0] = corners[i][0];
      v[i][1] = corners[i][1];
      v[i][2] = z;
    }
  };
  float f1[4][3], f2[4][3], f3[4][3];
  face(0.2f, f1);
  face(-0.2f, f2);
  face(0.4f, f3);
  EXPECT_TRUE(IntersectRayFace(a, b, 4, f1[0], f1[1], f1[2], f1[3], kUp, true));
  EXPECT_FLOAT_EQ(GetPickState().nearestDistance, 0.4f);
  // The segment does cross this face, but t = 0.6 is farther than the recorded 0.4, so it counts
  // as no hit.
  EXPECT_FALSE(IntersectRayFace(a, b, 4, f2[0], f2[1], f2[2], f2[3], kUp, true));
  EXPECT_TRUE(IntersectRayFace(a, b, 4, f3[0], f3[1], f3[2], f3[3], kUp, true));
  EXPECT_FLOAT_EQ(GetPickState().nearestDistance, 0.3f);
  // The recorded point follows from t: z = 1 - 0.3 * 2 = 0.4.
  EXPECT_FLOAT_EQ(GetPickState().nearestPoint[2], 0.4f);
}

TEST(IntersectRayFace, WithoutRecordTheNearestHitStays) {
  ResetPickDistance();
  const float a[3] = {0.5f, 0.5f, 1.0f};
  const float b[3] = {0.5f, 0.5f, -1.0f};
  // With the last argument false the hit is still reported, but the distance keeps its reset
  // value.
  EXPECT_TRUE(IntersectRayFace(a, b, 4, kV1, kV2, kV3, kV4, kUp, false));
  EXPECT_FLOAT_EQ(GetPickState().nearestDistance, 9999999.0f);
}

struct PointCase {
  std::string name;
  float point[3];
  int axis;
  // The sign has to agree with the winding of the vertices; with the wrong sign even the centre
  // counts as outside.
  float normalComponent;
  bool inside;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class IsPointInFaceCases : public ::testing::TestWithParam<PointCase> {};

TEST_P(IsPointInFaceCases, UnitSquare) {
  const PointCase& c = GetParam();
  EXPECT_EQ(IsPointInFace(c.point, 4, kV1, kV2, kV3, kV4, 4, c.normalComponent), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Points, IsPointInFaceCases,
    ::testing::Values(PointCase{"CentreWithMatchingWindingIsInside", {0.5f, 0.5f, 0.0f}, 4, 1.0f, true},
                      PointCase{"CentreWithOppositeWindingIsOutside", {0.5f, 0.5f, 0.0f}, 4, -1.0f, false},
                      PointCase{"VertexIsOutside", {0.0f, 0.0f, 0.0f}, 4, 1.0f, false},
                      PointCase{"PointOnEdgeIsOutside", {0.5f, 0.0f, 0.0f}, 4, 1.0f, false},
                      PointCase{"PointBeyondEdgeIsOutside", {0.5f, -0.1f, 0.0f}, 4, 1.0f, false}),
    qx::test::CaseName());

// Axis code 1 goes with the x = 0 plane and 2 with the y = 0 plane. EXPECT_NE asks that exactly
// one sign of the normal accepts the centre, without fixing which, while a point beyond the square
// must fail with both signs.
TEST(IsPointInFace, ProjectsAcrossXAndYAxes) {
  // The same square stood up in the x = 0 plane (y, z) and the y = 0 plane (x, z).
  const float x1[3] = {0, 0, 0}, x2[3] = {0, 1, 0}, x3[3] = {0, 1, 1}, x4[3] = {0, 0, 1};
  const float px[3] = {0.0f, 0.5f, 0.5f};
  EXPECT_NE(IsPointInFace(px, 4, x1, x2, x3, x4, 1, 1.0f), IsPointInFace(px, 4, x1, x2, x3, x4, 1, -1.0f));
  const float y1[3] = {0, 0, 0}, y2[3] = {1, 0, 0}, y3[3] = {1, 0, 1}, y4[3] = {0, 0, 1};
  const float py[3] = {0.5f, 0.0f, 0.5f};
  EXPECT_NE(IsPointInFace(py, 4, y1, y2, y3, y4, 2, 1.0f), IsPointInFace(py, 4, y1, y2, y3, y4, 2, -1.0f));
  const float outside[3] = {0.5f, 0.0f, 1.5f};
  EXPECT_FALSE(IsPointInFace(outside, 4, y1, y2, y3, y4, 2, 1.0f));
  EXPECT_FALSE(IsPointInFace(outside, 4, y1, y2, y3, y4, 2, -1.0f));
}

// A box 2 x 2 x 2 at the origin, and one rotated 45 degrees about z.
const float kO[3] = {0, 0, 0};
// The edges are full lengths starting at the corner kO, not half extents about a centre, so the
// box spans 0 to 2 on each axis.
const float kE0[3] = {2, 0, 0};
const float kE1[3] = {0, 2, 0};
const float kE2[3] = {0, 0, 2};
// 1.41421356 is 2 * cos 45, which keeps the edge length at 2.
const float kR0[3] = {1.41421356f, 1.41421356f, 0};
const float kR1[3] = {-1.41421356f, 1.41421356f, 0};

struct BoxCase {
  std::string name;
  float a[3];
  float b[3];
  bool rotated;
  bool hit;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class IntersectSegmentBoxCases : public ::testing::TestWithParam<BoxCase> {};

TEST_P(IntersectSegmentBoxCases, Box) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(IntersectSegmentBox(c.a, c.b, kO, c.rotated ? kR0 : kE0, c.rotated ? kR1 : kE1, kE2), c.hit);
}

// The diagonal runs along x + y = 4.5, while the box reaches x + y = 4 at its corner (2, 2). Their
// x, y and z ranges all overlap, so only an axis made from the segment direction and the z edge
// tells them apart. The rotated box holds points with y >= |x| near the origin, which rules out
// (1, 0.2) although its bounds contain it.
INSTANTIATE_TEST_SUITE_P(
    Boxes, IntersectSegmentBoxCases,
    ::testing::Values(BoxCase{"SegmentWhollyInsideMeets", {0.5f, 0.5f, 0.5f}, {1.5f, 1.5f, 1.5f}, false, true},
                      BoxCase{"SegmentThroughBoxMeets", {-5, 1, 1}, {5, 1, 1}, false, true},
                      BoxCase{"SegmentBesideBoxIsSeparated", {-5, 3, 1}, {5, 3, 1}, false, false},
                      BoxCase{"SegmentStoppingShortIsSeparated", {-5, 1, 1}, {-0.5f, 1, 1}, false, false},
                      BoxCase{"SegmentTouchingFaceCountsAsMeeting", {-5, 1, 1}, {0, 1, 1}, false, true},
                      BoxCase{"DiagonalPassingCornerIsSeparatedByCrossAxis", {-1, 5.5f, 1}, {5.5f, -1, 1}, false,
                              false},
                      BoxCase{"RotatedBoxMissesPointItsAabbWouldHold", {1.0f, 0.2f, -5}, {1.0f, 0.2f, 5}, true, false},
                      BoxCase{"RotatedBoxHitOnItsDiagonal", {0, 2, -5}, {0, 2, 5}, true, true}),
    qx::test::CaseName());

TEST(SegmentBoxOverlapOnAxis, IntervalsTouchingCountAsOverlap) {
  const float axis[3] = {1, 0, 0};
  const float a[3] = {2, 0, 0};
  const float b[3] = {3, 0, 0};
  EXPECT_TRUE(SegmentBoxOverlapOnAxis(axis, a, b, kO, kE0, kE1, kE2));
  // The box ends at x = 2, so a gap of 0.01 is enough to separate them.
  const float a2[3] = {2.01f, 0, 0};
  EXPECT_FALSE(SegmentBoxOverlapOnAxis(axis, a2, b, kO, kE0, kE1, kE2));
}

}  // namespace
}  // namespace qx::client::graphics
