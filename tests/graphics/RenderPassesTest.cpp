/*
 * Checks the set-up and tear-down of the 2D, 3D and UI model passes by reading back GL state and
 * pixels and comparing them with the program's own copies: the state cache, the projection state
 * and stack, the screen projection and the camera matrix. RenderPassesTest puts the shared values
 * into a known state around each test, and the table-driven suites derive from it. Tests that
 * touch GL ask for a context first; the pure arithmetic ones run without it. Window rectangles
 * count y from the top and GL boxes from the bottom, so many expected values are converted as 64 -
 * y - height.
 */
#include "graphics/RenderPasses.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/SceneId.h"
#include "graphics/FogState.h"
#include "graphics/GLStateCache.h"
#include "graphics/ProjectionState.h"
#include "graphics/ScreenProjection.h"
#include "graphics/UIOrigin.h"
#include "graphics/VirtualScreen.h"
#include "tests/graphics/FakeCameraDistances.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

using Rect = std::array<int, 4>;

// SetUp gives the program this same size, and the expected pixels in the tables are worked out
// from it, so changing it means recomputing them.
constexpr int kWindowSize = 64;  // the GL test window

// Room for four integers, so pass only queries that return at most four, such as the viewport or
// the scissor box.
Rect ReadIntegers4(GLenum what) {
  Rect r{};
  glGetIntegerv(what, r.data());
  return r;
}

GLint ReadInteger(GLenum what) {
  GLint v = 0;
  glGetIntegerv(what, &v);
  return v;
}

float ReadFloat(GLenum what) {
  float v = 0.0f;
  glGetFloatv(what, &v);
  return v;
}

// The program's own record of the viewport, with y from the top. It differs from GL_VIEWPORT for
// the same area: {10, 10, 20, 15} here is {10, 39, 20, 15} in GL.
Rect ScreenViewport() {
  const ScreenProjection& s = GetScreenProjection();
  return {s.viewportX, s.viewportY, s.viewportWidth, s.viewportHeight};
}

