/*
 * Checks how projection states are built, stacked and turned into frustum planes. The builders
 * fill a ProjectionState from a viewport and view parameters, and the tests push known points
 * through the resulting matrices to compare them with hand-worked positions. Matrices are
 * column-major throughout. The camera builder also reads the process-wide camera and scene, and
 * frustum extraction reads the current projection state instead of taking one as an argument. The
 * fixtures therefore set these globals before a test and put them back afterwards.
 */
#include "graphics/ProjectionState.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <ostream>

#include "app/SceneId.h"
#include "graphics/RendererCamera.h"
#include "tests/graphics/FakeCameraDistances.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

using Vec3 = std::array<float, 3>;
using Vec4 = std::array<float, 4>;

// Element (row r, column c) sits at m[4 * c + r], which puts a translation in elements 12 to 14.
Vec4 Transform(const float m[16], const Vec4& p) {
  // The braces zero the vector, which the loop below relies on because it accumulates with +=.
  Vec4 out{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out[r] += m[4 * c + r] * p[c];
  }
  return out;
}

// Clip coordinates divided by w.
Vec3 ToNdc(const float m[16], const Vec3& p) {
  // Under a perspective matrix w becomes -z, so a point at eye depth 0 would divide by zero; the
  // perspective tests use points in front of the eye.
  const Vec4 clip = Transform(m, {p[0], p[1], p[2], 1.0f});
  return {clip[0] / clip[3], clip[1] / clip[3], clip[2] / clip[3]};
}

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

// Rejects NaN as well as infinity, the two results a division by a zero height can leave in a
// matrix.
bool AllFinite(const float m[16]) {
  for (int i = 0; i < 16; ++i) {
    if (!std::isfinite(m[i])) return false;
  }
  return true;
}

// A byte comparison is stricter than comparing floats: 0.0f and -0.0f differ, and any padding
// takes part too.
bool SameBytes(const ProjectionState& a, const ProjectionState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The renderer camera and the scene are process-wide; the camera controller
// that drives the zoom is a fake in its reader's slot.
class ProjectionStateTest : public ::testing::Test {
 protected:
  // Resetting on both sides keeps leftovers of earlier tests out and leaves nothing behind for
  // later ones.
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    GetRendererCamera() = CameraRecord{};
    CurrentSceneId = kSceneNone;
  }
  // Makes GetCameraZoomRatio answer the ratio in the main scene.
  void SetZoomRatio(float ratio) {
    // The scene has to be the main one, because elsewhere the ratio is taken as 1 whatever the
    // camera distance is.
    CurrentSceneId = kSceneMainGame;
    // The ratio is the default distance over the current one, so a ratio of 2 puts the camera at
    // half the default distance. The ratio must not be zero.
    camera_.Drive(camera_.distances.defaultDistance / ratio);
  }

  test::FakeCameraDistances camera_;
};

// ---- Builders against known points -------------------------------------------

TEST_F(ProjectionStateTest, OrthoOfTheWindowMapsTheCornersToTheClipCorners) {
  ProjectionState s;
  // Bottom is 480 and top is 0, which makes y grow downwards as in window coordinates: y = 0 lands
  // at clip y = 1 and y = 480 at -1.
  MakeOrthoProjectionState(s, 0, 0, 640, 480, 0.0f, 640.0f, 480.0f, 0.0f, -1.0f, 1.0f);
  ExpectNear(ToNdc(s.viewProjection, {0, 0, 0}), {-1, 1, 0});
  ExpectNear(ToNdc(s.viewProjection, {640, 480, 0}), {1, -1, 0});
  // Eye z = 1 is in front of the near plane at -1 for glOrtho: clip z -1.
  ExpectNear(ToNdc(s.viewProjection, {320, 240, 1}), {0, 0, -1});
  // An orthographic state has no view angle and records 0 for it.
  EXPECT_EQ(s.fovy, 0.0f);
  EXPECT_FLOAT_EQ(s.aspect, 640.0f / 480.0f);
  EXPECT_EQ(s.near, -1.0f);
  EXPECT_EQ(s.far, 1.0f);
  EXPECT_EQ(s.viewportWidth, 640);
}

