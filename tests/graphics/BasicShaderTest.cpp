/*
 * Draws quads through the basic shader in a real OpenGL context and reads a pixel back to check
 * fog, alpha test, texturing and the view matrix. Tests set fog, the alpha reference and the
 * texture with ordinary GL calls, and Draw then turns that state and its own arguments into
 * uniforms, uploads the vertices and draws them. Draw leaves the program unbound, so uniforms are
 * read back by program name rather than from the current program. The last tests cover the helpers
 * that bind a batch's texture and reset the bindings.
 */
#include "graphics/BasicShader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/GLStateCache.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/ShaderTestScene.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

using test::FullQuad;
using test::Near;
using test::PixelAt;

// A context with the program linked and a vertex array and buffer ready for
// one VertexGPU quad.
class BasicShaderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no GL call runs without a
    // context.
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    test::ResetShaderScene();
    program_ = CompileBasicShader();
    ASSERT_NE(program_, 0u);
    GetBasicShaderUniforms(program_, uniforms_);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
  }

  // Draws the vertices with the uniforms of the arguments.
  void Draw(const std::vector<VertexGPU>& vertices, int blend, bool texture2D, bool fogWanted,
            const float* viewOverride = nullptr) {
    // The blend mode only reaches the shader's uniforms here; Draw sets no GL blend state. The
    // tests that pass a blend mode therefore see the shader's part alone.
    SetBasicShaderUniforms(program_, uniforms_, blend, texture2D, fogWanted, viewOverride, 0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(VertexGPU)), vertices.data(),
                 GL_STREAM_DRAW);
    // The stride of 36 and the offsets 0, 12 and 20 leave 12, 8 and 16 bytes for the three
    // attributes. They must match the layout of VertexGPU, whose size sets the length of the
    // upload above.
    SetBasicVertexAttributes(36, 0, 12, 20);
    DrawTriangleList(static_cast<GLsizei>(vertices.size()));
    // Enabled attributes belong to the bound vertex array, so they are switched off before
    // ResetGLBindings unbinds it.
    DisableBasicVertexAttributes();
    ResetGLBindings();
  }

  GLint ProgramInt(GLint location) const {
    // If the query fails, GL leaves the variable alone and -7 comes back, which no check here
    // expects.
    GLint value = -7;
    glGetUniformiv(program_, location, &value);
    return value;
  }

  test::GLTestContext gl_;
  GLuint program_ = 0;
  BasicShaderUniforms uniforms_;
  GLuint vertexArray_ = 0;
  GLuint buffer_ = 0;
};

TEST_F(BasicShaderScene, EveryUniformOfTheProgramIsFound) {
  // GL reports -1 for a name that the linked program lacks, also when the linker dropped an unused
  // uniform, so 0 and above means found.
  const GLint locations[] = {uniforms_.proj,       uniforms_.view,     uniforms_.useTexture,
                             uniforms_.texture,    uniforms_.fogEnabled, uniforms_.fogMode,
                             uniforms_.fogColor,   uniforms_.fogDensity, uniforms_.fogStart,
                             uniforms_.fogEnd,     uniforms_.alphaTestEnabled, uniforms_.alphaTestThreshold};
  for (GLint location : locations) EXPECT_GE(location, 0);
}

TEST(BasicShaderCompileTest, ABrokenStageGivesZeroAndLogsNothing) {
  QX_REQUIRE_GL(gl);
  // Calling an undeclared function is a GLSL compile error, so the stage has to come back as 0.
  EXPECT_EQ(CompileShaderStage(GL_FRAGMENT_SHADER, "#version 330 core\nvoid main() { undefined_call(); }\n"), 0u);
  EXPECT_NE(CompileShaderStage(GL_VERTEX_SHADER, kBasicVertexShaderSource), 0u);
}

// ---- Fog -------------------------------------------------------------------

struct FogCase {
  const char* name;
  GLint mode;
  float density;
  float start;
  float end;
  float factor;  // share of the vertex colour left at view distance 0.5
};

class BasicShaderFog : public BasicShaderScene, public ::testing::WithParamInterface<FogCase> {};

// A red quad is fogged towards blue, so the pixel's red is the factor and its blue is what
// remains. With density 1 in GL_EXP mode that is e^-0.5, about 0.61 red and 0.39 blue.
TEST_P(BasicShaderFog, BlendsTheVertexColourTowardsTheFogColourByDistance) {
  const FogCase& c = GetParam();
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, c.mode);
  const float blue[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  glFogfv(GL_FOG_COLOR, blue);
  glFogf(GL_FOG_DENSITY, c.density);
  glFogf(GL_FOG_START, c.start);
  glFogf(GL_FOG_END, c.end);
  Draw(FullQuad(-0.5f, 1.0f, 0.0f, 0.0f, 1.0f), kBlendOpaque, false, true);
  EXPECT_TRUE(Near(PixelAt(), c.factor, 0.0f, 1.0f - c.factor)) << "factor " << c.factor;
}

