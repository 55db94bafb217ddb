/*
 * Applies batch keys to a real OpenGL context and compares the resulting GL state with a table of
 * expected values. Each case starts from the perspective pass's state, sets the cache's fog switch
 * and then applies its key, so the result shows which of them wins. The state cache is shared by
 * the whole process and is reset around each case.
 */
#include "graphics/BatchState.h"

#include <gtest/gtest.h>

#include <ostream>

#include "graphics/GLStateCache.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

struct StateReadback {
  bool blend;
  // The destination blend factor tells additive (GL_ONE) from alpha blending
  // (GL_ONE_MINUS_SRC_ALPHA), which the enable flag alone cannot.
  GLint destination;
  bool depthTest;
  bool depthWrite;
  bool cullFace;
  bool alphaTest;
  bool texture2D;
  bool fog;
};

StateReadback ReadState() {
  StateReadback r{};
  r.blend = glIsEnabled(GL_BLEND) == GL_TRUE;
  glGetIntegerv(GL_BLEND_DST_RGB, &r.destination);
  r.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  r.depthWrite = mask == GL_TRUE;
  r.cullFace = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  r.alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  r.texture2D = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
  r.fog = glIsEnabled(GL_FOG) == GL_TRUE;
  return r;
}

struct BatchStateCase {
  const char* name;
  GLBatchKey key;
  bool fogSwitch;
  StateReadback expected;
};
// GoogleTest finds this overload and prints a failing case by name instead of dumping its bytes.
void PrintTo(const BatchStateCase& c, std::ostream* os) { *os << c.name; }

// Key fields: texture, blend, depth test, depth write, cull, texture 2D, fog.
const BatchStateCase kBatchStateCases[] = {
    {"AdditiveKeyKeepsItsOwnDepthWriteAndCull", {0, 3, 1, 1, 1, 1, 0}, true,
     {true, GL_ONE, true, true, true, false, true, false}},
    {"OpaqueKeyCanTurnDepthWriteAndCullOff", {0, 0, 1, 0, 0, 1, 1}, true,
     {false, GL_ONE, true, false, false, false, true, true}},
    {"BlendNineIsOpaque", {0, 9, 0, 1, 1, 1, 1}, true, {false, GL_ONE, false, true, true, false, true, true}},
    {"AlphaTestKeyWithoutDepthWrite", {0, 2, 1, 0, 1, 1, 1}, true,
     {true, GL_ONE_MINUS_SRC_ALPHA, true, false, true, true, true, true}},
    {"UntexturedKeyTurnsTexturingOff", {0, 6, 1, 0, 0, 0, 1}, true,
     {true, GL_ONE_MINUS_SRC_ALPHA, true, false, false, false, false, true}},
    {"FogByteOffWinsOverTheToggle", {0, 6, 1, 0, 0, 1, 0}, true,
     {true, GL_ONE_MINUS_SRC_ALPHA, true, false, false, false, true, false}},
    {"FogUntouchedWithoutTheFogSwitch", {0, 6, 1, 0, 0, 1, 1}, false,
     {true, GL_ONE_MINUS_SRC_ALPHA, true, false, false, false, true, false}},
};

class BatchStateTest : public ::testing::TestWithParam<BatchStateCase> {
 protected:
  // A cache left over from another test could claim that a state is already set in this new
  // context, and the GL call would then be left out.
  void SetUp() override { GetGLStateCache() = GLStateCache{}; }
  void TearDown() override { GetGLStateCache() = GLStateCache{}; }
};

TEST_P(BatchStateTest, KeyStateReachesGLWithTheKeysSwitchesWinning) {
  const BatchStateCase& c = GetParam();
  QX_REQUIRE_GL(ctx);
  glBlendFunc(GL_ONE, GL_ONE);
  // Must come before ApplyBatchState: it lays down the pass's own state, which the key then has to
  // override.
  ForcePerspectivePassState();
  GetGLStateCache().fogSwitch = c.fogSwitch;
  ApplyBatchState(c.key);
  const StateReadback r = ReadState();
  const StateReadback& e = c.expected;
  EXPECT_EQ(r.blend, e.blend);
  // With blending off the factor has no effect, so the GL_ONE in the opaque rows is not compared.
  if (e.blend) {
    EXPECT_EQ(r.destination, e.destination);
  }
  EXPECT_EQ(r.depthTest, e.depthTest);
  EXPECT_EQ(r.depthWrite, e.depthWrite);
  EXPECT_EQ(r.cullFace, e.cullFace);
  EXPECT_EQ(r.alphaTest, e.alphaTest);
  EXPECT_EQ(r.texture2D, e.texture2D);
  // Fog ends up on only when both the cache's switch and the key's fog byte are set; the last two
  // cases each lack one of them.
  EXPECT_EQ(r.fog, e.fog);
}

INSTANTIATE_TEST_SUITE_P(Keys, BatchStateTest, ::testing::ValuesIn(kBatchStateCases), test::CaseName());

}  // namespace
}  // namespace qx::client::graphics