TEST_F(ProjectionStateTest, PerspectiveMapsTheViewEdgesAndClipPlanes) {
  ProjectionState s;
  MakePerspectiveProjectionState(s, 0, 0, 200, 100, 90.0f, 10.0f, 1000.0f);
  EXPECT_FLOAT_EQ(s.aspect, 2.0f);
  // With 90 degrees vertically the top edge at depth d is at height d, the
  // right edge at aspect * d.
  ExpectNear(ToNdc(s.viewProjection, {0, 50, -50}), {0, 1, ToNdc(s.viewProjection, {0, 0, -50})[2]});
  // Depth does not depend on x or y, so the expected z is taken from the point on the axis at the
  // same distance instead of being worked out by hand.
  ExpectNear(ToNdc(s.viewProjection, {100, 0, -50}), {1, 0, ToNdc(s.viewProjection, {0, 0, -50})[2]});
  ExpectNear(ToNdc(s.viewProjection, {0, 0, -10}), {0, 0, -1});
  ExpectNear(ToNdc(s.viewProjection, {0, 0, -1000}), {0, 0, 1});
}

// The four builders take different arguments; lambdas without captures convert to this one
// function pointer type, so a single test body can run them all.
struct ZeroHeightCase {
  const char* name;
  void (*build)(ProjectionState&);
};
void PrintTo(const ZeroHeightCase& c, std::ostream* os) { *os << c.name; }

