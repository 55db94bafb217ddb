#include "graphics/WorldScreenProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/Math3D.h"
#include "graphics/RendererCamera.h"
#include "graphics/ScreenProjection.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// An 800 x 600 window with a camera at (1000, 2000, 800) pitched down and turned.
class WorldScreenProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedWidth_ = WindowPixelWidth;
    savedHeight_ = WindowPixelHeight;
    savedScaleX_ = UiScaleX;
    savedScaleY_ = UiScaleY;
    WindowPixelWidth = 800;
    WindowPixelHeight = 600;
    UiScaleX = 1.25f;
    UiScaleY = 1.25f;
    ScreenProjection& screen = GetScreenProjection();
    savedScreen_ = screen;
    screen.viewportX = 0;
    screen.viewportY = 0;
    screen.viewportWidth = 800;
    screen.viewportHeight = 600;
    UpdateScreenCenterAndTangents(55.0f, 800.0f / 600.0f);

    const float angles[3] = {-50.0f, 0.0f, 30.0f};
    EulerDegreesToMatrix(angles, CameraMatrix);
    float rotated[3] = {};
    RotateVector(kEye, CameraMatrix, rotated);
    for (int i = 0; i < 3; ++i) CameraMatrix[i][3] = -rotated[i];
  }
  void TearDown() override {
    WindowPixelWidth = savedWidth_;
    WindowPixelHeight = savedHeight_;
    UiScaleX = savedScaleX_;
    UiScaleY = savedScaleY_;
    GetScreenProjection() = savedScreen_;
  }

  static constexpr float kEye[3] = {1000.0f, 2000.0f, 800.0f};

  // The world point at a camera-space point of the fixture's camera.
  static void CameraToWorld(const float camera[3], float world[3]) {
    RotateVectorInverse(camera, CameraMatrix, world);
    for (int i = 0; i < 3; ++i) world[i] += kEye[i];
  }

 private:
  unsigned savedWidth_ = 0;
  unsigned savedHeight_ = 0;
  float savedScaleX_ = 1.0f;
  float savedScaleY_ = 1.0f;
  ScreenProjection savedScreen_;
};

TEST_F(WorldScreenProjectionTest, PointOnTheViewAxisProjectsToTheCentre) {
  // The look-at point: the eye plus the camera's forward axis (−z in camera space).
  const float forward[3] = {0.0f, 0.0f, -500.0f};
  float world[3] = {};
  CameraToWorld(forward, world);
  int x = 0;
  int y = 0;
  WorldToScreenPixel(world, x, y);
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 300);
  WorldToScreen(world, x, y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
}

TEST_F(WorldScreenProjectionTest, APointOnTheCamerasPlaneLandsFarOffTheScreen) {
  // Depth 0 divides by zero: the offsets are infinite or undefined, and the
  // pixel stays a finite place far outside the window.
  for (const float side : {100.0f, 0.0f}) {
    const float onPlane[3] = {side, side, 0.0f};
    float world[3] = {};
    CameraToWorld(onPlane, world);
    int x = 0;
    int y = 0;
    WorldToScreenPixel(world, x, y);
    EXPECT_TRUE(x < -100000 || x > 100000) << side;
    EXPECT_TRUE(y < -100000 || y > 100000) << side;
    WorldToScreen(world, x, y);
    EXPECT_TRUE(x < -10000 || x > 10000) << side;
  }
}

TEST_F(WorldScreenProjectionTest, BeforeTheWindowSetsTheUiScaleAPointStaysWhereSumsWithItFit) {
  // A UI scale of 0 divides every pixel by zero; the virtual point is kept
  // as far off as the pixel's own far place, so x - 25 and the like still fit.
  UiScaleX = UiScaleY = 0.0f;
  const float ahead[3] = {100.0f, 0.0f, -500.0f};
  float world[3] = {};
  CameraToWorld(ahead, world);
  int x = 0;
  int y = 0;
  WorldToScreen(world, x, y);
  constexpr int kFarOff = 1 << 24;
  EXPECT_TRUE(x >= -kFarOff && x <= kFarOff) << x;
  EXPECT_TRUE(y >= -kFarOff && y <= kFarOff) << y;
}