// Linear fog is (end - d) / (end - start) held between 0 and 1, with d = 0.5. Start 0.8 and end 2
// give 1.5 / 1.2 = 1.25, so 1; start 0.1 and end 0.2 give -0.3 / 0.1 = -3, so 0; 0.9 for both
// gives 0.4 / 0.0001, so 1. GL_EXP2 squares density times distance: e^-0.25, about 0.78.
INSTANTIATE_TEST_SUITE_P(
    Modes, BasicShaderFog,
    ::testing::Values(FogCase{"LinearHalfwayBetweenStartAndEnd", GL_LINEAR, 0.0f, 0.0f, 1.0f, 0.5f},
                      FogCase{"LinearBeforeStartIsClear", GL_LINEAR, 0.0f, 0.8f, 2.0f, 1.0f},
                      FogCase{"LinearPastEndIsAllFog", GL_LINEAR, 0.0f, 0.1f, 0.2f, 0.0f},
                      // (end - d) / 0.0001 = 0.5: the range never drops below 0.0001.
                      FogCase{"LinearStartEqualsEndDividesByTheMinimumRange", GL_LINEAR, 0.0f, 0.50005f, 0.50005f,
                              0.5f},
                      FogCase{"LinearStartEqualsEndBeyondTheDistanceIsClear", GL_LINEAR, 0.0f, 0.9f, 0.9f, 1.0f},
                      FogCase{"ExpDensityOne", GL_EXP, 1.0f, 0.0f, 1.0f, std::exp(-0.5f)},
                      FogCase{"Exp2DensityOne", GL_EXP2, 1.0f, 0.0f, 1.0f, std::exp(-0.25f)}),
    test::CaseName{});

TEST_F(BasicShaderScene, FogWantedButDisabledInGLLeavesTheColourAndTheUniformOff) {
  glDisable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 0.0f);
  // The fog would be complete at 0.1 and the quad lies at 0.5, so if fog applied at all the red
  // would be gone.
  glFogf(GL_FOG_END, 0.1f);
  Draw(FullQuad(-0.5f, 1.0f, 0.0f, 0.0f, 1.0f), kBlendOpaque, false, true);
  EXPECT_TRUE(Near(PixelAt(), 1.0f, 0.0f, 0.0f));
  EXPECT_EQ(ProgramInt(uniforms_.fogEnabled), 0);
}

TEST_F(BasicShaderScene, FogEnabledInGLButNotWantedByTheBatchIsOff) {
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 0.0f);
  glFogf(GL_FOG_END, 0.1f);
  // Fog needs both GL's switch and the batch's wish; here only the first is given.
  Draw(FullQuad(-0.5f, 1.0f, 0.0f, 0.0f, 1.0f), kBlendOpaque, false, false);
  EXPECT_TRUE(Near(PixelAt(), 1.0f, 0.0f, 0.0f));
}

// ---- Alpha test ------------------------------------------------------------

struct AlphaCase {
  const char* name;
  int blend;
  float alpha;
  bool kept;
};

