/*
 * Checks the quad drawing functions in two ways: by the vertices they hand to a recording layer,
 * and by pixels read back from a real framebuffer. Coordinates are mostly given in a virtual 640 x
 * 480 space and scaled either by the UI scale or by the window size. A recorded quad arrives as
 * six vertices in the order 0, 1, 2, 0, 2, 3, so its corners are found at indices 0, 1, 2 and 5.
 * Window size, UI scale, compatibility layer, bounds recorder and GL state cache are process-wide,
 * which is why the tests set and restore them with care about order.
 */
#include "graphics/QuadPrimitives.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "graphics/DrawBoundsReport.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

using Layer = test::RecordingCompatLayer<VertexGPU>;

// Window size and UI scale for one test, restored afterwards.
class ScopedWindow {
 public:
  // The initialisers save the old values before the body overwrites them. Scopes can be nested, as
  // in tests that add their own window to the fixture's: they unwind in reverse order, so each one
  // puts back what it found.
  ScopedWindow(unsigned width, unsigned height, float scaleX, float scaleY)
      : width_(WindowPixelWidth), height_(WindowPixelHeight), scaleX_(UiScaleX), scaleY_(UiScaleY) {
    WindowPixelWidth = width;
    WindowPixelHeight = height;
    UiScaleX = scaleX;
    UiScaleY = scaleY;
  }
  ~ScopedWindow() {
    WindowPixelWidth = width_;
    WindowPixelHeight = height_;
    UiScaleX = scaleX_;
    UiScaleY = scaleY_;
  }

 private:
  unsigned width_;
  unsigned height_;
  float scaleX_;
  float scaleY_;
};

// Records what the quads hand the compatibility layer, inside a GL context
// (the untextured quads also go through the GL state cache).
class QuadRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, but gtest still calls TearDown.
    if (!ctx_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    SetGLCompatibility(&layer_);
    layer_.SetSubmitOrder(1);
  }
  void TearDown() override {
    // The recorder lambdas capture a vector local to the test body, which is gone by now, so the
    // recorder must not be called again.
    SetDrawBoundsRecorder(nullptr);
    // The layer is a member of the fixture; the global pointer to it has to be cleared before the
    // fixture is destroyed.
    SetGLCompatibility(nullptr);
  }
  // Every vertex submitted so far, fans turned into triangles (0,1,2), (0,2,3).
  std::vector<VertexGPU> Flush() {
    // The recorded batches pile up over a test, so a second call returns the earlier vertices
    // again, ahead of the new ones.
    layer_.Flush();
    std::vector<VertexGPU> all;
    for (const auto& batch : layer_.recorded) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    return all;
  }

  test::GLTestContext ctx_;
  Layer layer_;
  // Twice the virtual 640 x 480 in both directions, so UI scaling and window scaling agree unless
  // a test sets its own window.
  ScopedWindow window_{1280, 960, 2.0f, 2.0f};
};

void ExpectCorner(const VertexGPU& v, float x, float y, float u, float t) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.u, u);
  EXPECT_FLOAT_EQ(v.v, t);
}

TEST_F(QuadRecordingTest, RenderBitmapWithBothFlagsCoversTheLowerRightQuarterAndReportsIt) {
  std::vector<std::array<float, 4>> bounds;
  SetDrawBoundsRecorder([&](float x, float y, float w, float h) { bounds.push_back({x, y, w, h}); });
  // Both scaling flags are left at their defaults, so position and size are doubled: 320 becomes
  // 640 and 240 becomes 480.
  RenderBitmap(31000, 320, 240, 320, 240, 0.0f, 0.0f, 1.0f, 0.5f);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  ExpectCorner(v[0], 640, 480, 0.0f, 0.0f);     // top left
  ExpectCorner(v[1], 640, 960, 0.0f, 0.5f);     // bottom left
  ExpectCorner(v[2], 1280, 960, 1.0f, 0.5f);    // bottom right
  ExpectCorner(v[5], 1280, 480, 1.0f, 0.0f);    // top right
  ASSERT_EQ(bounds.size(), 1u);
  // The report holds x, y, width and height in window pixels, not the opposite corner.
  EXPECT_EQ(bounds[0], (std::array<float, 4>{640, 480, 640, 480}));
  EXPECT_EQ(layer_.recorded[0].key.texture, 31000);
}

