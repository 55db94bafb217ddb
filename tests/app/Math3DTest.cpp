/*
 * Checks the vector, matrix and quaternion helpers against values that can be worked out by hand.
 * Rotations are tested along two routes, Euler angles to a matrix and Euler angles to a quaternion
 * to a matrix, which must agree on the same table of cases. Matrices have three rows and four
 * columns, with the translation in the last column. The tick-scaled helpers also depend on the
 * shared frame clock, so their test drives it with a fake time source and resets it before and
 * after.
 */
#include "app/Math3D.h"

#include <gtest/gtest.h>

#include <array>

#include "app/FrameClock.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

using Vec = std::array<float, 3>;
using Quat = std::array<float, 4>;

// Compares three components within a tolerance, since sines and square roots rarely come out
// exact. The overload below does the same for four, and the type of the expected value picks
// between them.
void ExpectNear(const float* actual, const Vec& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

void ExpectNear(const float* actual, const Quat& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

struct RotationCase {
  const char* name;
  Vec angles;
  Vec input;
  Vec expected;
};

class EulerRotationTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(EulerRotationTest, MatrixMapsTheVectorAndItsTransposeMapsItBack) {
  const RotationCase& c = GetParam();
  Matrix34 m;
  EulerDegreesToMatrix(c.angles.data(), m);
  float out[3];
  ExpectNear(RotateVector(c.input.data(), m, out), c.expected);
  // An Euler matrix is a pure rotation, so its translation column must be written as zero and not
  // left as it was.
  EXPECT_EQ(m[0][3], 0.0f);
  EXPECT_EQ(m[1][3], 0.0f);
  EXPECT_EQ(m[2][3], 0.0f);

  float back[3];
  // The inverse of a rotation is its transpose. Going back is therefore tried twice, once by
  // RotateVectorInverse on the same matrix and once by a plain rotation with the transposed one.
  ExpectNear(RotateVectorInverse(out, m, back), c.input);
  Matrix34 transposed;
  EulerDegreesToMatrixTransposed(c.angles.data(), transposed);
  ExpectNear(RotateVector(out, transposed, back), c.input);
}

TEST_P(EulerRotationTest, QuaternionOfTheSameAnglesGivesTheSameRotation) {
  const RotationCase& c = GetParam();
  // The table is in degrees, but the quaternion builder takes radians.
  const float radians[3] = {c.angles[0] * kDegreesToRadians, c.angles[1] * kDegreesToRadians,
                            c.angles[2] * kDegreesToRadians};
  float q[4];
  EulerRadiansToQuaternion(radians, q);
  Matrix34 m;
  // A marker value that shows whether QuaternionToMatrix touches the translation. Callers must
  // fill that column themselves.
  m[0][3] = 7.0f;
  QuaternionToMatrix(q, m);
  EXPECT_EQ(m[0][3], 7.0f) << "the translation column is left alone";
  float out[3];
  ExpectNear(RotateVector(c.input.data(), m, out), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    KnownRotations, EulerRotationTest,
    ::testing::Values(RotationCase{"NoRotation", {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
                      RotationCase{"Z90TurnsXIntoY", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                      RotationCase{"X90TurnsYIntoZ", {90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                      RotationCase{"Y90TurnsZIntoX", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                      RotationCase{"Z180FlipsXAndY", {0, 0, 180}, {1, 2, 3}, {-1, -2, 3}},
                      // Rz · Ry · Rx: x first, then y, then z.
                      RotationCase{"XThenZ", {90, 0, 90}, {0, 1, 0}, {0, 0, 1}},
                      RotationCase{"YThenZ", {0, 90, 90}, {0, 0, 1}, {0, 1, 0}}),
    qx::test::CaseName());

TEST(Math3DTest, ConcatWithTheIdentityOnEitherSideGivesTheOtherMatrix) {
  const float angles[3] = {30, -45, 120};
  Matrix34 m;
  EulerDegreesToMatrix(angles, m);
  // A translation is added so that the fourth column is tested as well as the rotation.
  m[0][3] = 5;
  m[1][3] = -6;
  m[2][3] = 7;
  const Matrix34 identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  Matrix34 left, right;
  ConcatMatrix34(identity, m, left);
  ConcatMatrix34(m, identity, right);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_FLOAT_EQ(left[r][c], m[r][c]);
      EXPECT_FLOAT_EQ(right[r][c], m[r][c]);
    }
  }
}

TEST(Math3DTest, ConcatAppliesTheRightMatrixFirst) {
  const Matrix34 turn = {{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}};  // z by 90
  const Matrix34 move = {{1, 0, 0, 10}, {0, 1, 0, 0}, {0, 0, 1, 0}};  // x by 10
  Matrix34 both;
  // For the origin, the move comes first and gives (10, 0, 0), then the quarter turn makes it (0,
  // 10, 0). With the order reversed the result would be (10, 0, 0), so swapping the arguments
  // would be noticed.
  ConcatMatrix34(turn, move, both);
  const float origin[3] = {0, 0, 0};
  float out[3];
  TransformPoint(origin, both, out);
  ExpectNear(out, Vec{0, 10, 0});
}

TEST(Math3DTest, TransformPointAddsTheTranslationAndIgnoresNullPointers) {
  const Matrix34 m = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}};
  const float p[3] = {1, 1, 1};
  float out[3] = {9, 9, 9};
  TransformPoint(p, m, out);
  ExpectNear(out, Vec{2, 3, 4});
  // With any of the three pointers null the call does nothing, and out keeps the result of the
  // earlier call.
  TransformPoint(nullptr, m, out);
  TransformPoint(p, nullptr, out);
  TransformPoint(p, m, nullptr);
  ExpectNear(out, Vec{2, 3, 4});
}

struct SlerpCase {
  const char* name;
  Quat q1;
  Quat q2;
  float t;
  Quat expected;
  // QuaternionSlerp may negate its second argument in place, so the table also states what q2
  // holds afterwards.
  Quat expectedQ2After;
};

class QuaternionSlerpTest : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(QuaternionSlerpTest, Interpolates) {
  const SlerpCase& c = GetParam();
  // A copy, because the test parameter is const and the call can change q2.
  Quat q2 = c.q2;
  float out[4];
  QuaternionSlerp(c.q1.data(), q2.data(), c.t, out);
  ExpectNear(out, c.expected);
  ExpectNear(q2.data(), c.expectedQ2After);
}

constexpr float kHalfSqrt2 = 0.70710678f;

// Halfway to a 90 degree turn about z is 45 degrees, whose quaternion is sin 22.5 = 0.3827 and cos
// 22.5 = 0.9239. In the shorter-arc row the dot product of the inputs is -0.7071, so q2 is negated
// first and the result is the same as in the halfway row. A quaternion and its negative describe
// the same rotation, which is why the flip is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuaternionSlerpTest,
    ::testing::Values(
        SlerpCase{"EqualQuaternionsGiveTheFirst", {0, 0, 0, 1}, {0, 0, 0, 1}, 0.3f, {0, 0, 0, 1}, {0, 0, 0, 1}},
        SlerpCase{"NegatedSecondIsFlippedBackAndGivesTheFirst",
                  {0, 0, kHalfSqrt2, kHalfSqrt2},
                  {0, 0, -kHalfSqrt2, -kHalfSqrt2},
                  0.75f,
                  {0, 0, kHalfSqrt2, kHalfSqrt2},
                  {0, 0, kHalfSqrt2, kHalfSqrt2}},
        SlerpCase{"HalfwayToNinetyDegreesIsFortyFive",
                  {0, 0, 0, 1},
                  {0, 0, kHalfSqrt2, kHalfSqrt2},
                  0.5f,
                  {0, 0, 0.38268343f, 0.92387953f},
                  {0, 0, kHalfSqrt2, kHalfSqrt2}},
        SlerpCase{"EndsAreExact", {0, 0, 0, 1}, {0, kHalfSqrt2, 0, kHalfSqrt2}, 1.0f, {0, kHalfSqrt2, 0, kHalfSqrt2},
                  {0, kHalfSqrt2, 0, kHalfSqrt2}},
        SlerpCase{"ShorterArcIsTakenOverTheLongOne",
                  {0, 0, 0, 1},
                  {0, 0, -kHalfSqrt2, -kHalfSqrt2},
                  0.5f,
                  {0, 0, 0.38268343f, 0.92387953f},
                  {0, 0, kHalfSqrt2, kHalfSqrt2}}),
    qx::test::CaseName());

TEST(Math3DTest, QuaternionNearlyEqualAllowsAThousandth) {
  const float a[4] = {0.1f, 0.2f, 0.3f, 0.4f};
  // One component differs by 0.0005, within the limit; in the next array one differs by 0.002,
  // beyond it.
  const float close[4] = {0.1005f, 0.2f, 0.3f, 0.4f};
  const float far[4] = {0.1f, 0.2f, 0.3f, 0.402f};
  EXPECT_EQ(QuaternionNearlyEqual(a, close), 1);
  EXPECT_EQ(QuaternionNearlyEqual(a, far), 0);
}

struct NormalizeCase {
  const char* name;
  Vec input;
  float expectedLength;
  Vec expected;
};

class NormalizeVectorTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeVectorTest, ReturnsTheFormerLength) {
  Vec v = GetParam().input;
  EXPECT_FLOAT_EQ(NormalizeVector(v.data()), GetParam().expectedLength);
  ExpectNear(v.data(), GetParam().expected);
}

// The zero vector has no direction, so it stays as it is and no division by its length may happen.
// The tiny vector guards the other end: 1e-20 squared is 1e-40, below the normal range of a float,
// yet the length must still come out right.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizeVectorTest,
                         ::testing::Values(NormalizeCase{"ZeroVectorStaysAndGivesZero", {0, 0, 0}, 0, {0, 0, 0}},
                                           NormalizeCase{"ThreeFourFive", {3, 0, 4}, 5, {0.6f, 0, 0.8f}},
                                           NormalizeCase{"UnitStaysUnit", {0, -1, 0}, 1, {0, -1, 0}},
                                           NormalizeCase{"TinyVectorIsStillNormalised", {1e-20f, 0, 0}, 1e-20f, {1, 0, 0}}),
                         qx::test::CaseName());

TEST(Math3DTest, TriangleNormalFollowsTheWindingAndSkipsDegenerateTriangles) {
  const float a[3] = {0, 0, 0}, b[3] = {2, 0, 0}, c[3] = {0, 3, 0};
  float normal[3] = {9, 9, 9};
  // The edges (2, 0, 0) and (0, 3, 0) have the cross product (0, 0, 6), which normalises to +z.
  // Swapping the last two corners reverses the winding and the sign.
  ComputeTriangleNormal(a, b, c, normal);
  ExpectNear(normal, Vec{0, 0, 1});
  ComputeTriangleNormal(a, c, b, normal);
  ExpectNear(normal, Vec{0, 0, -1});
  float untouched[3] = {9, 9, 9};
  const float d[3] = {4, 0, 0};
  // All three points lie on the x axis, so there is no normal and the output is left unwritten.
  // Callers need a sensible value in it beforehand.
  ComputeTriangleNormal(a, b, d, untouched);
  ExpectNear(untouched, Vec{9, 9, 9});
}

TEST(Math3DTest, DirectionAndDistanceHelpers) {
  const float a[3] = {1, 1, 1}, b[3] = {4, 5, 1};
  float out[3];
  // The difference is (3, 4, 0) with length 5, hence (0.6, 0.8, 0).
  DirectionBetween(a, b, out);
  ExpectNear(out, Vec{0.6f, 0.8f, 0});
  float kept[3] = {0, 2, 0};
  DirectionBetween(nullptr, b, kept);
  // Without both ends the existing contents are normalised.
  ExpectNear(kept, Vec{0, 1, 0});
  float zero[3] = {0, 0, 0};
  // Two equal points give a zero vector instead of a division by zero.
  DirectionBetween(a, a, zero);
  ExpectNear(zero, Vec{0, 0, 0});

  EXPECT_FLOAT_EQ(VectorBetweenLength(a, b, out), 5.0f);
  ExpectNear(out, Vec{3, 4, 0});
  const float high[3] = {4, 5, 100};
  EXPECT_FLOAT_EQ(Distance2D(a, high), 5.0f) << "height is ignored";
}

TEST(Math3DTest, ComponentHelpers) {
  const float a[3] = {1, 2, 3}, b[3] = {2, -1, 0.5f};
  float out[3];
  AddScaled(a, 2.0f, b, out);
  ExpectNear(out, Vec{5, 0, 4});
  ScaleVector(a, -1.0f, out);
  ExpectNear(out, Vec{-1, -2, -3});
  MultiplyComponents(a, b, out);
  ExpectNear(out, Vec{2, -2, 1.5f});
  CrossProduct(a, b, out);
  ExpectNear(out, Vec{2 * 0.5f - 3 * -1, 3 * 2 - 1 * 0.5f, 1 * -1 - 2 * 2});
  float v[3] = {2, 4, 6};
  DivideVectorInPlace(v, 2.0f);
  ExpectNear(v, Vec{1, 2, 3});
  const float from[3] = {0, 0, 0}, to[3] = {10, 20, 30};
  // The fourth argument is the whole and the fifth the part covered: 1 of 4 is a quarter of the
  // way, so 10 becomes 2.5.
  ExpectNear(LerpByRatio(out, from, to, 4.0f, 1.0f), Vec{2.5f, 5, 7.5f});
  float uv[2];
  EXPECT_EQ(Vector2Set(uv, 0.25f, 0.75f), uv);
  EXPECT_EQ(uv[1], 0.75f);
  EXPECT_EQ(AbsoluteValue(-3.5f), 3.5f);
}

TEST(Math3DTest, TickScaledMotionAddsOneDeltaPerFortyMilliseconds) {
  qx::test::TempGameFolder folder;
  qx::test::FakeClockSource clock;
  ResetFrameClock();
  // Takes the starting reading, so that the next Tick spans just the time advanced in between.
  SDKChrono::Instance().Tick();
  const float delta[3] = {4, 0, -8};
  const float base[3] = {1, 1, 1};
  float out[3];

  // 40 ms is worth one full delta: (1, 1, 1) plus (4, 0, -8) gives (5, 1, -7).
  clock.Advance(40);  // 25 frames per second
  SDKChrono::Instance().Tick();
  AddScaledByTick(base, delta, out);
  ExpectNear(out, Vec{5, 1, -7});

  // 20 ms is worth half a delta, (2, 0, -4), so subtracting it from the base gives (-1, 1, 5).
  clock.Advance(20);  // 50 frames per second
  SDKChrono::Instance().Tick();
  float v[3] = {0, 0, 0};
  AddScaledByTickInPlace(v, delta);
  ExpectNear(v, Vec{2, 0, -4});
  SubScaledByTick(base, delta, out);
  ExpectNear(out, Vec{-1, 1, 5});
  // A null on either side makes the call do nothing, so v keeps its value.
  AddScaledByTickInPlace(nullptr, delta);
  AddScaledByTickInPlace(v, nullptr);
  ExpectNear(v, Vec{2, 0, -4});
  ResetFrameClock();
}

}  // namespace
}  // namespace qx::client