// Red of a window pixel, y counted from the top.
unsigned char RedAt(int x, int yFromTop) {
  unsigned char pixel[4] = {};
  // GL counts rows from the bottom, so row 17 from the top is read as 64 - 1 - 17 = 46.
  glReadPixels(x, kWindowSize - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return pixel[0];
}

// Uses the current colour and matrices. The winding follows the argument order, so passing x0
// greater than x1 turns the quad round.
void FillQuad(float x0, float y0, float x1, float y1) {
  glBegin(GL_QUADS);
  glVertex2f(x0, y0);
  glVertex2f(x1, y0);
  glVertex2f(x1, y1);
  glVertex2f(x0, y1);
  glEnd();
}

// A quad of one colour (red unless told) over the whole viewport at the
// depth z (from -1 near to 1 far), both matrices kept around it; the
// projection is the mode after it.
void QuadOverTheView(float z, float r = 1, float g = 0, float b = 0) {
  // With both matrices at identity the vertices are already clip coordinates, so z maps to window
  // depth as (z + 1) / 2: 0.5 lands at 0.75 and -0.9 at 0.05. Texturing stays off and the colour
  // stays changed afterwards.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_TEXTURE_2D);
  glColor4f(r, g, b, 1);
  glBegin(GL_QUADS);
  // Counter-clockwise as seen by the viewer, which is GL's default front face, so back-face
  // culling does not remove the quad.
  for (const auto& [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) glVertex3f(x, y, z);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
}

// Everything the passes read or write is process-wide; each test starts from
// program-start values with a window of the test context's size.
class RenderPassesTest : public ::testing::Test {
 protected:
  // The window size, UI scale and projection state are saved because ResetShared does not cover
  // them; TearDown puts them back for whatever runs next in the process.
  void SetUp() override {
    savedWidth_ = WindowPixelWidth;
    savedHeight_ = WindowPixelHeight;
    savedScaleX_ = UiScaleX;
    savedScaleY_ = UiScaleY;
    savedProjection_ = GetProjectionState();
    WindowPixelWidth = kWindowSize;
    WindowPixelHeight = kWindowSize;
    // At 0.1 the 640 x 480 units cover 64 x 48 pixels, while stretching covers 64 x 64, so the
    // tests can tell the two conversions apart.
    UiScaleX = 0.1f;
    UiScaleY = 0.1f;
    ResetShared();
  }
  void TearDown() override {
    ResetShared();
    WindowPixelWidth = savedWidth_;
    WindowPixelHeight = savedHeight_;
    UiScaleX = savedScaleX_;
    UiScaleY = savedScaleY_;
    SetProjectionState(savedProjection_);
  }
  // Runs before and after each test, also in those that never ask for a GL context, so nothing
  // added here may depend on one. GL's own switches are not reset here.
  static void ResetShared() {
    GetGLStateCache() = GLStateCache{};
    GetRendererCamera() = CameraRecord{};
    GetScreenProjection() = ScreenProjection{};
    SetUIOriginPixel(0.0f, 0.0f);
    CurrentSceneId = kSceneNone;
    FogColor[0] = FogColor[1] = FogColor[2] = 0.0f;
    FogColor[3] = 1.0f;
    FogDensity = 0.0004f;
  }
  // The ratio is the default distance over the current one, so a ratio of 2 drives the camera to
  // half the default. The scene is set too, because outside the main game the ratio reads as 1.
  void SetZoomRatio(float ratio) {
    CurrentSceneId = kSceneMainGame;
    camera_.Drive(camera_.distances.defaultDistance / ratio);
  }

  // The camera controller that drives the zoom.
  test::FakeCameraDistances camera_;

 private:
  unsigned savedWidth_ = 0;
  unsigned savedHeight_ = 0;
  float savedScaleX_ = 0.0f;
  float savedScaleY_ = 0.0f;
  ProjectionState savedProjection_;
};

// ---- Virtual screen ----------------------------------------------------------

struct VirtualRectCase {
  const char* name;
  unsigned windowWidth, windowHeight;
  float uiScaleX, uiScaleY;
  Rect units;
  bool useUiScale;
  Rect expectedPixels;
};
void PrintTo(const VirtualRectCase& c, std::ostream* os) { *os << c.name; }

// Stretching multiplies by window size over 640 or 480, the UI scale by its factor, and fractions
// are dropped. In the 1000 x 700 case a width of 3 gives 3 * 1000 / 640 = 4.69, so 4; in the last
// case a height of 50 gives 50 * 1.25 = 62.5, so 62.
const VirtualRectCase kVirtualRectCases[] = {
    {"StretchedFullScreenIsTheWindow", 1024, 768, 1.0f, 1.0f, {0, 0, 640, 480}, false, {0, 0, 1024, 768}},
    {"StretchedFullScreenIsTheWindowAtAnyAspect", 1920, 1080, 1.5f, 1.5f, {0, 0, 640, 480}, false, {0, 0, 1920, 1080}},
    {"UiScaleCoversTheScaledAreaOnly", 1920, 1080, 1.5f, 1.5f, {0, 0, 640, 480}, true, {0, 0, 960, 720}},
    {"StretchingIsPerAxis", 1280, 720, 1.0f, 1.0f, {320, 240, 160, 120}, false, {640, 360, 320, 180}},
    {"StretchedValuesAreTruncated", 1000, 700, 1.0f, 1.0f, {1, 1, 3, 3}, false, {1, 1, 4, 4}},
    {"UiScaleFollowsEachAxisFactor", 800, 600, 1.6f, 1.25f, {10, 20, 100, 50}, true, {16, 25, 160, 62}},
};

// WithParamInterface is added beside the fixture because TestWithParam would bring in a second
// ::testing::Test base.
class VirtualRectTest : public RenderPassesTest, public ::testing::WithParamInterface<VirtualRectCase> {};

TEST_P(VirtualRectTest, ConvertsUnitsToWindowPixels) {
  const VirtualRectCase& c = GetParam();
  WindowPixelWidth = c.windowWidth;
  WindowPixelHeight = c.windowHeight;
  UiScaleX = c.uiScaleX;
  UiScaleY = c.uiScaleY;
  const PixelRect p = VirtualRectToPixels(c.units[0], c.units[1], c.units[2], c.units[3], c.useUiScale);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((Rect{p.x, p.y, p.width, p.height}), c.expectedPixels);
}

INSTANTIATE_TEST_SUITE_P(Conversions, VirtualRectTest, ::testing::ValuesIn(kVirtualRectCases), qx::test::CaseName());

TEST_F(RenderPassesTest, ScaleToWindowUsesTheUiScaleFactors) {
  UiScaleX = 1.6f;
  UiScaleY = 1.25f;
  EXPECT_FLOAT_EQ(ScaleToWindowX(100.0f), 160.0f);
  EXPECT_FLOAT_EQ(ScaleToWindowY(100.0f), 125.0f);
}

// ---- 2D pass -----------------------------------------------------------------

struct OriginCase {
  const char* name;
  float originX, originY;
};
void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }

const OriginCase kOriginCases[] = {
    {"NoOriginDrawsAtTheTopLeftCorner", 0.0f, 0.0f},
    {"TheUiOriginMovesTheDrawing", 10.0f, 20.0f},
};

class Ortho2DTest : public RenderPassesTest, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(Ortho2DTest, PixelZeroLandsOnTheUiOrigin) {
  QX_REQUIRE_GL(ctx);
  const OriginCase& c = GetParam();
  SetUIOriginPixel(c.originX, c.originY);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);

  BeginOrtho2D();
  // A 2 x 2 quad at zero should light just the pixels from the origin to origin + 1 on both axes.
  // That proves the offset, a scale of one unit per pixel and a y axis that points down.
  FillQuad(0, 0, 2, 2);
  EndOrtho2D();

  const int x = static_cast<int>(c.originX);
  const int y = static_cast<int>(c.originY);
  EXPECT_EQ(RedAt(x, y), 255);
  EXPECT_EQ(RedAt(x + 1, y + 1), 255);
  EXPECT_EQ(RedAt(x + 2, y), 0);
  EXPECT_EQ(RedAt(x, y + 2), 0);
}

INSTANTIATE_TEST_SUITE_P(Origins, Ortho2DTest, ::testing::ValuesIn(kOriginCases), qx::test::CaseName());

TEST_F(RenderPassesTest, Ortho2DWindowSizeIsTheBottomRightCorner) {
  QX_REQUIRE_GL(ctx);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);
  BeginOrtho2D();
  // The quad covers just the last pixel, 63 to 64 on both axes, so an error of one pixel in the
  // projection's size shows as a dark corner or a lit neighbour.
  FillQuad(kWindowSize - 1, kWindowSize - 1, kWindowSize, kWindowSize);
  EndOrtho2D();
  EXPECT_EQ(RedAt(kWindowSize - 1, kWindowSize - 1), 255);
  EXPECT_EQ(RedAt(kWindowSize - 2, kWindowSize - 2), 0);
}