TEST_F(QuadRecordingTest, RenderBitmapWithoutFlagsDrawsAtExactPixels) {
  RenderBitmap(31000, 10, 20, 30, 40, 0, 0, 1, 1, false, false);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  ExpectCorner(v[0], 10, 20, 0, 0);
  // The position plus the size, unscaled: 10 + 30 and 20 + 40.
  ExpectCorner(v[2], 40, 60, 1, 1);
}

TEST_F(QuadRecordingTest, StretchedVariantsScaleByTheWindowNotTheUiScale) {
  // The window factors are 1280 / 640 = 2 across and 480 / 480 = 1 down. They differ from each
  // other and from the UI scale of 1.5, so using the wrong factor shows: x = 320 would land on 480
  // instead of 640.
  ScopedWindow wide(1280, 480, 1.5f, 1.5f);
  std::vector<std::array<float, 4>> bounds;
  SetDrawBoundsRecorder([&](float x, float y, float w, float h) { bounds.push_back({x, y, w, h}); });
  RenderBitmapStretched(31000, 320, 240, 320, 240, 0, 0, 1, 1);
  RenderColorRectStretched(0, 0, 320, 240, 0.0f, 2);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 12u);
  ExpectCorner(v[0], 640, 240, 0, 0);
  ExpectCorner(v[2], 1280, 480, 1, 1);
  // The rectangle's vertices start at index 6, so index 8 is its lower-right corner.
  EXPECT_FLOAT_EQ(v[8].x, 640.0f);
  EXPECT_FLOAT_EQ(v[8].y, 240.0f);
  EXPECT_TRUE(bounds.empty()) << "the stretched quads report no bounds";
}

TEST_F(QuadRecordingTest, AlphaColoursEveryVertexAndLeavesOpaqueWhite) {
  // A colour that the first quad has to replace: a positive alpha sets white with that alpha,
  // whatever was current before.
  CompatColor4f(0.2f, 0.3f, 0.4f, 1.0f);
  RenderBitmap(31000, 0, 0, 10, 10, 0, 0, 1, 1, false, false, 0.5f);
  RenderBitmap(31000, 0, 0, 10, 10, 0, 0, 1, 1, false, false, 0.0f);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 12u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(v[i].a, 0.5f);
    EXPECT_FLOAT_EQ(v[i].r, 1.0f);
  }
  // Alpha 0 keeps the current colour, which the first quad left opaque white.
  EXPECT_FLOAT_EQ(v[6].a, 1.0f);
  EXPECT_FLOAT_EQ(v[6].r, 1.0f);
}

TEST_F(QuadRecordingTest, AlphaZeroKeepsTheCallersColour) {
  CompatColor4f(0.2f, 0.3f, 0.4f, 0.6f);
  RenderBitmap(31000, 0, 0, 10, 10, 0, 0, 1, 1, false, false, 0.0f);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_FLOAT_EQ(v[0].r, 0.2f);
  EXPECT_FLOAT_EQ(v[0].a, 0.6f);
}

TEST_F(QuadRecordingTest, ColorRectCodeTwoGivesTheFirstVertexTheCallersColourAndTheRestWhite) {
  CompatColor4f(0.1f, 0.2f, 0.3f, 0.4f);
  // Code 2 takes the colour that is current at the call. The alpha argument of 0.5 does not show
  // up in the result: the first vertex keeps 0.4 and the others have 1.
  RenderColorRect(0, 0, 10, 10, 0.5f, 2, false);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  // Fan order 0, 1, 2, 0, 2, 3: vertex 0 is v[0] and v[3].
  EXPECT_FLOAT_EQ(v[0].r, 0.1f);
  EXPECT_FLOAT_EQ(v[0].a, 0.4f);
  for (const size_t i : {size_t{1}, size_t{2}, size_t{5}}) {
    EXPECT_FLOAT_EQ(v[i].r, 1.0f);
    EXPECT_FLOAT_EQ(v[i].a, 1.0f);
  }
  EXPECT_EQ(layer_.recorded[0].key.texture2D, 0) << "colour rectangles are untextured";
  // The quad switches texturing off through the state cache and leaves it off, so the cache must
  // say so.
  EXPECT_FALSE(GetGLStateCache().texture2D);
}

