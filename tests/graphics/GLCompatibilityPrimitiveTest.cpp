/*
 * Tests the layer that sends compatibility calls straight to GL instead of recording batches, and
 * its place as the current layer when no other is chosen. Results are read back from GL itself, as
 * pixels or enabled flags, and compared with the global state cache. That cache decides whether
 * some calls reach GL at all, so tests that touch GL state start from a fresh one.
 */
#include "graphics/GLCompatibilityPrimitive.h"

#include <gtest/gtest.h>

#include <ostream>

#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

TEST(GLCompatibilityCurrentTest, DirectLayerIsCurrentUntilAnotherIsChosenAndAfterNull) {
  EXPECT_NE(dynamic_cast<GLCompatibilityPrimitive*>(&GetGLCompatibility()), nullptr);
  test::RecordingCompatLayer<VertexGPU> layer;
  SetGLCompatibility(&layer);
  EXPECT_EQ(&GetGLCompatibility(), &layer);
  CompatBegin(kCompatTriangles);
  CompatVertex3f(0, 0, 0);
  EXPECT_TRUE(layer.InPrimitive()) << "the forwarders reach the current layer";
  // Null selects the direct layer again, even though the recording layer is still inside an open
  // primitive.
  SetGLCompatibility(nullptr);
  EXPECT_NE(dynamic_cast<GLCompatibilityPrimitive*>(&GetGLCompatibility()), nullptr);
  EXPECT_TRUE(CompatIsEmpty());
}

// Resets the cache on both sides of each test, so flags left by one test can't suppress or permit
// GL calls in the next.
class GLCompatibilityPrimitiveTest : public ::testing::Test {
 protected:
  void SetUp() override { GetGLStateCache() = GLStateCache{}; }
  void TearDown() override { GetGLStateCache() = GLStateCache{}; }
  GLCompatibilityPrimitive direct_;
};

struct BeginCase {
  const char* name;
  int type;
  // Probes: inside the square's first triangle, inside its second, and in
  // the triangle only a fan makes of the fifth vertex.
  bool firstTriangle;
  bool secondTriangle;
  bool fifthVertexTriangle;
};
void PrintTo(const BeginCase& c, std::ostream* os) { *os << c.name; }

// Five vertices are sent in every case. Quads use four and drop one; triangles use three and drop
// two; a fan makes (0,1,2), (0,2,3) and (0,3,4). Type 9 must behave as the fan does.
const BeginCase kBeginCases[] = {
    {"QuadsDrawTheSquareAndDropTheFifthVertex", kCompatQuads, true, true, false},
    {"FanDrawsTheSquareAndATriangleToTheFifth", kCompatTriangleFan, true, true, true},
    {"TrianglesDrawOnlyTheFirstThree", kCompatTriangles, true, false, false},
    {"UnknownTypeIsAFan", 9, true, true, true},
};

class PrimitiveBeginTest : public ::testing::TestWithParam<BeginCase> {};

// Tells white from the black clear colour by the red byte; coordinates count from the lower left
// corner.
bool Covered(int x, int y) {
  uint8_t pixel[4] = {};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return pixel[0] == 255;
}

TEST_P(PrimitiveBeginTest, BeginMapsTheTypeToItsGLPrimitive) {
  const BeginCase& c = GetParam();
  QX_REQUIRE_GL(ctx);
  // This suite doesn't use the fixture above, so it resets the cache itself, here and at the end.
  GetGLStateCache() = GLStateCache{};
  glViewport(0, 0, 64, 64);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  GLCompatibilityPrimitive direct;
  direct.Begin(c.type);
  direct.Color3f(1, 1, 1);
  direct.Vertex2f(-0.5f, -0.5f);
  direct.Vertex2f(0.5f, -0.5f);
  direct.Vertex2f(0.5f, 0.5f);
  direct.Vertex2f(-0.5f, 0.5f);
  direct.Vertex2f(-1.0f, 1.0f);
  direct.End();
  glFinish();
  // In the 64-pixel viewport -0.5 and 0.5 fall at 16 and 48. Pixel (44,19) lies below the square's
  // diagonal and (19,44) above it. Pixel (9,49) is left of the square, inside the triangle
  // (16,16), (16,48), (0,64).
  EXPECT_EQ(Covered(44, 19), c.firstTriangle);
  EXPECT_EQ(Covered(19, 44), c.secondTriangle);
  EXPECT_EQ(Covered(9, 49), c.fifthVertexTriangle);
  GetGLStateCache() = GLStateCache{};
}

INSTANTIATE_TEST_SUITE_P(Types, PrimitiveBeginTest, ::testing::ValuesIn(kBeginCases), test::CaseName());

TEST_F(GLCompatibilityPrimitiveTest, BlendModeOutsideOneToSevenIsOpaque) {
  QX_REQUIRE_GL(ctx);
  // Blending is turned on first, so that mode 9 has something to switch off.
  direct_.SetBlendMode(3);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  direct_.SetBlendMode(9);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(GetGLStateCache().blendMode, kBlendOpaque);
  EXPECT_EQ(direct_.GetBlendMode(), 0);
}

TEST_F(GLCompatibilityPrimitiveTest, BlendModeTwoTurnsDepthWritesOn) {
  QX_REQUIRE_GL(ctx);
  // Writes are turned off first, so a true mask afterwards must come from mode 2.
  direct_.SetDepthWrite(false);
  direct_.SetBlendMode(2);
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  EXPECT_EQ(mask, GL_TRUE);
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
}

TEST_F(GLCompatibilityPrimitiveTest, FogFollowsTheCallOnlyUnderTheFogSwitch) {
  QX_REQUIRE_GL(ctx);
  direct_.SetFog(true);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  // Writing the switch changes nothing in GL by itself; fog comes on with the next SetFog(true).
  GetGLStateCache().fogSwitch = true;
  direct_.SetFog(true);
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  direct_.SetFog(false);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
}

TEST_F(GLCompatibilityPrimitiveTest, Texture2DGoesThroughTheCachedFlag) {
  QX_REQUIRE_GL(ctx);
  direct_.SetTexture2D(true);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(GetGLStateCache().texture2D);
  // A flag already matching issues nothing, even when GL differs.
  glDisable(GL_TEXTURE_2D);
  direct_.SetTexture2D(true);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  // Going through false makes the flag differ from the request again, so the enable is really
  // issued and GL and cache agree once more.
  direct_.SetTexture2D(false);
  direct_.SetTexture2D(true);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

// With no batches to sort, a submit order is ignored and reads back as 0.
TEST_F(GLCompatibilityPrimitiveTest, RecordsNothing) {
  direct_.SetSubmitOrder(1);
  EXPECT_EQ(direct_.GetSubmitOrder(), 0);
  EXPECT_FALSE(direct_.InPrimitive());
  EXPECT_TRUE(direct_.IsEmpty());
}

}  // namespace
}  // namespace qx::client::graphics