TEST_F(RenderPassesTest, Ortho2DPushesItsStateAndEndRestoresEverything) {
  QX_REQUIRE_GL(ctx);
  // Depth testing is turned on in GL and in the cache together, so the pass has to be seen turning
  // off both.
  glEnable(GL_DEPTH_TEST);
  GetGLStateCache().depthTest = true;
  const size_t depth = GetProjectionStack().Depth();
  const GLint projectionDepth = ReadInteger(GL_PROJECTION_STACK_DEPTH);
  const GLint modelviewDepth = ReadInteger(GL_MODELVIEW_STACK_DEPTH);

  BeginOrtho2D();
  EXPECT_EQ(GetProjectionStack().Depth(), depth + 1);
  EXPECT_EQ(ReadIntegers4(GL_VIEWPORT), (Rect{0, 0, kWindowSize, kWindowSize}));
  EXPECT_EQ(ReadInteger(GL_MATRIX_MODE), GL_MODELVIEW);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(GetGLStateCache().depthTest);
  // The shader paths see the same projection as the fixed-function matrices.
  float fixedFunction[16];
  glGetFloatv(GL_PROJECTION_MATRIX, fixedFunction);
  // Both copies must agree, or geometry drawn by shaders would land elsewhere than fixed-function
  // geometry in the same pass.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(GetProjectionState().projection[i], fixedFunction[i], 1e-6f) << i;
  EXPECT_EQ(GetProjectionState().viewportWidth, kWindowSize);

  EndOrtho2D();
  EXPECT_EQ(GetProjectionStack().Depth(), depth);
  EXPECT_EQ(ReadInteger(GL_PROJECTION_STACK_DEPTH), projectionDepth);
  EXPECT_EQ(ReadInteger(GL_MODELVIEW_STACK_DEPTH), modelviewDepth);
  // The pass begins in model-view mode but ends in projection mode, so code that edits the
  // model-view matrix afterwards must select it again.
  EXPECT_EQ(ReadInteger(GL_MATRIX_MODE), GL_PROJECTION);
}

// ---- 3D pass -----------------------------------------------------------------

struct PerspectiveViewportCase {
  const char* name;
  Rect units;
  bool useUiScale;
  Rect expectedPixels;    // top-left window pixels
  Rect expectedViewport;  // as GL holds it, bottom-left origin
};
void PrintTo(const PerspectiveViewportCase& c, std::ostream* os) { *os << c.name; }

// The window is 64 x 64 and the UI scale 0.1.
const PerspectiveViewportCase kPerspectiveViewportCases[] = {
    {"FullVirtualScreenStretchedCoversTheWindow", {0, 0, 640, 480}, false, {0, 0, 64, 64}, {0, 0, 64, 64}},
    {"FullVirtualScreenByUiScaleCoversTheScaledArea", {0, 0, 640, 480}, true, {0, 0, 64, 48}, {0, 16, 64, 48}},
    {"LowerRightQuarterCountsYFromTheBottom", {320, 240, 320, 240}, false, {32, 32, 32, 32}, {32, 0, 32, 32}},
};

class PerspectiveViewportTest : public RenderPassesTest,
                                public ::testing::WithParamInterface<PerspectiveViewportCase> {};

TEST_P(PerspectiveViewportTest, SetsTheGLViewportAndTheScreenProjection) {
  QX_REQUIRE_GL(ctx);
  const PerspectiveViewportCase& c = GetParam();
  BeginPerspective3D(c.units[0], c.units[1], c.units[2], c.units[3], c.useUiScale);
  // GL's y is the window height minus the rectangle's top and height. By UI scale that is 64 - 0 -
  // 48 = 16; for the lower right quarter it is 64 - 32 - 32 = 0.
  EXPECT_EQ(ReadIntegers4(GL_VIEWPORT), c.expectedViewport);
  EXPECT_EQ(ScreenViewport(), c.expectedPixels);
  const ScreenProjection& screen = GetScreenProjection();
  // The centre is in window pixels, not relative to the viewport: the lower right quarter gives 32
  // + 32 / 2 = 48.
  EXPECT_EQ(screen.centerX, c.expectedPixels[0] + c.expectedPixels[2] / 2);
  EXPECT_EQ(screen.centerY, c.expectedPixels[1] + c.expectedPixels[3] / 2);
  EXPECT_EQ(GetProjectionState().viewportWidth, c.expectedPixels[2]);
  EndPerspective3D();
}

INSTANTIATE_TEST_SUITE_P(Viewports, PerspectiveViewportTest, ::testing::ValuesIn(kPerspectiveViewportCases),
                         qx::test::CaseName());

TEST_F(RenderPassesTest, Perspective3DSetsTheFixedStateInGLAndCache) {
  QX_REQUIRE_GL(ctx);
  // The opposite of what the pass wants is set up first, in GL and in the cache, so that a pass
  // which merely skipped the alpha test would fail.
  glEnable(GL_ALPHA_TEST);
  GetGLStateCache().alphaTest = true;
  EnableBlendAdditive();
  BeginPerspective3D(0, 0, 640, 480, false);

  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  EXPECT_TRUE(mask);
  EXPECT_EQ(ReadInteger(GL_DEPTH_FUNC), GL_LEQUAL);
  // The comparison and its reference are set even though the test is off, so drawing code that
  // enables alpha testing inside the pass gets GREATER 0.25 without setting them.
  EXPECT_EQ(ReadInteger(GL_ALPHA_TEST_FUNC), GL_GREATER);
  EXPECT_FLOAT_EQ(ReadFloat(GL_ALPHA_TEST_REF), 0.25f);
  const GLStateCache& cache = GetGLStateCache();
  EXPECT_FALSE(cache.alphaTest);
  EXPECT_TRUE(cache.texture2D && cache.depthTest && cache.cullFace && cache.depthWrite);
  EXPECT_EQ(cache.blendMode, kBlendAdditive) << "the pass leaves the blend mode alone";
  EndPerspective3D();
}