TEST_F(QuadRecordingTest, ColorRectCodesZeroAndOneAreWhiteAndBlackWithTheAlpha) {
  RenderColorRect(0, 0, 10, 10, 0.25f, 0, false);
  RenderColorRect(0, 0, 10, 10, 0.75f, 1, false);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 12u);
  // The first rectangle fills indices 0 to 5 and the second starts at 6.
  EXPECT_FLOAT_EQ(v[0].r, 1.0f);
  EXPECT_FLOAT_EQ(v[0].a, 0.25f);
  EXPECT_FLOAT_EQ(v[6].r, 0.0f);
  EXPECT_FLOAT_EQ(v[6].a, 0.75f);
}

TEST_F(QuadRecordingTest, TaperedShowsTheMiddleHalfOnTheLeftEdge) {
  RenderBitmapTapered(31000, 0, 0, 10, 10, 0, 0, 1, 1);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  // The left edge spans v from 0.25 to 0.75 while the right edge spans the full 0 to 1, so the
  // picture is stretched vertically towards the left.
  EXPECT_FLOAT_EQ(v[0].v, 0.25f);
  EXPECT_FLOAT_EQ(v[1].v, 0.75f);
  EXPECT_FLOAT_EQ(v[2].v, 1.0f);
  EXPECT_FLOAT_EQ(v[5].v, 0.0f);
}

TEST_F(QuadRecordingTest, RotateByNinetyDegreesTurnsClockwiseOnScreen) {
  // The position is the centre of the quad here, so its corners lie at offsets of 10 and 5 from
  // (100, 100).
  RenderBitmapRotate(31000, 100, 100, 20, 10, 90.0f, 0, 0, 1, 1, false);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  // The top-left corner (-10, -5) turns to (5, -10): top right of the centre.
  EXPECT_NEAR(v[0].x, 105.0f, 1e-4f);
  EXPECT_NEAR(v[0].y, 90.0f, 1e-4f);
  // The opposite turn takes the offset (-10, -5) to (-5, 10), which is the lower left of the
  // centre.
  RenderBitmapRotateNegative(31000, 100, 100, 20, 10, 90.0f, 0, 0, 1, 1, false);
  const std::vector<VertexGPU> n = Flush();
  // Flush returns both quads, so the second one starts at index 6.
  EXPECT_NEAR(n[6].x, 95.0f, 1e-4f);
  EXPECT_NEAR(n[6].y, 110.0f, 1e-4f);
}

TEST_F(QuadRecordingTest, RotateCornerWithUvTurnSwapsTheCoordinates) {
  // With all angles zero the quad stays upright from (10, 10) to (30, 30), which leaves the
  // texture coordinates as the only thing the last flag changes.
  const float angles[3] = {0.0f, 0.0f, 0.0f};
  RenderBitmapRotateCorner(31000, 10, 10, 20, 20, angles, 0, 0, 1, 1, false, true);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  ExpectCorner(v[0], 10, 10, 0.0f, 1.0f);  // (0, 0) -> (0, 1)
  ExpectCorner(v[2], 30, 30, 1.0f, 0.0f);  // (1, 1) -> (1, 0)
}

TEST_F(QuadRecordingTest, DiamondAtAngleZeroTouchesTheEdgeMidpoints) {
  // The stretched variants scale by the window size, and at 640 x 480 that factor is 1.
  ScopedWindow stretched(640, 480, 1.0f, 1.0f);
  // The quad is centred on (100, 100) with half extents 20 and 10. The vertices begin at the right
  // and pass through the bottom, left and top.
  RenderBitmapDiamondStretched(31000, 100, 100, 40, 20, 0.0f, 0, 0, 1, 1);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  ExpectCorner(v[0], 120, 100, 0, 0);  // right midpoint
  ExpectCorner(v[1], 100, 110, 0, 1);  // bottom midpoint
  ExpectCorner(v[2], 80, 100, 1, 1);   // left midpoint
  ExpectCorner(v[5], 100, 90, 1, 0);   // top midpoint
}

