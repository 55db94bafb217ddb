/*
 * Drives the blend, texture and single-switch toggles against a real GL context and compares what
 * the driver reports, what the shared cache records and how many GL calls were counted. The cache
 * is one object reached through GetGLStateCache() and is reset around each test, while the context
 * opens and closes inside the test body. Several tests first put GL in the contrary state, so that
 * a toggle that does nothing fails. The cache skips a request it believes already fulfilled, so
 * blending or a texture binding changed by hand stays changed until its cache entry is marked as
 * unknown.
 */
#include "graphics/GLStateCache.h"

#include <gtest/gtest.h>

#include <ostream>

#include "graphics/TextureNames.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// GL state a blend toggle leaves, read back from the driver.
struct GLBlendReadback {
  bool blend;
  // The two factors count only while blend is true; the mode tests do not compare them otherwise.
  GLint source;
  GLint destination;
  bool cullFace;
  bool depthWrite;
  bool alphaTest;
  bool texture2D;
};

// Asks GL itself and never the cache, so a cache that has drifted from the driver shows up as a
// mismatch.
GLBlendReadback ReadBlendState() {
  GLBlendReadback r{};
  r.blend = glIsEnabled(GL_BLEND) == GL_TRUE;
  glGetIntegerv(GL_BLEND_SRC_RGB, &r.source);
  glGetIntegerv(GL_BLEND_DST_RGB, &r.destination);
  r.cullFace = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  r.depthWrite = mask == GL_TRUE;
  r.alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  r.texture2D = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
  return r;
}

bool FogEnabled() { return glIsEnabled(GL_FOG) == GL_TRUE; }
GLint BoundTexture() {
  GLint name = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  return name;
}

// Each test gets a fresh context; the cache starts as at program start.
class GLStateCacheTest : public ::testing::Test {
 protected:
  // The cache outlives the context of the previous test. Left as it was, it would describe state
  // that a new context does not have, and toggles would skip calls they need to make.
  void SetUp() override { GetGLStateCache() = GLStateCache{}; }
  void TearDown() override { GetGLStateCache() = GLStateCache{}; }
  // Tests take the difference of two readings: no rise means that the cache absorbed the request.
  uint64_t Calls() const { return GetGLStateCache().glCalls; }
};

struct BlendModeCase {
  const char* name;
  void (*toggle)();
  void (*opposite)();  // leaves every switch the mode sets the other way
  int32_t mode;
  GLBlendReadback expected;
  // Fog expected after the toggle while fogSwitch is on; additive is the one mode here that turns
  // it off.
  bool fogUnderSwitch;
};
void PrintTo(const BlendModeCase& c, std::ostream* os) { *os << c.name; }

// EnableAlphaTest takes an argument, so it needs this wrapper to fit the plain function pointers
// of the table.
void AlphaTestWithDepthWrite() { EnableAlphaTest(true); }

// glBlendFunc arguments of mode 0 are whatever was set before: GL_BLEND is off.
const BlendModeCase kBlendModeCases[] = {
    {"OpaqueTurnsBlendOffAndCullDepthWriteOn", DisableAlphaBlend, EnableBlendAdditive, kBlendOpaque,
     {false, GL_ONE, GL_ONE, true, true, false, true}, true},
    {"MultiplyScalesDestinationBySourceColour", EnableBlendMultiply, EnableBlendAdditive, kBlendMultiply,
     {true, GL_ZERO, GL_SRC_COLOR, true, true, false, true}, true},
    {"AlphaTestWithDepthWriteTestsAlphaAndCullsNothing", AlphaTestWithDepthWrite, EnableBlendMultiply, kBlendAlphaTest,
     {true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, true, true, true}, true},
    {"AdditiveAddsAndWritesNoDepth", EnableBlendAdditive, DisableAlphaBlend, kBlendAdditive,
     {true, GL_ONE, GL_ONE, false, false, false, true}, false},
    {"SubtractDarkensByTheSourceColour", EnableBlendSubtract, DisableAlphaBlend, kBlendSubtract,
     {true, GL_ZERO, GL_ONE_MINUS_SRC_COLOR, false, false, false, true}, true},
    {"InverseAddAddsTheInvertedSource", EnableBlendInverseAdd, DisableAlphaBlend, kBlendInverseAdd,
     {true, GL_ONE_MINUS_SRC_COLOR, GL_ONE, false, false, false, true}, true},
    {"AlphaBlendSharesTheFunctionOfModeTwoWithoutAlphaTest", EnableAlphaBlend, AlphaTestWithDepthWrite, kBlendAlpha,
     {true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, false, false, true}, true},
    {"ScreenBrightensLikeAScreenBlend", EnableBlendScreen, DisableAlphaBlend, kBlendScreen,
     {true, GL_ONE, GL_ONE_MINUS_SRC_COLOR, false, false, false, true}, true},
};