TEST_F(RenderPassesTest, Perspective3DLoadsTheCameraStateWithoutPushingIt) {
  QX_REQUIRE_GL(ctx);
  CameraRecord camera;
  camera.position[0] = 100;
  camera.position[1] = 200;
  camera.position[2] = 50;
  camera.angles[0] = -60;
  camera.angles[2] = 30;
  camera.farPlane = 1500;
  const size_t depth = GetProjectionStack().Depth();
  const GLint modelviewDepth = ReadInteger(GL_MODELVIEW_STACK_DEPTH);

  // Opens the same kind of pass as BeginPerspective3D but also makes the given camera the
  // renderer's; EndPerspective3D closes it.
  SetCameraState(camera, 0, 0, 640, 480, false);
  EXPECT_EQ(GetRendererCamera().farPlane, 1500.0f);
  const ProjectionState& state = GetProjectionState();
  EXPECT_EQ(GetProjectionStack().Depth(), depth);
  // The clipping plane lies beyond the camera's far plane by a factor of 1.4, here 1500 * 1.4 =
  // 2100.
  EXPECT_FLOAT_EQ(state.far, 1500.0f * 1.4f);
  float projection[16];
  float view[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, view);
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(projection[i], state.projection[i], 1e-5f) << i;
    EXPECT_NEAR(view[i], state.view[i], 1e-4f) << i;
  }
  for (int r = 0; r < 3; ++r) {
    // The view is stored by columns and CameraMatrix by rows, so row r, column c is element 4 * c
    // + r; the x translation [0][3] is element 12. The comparison is exact because both must hold
    // the same floats.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(CameraMatrix[r][c], state.view[4 * c + r]);
  }
  // Vertical tangent factor: the viewport is as tall as the window.
  const float halfTangent = std::tan(55.0f * 0.5f * 3.1415927f / 180.0f);
  // The factor turns a pixel offset from the centre into a slope: tan(27.5 degrees) = 0.5206 over
  // half the height of 64 gives about 0.0163 per pixel.
  EXPECT_NEAR(GetScreenProjection().tangentFactorY, halfTangent / 32.0f, 1e-6f);
  EXPECT_NEAR(GetScreenProjection().tangentFactorX, halfTangent / 32.0f, 1e-6f);

  // Taken before the end because this pass, unlike the 2D one, pushes nothing on the projection
  // stack: GL's matrices go back, the program's projection state does not.
  const ProjectionState inPass = GetProjectionState();
  EndPerspective3D();
  EXPECT_EQ(ReadInteger(GL_MODELVIEW_STACK_DEPTH), modelviewDepth);
  EXPECT_EQ(ReadInteger(GL_MATRIX_MODE), GL_PROJECTION);
  EXPECT_EQ(std::memcmp(&GetProjectionState(), &inPass, sizeof inPass), 0) << "the camera state stays current";
}

TEST_F(RenderPassesTest, LowViewportKeepsTheWindowHeightInTheVerticalFactor) {
  QX_REQUIRE_GL(ctx);
  BeginPerspective3D(0, 0, 640, 240, false);  // half the window tall
  const float halfTangent = std::tan(55.0f * 0.5f * 3.1415927f / 180.0f);
  // The viewport is 64 x 32. The vertical factor is multiplied by window height over viewport
  // height, 64 / 32 = 2, giving 2 * 0.5206 / 16 = 0.0651. The horizontal one takes the aspect of 2
  // over half the width, 2 * 0.5206 / 32 = 0.0325.
  EXPECT_NEAR(GetScreenProjection().tangentFactorY, 2.0f * halfTangent / 16.0f, 1e-6f);
  EXPECT_NEAR(GetScreenProjection().tangentFactorX, halfTangent / 32.0f * 2.0f, 1e-6f);
  EndPerspective3D();
}

// ---- Fog ---------------------------------------------------------------------

struct PassFogCase {
  const char* name;
  bool fogSwitch;
  float zoomRatio;
  float startFactor;  // of the far plane
  float endFactor;
};
void PrintTo(const PassFogCase& c, std::ostream* os) { *os << c.name; }

// The start factor falls from 0.97 to 0.92 and the end factor rises from 1.08 to 1.12 as the ratio
// goes from 1 to 2.4, and both are multiplied by the ratio. At 1.7, halfway, they are 0.945 and
// 1.10; with the far plane at 2000 the fog runs from 3213 to 3740.
const PassFogCase kFogCases[] = {
    {"SwitchOffDisablesFog", false, 1.0f, 0, 0},
    {"NormalZoomRunsFrom97To108Percent", true, 1.0f, 0.97f, 1.08f},
    {"HalfwayZoomMovesTheFogOut", true, 1.7f, 1.7f * 0.945f, 1.7f * 1.10f},
    {"ZoomAt2_4ReachesTheFarthestFog", true, 2.4f, 2.4f * 0.92f, 2.4f * 1.12f},
    {"ZoomBeyond2_4IsClamped", true, 4.0f, 2.4f * 0.92f, 2.4f * 1.12f},
};

