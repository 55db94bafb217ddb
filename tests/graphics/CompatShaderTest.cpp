/*
 * Draws quads through the shared batch shader in an OpenGL context and reads pixels back to check
 * what reached the framebuffer. The tests build the program, set the uniforms from a key and then
 * draw, in that order. The fixture forgets the shared program before and after each test.
 */
#include "graphics/CompatShader.h"

#include <gtest/gtest.h>

#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/ShaderTestScene.h"

namespace qx::client::graphics {
namespace {

using test::FullQuad;
using test::Near;
using test::PixelAt;

// With depth test and depth write off, a later quad at the same depth covers an earlier one; only
// the blend mode differs between keys.
GLBatchKey PlainKey(int blend) {
  GLBatchKey key;
  key.blendMode = blend;
  key.depthTest = 0;
  key.depthWrite = 0;
  key.cullFace = 0;
  key.texture2D = 0;
  key.fog = 0;
  return key;
}

class CompatShaderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared program belongs to the process; each test has a new context.
    ForgetCompatShaderObjects();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no GL call of a test runs
    // without a context.
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    test::ResetShaderScene();
  }
  void TearDown() override { ForgetCompatShaderObjects(); }

  test::GLTestContext gl_;
};

TEST_F(CompatShaderScene, NotReadyUntilBuiltThenDrawsBatchesInTurn) {
  EXPECT_FALSE(IsCompatShaderReady());
  ASSERT_TRUE(EnsureCompatShader());
  EXPECT_TRUE(IsCompatShaderReady());
  EXPECT_TRUE(EnsureCompatShader()) << "built once, then answered at once";

  SetCompatShaderUniforms(PlainKey(kBlendOpaque));
  DrawCompatShaderBatch(FullQuad(-0.5f, 1, 0, 0, 1));
  EXPECT_TRUE(Near(PixelAt(), 1, 0, 0));
  SetCompatShaderUniforms(PlainKey(kBlendOpaque));
  DrawCompatShaderBatch(FullQuad(-0.5f, 0, 1, 0, 1));
  EXPECT_TRUE(Near(PixelAt(), 0, 1, 0)) << "the second batch is drawn, wherever the stream put it";
  GLint program = -1;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  EXPECT_EQ(program, 0);
}

TEST_F(CompatShaderScene, TheKeysAlphaTestDiscardsAtTheGLReference) {
  ASSERT_TRUE(EnsureCompatShader());
  // The quad's alpha equals the reference: 0.5 > 0.5 is false, so its fragments are dropped and
  // the red channel stays 0.
  glAlphaFunc(GL_GREATER, 0.5f);
  SetCompatShaderUniforms(PlainKey(kBlendAlphaTest));
  DrawCompatShaderBatch(FullQuad(-0.5f, 1, 1, 1, 0.5f));
  EXPECT_EQ(PixelAt()[0], 0);
  SetCompatShaderUniforms(PlainKey(kBlendAlpha));
  DrawCompatShaderBatch(FullQuad(-0.5f, 1, 1, 1, 0.5f));
  EXPECT_GT(PixelAt()[0], 0) << "alpha blend has no alpha test";
}

TEST_F(CompatShaderScene, AnEmptyBatchDrawsNothing) {
  ASSERT_TRUE(EnsureCompatShader());
  const uint64_t drawsBefore = qx::gl::Counters().drawCalls;
  DrawCompatShaderBatch({});
  EXPECT_EQ(qx::gl::Counters().drawCalls, drawsBefore);
}

}  // namespace
}  // namespace qx::client::graphics