// Inherits the cache reset from GLStateCacheTest and takes one mode per run from the table.
class BlendModeTest : public GLStateCacheTest, public ::testing::WithParamInterface<BlendModeCase> {};

TEST_P(BlendModeTest, LeavesTheStateOfItsModeAndRepeatsForFree) {
  QX_REQUIRE_GL(ctx);
  const BlendModeCase& c = GetParam();
  ForcePerspectivePassState();  // cache and GL in step, as after a 3D pass began
  // Without this step a toggle could pass by leaving things alone. For the opaque row, additive
  // leaves blending on and culling and depth writes off, so DisableAlphaBlend has to flip all
  // three.
  c.opposite();
  c.toggle();

  const GLBlendReadback actual = ReadBlendState();
  EXPECT_EQ(actual.blend, c.expected.blend);
  // With GL_BLEND off the factors have no effect and may be left over from an earlier mode.
  if (c.expected.blend) {
    EXPECT_EQ(actual.source, c.expected.source);
    EXPECT_EQ(actual.destination, c.expected.destination);
  }
  GLint equation = 0;
  glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
  EXPECT_EQ(equation, GL_FUNC_ADD);
  EXPECT_EQ(actual.cullFace, c.expected.cullFace);
  EXPECT_EQ(actual.depthWrite, c.expected.depthWrite);
  EXPECT_EQ(actual.alphaTest, c.expected.alphaTest);
  EXPECT_EQ(actual.texture2D, c.expected.texture2D);
  EXPECT_EQ(GetGLStateCache().blendMode, c.mode);

  // GL and cache already hold the mode here, so the second toggle has to add nothing to the count.
  const uint64_t before = Calls();
  c.toggle();
  EXPECT_EQ(Calls(), before) << "a repeated request issued GL calls";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_P(BlendModeTest, UnderTheFogSwitchSetsFogOnEveryCall) {
  QX_REQUIRE_GL(ctx);
  const BlendModeCase& c = GetParam();
  c.opposite();
  c.toggle();
  // Raised only after the mode is reached, so the next toggle finds blend, culling and depth as it
  // wants them and has fog alone left to set.
  GetGLStateCache().fogSwitch = true;
  // Fog is preset by hand to the opposite of the expected value, so only the toggle can make the
  // check pass. These direct calls do not go through the cache and leave its count alone.
  if (c.fogUnderSwitch) {
    glDisable(GL_FOG);
  } else {
    glEnable(GL_FOG);
  }

  const uint64_t before = Calls();
  c.toggle();
  EXPECT_EQ(FogEnabled(), c.fogUnderSwitch);
  EXPECT_EQ(Calls(), before + 1) << "only the fog call repeats";
}

INSTANTIATE_TEST_SUITE_P(AllModes, BlendModeTest, ::testing::ValuesIn(kBlendModeCases), qx::test::CaseName());

TEST_F(GLStateCacheTest, UnknownBlendModeMakesTheNextToggleSetGLAgain) {
  QX_REQUIRE_GL(ctx);
  EnableBlendAdditive();
  // Code that changed blending by hand and forgot to say so would be trusted.
  glBlendFunc(GL_ZERO, GL_ZERO);
  // While the cache still said additive, the next toggle would pass for a repeat and leave both
  // factors at GL_ZERO. The unknown mode matches no request, so GL_ONE is set again.
  GetGLStateCache().blendMode = kBlendModeUnknown;
  EnableBlendAdditive();
  GLint source = 0;
  glGetIntegerv(GL_BLEND_SRC_RGB, &source);
  EXPECT_EQ(source, GL_ONE);
}

TEST_F(GLStateCacheTest, AlphaTestWithoutDepthWriteLeavesDepthWritesAsTheyWere) {
  QX_REQUIRE_GL(ctx);
  DisableAlphaBlend();
  // Additive turns depth writes off, and EnableAlphaTest(false) has to leave them off in GL and in
  // the cache.
  EnableBlendAdditive();
  EnableAlphaTest(false);
  EXPECT_FALSE(ReadBlendState().depthWrite);
  EXPECT_FALSE(GetGLStateCache().depthWrite);

  // The same request from the other side: opaque turns depth writes on, and they have to stay on
  // while the alpha test is enabled. Changing mode in between also keeps the second request from
  // being a repeat.
  DisableAlphaBlend();
  EnableAlphaTest(false);
  EXPECT_TRUE(ReadBlendState().depthWrite);
  EXPECT_TRUE(ReadBlendState().alphaTest);
}

TEST_F(GLStateCacheTest, AlphaTestWhiteSetsTheColourWhite) {
  QX_REQUIRE_GL(ctx);
  glColor4f(0.2f, 0.3f, 0.4f, 0.5f);
  EnableAlphaTestWhite();
  float colour[4] = {};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  // Alpha is covered too: it has to go from 0.5 to 1.
  for (float component : colour) EXPECT_FLOAT_EQ(component, 1.0f);
  EXPECT_EQ(GetGLStateCache().blendMode, kBlendAlphaTest);
  EXPECT_TRUE(ReadBlendState().depthWrite);
}

TEST_F(GLStateCacheTest, FogSwitchOffLeavesGLFogAlone) {
  QX_REQUIRE_GL(ctx);
  // Each preset is the reverse of what the following toggle would set with the switch on: fog on
  // before additive, off before the alpha test. A toggle that touched fog anyway would be caught
  // both times.
  glEnable(GL_FOG);
  EnableBlendAdditive();
  EXPECT_TRUE(FogEnabled());
  glDisable(GL_FOG);
  EnableAlphaTest(true);
  EXPECT_FALSE(FogEnabled());
}

TEST_F(GLStateCacheTest, FogSwitchOnAdditiveDisablesFogAndTheNextAlphaTestEnablesIt) {
  QX_REQUIRE_GL(ctx);
  GetGLStateCache().fogSwitch = true;
  EnableBlendAdditive();
  EXPECT_FALSE(FogEnabled());
  EnableAlphaTest(true);
  EXPECT_TRUE(FogEnabled());
}

TEST_F(GLStateCacheTest, DisableTextureKeepsBlendAndCullAndSetsTheAlphaTestAsked) {
  QX_REQUIRE_GL(ctx);
  // Multiply suits this check because it has culling and depth writes on and a destination factor,
  // GL_SRC_COLOR, that differs from GL's default of GL_ZERO.
  EnableBlendMultiply();
  DisableTexture(true);
  const GLBlendReadback r = ReadBlendState();
  EXPECT_TRUE(r.blend);
  EXPECT_EQ(r.destination, GL_SRC_COLOR);
  EXPECT_TRUE(r.cullFace);
  EXPECT_TRUE(r.depthWrite);
  EXPECT_TRUE(r.alphaTest);
  EXPECT_FALSE(r.texture2D);
  // The recorded mode stays multiply, since the blend state itself was not changed.
  EXPECT_EQ(GetGLStateCache().blendMode, kBlendMultiply);

  DisableTexture(false);
  EXPECT_FALSE(ReadBlendState().alphaTest);
}

// Each single switch must change its own flag and nothing else.
struct SwitchCase {
  const char* name;
  void (*on)();
  void (*off)();
  GLenum capability;  // 0: the depth write mask
  // A pointer to member lets one test body read and restore whichever cache flag the row is about.
  bool GLStateCache::*flag;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

const SwitchCase kSwitchCases[] = {
    {"CullFace", EnableCullFace, DisableCullFace, GL_CULL_FACE, &GLStateCache::cullFace},
    {"DepthMask", EnableDepthMask, DisableDepthMask, 0, &GLStateCache::depthWrite},
    {"DepthTest", EnableDepthTest, DisableDepthTest, GL_DEPTH_TEST, &GLStateCache::depthTest},
};

class SwitchTest : public GLStateCacheTest, public ::testing::WithParamInterface<SwitchCase> {};

bool ReadSwitch(GLenum capability) {
  // The depth mask is no glIsEnabled capability, so 0 selects the glGetBooleanv path below.
  if (capability != 0) return glIsEnabled(capability) == GL_TRUE;
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  return mask == GL_TRUE;
}

TEST_P(SwitchTest, ChangesOnlyItsOwnFlagAndOnlyWhenItDiffers) {
  QX_REQUIRE_GL(ctx);
  const SwitchCase& c = GetParam();
  // Copied by value before the first switch, so later changes to the shared cache do not reach it.
  GLStateCache others = GetGLStateCache();
  c.on();
  EXPECT_TRUE(ReadSwitch(c.capability));
  EXPECT_TRUE(GetGLStateCache().*c.flag);
  const uint64_t before = Calls();
  c.on();
  EXPECT_EQ(Calls(), before);
  c.off();
  EXPECT_FALSE(ReadSwitch(c.capability));

  GLStateCache after = GetGLStateCache();
  // The flag under test may rightly differ after off(). Copying its old value back lets the same
  // six comparisons serve every row, and a difference then means that another flag moved.
  after.*c.flag = others.*c.flag;
  after.glCalls = others.glCalls;
  EXPECT_EQ(after.blendMode, others.blendMode);
  EXPECT_EQ(after.cullFace, others.cullFace);
  EXPECT_EQ(after.depthWrite, others.depthWrite);
  EXPECT_EQ(after.depthTest, others.depthTest);
  EXPECT_EQ(after.alphaTest, others.alphaTest);
  EXPECT_EQ(after.texture2D, others.texture2D);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest, ::testing::ValuesIn(kSwitchCases), qx::test::CaseName());

TEST_F(GLStateCacheTest, ForcedPassStateBringsCacheAndGLInStep) {
  QX_REQUIRE_GL(ctx);
  // The cache believes depth writes are off while a fresh context has them on.
  glDepthMask(GL_FALSE);
  glEnable(GL_ALPHA_TEST);
  // The cache now says depth writes are on while the GL mask is off. A setter that compares with
  // the cache first would skip the call, so the check below passes only if the pass state is
  // written to GL regardless of the cache.
  GetGLStateCache().depthWrite = true;
  ForcePerspectivePassState();
  const GLBlendReadback r = ReadBlendState();
  EXPECT_TRUE(r.depthWrite);
  EXPECT_FALSE(r.alphaTest);
  EXPECT_TRUE(r.cullFace);
  EXPECT_TRUE(r.texture2D);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  const GLStateCache& cache = GetGLStateCache();
  EXPECT_TRUE(cache.depthWrite && cache.cullFace && cache.texture2D && cache.depthTest);
  EXPECT_FALSE(cache.alphaTest);
}

TEST_F(GLStateCacheTest, BindTextureSkipsTheIndexBoundLast) {
  QX_REQUIRE_GL(ctx);
  const uint64_t start = Calls();
  BindTexture(-1);
  EXPECT_EQ(Calls(), start) << "the cache starts at -1";

  BindTexture(-17);
  EXPECT_EQ(BoundTexture(), 17) << "a negative index is a raw GL name";
  BindTexture(5);
  BindTexture(5);
  // Three binds, two calls: -17 and the first 5 reach GL, the second 5 equals the index bound
  // last.
  EXPECT_EQ(Calls(), start + 2);
  EXPECT_EQ(GetGLStateCache().lastBoundTexture, 5);
  EXPECT_EQ(BoundTexture(), 0) << "a number not loaded binds the error record's GL name";
}

TEST_F(GLStateCacheTest, ANumberBindsTheGLNameOfTheRegisteredReader) {
  QX_REQUIRE_GL(ctx);
  // The reader is shared by the whole process, so the previous one is kept and put back at the end
  // for later tests. The lambda captures nothing, which lets it convert to a plain function
  // pointer.
  const TextureNameReader previous =
      SetTextureNameReader([](int32_t number) -> uint32_t { return number == 5 ? 29u : 0u; });
  BindTexture(5);
  EXPECT_EQ(BoundTexture(), 29);
  BindTexture(6);
  EXPECT_EQ(BoundTexture(), 0) << "the reader's answer for a number it does not know";
  SetTextureNameReader(nullptr);
  // This bind is not skipped because 6 was the last index; straight after the first BindTexture(5)
  // the cache would have kept 29 bound.
  BindTexture(5);
  EXPECT_EQ(BoundTexture(), 0) << "without a reader every number binds GL texture 0";
  SetTextureNameReader(previous);
}

TEST_F(GLStateCacheTest, RebindMarkerMakesTheNextBindHappen) {
  QX_REQUIRE_GL(ctx);
  BindTexture(-17);
  glBindTexture(GL_TEXTURE_2D, 23);  // bound by hand: the cache must be told
  // The cache still records -17, so without the marker the next BindTexture(-17) would be skipped
  // and 23 would stay bound.
  GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
  BindTexture(-17);
  EXPECT_EQ(BoundTexture(), 17);
}

}  // namespace
}  // namespace qx::client::graphics
