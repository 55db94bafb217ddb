// The effect pass on a real context: which draws get the effect uniforms,
// the heat shimmer that a warm additive effect leaves over a striped scene
// (and not without an effect draw or below level 3), and the GL error that
// switches the path off with its line.
#include "graphics/postprocess/EffectPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "graphics/BasicShader.h"
#include "graphics/BlendModes.h"
#include "graphics/GLBatchTypes.h"
#include "graphics/ProjectionState.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessPassServices.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/ShaderInjection.h"
#include "platform/GamePathResolver.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PostProcessIniWriter.h"

namespace qx::client::graphics {
namespace effect_pass_pixels_test {

namespace test = ::qx::test;

// The first test drives the uniform choice through a recording sink; the fixture tests render
// small frames and compare their pixels. A frame draws striped scenery between BeginScene and
// BeginEffects, an optional flame before EndEffects, and is read back after EndScene. Settings has
// to run before Frame, since the effect quality decides whether heat is composed. The effect pass
// state is global, so the tests read its counters and flags directly after a frame.
constexpr int kWindow = 64;

// Keeps integers with their values but vector arrays by location alone, which is enough to see
// whether anything was sent. Floats and three-part vectors are ignored.
class RecordingFxSink final : public IMaterialUniformSink {
 public:
  void SetInt(int32_t location, int value) override { ints.push_back({location, value}); }
  void SetFloat(int32_t, float) override {}
  void SetVec3(int32_t, const float*) override {}
  void SetVec4Array(int32_t location, int, const float*) override { vectors.push_back(location); }
  std::vector<std::pair<int32_t, int>> ints;
  std::vector<int32_t> vectors;
};

TEST(EffectUniforms, OnlyBlendedDrawsUnderThePublishedProjectionGetAMode) {
  // Locations: 0 quality, 1 mode, 2 proj, 3 params, 4 depth.
  const char* names[] = {"sFxQuality", "sFxMode", "sFxProj", "sFxParams", "sFxDepth"};
  // The lookup answers with the index in the name table, and with -1 for an unknown name as GL
  // does, so the locations are known without a linked program.
  CacheFxUniforms(5, [&](uint32_t, const char* name) {
    for (int32_t i = 0; i < 5; ++i) {
      if (std::string(names[i]) == name) return i;
    }
    return -1;
  });
  EffectPassState& e = GetEffectPassState();
  e = EffectPassState{};
  e.active = true;
  e.quality = 3;
  e.stamp = 1;
  std::array<float, 16> projection{};
  projection[0] = 1.0f;
  e.projectionMatrix = projection;
  std::array<float, 16> other = projection;
  // One differing element is enough to make this a projection other than the published one, as for
  // an interface draw that must not receive effect uniforms.
  other[5] = 2.0f;
  struct Case {
    int blend;
    bool soft;
    bool sameProjection;
    int mode;
  };
  // Additive gives mode 1, inverse add and screen give 3, and alpha with the soft flag gives 6.
  // Opaque gets 0 even with the soft flag, an additive draw gets 0 under the other projection, and
  // the blend value -1 gets 0 as well.
  const Case cases[] = {
      {kBlendAdditive, false, true, 1}, {kBlendInverseAdd, false, true, 3}, {kBlendScreen, false, true, 3},
      {kBlendAlpha, true, true, 6},     {kBlendOpaque, true, true, 0},      {kBlendAdditive, false, false, 0},
      {-1, false, true, 0},
  };
  for (const Case& c : cases) {
    // Values already sent to a program are not repeated, as the end of this test shows. Caching
    // the locations again before each case keeps its result apart from what the previous case
    // sent.
    CacheFxUniforms(5, [&](uint32_t, const char* name) {
      for (int32_t i = 0; i < 5; ++i) {
        if (std::string(names[i]) == name) return i;
      }
      return -1;
    });
    e.draws = 0;
    RecordingFxSink sink;
    SetFxUniforms(5, c.sameProjection ? projection.data() : other.data(), c.blend, c.soft, sink);
    // Starting from 0 makes a uniform that was not sent count the same as one sent as 0; if one is
    // sent twice, the last value wins.
    int mode = 0;
    int quality = 0;
    for (const auto& [location, value] : sink.ints) {
      if (location == 1) mode = value;
      if (location == 0) quality = value;
    }
    EXPECT_EQ(mode, c.mode) << c.blend;
    EXPECT_EQ(quality, c.mode != 0 ? 3 : 0) << c.blend;
    // The counter was cleared for this case, so it shows whether this one call was taken as an
    // effect draw. EndEffects can use such a count to tell a frame with effects from one without.
    EXPECT_EQ(e.draws, c.mode != 0 ? 1u : 0u) << c.blend;
  }
  // A second identical draw resends nothing but still counts.
  RecordingFxSink first;
  // This call puts the alpha mode in place, so the second sink stays empty just because nothing
  // changed between the two.
  SetFxUniforms(5, projection.data(), kBlendAlpha, true, first);
  RecordingFxSink again;
  SetFxUniforms(5, projection.data(), kBlendAlpha, true, again);
  EXPECT_TRUE(again.ints.empty());
  EXPECT_TRUE(again.vectors.empty());
  // The state is global; left active, it would carry this test's projection and quality into the
  // pixel tests.
  e = EffectPassState{};
}

// Owns a real GL context, a temporary game folder and a fixed clock, and puts the global
// post-processing, scene and material state into a known condition around each test.
class EffectPassPixels : public ::testing::Test {
 protected:
  // The context is checked before anything that needs GL. A failure here skips the test body but
  // still runs TearDown. Cached paths are cleared first so that files are looked up in this test's
  // folder, and earlier post-processing is shut down before the passes are registered again.
  void SetUp() override {
    if (!context_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    data::ClearPathCache();
    ShutdownPostProcessing();
    RegisterClientPostProcessPasses();
    ResetShaderInjectionForTest();
    CurrentSceneId = kSceneMainGame;
    MaterialFrameState& m = GetMaterialFrameState();
    m = MaterialFrameState{};
    m.world = 0;
    m.heroLive = true;
    program_ = CompileBasicShader();
    ASSERT_NE(program_, 0u);
    GetBasicShaderUniforms(program_, uniforms_);
  }
  // Runs even when SetUp failed for want of a context, so the GL objects are released under a
  // check while the global state is reset regardless. The program is deleted here because the
  // context member is still alive at this point.
  void TearDown() override {
    if (context_.Ready()) {
      if (program_ != 0) glDeleteProgram(program_);
      ShutdownPostProcessing();
    }
    SetPostProcessPassServices(nullptr);
    GetMaterialFrameState() = MaterialFrameState{};
    CurrentSceneId = kSceneNone;
    data::ClearPathCache();
  }
  // Switches the other listed effects off, so that a pixel difference between two frames comes
  // from EffectQuality. The path cache is cleared before reloading, as the file may have just been
  // created.
  void Settings(const std::string& effectQuality) {
    test::WritePostProcessIni(folder_.Path(), {{"PostProcessEnable", "1"},
                                               {"FXAAEnable", "0"},
                                               {"VignetteIntensity", "0"},
                                               {"SSAOEnable", "0"},
                                               {"BloomEnable", "0"},
                                               {"DOFEnable", "0"},
                                               {"WaterFogEnable", "0"},
                                               {"SharpenEnable", "0"},
                                               {"ToneMappingEnable", "0"},
                                               {"ColorGradeEnable", "0"},
                                               {"GammaCorrectEnable", "0"},
                                               {"EffectQuality", effectQuality}});
    data::ClearPathCache();
    ReloadPostProcessSettings();
  }
  // Vertical stripes four pixels wide at z = -5, then the effect pass with
  // (or without) a warm additive square over the middle.
  std::vector<uint8_t> Frame(bool flame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWindow, kWindow);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Near plane and half extents are all 1, so at z = -5 the view spans -5 to 5. The sixteen
    // stripes of 0.625 units fill it exactly, 64 / 16 = 4 pixels each.
    glFrustum(-1.0, 1.0, -1.0, 1.0, 1.0, 100.0);
    glGetFloatv(GL_PROJECTION_MATRIX, projection_.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    SetIdentityMatrix(projection_.view);
    SetProjectionState(projection_);
    // The stripes use immediate mode, so a program or vertex array left bound by an earlier draw
    // must be out of the way.
    glUseProgram(0);
    glBindVertexArray(0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    EXPECT_TRUE(BeginScene());
    // Must come before glClear, which respects the depth mask: the previous Frame left it off, and
    // the old depth would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glBegin(GL_QUADS);
    for (int i = 0; i < 16; ++i) {
      const float x0 = -5.0f + 10.0f * static_cast<float>(i) / 16.0f;
      const float x1 = x0 + 10.0f / 16.0f;
      const float v = (i % 2 == 0) ? 0.1f : 0.7f;
      glColor3f(v, v, v);
      glVertex3f(x0, -5, -5);
      glVertex3f(x1, -5, -5);
      glVertex3f(x1, 5, -5);
      glVertex3f(x0, 5, -5);
    }
    glEnd();
    // Effects are drawn without depth test or depth writes, so the scene depth still holds the
    // stripes when the pass reads it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    PostProcessPassServices().BeginEffects();
    if (flame) DrawFlame();
    PostProcessPassServices().EndEffects();
    EndScene();
    // This also holds for the test that raises a GL error: the pass has to consume it rather than
    // leave it for the caller.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return test::ReadWindowPixels(kWindow);
  }
  // A square of half width 0.4 at z = -2 covers 0.4 / 2 * 32 = 6.4 pixels either side of the
  // centre, well inside the columns counted as near.
  void DrawFlame() {
    const float z = -2.0f;
    const float s = 0.4f;
    const std::vector<VertexGPU> quad = {
        {-s, -s, z, 0, 0, 0.6f, 0.3f, 0.0f, 1}, {s, -s, z, 1, 0, 0.6f, 0.3f, 0.0f, 1}, {s, s, z, 1, 1, 0.6f, 0.3f, 0.0f, 1},
        {-s, -s, z, 0, 0, 0.6f, 0.3f, 0.0f, 1}, {s, s, z, 1, 1, 0.6f, 0.3f, 0.0f, 1},  {-s, s, z, 0, 1, 0.6f, 0.3f, 0.0f, 1}};
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // The blend mode is passed here as well as set in GL, because the effect uniforms are chosen
    // from this argument and not from glBlendFunc.
    SetBasicShaderUniforms(program_, uniforms_, kBlendAdditive, false, false, nullptr, 0);
    GLuint vao = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.size() * sizeof(VertexGPU)), quad.data(),
                 GL_STREAM_DRAW);
    // Nine floats make a stride of 36 bytes: position at 0, texture coordinates after three floats
    // at 12, colour after five at 20.
    SetBasicVertexAttributes(36, 0, 12, 20);
    DrawTriangleList(static_cast<GLsizei>(quad.size()));
    DisableBasicVertexAttributes();
    // Bindings are dropped before the buffer and vertex array are deleted, so later draws do not
    // start from this layout.
    ResetGLBindings();
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vao);
    glDisable(GL_BLEND);
  }
  // The pixels that differ between two frames, inside and outside the
  // flame's columns (16 pixels either side of the centre; the shimmer rises
  // above the flame).
  static std::pair<int, int> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int near = 0;
    int far = 0;
    for (int y = 0; y < kWindow; ++y) {
      for (int x = 0; x < kWindow; ++x) {
        const size_t i = (static_cast<size_t>(y) * kWindow + static_cast<size_t>(x)) * 4;
        const bool differs = std::abs(a[i] - b[i]) > 8 || std::abs(a[i + 1] - b[i + 1]) > 8;
        if (!differs) continue;
        const bool close = std::abs(x - kWindow / 2) < 16;
        ++(close ? near : far);
      }
    }
    return {near, far};
  }
  // Gives empty text when no log was written, so a test fails on its missing line instead of on a
  // missing file.
  std::string PostLog() const {
    return folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
  }