TEST_F(QuadRecordingTest, NumberCenteredStartsHalfItsWidthLeftAndAdvancesSevenTenths) {
  ScopedWindow unscaled(640, 480, 1.0f, 1.0f);
  // Three digits of width 10 start at 100 - 30 / 2 = 85 and advance 7 each, so the returned x is
  // 85 + 21 = 106, the position after the last digit.
  EXPECT_FLOAT_EQ(RenderNumberCentered(100, 50, 123, 10, 12), 106.0f);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 18u);
  // The digits lie side by side in columns 16 texels wide in a strip of 256, so digit d starts at
  // u = d / 16.
  ExpectCorner(v[0], 85, 50, 1 * 16.0f / 256.0f, 0.0f);   // '1'
  ExpectCorner(v[2], 95, 62, 1 * 16.0f / 256.0f + 0.0625f, 0.5f);
  EXPECT_FLOAT_EQ(v[6].x, 92.0f);                           // '2' at 85 + 7
  EXPECT_FLOAT_EQ(v[6].u, 2 * 16.0f / 256.0f);
  EXPECT_EQ(layer_.recorded[0].key.texture, kBitmapFontDigits);
}

TEST_F(QuadRecordingTest, NegativeNumberDrawsItsMinusAsABarNotFromOutsideTheStrip) {
  ScopedWindow unscaled(640, 480, 1.0f, 1.0f);
  // The minus takes up a cell like a digit, so the two characters start at 100 - 20 / 2 = 90.
  RenderNumberCentered(100, 50, -5, 10, 12);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 12u);
  for (const VertexGPU& vertex : v) EXPECT_GE(vertex.u, 0.0f) << "no glyph column left of the digits";
  // The minus: untextured, across the middle of its cell (90..100 x 50..62).
  ASSERT_GE(layer_.recorded.size(), 2u);
  EXPECT_EQ(layer_.recorded[0].key.texture2D, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_GE(v[i].x, 90.0f);
    EXPECT_LE(v[i].x, 100.0f);
    EXPECT_GT(v[i].y, 53.0f);
    EXPECT_LT(v[i].y, 59.0f);
  }
  EXPECT_EQ(layer_.recorded[1].key.texture2D, 1) << "texturing is back on for the digit";
  EXPECT_FLOAT_EQ(v[6].u, 5 * 16.0f / 256.0f);
  // Here the advance is three quarters of the width: three characters, counting the minus, give 3
  // * 7.5 = 22.5.
  EXPECT_FLOAT_EQ(RenderNumberFromLeft(0, 0, -42, 10, 10), 22.5f);
  const std::vector<VertexGPU> power = Flush();
  for (const VertexGPU& vertex : power) EXPECT_GE(vertex.u, 0.0f);
}

TEST_F(QuadRecordingTest, ColoredUnpacksRedFromTheLowByte) {
  ScopedWindow unscaled(640, 480, 1.0f, 1.0f);
  // From the low byte upwards: 0x40 = 64 is red, 0x00 green, 0xFF blue and 0x80 = 128 alpha.
  RenderBitmapColored(31000, 0, 0, 10, 10, 0, 0, 1, 1, 0x80FF0040u);
  const std::vector<VertexGPU> v = Flush();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_FLOAT_EQ(v[0].r, 64.0f / 255.0f);
  EXPECT_FLOAT_EQ(v[0].g, 0.0f);
  EXPECT_FLOAT_EQ(v[0].b, 1.0f);
  EXPECT_FLOAT_EQ(v[0].a, 128.0f / 255.0f);
}

TEST(QuadPrimitivesDirect, SameTextureTwiceBindsOnce) {
  QX_REQUIRE_GL(ctx);
  // The marker makes the cache forget the last texture, so the first draw has to bind.
  GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
  GLuint name = 0;
  glGenTextures(1, &name);
  // A negative index stands for the OpenGL texture name itself, negated, as the binding check at
  // the end confirms.
  const int32_t index = -static_cast<int32_t>(name);
  // The counter runs on over the life of the cache, so only differences are compared.
  const uint64_t before = GetGLStateCache().glCalls;
  RenderBitmap(index, 0, 0, 4, 4, 0, 0, 1, 1, false, false);
  const uint64_t afterFirst = GetGLStateCache().glCalls;
  RenderBitmap(index, 0, 0, 4, 4, 0, 0, 1, 1, false, false);
  EXPECT_EQ(afterFirst - before, 1u);
  EXPECT_EQ(GetGLStateCache().glCalls, afterFirst);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), name);
  glDeleteTextures(1, &name);
}