// In each case only the viewport height is zero. The orthographic case keeps a proper volume from
// 0 to 1 in y, so a bad matrix could not be blamed on its bounds.
const ZeroHeightCase kZeroHeightCases[] = {
    {"Ortho", [](ProjectionState& s) { MakeOrthoProjectionState(s, 0, 0, 100, 0, 0, 100, 1, 0, -1, 1); }},
    {"Perspective", [](ProjectionState& s) { MakePerspectiveProjectionState(s, 0, 0, 100, 0, 60, 1, 100); }},
    {"Camera", [](ProjectionState& s) { MakeCameraProjectionState(s, 0, 0, 100, 0); }},
    {"UIModel",
     [](ProjectionState& s) {
       const float zero[3] = {};
       MakeUIModelProjectionState(s, 0, 0, 100, 0, zero, zero, 75);
     }},
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside ProjectionStateTest.
class ZeroHeightTest : public ProjectionStateTest, public ::testing::WithParamInterface<ZeroHeightCase> {};

TEST_P(ZeroHeightTest, AspectIsOneAndTheProjectionStaysFinite) {
  ProjectionState s;
  GetParam().build(s);
  // 100 / 0 would give an infinite aspect that spreads into the matrices; the builders fall back
  // to 1 instead.
  EXPECT_EQ(s.aspect, 1.0f);
  EXPECT_TRUE(AllFinite(s.projection));
  EXPECT_TRUE(AllFinite(s.viewProjection));
}

INSTANTIATE_TEST_SUITE_P(Builders, ZeroHeightTest, ::testing::ValuesIn(kZeroHeightCases), qx::test::CaseName());

TEST_F(ProjectionStateTest, BuildersClearWhatTheyDoNotFill) {
  ProjectionState s;
  // A fresh state is already zero, so the fields are first filled with 9 to show that the builder
  // itself clears them.
  for (int i = 0; i < 3; ++i) s.cameraPosition[i] = s.cameraAngles[i] = 9.0f;
  s.fovy = 9.0f;
  MakeOrthoProjectionState(s, 1, 2, 3, 4, 0, 1, 1, 0, -1, 1);
  for (float v : s.cameraPosition) EXPECT_EQ(v, 0.0f);
  for (float v : s.cameraAngles) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(s.fovy, 0.0f);
  EXPECT_EQ(s.viewportX, 1);
  EXPECT_EQ(s.viewportY, 2);
}

// ---- Camera state ------------------------------------------------------------

struct CameraFarCase {
  const char* name;
  int scene;
  float zoomRatio;  // answered by the camera controller in the main scene
  // The zoom ratio after it is limited to the range 1 to 2.4.
  float expectedFactor;
};
void PrintTo(const CameraFarCase& c, std::ostream* os) { *os << c.name; }

const CameraFarCase kCameraFarCases[] = {
    {"ZoomThreeIsClampedTo2_4", kSceneMainGame, 3.0f, 2.4f},
    {"ZoomHalfIsRaisedToOne", kSceneMainGame, 0.5f, 1.0f},
    {"ZoomInsideTheClampIsKept", kSceneMainGame, 1.5f, 1.5f},
    {"OutsideTheMainSceneTheRatioIsOne", kSceneCharacterSelect, 3.0f, 1.0f},
};

class CameraFarTest : public ProjectionStateTest, public ::testing::WithParamInterface<CameraFarCase> {};

TEST_P(CameraFarTest, FarPlaneIsTheZoomFactorTimesFarTimes1_4) {
  const CameraFarCase& c = GetParam();
  SetZoomRatio(c.zoomRatio);
  // This must come after SetZoomRatio, which switches to the main scene; in the other order the
  // character select case would run with the ratio 3.
  CurrentSceneId = c.scene;
  GetRendererCamera().farPlane = 3000.0f;
  ProjectionState s;
  MakeCameraProjectionState(s, 0, 0, 640, 480);
  // For a ratio of 3 this is 2.4 * 3000 * 1.4 = 10080, and for 0.5 it is 1 * 3000 * 1.4 = 4200.
  EXPECT_NEAR(s.far, c.expectedFactor * 3000.0f * 1.4f, 0.01f);
  EXPECT_EQ(s.near, 20.0f);
  EXPECT_EQ(s.fovy, 55.0f);
  ExpectNear(ToNdc(s.projection, {0, 0, -s.far}), {0, 0, 1}, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Zoom, CameraFarTest, ::testing::ValuesIn(kCameraFarCases), qx::test::CaseName());

struct CameraViewCase {
  const char* name;
  // Nonzero leaves the pitch out of the view matrix.
  uint8_t topView;
  // In degrees: index 0 turns about x (pitch), 1 about y and 2 about z (yaw).
  Vec3 angles;
  Vec3 worldPoint;  // relative to the camera position
  Vec3 expectedEye;
};
void PrintTo(const CameraViewCase& c, std::ostream* os) { *os << c.name; }

// The camera sits at (100, 200, 300).
const CameraViewCase kCameraViewCases[] = {
    {"NoAnglesIsAPureTranslation", 0, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    {"PitchMinus90LooksAlongWorldY", 0, {-90, 0, 0}, {0, 50, 0}, {0, 0, -50}},
    {"PitchMinus90KeepsWorldUpAsEyeUp", 0, {-90, 0, 0}, {0, 0, 50}, {0, 50, 0}},
    {"TopViewDropsThePitch", 1, {-90, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    {"YawTurnsAboutWorldZ", 0, {0, 0, 90}, {10, 0, 0}, {0, 10, 0}},
    {"PitchIsAppliedAfterYaw", 0, {-90, 0, 90}, {10, 0, 0}, {0, 0, -10}},
};

class CameraViewTest : public ProjectionStateTest, public ::testing::WithParamInterface<CameraViewCase> {};

// The order of rotations shows in PitchIsAppliedAfterYaw: yaw 90 takes (10, 0, 0) to (0, 10, 0),
// then pitch -90 takes that to (0, 0, -10). With the pitch first the point would end at (0, 10,
// 0).
TEST_P(CameraViewTest, ViewMapsTheWorldPointToTheEyePoint) {
  const CameraViewCase& c = GetParam();
  CameraRecord& camera = GetRendererCamera();
  camera.topView = c.topView;
  camera.position[0] = 100;
  camera.position[1] = 200;
  camera.position[2] = 300;
  for (int i = 0; i < 3; ++i) camera.angles[i] = c.angles[i];
  ProjectionState s;
  MakeCameraProjectionState(s, 0, 0, 640, 480);
  // The case gives an offset from the camera, so the camera position is added back to get a world
  // point; w = 1 lets the view's translation act on it.
  const Vec4 eye = Transform(s.view, {c.worldPoint[0] + 100, c.worldPoint[1] + 200, c.worldPoint[2] + 300, 1});
  ExpectNear({eye[0], eye[1], eye[2]}, c.expectedEye);
  EXPECT_EQ(s.cameraPosition[1], 200.0f);
  // The state records the camera's own angles: in the top view case it still holds -90 although
  // the matrix ignores it.
  EXPECT_EQ(s.cameraAngles[0], c.angles[0]);
}

INSTANTIATE_TEST_SUITE_P(Angles, CameraViewTest, ::testing::ValuesIn(kCameraViewCases), qx::test::CaseName());

TEST_F(ProjectionStateTest, CameraViewEqualsTheFixedFunctionRotations) {
  // The reference matrix comes from OpenGL's own matrix stack, so a context is needed.
  QX_REQUIRE_GL(ctx);
  CameraRecord& camera = GetRendererCamera();
  const float position[3] = {1200.0f, -340.0f, 560.0f};
  const float angles[3] = {-48.5f, 12.0f, -45.0f};
  for (int i = 0; i < 3; ++i) {
    camera.position[i] = position[i];
    camera.angles[i] = angles[i];
  }
  ProjectionState s;
  MakeCameraProjectionState(s, 0, 0, 640, 480);

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // OpenGL multiplies each new matrix on the right, so the last call acts first on a point: the
  // translation, then the turns about z, x and y.
  glRotatef(angles[1], 0, 1, 0);
  glRotatef(angles[0], 1, 0, 0);
  glRotatef(angles[2], 0, 0, 1);
  glTranslatef(-position[0], -position[1], -position[2]);
  float expected[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, expected);
  // With positions above 1000 a float is spaced about 1e-4 apart, so the tolerance is wider than
  // the default of ExpectNear.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(s.view[i], expected[i], 1e-3f) << "element " << i;
}

TEST_F(ProjectionStateTest, UIModelViewPutsTheModel10000ToTheSideAtTheDistance) {
  const float position[3] = {5, 6, 7};
  const float angles[3] = {0, 33, 0};  // the second angle is not used
  ProjectionState s;
  MakeUIModelProjectionState(s, 10, 20, 100, 50, position, angles, 75.0f);
  const Vec4 eye = Transform(s.view, {5, 6, 7, 1});
  // With no rotation the model sits far to the left and only 75 deep, in front of the near plane
  // at 2000.
  ExpectNear({eye[0], eye[1], eye[2]}, {-10000, 0, -75});
  EXPECT_EQ(s.fovy, 1.0f);
  EXPECT_EQ(s.near, 2000.0f);
  EXPECT_EQ(s.far, 20000.0f);
  EXPECT_FLOAT_EQ(s.aspect, 2.0f);
  // The unused angle is still stored in the state.
  EXPECT_EQ(s.cameraAngles[1], 33.0f);
}

TEST_F(ProjectionStateTest, UIModelViewTurnsTheOffsetByTheAngles) {
  // Rz(90) then Rx(90) bring the side offset in front of the eye.
  const float position[3] = {0, 0, 0};
  // The unrotated eye position (-10000, 0, -75) becomes (0, -10000, -75) after the turn about z,
  // and (0, 75, -10000) after the turn about x. That depth lies between the planes at 2000 and
  // 20000.
  const float angles[3] = {90, 0, 90};
  ProjectionState s;
  MakeUIModelProjectionState(s, 0, 0, 100, 100, position, angles, 75.0f);
  const Vec4 eye = Transform(s.view, {0, 0, 0, 1});
  // The cosine of 90 degrees is not exactly zero in float, and the offset of 10000 magnifies the
  // error beyond the default tolerance.
  ExpectNear({eye[0], eye[1], eye[2]}, {0, 75, -10000}, 1e-2f);
}

// ---- Stack -------------------------------------------------------------------

TEST(ProjectionStackTest, StartsWithIdentityAndAspectOne) {
  ProjectionStack stack;
  // The comparison is bytewise, so the fields not set here must also match a freshly made state.
  ProjectionState expected;
  SetIdentityMatrix(expected.view);
  SetIdentityMatrix(expected.projection);
  SetIdentityMatrix(expected.viewProjection);
  expected.aspect = 1.0f;
  EXPECT_TRUE(SameBytes(stack.Current(), expected));
  EXPECT_EQ(stack.Depth(), 0u);
}

TEST(ProjectionStackTest, PushThenPopRestoresTheStateBitwise) {
  ProjectionStack stack;
  ProjectionState a;
  MakePerspectiveProjectionState(a, 1, 2, 300, 200, 45, 1, 100);
  ProjectionState b;
  MakeOrthoProjectionState(b, 0, 0, 64, 64, 0, 64, 64, 0, -1, 1);
  stack.Set(a);
  // Taken as a copy, so that it keeps the state from before the pushes.
  const ProjectionState before = stack.Current();

  stack.Push(b);
  EXPECT_TRUE(SameBytes(stack.Current(), b));
  EXPECT_EQ(stack.Depth(), 1u);
  // Push has to cope with an argument that may refer to the very state it is about to save and
  // replace. The depth is now 2, hence the two pops.
  stack.Push(stack.Current());  // pushing the current state itself
  EXPECT_TRUE(SameBytes(stack.Current(), b));
  stack.Pop();
  stack.Pop();
  EXPECT_TRUE(SameBytes(stack.Current(), before));
  EXPECT_EQ(stack.Depth(), 0u);
}

TEST(ProjectionStackTest, PopOnAnEmptyStackChangesNothing) {
  ProjectionStack stack;
  ProjectionState a;
  MakePerspectiveProjectionState(a, 0, 0, 10, 10, 45, 1, 100);
  stack.Set(a);
  stack.Pop();
  EXPECT_TRUE(SameBytes(stack.Current(), a));
}

TEST(ProjectionStackTest, SetReplacesTheCurrentStateAndKeepsTheSavedOnes) {
  ProjectionStack stack;
  const ProjectionState initial = stack.Current();
  ProjectionState a;
  MakePerspectiveProjectionState(a, 0, 0, 10, 10, 45, 1, 100);
  stack.Push(a);
  ProjectionState b;
  MakeOrthoProjectionState(b, 0, 0, 1, 1, 0, 1, 1, 0, -1, 1);
  stack.Set(b);
  // Depth counts the saved states, not the current one, so Set leaves it alone.
  EXPECT_EQ(stack.Depth(), 1u);
  stack.Pop();
  EXPECT_TRUE(SameBytes(stack.Current(), initial));
}

TEST(ProjectionStackTest, ProcessWideStackServesTheFreeFunctions) {
  const ProjectionState initial = GetProjectionState();
  ProjectionState a;
  MakePerspectiveProjectionState(a, 0, 0, 10, 10, 45, 1, 100);
  PushProjectionState(a);
  // This compares addresses: the matrix accessor must point into the current state, not at a copy.
  EXPECT_EQ(GetViewProjectionMatrix(), GetProjectionState().viewProjection);
  // Element 11 is -1 in a perspective matrix and 0 in an identity, so this shows that the pushed
  // state is the one being served.
  EXPECT_EQ(GetViewProjectionMatrix()[11], -1.0f);
  PopProjectionState();
  EXPECT_TRUE(SameBytes(GetProjectionState(), initial));
}

TEST(ProjectionStackTest, ViewMatrixRowsAreTheRowsOfTheColumnMajorView) {
  Matrix34 rows;
  ProjectionState s;
  SetIdentityMatrix(s.view);
  SetIdentityMatrix(s.projection);
  SetIdentityMatrix(s.viewProjection);
  // GetViewMatrixRows reads the process-wide state, which is saved here and put back once the rows
  // have been checked.
  const ProjectionState saved = GetProjectionState();
  SetProjectionState(s);
  GetViewMatrixRows(rows);
  const float identity[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(rows[r][c], identity[r][c]);
  }
  SetProjectionState(saved);

  float translated[16];
  SetIdentityMatrix(translated);
  translated[12] = 7;
  translated[13] = 8;
  translated[14] = 9;
  // An off-diagonal value reveals the layout: it must arrive at rows[0][1], whereas a plain copy
  // without transposing would leave it at rows[1][0].
  translated[4] = 0.5f;  // column 1, row 0
  MatrixToRows34(translated, rows);
  EXPECT_EQ(rows[0][3], 7.0f);
  EXPECT_EQ(rows[1][3], 8.0f);
  EXPECT_EQ(rows[2][3], 9.0f);
  EXPECT_EQ(rows[0][1], 0.5f);
}

// ---- Matrix helpers ----------------------------------------------------------

TEST(MatrixHelpersTest, MultiplyAppliesTheRightFactorFirst) {
  float rotate[16];  // Rz(90)
  SetIdentityMatrix(rotate);
  rotate[0] = 0;
  rotate[1] = 1;
  rotate[4] = -1;
  rotate[5] = 0;
  float translate[16];
  SetIdentityMatrix(translate);
  translate[12] = 1;
  float m[16];
  MultiplyMatrix(m, translate, rotate);
  // The rotation takes (1, 0, 0) to (0, 1, 0) and the translation then gives (1, 1, 0). In the
  // other order the result would be (0, 2, 0).
  const Vec4 p = Transform(m, {1, 0, 0, 1});
  ExpectNear({p[0], p[1], p[2]}, {1, 1, 0});
  MultiplyMatrix(translate, translate, rotate);  // out aliasing an input
  // The product m was written to separate storage, so it shows what the aliased call must give
  // even though it overwrites its own input.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(translate[i], m[i]);
}

TEST(MatrixHelpersTest, PerspectiveTakesAZeroAspectAsOne) {
  float withZero[16];
  float withOne[16];
  MakePerspectiveMatrix(withZero, 60, 0, 1, 100);
  MakePerspectiveMatrix(withOne, 60, 1, 1, 100);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(withZero[i], withOne[i]);
  // Element 5 is the cotangent of half the view angle: 1 / tan 30 = 1.732 for 60 degrees.
  EXPECT_NEAR(withOne[5], 1.0f / std::tan(30.0 * 3.14159265 / 180.0), 1e-5);
  // Elements 11 and 15 together make clip w equal to -z, which produces the perspective division.
  EXPECT_EQ(withOne[11], -1.0f);
  EXPECT_EQ(withOne[15], 0.0f);
}

// ---- Frustum -----------------------------------------------------------------

class FrustumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetProjectionState();
    ProjectionState identity;
    SetIdentityMatrix(identity.view);
    SetIdentityMatrix(identity.projection);
    SetIdentityMatrix(identity.viewProjection);
    // ExtractFrustumPlanes works on the current state, so this gives the tests the cube from -1 to
    // 1 unless they install another one.
    SetProjectionState(identity);
  }
  void TearDown() override { SetProjectionState(saved_); }
  ProjectionState saved_;
};

TEST_F(FrustumTest, IdentityGivesTheUnitCubeInPlaneOrder) {
  FrustumPlanes planes;
  ExtractFrustumPlanes(planes);
  // A plane (a, b, c, d) has its inner side where a*x + b*y + c*z + d >= 0. The first entry thus
  // means x >= -1 and the second x <= 1, followed by the same pairs for y and z.
  const float expected[6][4] = {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}, {0, 0, 1, 1}, {0, 0, -1, 1}};
  for (int p = 0; p < 6; ++p) {
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(planes.planes[p][c], expected[p][c]) << "plane " << p;
  }
}

TEST_F(FrustumTest, PlanesAreNormalised) {
  ProjectionState s;
  MakePerspectiveProjectionState(s, 0, 0, 640, 480, 55, 20, 2800);
  SetProjectionState(s);
  FrustumPlanes planes;
  ExtractFrustumPlanes(planes);
  for (const float* plane : planes.planes) {
    EXPECT_NEAR(std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]), 1.0f, 1e-5f);
  }
  // The near plane faces the viewer's forward direction, 20 units out.
  EXPECT_NEAR(planes.planes[kPlaneNear][2], -1.0f, 1e-5f);
  // The inner side is -z - 20 >= 0: a point at z = -50 gives 30 and is inside.
  EXPECT_NEAR(planes.planes[kPlaneNear][3], -20.0f, 1e-2f);
}