class PerspectiveFogTest : public RenderPassesTest, public ::testing::WithParamInterface<PassFogCase> {};

TEST_P(PerspectiveFogTest, PlacesTheLinearFogByTheZoom) {
  QX_REQUIRE_GL(ctx);
  const PassFogCase& c = GetParam();
  SetZoomRatio(c.zoomRatio);
  // The pass obeys the switch as it stands and does not derive it from the zoom: one case has fog
  // on at ratio 1, where UpdateFogFromCameraZoom would turn it off.
  GetGLStateCache().fogSwitch = c.fogSwitch;
  GetRendererCamera().farPlane = 2000.0f;
  FogColor[0] = 0.25f;
  FogColor[1] = 0.5f;
  FogDensity = 0.002f;
  // Fog is on in GL beforehand, so the switched-off case must actively disable it.
  glEnable(GL_FOG);

  BeginPerspective3D(0, 0, 640, 480, false);
  FogState fog;
  const bool captured = CaptureFogState(fog);
  EndPerspective3D();

  EXPECT_EQ(glIsEnabled(GL_FOG) == GL_TRUE, c.fogSwitch);
  EXPECT_EQ(captured, c.fogSwitch);
  // The captured ratio is filled in even when fog is off, and it is not clamped: the last case
  // expects 4.0 here although its start and end are computed with 2.4.
  EXPECT_NEAR(fog.cameraZoomRatio, c.zoomRatio, 1e-5f);
  // A capture without fog returns false but still leaves usable defaults. The colour is not the
  // renderer's, since red is 0 and not 0.25, while the density is.
  if (!c.fogSwitch) {
    EXPECT_EQ(fog.mode, static_cast<GLenum>(GL_LINEAR));
    EXPECT_EQ(fog.start, 0.0f);
    EXPECT_EQ(fog.end, 1.0f);
    EXPECT_EQ(fog.color[0], 0.0f);
    EXPECT_EQ(fog.density, 0.002f) << "the default density is the renderer's";
    return;
  }
  EXPECT_TRUE(fog.enabled);
  EXPECT_EQ(fog.mode, static_cast<GLenum>(GL_LINEAR));
  EXPECT_NEAR(fog.start, c.startFactor * 2000.0f, 0.05f);
  EXPECT_NEAR(fog.end, c.endFactor * 2000.0f, 0.05f);
  EXPECT_FLOAT_EQ(fog.color[0], 0.25f);
  EXPECT_FLOAT_EQ(fog.color[1], 0.5f);
  EXPECT_FLOAT_EQ(fog.color[3], 1.0f);
  EXPECT_FLOAT_EQ(fog.density, 0.002f);
}

INSTANTIATE_TEST_SUITE_P(Zoom, PerspectiveFogTest, ::testing::ValuesIn(kFogCases), qx::test::CaseName());

struct FogSwitchCase {
  const char* name;
  int scene;
  bool controllerActive;
  float currentDistance;  // default distance is 1000
  bool switchBefore;
  bool switchAfter;
};
void PrintTo(const FogSwitchCase& c, std::ostream* os) { *os << c.name; }

// With a default distance of 1000, a distance of 500 gives ratio 2 and switches fog on, and 1000
// gives 1 and switches it off. The main-scene cases start from the opposite value, so an update
// that did nothing would fail them.
const FogSwitchCase kFogSwitchCases[] = {
    {"MainSceneZoomAboveOneWantsFog", kSceneMainGame, true, 500, false, true},
    {"MainSceneZoomOneDropsFog", kSceneMainGame, true, 1000, true, false},
    {"InactiveControllerMeansRatioOne", kSceneMainGame, false, 500, true, false},
    {"OtherScenesKeepTheSwitchOn", kSceneCharacterSelect, true, 500, true, true},
    {"OtherScenesKeepTheSwitchOff", kSceneLogin, true, 500, false, false},
};

class FogSwitchTest : public RenderPassesTest, public ::testing::WithParamInterface<FogSwitchCase> {};

TEST_P(FogSwitchTest, FollowsTheZoomOnlyInTheMainScene) {
  const FogSwitchCase& c = GetParam();
  CurrentSceneId = c.scene;
  camera_.distances.active = c.controllerActive;
  camera_.distances.currentDistance = c.currentDistance;
  GetGLStateCache().fogSwitch = c.switchBefore;
  UpdateFogFromCameraZoom();
  EXPECT_EQ(GetGLStateCache().fogSwitch, c.switchAfter);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FogSwitchTest, ::testing::ValuesIn(kFogSwitchCases), qx::test::CaseName());

TEST_F(RenderPassesTest, ZoomRatioOutsideTheMainSceneIsOneWhateverTheCameraDoes) {
  camera_.Drive(100.0f);
  CurrentSceneId = kSceneCharacterSelect;
  EXPECT_EQ(GetCameraZoomRatio(), 1.0f);
  CurrentSceneId = kSceneMainGame;
  EXPECT_FLOAT_EQ(GetCameraZoomRatio(), 10.0f);
  camera_.Drive(0.0f);
  EXPECT_FLOAT_EQ(GetCameraZoomRatio(), 1000.0f) << "distances below 1 count as 1";
  // The ratio itself may go far above this limit, as the 10 and 1000 above show; the limit is
  // where the fog placement stops following it.
  EXPECT_EQ(GetMaxCameraZoomRatio(), 2.4f);
}

// ---- UI model view -----------------------------------------------------------