// ---- Pixels -----------------------------------------------------------------

struct WindowCase {
  std::string name;
  int width;
  int height;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class QuadPixels : public ::testing::TestWithParam<WindowCase> {};

std::array<unsigned char, 4> PixelAt(int x, int yFromTop, int height) {
  std::array<unsigned char, 4> p{};
  // OpenGL counts rows from the bottom: in a window 480 high, the top row y = 0 is row 479.
  glReadPixels(x, height - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
  return p;
}

TEST_P(QuadPixels, VirtualUnitsLandOnTheScaledPixels) {
  const WindowCase& c = GetParam();
  test::GLTestContext ctx(c.width, c.height);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  // The UI scale follows from the window: 320 x 200 gives 0.5 across and about 0.417 down.
  ScopedWindow window(static_cast<unsigned>(c.width), static_cast<unsigned>(c.height),
                      static_cast<float>(c.width) / 640.0f, static_cast<float>(c.height) / 480.0f);
  // The context is new and starts in OpenGL's default state. Cached values from another context
  // would not describe it, and calls that are needed could be skipped as redundant.
  GetGLStateCache() = GLStateCache{};
  GetGLStateCache().blendMode = kBlendModeUnknown;

  GLuint red = 0;
  glGenTextures(1, &red);
  glBindTexture(GL_TEXTURE_2D, red);
  const unsigned char texels[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  // The default minifying filter needs mipmaps, and with just level 0 uploaded the texture would
  // be incomplete and not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The texture was bound by a direct OpenGL call that the cache did not see, so its idea of the
  // bound texture has to be dropped.
  GetGLStateCache().lastBoundTexture = kTextureRebindMarker;

  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  BeginOrtho2D();
  EnableAlphaTestWhite();
  // The centre quarter textured red, the lower-right corner flat blue.
  RenderBitmap(-static_cast<int32_t>(red), 160, 120, 320, 240, 0, 0, 1, 1);
  CompatColor4f(0.0f, 0.0f, 1.0f, 1.0f);
  RenderColorRect(480, 360, 160, 120, 0.0f, 2, true);
  CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  EndOrtho2D();
  glFinish();

  const int w = c.width;
  const int h = c.height;
  auto expect = [&](int x, int y, int r, int g, int b, const char* what) {
    const auto p = PixelAt(x, y, h);
    // Colours may be rounded on their way to the framebuffer, so a difference of 2 out of 255 is
    // accepted.
    EXPECT_NEAR(p[0], r, 2) << what << " at " << x << "," << y;
    EXPECT_NEAR(p[1], g, 2) << what << " at " << x << "," << y;
    EXPECT_NEAR(p[2], b, 2) << what << " at " << x << "," << y;
  };
  expect(w / 2, h / 2, 255, 0, 0, "texture centre");
  // At 640 x 480 the textured quad covers x 160 to 479 and y 120 to 359. The probes sit on both
  // sides of these limits, so a shift of a single pixel fails.
  expect(w / 4, h / 4, 255, 0, 0, "texture's first pixel");
  expect(w / 4 - 1, h / 4, 0, 0, 0, "left of the texture");
  expect(3 * w / 4 - 1, 3 * h / 4 - 1, 255, 0, 0, "texture's last pixel");
  expect(3 * w / 4, h / 2, 0, 0, 0, "right of the texture");
  expect(3 * w / 4, 3 * h / 4, 0, 0, 255, "colour rectangle's first pixel");
  expect(w - 1, h - 1, 0, 0, 255, "colour rectangle's last pixel");
  // Two rows below the end of the texture and one column left of the rectangle, where neither quad
  // draws.
  expect(3 * w / 4 - 1, 3 * h / 4 + 2, 0, 0, 0, "left of the colour rectangle");
  // Deleted here while the context, a local of this test, still exists.
  glDeleteTextures(1, &red);
}

// The smaller window has a different shape, so mixing up the two scales would show. Its quarter
// points, 80 and 50, are still whole pixels.
INSTANTIATE_TEST_SUITE_P(Windows, QuadPixels,
                         ::testing::Values(WindowCase{"Window640x480", 640, 480}, WindowCase{"Window320x200", 320, 200}),
                         qx::test::CaseName());

}  // namespace
}  // namespace qx::client::graphics