TEST_F(FrustumTest, ZeroLengthNormalIsLeftUnnormalised) {
  ProjectionState s;  // all zero: every plane is (0, 0, 0, 0) or w only
  // Element 15 is the w of the last row, which goes into every plane, so all six become (0, 0, 0,
  // 2). Dividing by their zero length would give infinity instead of the 2 expected below.
  s.viewProjection[15] = 2.0f;
  SetProjectionState(s);
  FrustumPlanes planes;
  ExtractFrustumPlanes(planes);
  for (const float* plane : planes.planes) EXPECT_EQ(plane[3], 2.0f);
}

struct SphereCase {
  const char* name;
  Vec3 point;
  float radius;
  // Enlarges the radius by this share of itself: radius 0.5 with margin 1 tests as 1.
  float margin;
  bool inside;
};
void PrintTo(const SphereCase& c, std::ostream* os) { *os << c.name; }

// At x = 2 the plane x <= 1 gives a distance of -1. Radius 0.5 does not reach it, but the doubled
// radius just does, and touching counts as inside, as it does at x = 1.5 with a distance of -0.5.
const SphereCase kSphereCases[] = {
    {"OriginWithRadiusZeroIsInside", {0, 0, 0}, 0.0f, 0.0f, true},
    {"OutsideByMoreThanTheRadiusIsRejected", {2, 0, 0}, 0.5f, 0.0f, false},
    {"MarginOneDoublesTheRadius", {2, 0, 0}, 0.5f, 1.0f, true},
    {"TouchingFromOutsideIsInside", {1.5f, 0, 0}, 0.5f, 0.0f, true},
    {"BehindTheFarPlaneIsRejected", {0, 0, 3}, 1.0f, 0.0f, false},
};

class SphereInFrustumTest : public FrustumTest, public ::testing::WithParamInterface<SphereCase> {};

TEST_P(SphereInFrustumTest, AgainstTheUnitCube) {
  const SphereCase& c = GetParam();
  FrustumPlanes planes;
  // The base fixture has already installed the identity state, so these are the planes of the
  // cube.
  ExtractFrustumPlanes(planes);
  EXPECT_EQ(SphereInFrustum(planes, c.point.data(), c.radius, c.margin), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Spheres, SphereInFrustumTest, ::testing::ValuesIn(kSphereCases), qx::test::CaseName());

}  // namespace
}  // namespace qx::client::graphics