TEST_F(WorldScreenProjectionTest, ScreenToWorldRefreshesTheCameraPosition) {
  CameraPosition[0] = CameraPosition[1] = CameraPosition[2] = 0.0f;
  ScreenToWorld(10, 10, nullptr, false, false);
  EXPECT_NEAR(CameraPosition[0], kEye[0], 0.05f);
  EXPECT_NEAR(CameraPosition[1], kEye[1], 0.05f);
  EXPECT_NEAR(CameraPosition[2], kEye[2], 0.05f);
}

struct RoundTripCase {
  std::string name;
  int x;  // virtual-screen units
  int y;
  bool far;
  bool stretched;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class ScreenWorldRoundTrip : public WorldScreenProjectionTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(ScreenWorldRoundTrip, ReturnsTheSamePixel) {
  const RoundTripCase& c = GetParam();
  float world[3] = {};
  ScreenToWorld(c.x, c.y, world, c.far, c.stretched);
  const float scaleX = c.stretched ? 800.0f / 640.0f : UiScaleX;
  const float scaleY = c.stretched ? 600.0f / 480.0f : UiScaleY;
  const int pixelX = static_cast<int>(static_cast<float>(c.x) * scaleX);
  const int pixelY = static_cast<int>(static_cast<float>(c.y) * scaleY);
  float fx = 0.0f;
  float fy = 0.0f;
  WorldToScreenPixelF(world, fx, fy);
  EXPECT_NEAR(fx, static_cast<float>(pixelX), 0.01f);
  EXPECT_NEAR(fy, static_cast<float>(pixelY), 0.01f);
  // The picked point lies at the pick depth in front of the camera.
  float c3[3] = {};
  TransformPoint(world, CameraMatrix, c3);
  EXPECT_NEAR(c3[2], -2000.0f, 0.5f);  // zoom ratio 1 outside the main scene, far plane 2000
}

INSTANTIATE_TEST_SUITE_P(Points, ScreenWorldRoundTrip,
                         ::testing::Values(RoundTripCase{"CentreNear", 320, 240, false, false},
                                           RoundTripCase{"TopLeftCornerNear", 0, 0, false, false},
                                           RoundTripCase{"LowerRightFar", 600, 450, true, false},
                                           RoundTripCase{"OddUnitsTruncateToPixelFirst", 101, 77, false, false},
                                           RoundTripCase{"StretchedOverWindow", 500, 100, true, true}),
                         qx::test::CaseName());

struct ProjectionCase {
  std::string name;
  float camera[3];  // camera-space point
  int x;
  int y;
};

void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class WorldToScreenPixelCases : public WorldScreenProjectionTest,
                                public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(WorldToScreenPixelCases, KnownCameraSpacePoints) {
  const ProjectionCase& c = GetParam();
  const ScreenProjection& screen = GetScreenProjection();
  // Express the camera-space point in world units.
  const float cameraPoint[3] = {c.camera[0] * screen.tangentFactorX, c.camera[1] * screen.tangentFactorY,
                                c.camera[2]};
  float world[3] = {};
  CameraToWorld(cameraPoint, world);
  int x = 0;
  int y = 0;
  WorldToScreenPixel(world, x, y);
  EXPECT_EQ(x, c.x);
  EXPECT_EQ(y, c.y);
}

// Camera-space x and y are given in tangent-factor units times depth, so
// the expected pixel offset is (x / -z, -y / -z) from the centre.
INSTANTIATE_TEST_SUITE_P(
    Points, WorldToScreenPixelCases,
    ::testing::Values(ProjectionCase{"RightOfAxisGoesRight", {100.5f * 10.0f, 0.0f, -10.0f}, 500, 300},
                      ProjectionCase{"AboveAxisGoesUpTheWindow", {0.0f, 50.5f * 20.0f, -20.0f}, 400, 250},
                      ProjectionCase{"FartherPointScaledByItsDepth", {200.5f * 100.0f, 0.0f, -200.0f}, 500, 300},
                      ProjectionCase{"OffsetsTruncateTowardsZero", {-99.75f * 10.0f, -40.75f * 10.0f, -10.0f},
                                     301, 340}),
    qx::test::CaseName());

}  // namespace
}  // namespace qx::client::graphics