struct ModelViewCase {
  const char* name;
  bool scissorBefore;
  Rect previousScissor;  // GL box, bottom-left origin
  Rect units;            // 640x480 units; UI scale 0.1
  Rect expectedScissor;
};
void PrintTo(const ModelViewCase& c, std::ostream* os) { *os << c.name; }

// The units {100, 100, 200, 150} become {10, 10, 20, 15} pixels, and GL's y is 64 - 10 - 15 = 39.
// Cut by {0, 0, 20, 50}, x keeps 10 to 20 and y keeps 39 to 50, so the box is 10 x 11. Without
// overlap the size must stop at zero, because glScissor rejects negative sizes and would leave the
// old box in force.
const ModelViewCase kModelViewCases[] = {
    {"WithoutScissorTheBoxIsTheRectangle", false, {0, 0, 0, 0}, {100, 100, 200, 150}, {10, 39, 20, 15}},
    {"AnActiveScissorIsIntersected", true, {0, 0, 20, 50}, {100, 100, 200, 150}, {10, 39, 10, 11}},
    {"ARectangleWhollyOutsideGetsAnEmptyBox", true, {0, 0, 5, 5}, {100, 100, 200, 150}, {10, 39, 0, 0}},
};

class UIModelViewTest : public RenderPassesTest, public ::testing::WithParamInterface<ModelViewCase> {};

TEST_P(UIModelViewTest, ScissorsTheViewAndEndRestoresTheEnclosingPass) {
  QX_REQUIRE_GL(ctx);
  const ModelViewCase& c = GetParam();
  BeginOrtho2D();
  if (c.scissorBefore) glEnable(GL_SCISSOR_TEST);
  glScissor(c.previousScissor[0], c.previousScissor[1], c.previousScissor[2], c.previousScissor[3]);
  // This viewport and the 42 below match nothing the passes set themselves, so finding them again
  // after the end proves they were saved and put back.
  SetViewport(1, 2, 30, 40);
  const Rect enclosingViewport = ReadIntegers4(GL_VIEWPORT);
  CameraMatrix[0][3] = 42.0f;
  const size_t depth = GetProjectionStack().Depth();

  const float position[3] = {1, 2, 3};
  const float angles[3] = {90, 0, 90};
  BeginUIModelView(c.units[0], c.units[1], c.units[2], c.units[3], position, angles);
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_EQ(ReadIntegers4(GL_SCISSOR_BOX), c.expectedScissor);
  EXPECT_EQ(ReadIntegers4(GL_VIEWPORT), (Rect{10, 39, 20, 15}));
  EXPECT_EQ(ScreenViewport(), (Rect{10, 10, 20, 15}));
  // Unlike the 3D pass, the model view pushes the projection state, which lets it nest inside
  // another pass and hand that pass's projection back.
  EXPECT_EQ(GetProjectionStack().Depth(), depth + 1);
  EXPECT_EQ(GetProjectionState().fovy, 1.0f);
  EXPECT_FLOAT_EQ(GetProjectionState().aspect, 200.0f / 150.0f) << "aspect of the unscaled rectangle";
  EXPECT_EQ(CameraMatrix[0][3], 0.0f) << "the camera matrix is the identity view";
  EXPECT_EQ(CameraMatrix[0][0], 1.0f);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(UIModelViewDepth(), 1u);
  // The fixed-function model-view matches the state the shader paths read.
  float view[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, view);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(view[i], GetProjectionState().view[i], 1e-2f) << i;

  EndUIModelView();
  EXPECT_EQ(UIModelViewDepth(), 0u);
  EXPECT_EQ(ReadIntegers4(GL_VIEWPORT), enclosingViewport);
  // The box comes back even when the scissor test was off, so a caller that enables the test later
  // finds its own rectangle.
  EXPECT_EQ(ReadIntegers4(GL_SCISSOR_BOX), c.previousScissor);
  EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, c.scissorBefore);
  EXPECT_EQ(ScreenViewport(), (Rect{1, 2, 30, 40}));
  EXPECT_EQ(CameraMatrix[0][3], 42.0f);
  EXPECT_EQ(GetProjectionStack().Depth(), depth);
  EXPECT_EQ(ReadInteger(GL_MATRIX_MODE), GL_PROJECTION);
  glDisable(GL_SCISSOR_TEST);
  EndOrtho2D();
}

INSTANTIATE_TEST_SUITE_P(Scissors, UIModelViewTest, ::testing::ValuesIn(kModelViewCases), qx::test::CaseName());

// A window drawn after a photo (a UI model view) and over it hides it: the
// model's depth and culling do not outlive the view. The model here is a
// red quad near the eye; the window in front a white quad of the 2D pass.
TEST_F(RenderPassesTest, TwoDimensionalDrawingAfterAModelViewCoversTheModel) {
  QX_REQUIRE_GL(ctx);
  BeginOrtho2D();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const float position[3] = {0, 0, 0};
  const float angles[3] = {-90, -90, -90};
  BeginUIModelView(100, 100, 200, 150, position, angles);
  QuadOverTheView(-0.9f);
  EndUIModelView();
  // Pixel (20, 17) lies inside the model's view, which spans x 10 to 29 and y 10 to 24. The test
  // stops if the model is missing, since covering it would then prove nothing.
  ASSERT_EQ(RedAt(20, 17), 255) << "the model is drawn in its view";
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << "the 2D pass had no depth test";
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  // Ending the model view leaves projection mode selected, while the enclosing 2D pass began in
  // model-view mode.
  glMatrixMode(GL_MODELVIEW);
  glColor4f(1, 1, 1, 1);
  // Both windings: a window's quad hides the model whichever way it turns.
  FillQuad(0, 0, 32, 64);
  FillQuad(64, 0, 32, 64);
  glFinish();
  unsigned char left[4] = {}, right[4] = {};
  glReadPixels(15, kWindowSize - 1 - 17, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, left);
  glReadPixels(25, kWindowSize - 1 - 17, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, right);
  // Green tells the two apart: the model is pure red, so 255 here can only come from the white
  // window.
  EXPECT_EQ(left[1], 255) << "the window in front shows where the model stood";
  EXPECT_EQ(right[1], 255) << "the window in front shows where the model stood";
  EndOrtho2D();
}