  // Declared first, so it is built before the other members and destroyed after them.
  test::GLTestContext context_{kWindow, kWindow};
  test::TempGameFolder folder_;
  // Time stands still at this value, so two frames differ by their settings and not by the phase
  // of an animation.
  test::FakeClockSource clock_{12345.0};
  ProjectionState projection_;
  GLuint program_ = 0;
  BasicShaderUniforms uniforms_;
};

TEST_F(EffectPassPixels, AWarmAdditiveEffectShimmersTheSceneAroundItAtLevelThree) {
  Settings("2");
  // The flame is in both frames; comparing with level 2 therefore isolates the displacement from
  // the flame's own colour.
  const std::vector<uint8_t> plain = Frame(true);
  EXPECT_EQ(GetEffectPassState().heatFrames, 0u) << "no heat below level 3";
  Settings("3");
  const std::vector<uint8_t> heat = Frame(true);
  const auto [near, far] = Differences(plain, heat);
  EXPECT_GT(near, 20) << "the stripes around the flame are displaced";
  EXPECT_EQ(far, 0) << "nothing moves far from it";
  EXPECT_FALSE(GetEffectPassState().disabled);
}

TEST_F(EffectPassPixels, AFrameWithoutEffectDrawsSkipsTheHeatComposite) {
  Settings("3");
  const std::vector<uint8_t> none = Frame(false);
  Settings("0");
  const std::vector<uint8_t> off = Frame(false);
  // Level 3 without an effect draw must look like level 0, so an open bracket alone may not alter
  // the picture.
  EXPECT_EQ(Differences(none, off), std::make_pair(0, 0));
}

TEST_F(EffectPassPixels, AGlErrorInTheBracketSwitchesThePathOffWithItsLine) {
  Settings("3");
  // Armed before the frame, so that the error is met when BeginEffects runs inside it. The 0x500
  // in the expected line is GL_INVALID_ENUM.
  RaiseEffectPassGlErrorForTest();
  Frame(true);
  EXPECT_TRUE(GetEffectPassState().disabled);
  const std::string log = PostLog();
  EXPECT_NE(log.find("[Vizevovu327] GL error 0x500 em BeginEffects; efeitos vizevovuizados desligados neste cliente "
                     "(volta ao 326)"),
            std::string::npos)
      << log;
  // From then on the pass does not open.
  Frame(true);
  EXPECT_FALSE(GetEffectPassState().open);
  EXPECT_EQ(GetEffectPassState().heatFrames, 0u);
}

}  // namespace effect_pass_pixels_test
}  // namespace qx::client::graphics