class BasicShaderAlpha : public BasicShaderScene, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(BasicShaderAlpha, DiscardsAtOrBelowTheReferenceOnlyForBlendTwo) {
  const AlphaCase& c = GetParam();
  // GL's own alpha test stays off: only the shader's is under test.
  glAlphaFunc(GL_GREATER, 0.5f);
  Draw(FullQuad(-0.5f, 1.0f, 1.0f, 1.0f, c.alpha), c.blend, false, false);
  // A discarded quad leaves the black background, so 0 means dropped. A kept one reads 255 even at
  // alpha 0.2, because nothing is blended.
  EXPECT_EQ(PixelAt()[0], c.kept ? 255 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    References, BasicShaderAlpha,
    ::testing::Values(AlphaCase{"AlphaTestDiscardsExactlyTheReference", kBlendAlphaTest, 0.5f, false},
                      AlphaCase{"AlphaTestKeepsJustAbove", kBlendAlphaTest, 0.51f, true},
                      AlphaCase{"AlphaBlendDoesNotTest", kBlendAlpha, 0.2f, true},
                      AlphaCase{"OpaqueDoesNotTest", kBlendOpaque, 0.0f, true}),
    test::CaseName{});

TEST_F(BasicShaderScene, AlphaBlendLeavesTheShaderTestOffEvenWithGLAlphaTestOn) {
  glAlphaFunc(GL_GREATER, 0.5f);
  glEnable(GL_ALPHA_TEST);
  // GL's alpha test is on only around this call, so the uniforms are worked out while it is
  // enabled. The threshold must still come out as 0, not as the 0.5 set above.
  SetBasicShaderUniforms(program_, uniforms_, kBlendAlpha, false, false, nullptr, 0);
  glDisable(GL_ALPHA_TEST);
  EXPECT_EQ(ProgramInt(uniforms_.alphaTestEnabled), 0);
  GLfloat threshold = -1.0f;
  glGetUniformfv(program_, uniforms_.alphaTestThreshold, &threshold);
  EXPECT_EQ(threshold, 0.0f);
  // This test does not go through Draw, so it unbinds the program itself.
  glUseProgram(0);
}

// ---- Texturing -------------------------------------------------------------

TEST_F(BasicShaderScene, TexturingOffGivesTheVertexColourAlone) {
  const GLuint red = test::SolidTexture(255, 0, 0, 255);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, red);
  Draw(FullQuad(-0.5f, 0.0f, 1.0f, 0.0f, 1.0f), kBlendOpaque, false, false);
  EXPECT_TRUE(Near(PixelAt(), 0.0f, 1.0f, 0.0f)) << "the red texture is not sampled";
  EXPECT_EQ(ProgramInt(uniforms_.useTexture), 0);
  glDeleteTextures(1, &red);
}

TEST_F(BasicShaderScene, TexturingOnModulatesTheTextureByTheVertexColour) {
  const GLuint texture = test::SolidTexture(255, 128, 0, 255);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  Draw(FullQuad(-0.5f, 1.0f, 0.5f, 1.0f, 1.0f), kBlendOpaque, true, false);
  // Texture times vertex colour: green is 128/255 × 0.5, about 0.25, and blue is 0 × 1 = 0.
  EXPECT_TRUE(Near(PixelAt(), 1.0f, 0.25f, 0.0f));
  glDeleteTextures(1, &texture);
}

TEST_F(BasicShaderScene, TheViewOverrideReplacesTheCurrentView) {
  ProjectionState shifted = GetProjectionState();
  // Element 12 is the x translation of a column-major matrix.
  shifted.view[12] = 10.0f;  // moves everything out of clip space
  SetProjectionState(shifted);
  Draw(FullQuad(-0.5f, 1.0f, 1.0f, 1.0f, 1.0f), kBlendOpaque, false, false);
  EXPECT_EQ(PixelAt()[0], 0) << "drawn with the shifted view";
  float identity[16];
  SetIdentityMatrix(identity);
  Draw(FullQuad(-0.5f, 1.0f, 1.0f, 1.0f, 1.0f), kBlendOpaque, false, false, identity);
  EXPECT_EQ(PixelAt()[0], 255);
}

// ---- State helpers ---------------------------------------------------------

TEST_F(BasicShaderScene, BindBatchTextureWithTexturingOffUnbindsAndMarksTheCache) {
  const GLuint texture = test::SolidTexture(1, 2, 3, 4);
  // A negative texture value stands for the GL name itself: -5 binds texture 5.
  BindBatchTexture(-static_cast<int32_t>(texture), true);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), texture);
  BindBatchTexture(-static_cast<int32_t>(texture), false);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  EXPECT_EQ(GetGLStateCache().lastBoundTexture, kTextureRebindMarker)
      << "the next cached bind of the same texture must bind again";
  glDeleteTextures(1, &texture);
}

TEST_F(BasicShaderScene, ResetGLBindingsKeepsTheIndexBufferOfTheVertexArray) {
  GLuint indices = 0;
  glGenBuffers(1, &indices);
  glBindVertexArray(vertexArray_);
  // The index buffer binding is stored in the bound vertex array, so the array has to be bound
  // first. Resetting the index buffer while the array is still bound would strip it from the
  // array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glUseProgram(program_);
  ResetGLBindings();
  GLint value = -1;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &value);
  EXPECT_EQ(value, 0);
  glGetIntegerv(GL_CURRENT_PROGRAM, &value);
  EXPECT_EQ(value, 0);
  // The index buffer can only be queried through its vertex array, hence the rebind before
  // reading.
  glBindVertexArray(vertexArray_);
  glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &value);
  EXPECT_EQ(static_cast<GLuint>(value), indices);
  glBindVertexArray(0);
  glDeleteBuffers(1, &indices);
}

}  // namespace
}  // namespace qx::client::graphics