// ---- Depth of one viewport ----------------------------------------------------

struct ViewportDepthCase {
  const char* name;
  Rect viewport;  // GL box, bottom-left origin
  bool scissorBefore;
  Rect scissor;
  bool modelShows;  // the scissor leaves some of the viewport
};
void PrintTo(const ViewportDepthCase& c, std::ostream* os) { *os << c.name; }

// The viewport {10, 20, 20, 12} spans x 10 to 30 and y 20 to 32. The cutting scissor leaves 8 x 6
// pixels of it and the one beside it none, so there the model stays hidden. The first case has a
// box with the test off: it must not limit the clear, yet must be handed back.
const ViewportDepthCase kViewportDepthCases[] = {
    {"ASmallRectangleWithoutScissor", {10, 20, 20, 12}, false, {3, 4, 5, 6}, true},
    {"AScissorCuttingTheRectangle", {10, 20, 20, 12}, true, {0, 0, 18, 26}, true},
    {"AScissorAroundTheRectangle", {10, 20, 20, 12}, true, {5, 5, 50, 50}, true},
    {"AScissorBesideTheRectangle", {10, 20, 20, 12}, true, {40, 40, 10, 10}, false},
    {"ARectangleOverTheWindowEdge", {50, 50, 30, 30}, false, {0, 0, 0, 0}, true},
    {"TheWholeWindow", {0, 0, kWindowSize, kWindowSize}, false, {0, 0, 0, 0}, true},
};

class ViewportDepthTest : public RenderPassesTest, public ::testing::WithParamInterface<ViewportDepthCase> {
 protected:
  // A world behind everything (depth 0.5, blue), then a model in the
  // viewport after the depth clear: a red quad over the whole view at depth
  // 0.75, drawn only where the clear reached. The window's bytes afterwards.
  static std::vector<unsigned char> Picture(const ViewportDepthCase& c, const std::function<void()>& clear) {
    // glClear obeys the scissor but ignores the viewport, so with the scissor off the blue world
    // fills the whole window.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, kWindowSize, kWindowSize);
    glClearColor(0, 0, 1, 1);
    glClearDepth(0.5);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear value goes back to 1.0 so that the clear being tested writes the far depth and not
    // the world's 0.5.
    glClearDepth(1.0);
    glViewport(c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3]);
    glScissor(c.scissor[0], c.scissor[1], c.scissor[2], c.scissor[3]);
    if (c.scissorBefore) glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Runs with the viewport, scissor and depth mask in place, as in a real pass. Where it resets
    // the depth to 1.0 the quad at 0.75 passes; elsewhere the world at 0.5 hides it.
    clear();
    QuadOverTheView(0.5f);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_DEPTH_TEST);
    glFinish();
    // Four bytes per pixel give rows of 256 bytes, a multiple of any pack alignment, so there is
    // no padding between rows.
    std::vector<unsigned char> pixels(static_cast<size_t>(kWindowSize) * kWindowSize * 4);
    glDisable(GL_SCISSOR_TEST);
    glReadPixels(0, 0, kWindowSize, kWindowSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
};

// The model's picture is the one the clear of the whole buffer gave, and the
// scissor the interface drew with is back as it was.
TEST_P(ViewportDepthTest, TheModelInItsViewportIsDrawnAsAfterAWholeClear) {
  QX_REQUIRE_GL(ctx);
  const ViewportDepthCase& c = GetParam();
  // The reference clears without regard to the viewport, limited only by the case's scissor. The
  // quad is drawn inside the viewport alone, so the pictures cannot show depth changed outside it;
  // the last block checks that.
  const std::vector<unsigned char> whole = Picture(c, [] { glClear(GL_DEPTH_BUFFER_BIT); });
  Rect scissorAfter{};
  bool scissorOnAfter = false;
  const std::vector<unsigned char> viewport = Picture(c, [&] {
    ClearViewportDepth();
    // Read inside the callback, because Picture turns the scissor test off before it returns.
    scissorAfter = ReadIntegers4(GL_SCISSOR_BOX);
    scissorOnAfter = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  });
  EXPECT_EQ(scissorAfter, c.scissor);
  EXPECT_EQ(scissorOnAfter, c.scissorBefore);
  size_t red = 0;
  // Steps over the red byte of each pixel: the model has 255 there and the blue world 0.
  for (size_t i = 0; i < whole.size(); i += 4) red += whole[i] == 255 ? 1 : 0;
  EXPECT_EQ(red > 0, c.modelShows) << "the model shows where the clear reached";
  EXPECT_TRUE(viewport == whole) << "the pictures differ";
  // Outside the viewport the world's depth is left: a quad at 0.75 over the
  // whole window stays hidden there.
  if (c.viewport[2] < kWindowSize) {
    glViewport(0, 0, kWindowSize, kWindowSize);
    glEnable(GL_DEPTH_TEST);
    // Depth writes are off so that this probe cannot alter the depth it is testing; its green quad
    // at 0.75 must lose against the world's 0.5.
    glDepthMask(GL_FALSE);
    QuadOverTheView(0.5f, 0, 1, 0);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glFinish();
    unsigned char corner[4] = {};
    // Pixel (1, 62), near the top left corner, lies outside each of the smaller viewports in the
    // table.
    glReadPixels(1, kWindowSize - 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    EXPECT_EQ(corner[1], 0) << "the depth outside the viewport is the world's";
    EXPECT_EQ(corner[2], 255);
  }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, ViewportDepthTest, ::testing::ValuesIn(kViewportDepthCases),
                         qx::test::CaseName());

TEST_F(RenderPassesTest, EndUIModelViewWithoutAnOpenViewRestoresOnlyTheMatrices) {
  QX_REQUIRE_GL(ctx);
  // One matrix is pushed on each stack by hand because the end pops both regardless; with no saved
  // view it has nothing else to restore, and the viewport must stay as set.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  SetViewport(1, 2, 3, 4);
  EndUIModelView();
  EXPECT_EQ(ScreenViewport(), (Rect{1, 2, 3, 4}));
  EXPECT_EQ(ReadInteger(GL_MODELVIEW_STACK_DEPTH), 1);
  EXPECT_EQ(ReadInteger(GL_PROJECTION_STACK_DEPTH), 1);
}

// ---- Viewport, matrices and camera matrix -------------------------------------

TEST_F(RenderPassesTest, ItemViewSequenceSetsViewportPerspectiveAndCameraMatrix) {
  QX_REQUIRE_GL(ctx);
  glMatrixMode(GL_PROJECTION);
  // Starting from identity lets the matrix read back be compared with the perspective matrix
  // alone.
  glLoadIdentity();
  SetViewport(10, 20, 30, 40);
  // The y is 64 - 20 - 40 = 4. The centre checked below stays in top-left pixels: 10 + 30 / 2 = 25
  // and 20 + 40 / 2 = 40.
  EXPECT_EQ(ReadIntegers4(GL_VIEWPORT), (Rect{10, 4, 30, 40}));
  SetPerspective(60.0f, 1.5f, 1.0f, 100.0f);
  float expected[16];
  MakePerspectiveMatrix(expected, 60.0f, 1.5f, 1.0f, 100.0f);
  float projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(projection[i], expected[i], 1e-5f) << i;
  EXPECT_EQ(GetScreenProjection().centerX, 25);
  EXPECT_EQ(GetScreenProjection().centerY, 40);

  GetRendererCamera().position[0] = 7;
  GetRendererCamera().position[1] = -8;
  GetRendererCamera().position[2] = 9;
  glMatrixMode(GL_MODELVIEW);
  UpdateCameraMatrix();
  // An unrotated view moves the world by the negated camera position, so (7, -8, 9) appears as
  // (-7, 8, -9), while CameraPosition gives the position itself again.
  EXPECT_EQ(CameraMatrix[0][3], -7.0f);
  EXPECT_EQ(CameraMatrix[1][3], 8.0f);
  EXPECT_EQ(CameraMatrix[2][3], -9.0f);
  EXPECT_EQ(CameraMatrix[1][1], 1.0f);
  EXPECT_FLOAT_EQ(CameraPosition[0], 7.0f);
  EXPECT_FLOAT_EQ(CameraPosition[1], -8.0f);
  EXPECT_FLOAT_EQ(CameraPosition[2], 9.0f);
}

TEST_F(RenderPassesTest, PushIdentityModelviewUnbindsShaderBuffers) {
  QX_REQUIRE_GL(ctx);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glMatrixMode(GL_MODELVIEW);
  // glPushMatrix copies the top matrix, so a translation is put there first to prove that identity
  // is really loaded after the push.
  glTranslatef(1, 2, 3);
  PushIdentityModelview();
  EXPECT_EQ(ReadInteger(GL_MODELVIEW_STACK_DEPTH), 2);
  Matrix34 rows;
  ReadModelviewMatrix34(rows);
  EXPECT_EQ(rows[0][3], 0.0f);
  EXPECT_EQ(rows[0][0], 1.0f);
  // With a buffer still bound, fixed-function vertex pointers would be taken as offsets into it
  // instead of client memory.
  EXPECT_EQ(ReadInteger(GL_ARRAY_BUFFER_BINDING), 0);
  EXPECT_EQ(ReadInteger(GL_CURRENT_PROGRAM), 0);
  // The push has no closing counterpart of its own; the caller pops the matrix.
  glPopMatrix();
  glDeleteBuffers(1, &buffer);
}

TEST_F(RenderPassesTest, ReadModelviewMatrix34GivesRowsWithTheTranslationLast) {
  QX_REQUIRE_GL(ctx);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(1, 2, 3);
  glRotatef(90, 0, 0, 1);
  Matrix34 rows;
  ReadModelviewMatrix34(rows);
  // The rotation is applied to vertices first, so the translation (1, 2, 3) stays unrotated in the
  // last column. In the opposite order it would read (-2, 1, 3). A quarter turn also makes rows
  // and columns differ, so a transposed result fails.
  const float expected[3][4] = {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(rows[r][c], expected[r][c], 1e-6f) << r << "," << c;
  }
}

}  // namespace
}  // namespace qx::client::graphics
