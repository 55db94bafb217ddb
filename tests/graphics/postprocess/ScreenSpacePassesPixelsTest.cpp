// The screen-space passes of the post-processed frame on a real context:
// their pure tables, then small synthetic scenes (a floor meeting a wall, a
// bright square, a plane below a water surface, a checkered far wall) drawn
// through BeginScene / EndScene with the client's passes and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "graphics/ProjectionState.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/AmbientParticles.h"
#include "graphics/postprocess/AtmospherePass.h"
#include "graphics/postprocess/BloomPass.h"
#include "graphics/postprocess/CompositePasses.h"
#include "graphics/postprocess/EnvironmentProfiles.h"
#include "graphics/postprocess/EffectProfile.h"
#include "graphics/postprocess/OutlinePass.h"
#include "graphics/postprocess/PostMatrix.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostPassTimes.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessPassServices.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/SsaoPass.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/postprocess/ScreenSpacePassReferences.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PostProcessIniWriter.h"

namespace qx::client::graphics {
namespace screen_space_passes_pixels_test {

namespace test = ::qx::test;

// ---- Tables ----

TEST(ScreenSpacePassTables, TheAmbientOcclusionKernelComesFromItsFixedSeed) {
  uint32_t x = 0x9E3779B9u;
  auto draw = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return static_cast<float>(x & 0xFFFFFFu) / 16777215.0f;
  };
  const float vx = draw() * 2.0f - 1.0f;
  const float vy = draw() * 2.0f - 1.0f;
  const float vz = draw();
  const float scale = 0.1f * draw();  // i = 0
  const float length = std::sqrt(vx * vx + vy * vy + vz * vz) + 0.000001f;

  const SsaoKernel kernel = BuildSsaoKernel();
  EXPECT_NEAR(kernel.samples[0][0], vx / length * scale, 1e-6f);
  EXPECT_NEAR(kernel.samples[0][1], vy / length * scale, 1e-6f);
  EXPECT_NEAR(kernel.samples[0][2], vz / length * scale, 1e-6f);
  const SsaoKernel again = BuildSsaoKernel();
  for (size_t i = 0; i < kernel.samples.size(); ++i) {
    const auto& s = kernel.samples[i];
    EXPECT_EQ(s, again.samples[i]) << "the same kernel on every run, sample " << i;
    EXPECT_GE(s[2], 0.0f) << "upper hemisphere, sample " << i;
    const float t = static_cast<float>(i) / 16.0f;
    EXPECT_LE(std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]), 0.1f + 0.9f * t * t + 1e-5f)
        << "samples crowd towards the centre, sample " << i;
  }
  for (const auto& texel : kernel.noise) {
    EXPECT_EQ(texel[2], 0.0f);
    EXPECT_LE(std::abs(texel[0]), 1.0f);
  }
}

TEST(ScreenSpacePassTables, TargetSizesOfTinyRenders) {
  struct Case {
    int render, bloom, occlusion;
  };
  // Bloom halves down (at least 1); the occlusion halves up.
  const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {5, 2, 3}, {64, 32, 32}, {1081, 540, 541}};
  for (const Case& c : cases) {
    EXPECT_EQ(BloomTargetSize(c.render), c.bloom) << c.render;
    EXPECT_EQ(SsaoTargetSize(c.render), c.occlusion) << c.render;
  }
}

TEST(ScreenSpacePassTables, EffectProfilesByQualityAndCinematic) {
  struct Case {
    int quality;
    bool cinematic;
    int level;
    bool isCinematic;
    float bloomClamp, softFade, heatStrength;
  };
  const Case cases[] = {
      {0, false, 0, false, 0.0f, 0.0f, 0.0f},  {-3, true, 0, false, 0.0f, 0.0f, 0.0f},
      {1, true, 1, false, 3.0f, 0.0f, 0.0f},   {2, false, 2, false, 3.0f, 0.25f, 0.0f},
      {3, false, 3, false, 3.0f, 0.45f, 2.5f}, {3, true, 3, true, 3.0f, 0.55f, 3.5f},
      {9, true, 3, true, 3.0f, 0.55f, 3.5f},
  };
  for (const Case& c : cases) {
    const EffectProfile p = GetEffectProfile(c.quality, c.cinematic);
    EXPECT_EQ(p.level, c.level) << c.quality;
    EXPECT_EQ(p.cinematic, c.isCinematic) << c.quality;
    EXPECT_EQ(p.bloomClamp, c.bloomClamp) << c.quality;
    EXPECT_EQ(p.softFade, c.softFade) << c.quality;
    EXPECT_EQ(p.heatStrength, c.heatStrength) << c.quality;
    EXPECT_EQ(p.fxColorOn, c.level > 0) << c.quality;
  }
}

TEST(ScreenSpacePassTables, TheFocusGlowWidensWithTheRenderHeight) {
  const struct {
    int height;
    float scale;
  } cases[] = {{1, 1.2f}, {498, 1.2f}, {1080, 2.6f}, {1579, 3.8f}, {2160, 3.8f}};
  for (const auto& c : cases) EXPECT_NEAR(FocusGlowBlurScale(c.height), c.scale, 0.01f) << c.height;
}

TEST(ScreenSpacePassTables, MatrixInverseAndProduct) {
  const Matrix4 m = {2, 0, 0, 0, 0, 4, 0, 0, 0, 0, -1.002f, -1, 3, 5, -0.2002f, 0};
  Matrix4 inverse{};
  ASSERT_TRUE(InvertMatrix4(m, inverse));
  const Matrix4 identity = MultiplyMatrix4(m, inverse);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(identity[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-5f) << i;
  Matrix4 untouched{};
  untouched[0] = 7.0f;
  EXPECT_FALSE(InvertMatrix4(Matrix4{}, untouched)) << "a singular matrix is refused";
  EXPECT_EQ(untouched[0], 7.0f);
}

// ---- Pixels ----

constexpr int kWindow = 64;

class ScreenSpacePassPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    data::ClearPathCache();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    ShutdownPostProcessing();
    RegisterClientPostProcessPasses();
    CurrentSceneId = kSceneMainGame;
  }
  void TearDown() override {
    if (context_.Ready()) ShutdownPostProcessing();
    SetPostProcessPassServices(nullptr);
    CurrentSceneId = kSceneNone;
    ClientLogClose();
    data::ClearPathCache();
  }
  // The settings every case starts from: no FXAA, tone mapping, vignette or
  // pass of its own, so a pass under test is all that changes the scene.
  void Settings(test::PostProcessIniKeys keys) {
    test::PostProcessIniKeys all = {{"PostProcessEnable", "1"}, {"FXAAEnable", "0"},      {"VignetteIntensity", "0"},
                                    {"SSAOEnable", "0"},        {"BloomEnable", "0"},     {"DOFEnable", "0"},
                                    {"WaterFogEnable", "0"},    {"SharpenEnable", "0"},   {"ToneMappingEnable", "0"},
                                    {"ColorGradeEnable", "0"},  {"GammaCorrectEnable", "0"}};
    for (const auto& key : keys) {
      auto same = std::find_if(all.begin(), all.end(), [&](const auto& k) { return k.first == key.first; });
      if (same != all.end()) {
        same->second = key.second;
      } else {
        all.push_back(key);
      }
    }
    test::WritePostProcessIni(folder_.Path(), all);
    data::ClearPathCache();
    ReloadPostProcessSettings();
  }
  // A frame through the post-processed frame: the camera (a frustum from
  // z = -1 to -100 looking down -z), then the world drawn by draw, then
  // inside (the passes the world calls), then EndScene.
  std::vector<uint8_t> Frame(const std::function<void()>& draw, const std::function<void()>& inside = {}) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWindow, kWindow);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(frustum_[0], frustum_[1], frustum_[2], frustum_[3], 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glUseProgram(0);
    glBindVertexArray(0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    EXPECT_TRUE(BeginScene());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    draw();
    glDisable(GL_DEPTH_TEST);
    if (inside) inside();
    EndScene();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return test::ReadWindowPixels(kWindow);
  }
  std::string ClientLog() const { return folder_.ReadText("QxError.log"); }
  int Count(const std::string& log, const std::string& text) const {
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  test::GLTestContext context_{kWindow, kWindow};
  test::TempGameFolder folder_;
  // The camera's frustum at the near plane: left, right, bottom, top.
  std::array<double, 4> frustum_{-1.0, 1.0, -1.0, 1.0};
};

int Pixel(const std::vector<uint8_t>& pixels, int x, int y, int c) {
  return pixels[(static_cast<size_t>(y) * kWindow + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)];
}

int WorstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (i % 4 != 3) worst = std::max(worst, std::abs(a[i] - b[i]));
  }
  return worst;
}

void Quad(float r, float g, float b, const float (&corners)[4][3]) {
  glColor3f(r, g, b);
  glBegin(GL_QUADS);
  for (const auto& c : corners) glVertex3f(c[0], c[1], c[2]);
  glEnd();
}

// A floor at y = -1 that meets a wall at z = -6: the crease is the line
// across the middle of the picture.
void FloorAndWall() {
  Quad(0.6f, 0.6f, 0.6f, {{-8, -1, -1.5f}, {8, -1, -1.5f}, {8, -1, -6}, {-8, -1, -6}});
  Quad(0.6f, 0.6f, 0.6f, {{-8, -1, -6}, {8, -1, -6}, {8, 8, -6}, {-8, 8, -6}});
}

TEST_F(ScreenSpacePassPixels, AmbientOcclusionDarkensTheCreaseAndLeavesOpenSurfacesAndTheSky) {
  Settings({});
  const std::vector<uint8_t> plain = Frame(FloorAndWall);
  // The crease projects to y = -1 / 6 in NDC: row 26 of 64.
  ASSERT_NEAR(Pixel(plain, 32, 26, 1), 153, 2) << "the wall is drawn";

  Settings({{"SSAOEnable", "1"}, {"SSAOIntensity", "0"}, {"SSAORadius", "1"}});
  EXPECT_LE(WorstDifference(Frame(FloorAndWall), plain), 1) << "intensity 0 leaves the scene unchanged";

  // Four times the strength, so the crease stands out of the 8-bit target.
  Settings({{"SSAOEnable", "1"}, {"SSAOIntensity", "4"}, {"SSAORadius", "1"}, {"SSAOBias", "0.025"}});
  const std::vector<uint8_t> occluded = Frame(FloorAndWall);
  EXPECT_LT(Pixel(occluded, 32, 26, 1), Pixel(plain, 32, 26, 1) * 0.85) << "the crease darkens";
  EXPECT_LT(Pixel(occluded, 32, 26, 1), Pixel(occluded, 32, 22, 1)) << "most at the crease itself";
  EXPECT_NEAR(Pixel(occluded, 32, 60, 1), Pixel(plain, 32, 60, 1), 2) << "the open wall high above stays";
  EXPECT_NEAR(Pixel(occluded, 32, 14, 1), Pixel(plain, 32, 14, 1), 2) << "the open floor near the camera stays";

  const auto floorOnly = [] { Quad(0.6f, 0.6f, 0.6f, {{-8, -1, -1.5f}, {8, -1, -1.5f}, {8, -1, -6}, {-8, -1, -6}}); };
  const std::vector<uint8_t> sky = Frame(floorOnly);
  EXPECT_EQ(Pixel(sky, 32, 50, 0), 0) << "the sky is never darkened (and stays black)";
  EXPECT_NEAR(Pixel(sky, 32, 20, 1), 153, 2) << "a flat floor occludes nothing";
}

// How far a pass's picture lies from its reference computed on the
// processor: over the pixels either of them changed from the pass's input,
// the share that differs by more than a few steps of 8 bits (a float
// rounded the other way near a threshold moves a few of them).
struct ReferenceMatch {
  int changed = 0;
  int off = 0;
};
ReferenceMatch MatchReference(const std::vector<uint8_t>& input, const std::vector<uint8_t>& picture,
                              const std::vector<std::array<float, 3>>& reference) {
  ReferenceMatch match;
  for (size_t i = 0; i < reference.size(); ++i) {
    bool changed = false, off = false;
    for (size_t c = 0; c < 3; ++c) {
      const int expected = static_cast<int>(std::lround(reference[i][c] * 255.0f));
      changed |= std::abs(expected - input[i * 4 + c]) > 4 || std::abs(picture[i * 4 + c] - input[i * 4 + c]) > 4;
      off |= std::abs(expected - picture[i * 4 + c]) > 4;
    }
    match.changed += changed ? 1 : 0;
    match.off += changed && off ? 1 : 0;
  }
  return match;
}

// The occlusion pass against the same pass computed on the processor from
// the frame's own depth buffer, projection and kernel: each of its sixteen
// samples, the normal from the nearer neighbours, the blur and the read at
// full size count, so one kernel sample changed in the shader moves the
// picture away from it.
TEST_F(ScreenSpacePassPixels, AmbientOcclusionIsTheOcclusionComputedOnTheProcessorFromTheFramesDepth) {
  // A centred frustum, and one shifted off the axis, whose x and y terms in
  // depth the pass's view positions must carry.
  for (const std::array<double, 4>& frustum :
       {std::array<double, 4>{-1.0, 1.0, -1.0, 1.0}, std::array<double, 4>{-0.7, 1.3, -1.2, 0.8}}) {
    SCOPED_TRACE("frustum x from " + std::to_string(frustum[0]));
    frustum_ = frustum;
    Settings({});
    test::AmbientOcclusionInput input;
    input.width = input.height = kWindow;
    input.depth.resize(static_cast<size_t>(kWindow) * kWindow);
    const std::vector<uint8_t> plain = Frame(FloorAndWall, [&] {
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glReadPixels(0, 0, kWindow, kWindow, GL_DEPTH_COMPONENT, GL_FLOAT, input.depth.data());
    });
    Settings({{"SSAOEnable", "1"}, {"SSAOIntensity", "4"}, {"SSAORadius", "1"}, {"SSAOBias", "0.025"}});
    const std::vector<uint8_t> occluded = Frame(FloorAndWall);
    input.projection = GetPostProcessFrameState().projectionMatrix;
    const SsaoKernel kernel = BuildSsaoKernel();
    input.kernel = kernel.samples;
    input.noise = kernel.noise;
    input.radius = 1.0f;
    input.bias = 0.025f;
    input.strength = 4.0f;
    const std::vector<float> factors = test::AmbientOcclusionFactors(input);
    std::vector<std::array<float, 3>> reference(factors.size());
    for (size_t i = 0; i < factors.size(); ++i)
      for (size_t c = 0; c < 3; ++c) reference[i][c] = static_cast<float>(plain[i * 4 + c]) / 255.0f * factors[i];
    const ReferenceMatch match = MatchReference(plain, occluded, reference);
    EXPECT_GE(match.changed, 200) << "the crease is darkened over several rows";
    EXPECT_LE(match.off * 50, match.changed) << match.off << " of " << match.changed
                                             << " darkened pixels differ from the reference";
  }
}

// FXAA against the same filter computed on the processor from the picture
// it was given: a slanted white edge over grey, with and without the
// sharpening, so one edge step or threshold changed in the shader moves the
// picture away from it.
TEST_F(ScreenSpacePassPixels, FxaaIsTheFilterComputedOnTheProcessorFromItsInput) {
  const auto slanted = [] {
    Quad(0.3f, 0.3f, 0.3f, {{-3, -3, -2}, {3, -3, -2}, {3, 3, -2}, {-3, 3, -2}});
    Quad(1.0f, 1.0f, 1.0f, {{-0.9f, -0.7f, -1.5f}, {0.8f, -0.9f, -1.5f}, {0.5f, 0.8f, -1.5f}, {-0.6f, 0.6f, -1.5f}});
  };
  Settings({});
  const std::vector<uint8_t> input = Frame(slanted);
  for (const char* sharpness : {"0", "0.5"}) {
    SCOPED_TRACE(std::string("sharpness ") + sharpness);
    Settings({{"FXAAEnable", "1"}, {"FXAASharpness", sharpness}});
    const std::vector<uint8_t> smoothed = Frame(slanted);
    const ReferenceMatch match =
        MatchReference(input, smoothed, test::FxaaPicture(input, kWindow, static_cast<float>(std::atof(sharpness))));
    EXPECT_GE(match.changed, 60) << "the slanted edges are smoothed";
  EXPECT_LE(match.off * 50, match.changed) << match.off << " of " << match.changed
                                             << " smoothed pixels differ from the reference";
  }
}

// A white square over black: the glow must reach past its edge.
void BrightSquare() { Quad(1.0f, 1.0f, 1.0f, {{-0.5f, -0.5f, -2}, {0.5f, -0.5f, -2}, {0.5f, 0.5f, -2}, {-0.5f, 0.5f, -2}}); }

TEST_F(ScreenSpacePassPixels, BloomGlowsAroundABrightSquareAndNotFarFromIt) {
  Settings({});
  const std::vector<uint8_t> plain = Frame(BrightSquare);
  // The square covers NDC -0.25..0.25: pixels 24..39.
  ASSERT_EQ(Pixel(plain, 32, 32, 0), 255);
  ASSERT_EQ(Pixel(plain, 21, 32, 0), 0);

  Settings({{"BloomEnable", "1"}, {"BloomIntensity", "1"}, {"BloomThreshold", "0.72"}, {"BloomRadius", "1.5"}});
  const std::vector<uint8_t> bloom = Frame(BrightSquare);
  EXPECT_GT(Pixel(bloom, 21, 32, 0), 20) << "the glow reaches three pixels out";
  EXPECT_GT(Pixel(bloom, 32, 42, 1), 20);
  EXPECT_EQ(Pixel(bloom, 2, 2, 0), 0) << "the far corner stays black";
  EXPECT_EQ(Count(ClientLog(), "[PostProcess] Bloom render target format: RGBA16F HDR (32x32)"), 1) << ClientLog();

  const auto dimSquare = [] { Quad(0.3f, 0.3f, 0.3f, {{-0.5f, -0.5f, -2}, {0.5f, -0.5f, -2}, {0.5f, 0.5f, -2}, {-0.5f, 0.5f, -2}}); };
  const std::vector<uint8_t> dim = Frame(dimSquare);
  EXPECT_EQ(Pixel(dim, 21, 32, 0), 0) << "below the threshold nothing glows";
}

// The bright part is taken from the scene decoded from its gamma only when
// the settings linearise the scene: a grey of 0.8 is above the threshold as
// it is and, decoded (0.8^2.2 = 0.61), below it; the third case switches back.
TEST_F(ScreenSpacePassPixels, BloomDecodesTheSceneBeforeItsThresholdOnlyWhenTheSceneIsLinearised) {
  const auto greySquare = [] { Quad(0.8f, 0.8f, 0.8f, {{-0.5f, -0.5f, -2}, {0.5f, -0.5f, -2}, {0.5f, 0.5f, -2}, {-0.5f, 0.5f, -2}}); };
  const struct {
    const char* linearize;
    bool glows;
  } cases[] = {{"0", true}, {"1", false}, {"0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("SceneLinearizeEnable ") + c.linearize);
    Settings({{"BloomEnable", "1"}, {"BloomIntensity", "1"}, {"BloomThreshold", "0.65"}, {"BloomRadius", "1.5"},
              {"SceneLinearizeEnable", c.linearize}, {"GammaCorrectEnable", "1"}});
    const std::vector<uint8_t> frame = Frame(greySquare);
    ASSERT_GT(Pixel(frame, 32, 32, 0), 190) << "the square itself keeps its grey";
    if (c.glows) {
      EXPECT_GT(Pixel(frame, 21, 32, 0), 10) << "the glow reaches three pixels out";
    } else {
      EXPECT_EQ(Pixel(frame, 21, 32, 0), 0) << "the decoded grey lies below the threshold";
    }
  }
}

// Bloom against the same pass computed on the processor from the scene it
// was given: squares bright and dim, one coloured, at two radii, so the
// threshold, a tap's weight or offset, a blur round or the read at full size
// changed in the shaders moves the picture away from it.
TEST_F(ScreenSpacePassPixels, BloomIsTheGlowComputedOnTheProcessorFromItsScene) {
  const auto squares = [] {
    BrightSquare();
    Quad(0.2f, 0.9f, 1.0f, {{-1.9f, -1.9f, -2}, {-1.1f, -1.9f, -2}, {-1.1f, -1.3f, -2}, {-1.9f, -1.3f, -2}});
    Quad(0.6f, 0.6f, 0.6f, {{1.1f, 1.1f, -2}, {1.9f, 1.1f, -2}, {1.9f, 1.9f, -2}, {1.1f, 1.9f, -2}});
  };
  Settings({});
  const std::vector<uint8_t> plain = Frame(squares);
  for (const char* radius : {"1.5", "2.6"}) {
    SCOPED_TRACE(std::string("radius ") + radius);
    Settings({{"BloomEnable", "1"}, {"BloomIntensity", "1"}, {"BloomThreshold", "0.6"}, {"BloomRadius", radius}});
    const std::vector<uint8_t> glowing = Frame(squares);
    const ReferenceMatch match = MatchReference(
        plain, glowing, test::BloomPicture(plain, kWindow, 0.6f, static_cast<float>(std::atof(radius)), 1.0f));
    EXPECT_GE(match.changed, 300) << "the glow spreads round the bright squares";
    EXPECT_LE(match.off * 50, match.changed) << match.off << " of " << match.changed
                                             << " glowing pixels differ from the reference";
  }
}

TEST_F(ScreenSpacePassPixels, ADriverWithoutEitherBloomFormatSwitchesBloomOffAfterOneAttempt) {
  Settings({{"BloomEnable", "1"}, {"BloomIntensity", "1"}});
  ForceBloomTargetFailureForTest();
  std::vector<uint8_t> last;
  for (int frame = 0; frame < 3; ++frame) last = Frame(BrightSquare);
  const std::string log = ClientLog();
  EXPECT_EQ(Count(log, "[PostProcess] Bloom RGBA16F unavailable; falling back to RGBA8. glError=0x0501"), 1) << log;
  EXPECT_EQ(Count(log, "[PostProcess] Bloom RGBA8 fallback failed. glError=0x0501"), 1) << log;
  EXPECT_EQ(Pixel(last, 21, 32, 0), 0) << "the frame composites without bloom";
  EXPECT_EQ(Pixel(last, 32, 32, 0), 255);
}

// The crease, a bright square and two patches brighter than white: what
// bloom, the shoulder, tone mapping and grading each change.
void GradedScene() {
  FloorAndWall();
  Quad(1.0f, 0.9f, 0.7f, {{-1, -1, -4}, {1, -1, -4}, {1, 1, -4}, {-1, 1, -4}});
  glEnable(GL_SCISSOR_TEST);
  glScissor(4, 40, 10, 12);
  glClearColor(2.5f, 1.8f, 0.4f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(46, 8, 12, 6);
  glClearColor(0.3f, 1.4f, 3.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

TEST_F(ScreenSpacePassPixels, TheCompositeBuiltForItsSwitchesGivesTheGenericCompositesPicture) {
  Settings({});
  const std::vector<uint8_t> plain = Frame(GradedScene);
  const test::PostProcessIniKeys cases[] = {
      {{"BloomEnable", "1"}, {"EffectQuality", "3"}, {"FXAAEnable", "1"}},
      {{"SceneLinearizeEnable", "1"}, {"GammaCorrectEnable", "1"}, {"ToneMappingEnable", "1"},
       {"ColorGradeEnable", "1"}, {"VignetteIntensity", "1"}, {"Exposure", "1.3"}, {"Temperature", "0.4"},
       {"ShadowLift", "0.3"}, {"HighlightCompress", "0.5"}, {"Saturation", "0.8"}, {"Contrast", "1.2"}},
      {{"SharpenEnable", "1"}, {"ContactShadowIntensity", "1"}, {"BloomEnable", "1"}, {"Temperature", "-0.5"}},
      {{"ContactShadowIntensity", "0.8"}, {"GammaCorrectEnable", "1"}},
      {{"PostProcessDebugMode", "2"}, {"BloomEnable", "1"}, {"SceneLinearizeEnable", "1"},
       {"GammaCorrectEnable", "1"}},
      {{"PostProcessDebugMode", "1"}, {"ToneMappingEnable", "1"}},
  };
  int index = 0;
  for (const test::PostProcessIniKeys& keys : cases) {
    Settings(keys);
    UseGenericCompositeForTest(true);
    const std::vector<uint8_t> generic = Frame(GradedScene);
    UseGenericCompositeForTest(false);
    const std::vector<uint8_t> built = Frame(GradedScene);
    EXPECT_GT(WorstDifference(built, plain), 8) << "case " << index << " changes the picture";
    EXPECT_LE(WorstDifference(built, generic), 1) << "case " << index;
    ++index;
  }
}

// A grey backdrop, and a square marked in the mask as a selected object.
void Backdrop() { Quad(0.5f, 0.5f, 0.5f, {{-9, -9, -5}, {9, -9, -5}, {9, 9, -5}, {-9, 9, -5}}); }
void MaskedSquare() { Quad(1.0f, 0.0f, 0.0f, {{-1, -1, -4}, {1, -1, -4}, {1, 1, -4}, {-1, 1, -4}}); }

TEST_F(ScreenSpacePassPixels, TheOutlineHaloLiesOnlyOutsideTheMarkedSilhouette) {
  Settings({{"OutlineEnable", "1"}, {"OutlineIntensity", "2.2"}, {"OutlineWidth", "1.6"}});
  const std::vector<uint8_t> plain = Frame(Backdrop);
  bool began = false;
  const std::vector<uint8_t> outlined = Frame([&] {
    Backdrop();
    glDisable(GL_DEPTH_TEST);
    began = BeginObjectOutlineMask(1.0f, 0.15f, 0.1f);
    if (began) MaskedSquare();
    EndOutlineMask();
  });
  ASSERT_TRUE(began);
  // The square covers NDC -0.25..0.25: pixels 24..39.
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(Pixel(outlined, 32, 32, c), Pixel(plain, 32, 32, c)) << "never over the silhouette, channel " << c;
    EXPECT_EQ(Pixel(outlined, 2, 2, c), Pixel(plain, 2, 2, c)) << "nothing far from it, channel " << c;
  }
  EXPECT_GT(Pixel(outlined, 22, 32, 0), Pixel(plain, 22, 32, 0) + 30) << "the halo just outside is red";
  EXPECT_LT(Pixel(outlined, 22, 32, 2), Pixel(plain, 22, 32, 2));
  const std::vector<uint8_t> next = Frame(Backdrop);
  EXPECT_LE(WorstDifference(next, plain), 1) << "the marks do not outlive their frame";

  Settings({{"OutlineEnable", "0"}});
  glViewport(0, 0, kWindow, kWindow);
  ASSERT_TRUE(BeginScene());
  EXPECT_FALSE(BeginObjectOutlineMask(1.0f, 0.0f, 0.0f)) << "OutlineEnable off refuses the mask";
  EndScene();
}

// The occlusion and the outline in one frame: the outline's blurs carry the
// occlusion's in their alpha and its draw multiplies it in, and the picture
// is the one the occlusion's own draws and the outline's after them give,
// with the crease darkened and the halo (and the focus glow, where a focus
// mark was drawn) laid over it; with the halo alone too, whose blurs are
// programs of their own.
TEST_F(ScreenSpacePassPixels, TheOutlinesDrawAppliesTheOcclusionAsItsOwnDrawWould) {
  Settings({{"OutlineEnable", "1"}});
  const std::vector<uint8_t> plain = Frame(FloorAndWall);
  Settings({{"SSAOEnable", "1"}, {"SSAOIntensity", "4"}, {"SSAORadius", "1"}, {"SSAOBias", "0.025"},
            {"OutlineEnable", "1"}, {"OutlineIntensity", "2.2"}, {"OutlineWidth", "1.6"}});
  for (const bool focus : {true, false}) {
    SCOPED_TRACE(focus ? "halo and focus glow" : "halo alone");
    const auto marked = [focus] {
      FloorAndWall();
      glDisable(GL_DEPTH_TEST);
      if (BeginObjectOutlineMask(1.0f, 0.15f, 0.1f)) {
        Quad(1.0f, 0.0f, 0.0f, {{-1, 0.5f, -4}, {1, 0.5f, -4}, {1, 2, -4}, {-1, 2, -4}});
        EndOutlineMask();
      }
      if (focus && BeginCharacterOutlineMask()) {
        Quad(0.0f, 1.0f, 0.0f, {{-2.5f, -2.5f, -4}, {-1.5f, -2.5f, -4}, {-1.5f, -1.5f, -4}, {-2.5f, -1.5f, -4}});
        EndOutlineMask();
      }
      glEnable(GL_DEPTH_TEST);
    };
    const std::vector<uint8_t> shared = Frame(marked);
    UseSeparateOcclusionDrawForTest(true);
    const std::vector<uint8_t> separate = Frame(marked);
    UseSeparateOcclusionDrawForTest(false);
    EXPECT_LE(WorstDifference(shared, separate), 1);
    // The crease (row 26) darkens; the halo above the marked band (rows
    // 40..47) turns red; the focus glow beside the green square (rows 12..19)
    // too.
    EXPECT_LT(Pixel(shared, 48, 26, 1), Pixel(plain, 48, 26, 1) * 0.85) << "the crease darkens";
    EXPECT_GT(Pixel(shared, 32, 49, 0), Pixel(plain, 32, 49, 0) + 30) << "the halo above the band";
    if (focus) { EXPECT_GT(Pixel(shared, 22, 16, 0), Pixel(plain, 22, 16, 0) + 10) << "the glow beside the focus mark"; }
    EXPECT_EQ(Pixel(shared, 32, 44, 0), Pixel(separate, 32, 44, 0)) << "never over the band";
  }
}

// Each fullscreen draw has a software rasteriser's threads meet, so every
// pass draws as few times as its picture needs: where the outline follows
// the occlusion, its blurs across and down take the occlusion's, and a pass
// at no strength does not draw at all and leaves the picture as it was.
TEST_F(ScreenSpacePassPixels, EachPassDrawsOnlyTheFullscreenDrawsItsPictureNeeds) {
  const auto marked = [] {
    FloorAndWall();
    BrightSquare();
    glDisable(GL_DEPTH_TEST);
    if (BeginObjectOutlineMask(1.0f, 0.15f, 0.1f)) {
      Quad(1.0f, 0.0f, 0.0f, {{-1, 0.5f, -4}, {1, 0.5f, -4}, {1, 2, -4}, {-1, 2, -4}});
      EndOutlineMask();
    }
    glEnable(GL_DEPTH_TEST);
  };
  Settings({{"OutlineEnable", "0"}});
  const std::vector<uint8_t> plain = Frame(marked);
  const struct {
    const char* name;
    test::PostProcessIniKeys keys;
    uint32_t draws;  // the composite's with the passes'
    bool unchanged;  // the picture is the plain one
  } cases[] = {
      {"no pass", {{"OutlineEnable", "0"}}, 1, true},
      {"occlusion: occlusion, two blurs, multiply",
       {{"OutlineEnable", "0"}, {"SSAOEnable", "1"}, {"SSAOIntensity", "4"}}, 5, false},
      {"occlusion at no intensity", {{"OutlineEnable", "0"}, {"SSAOEnable", "1"}, {"SSAOIntensity", "0"}}, 1, true},
      {"bloom: the bright part, across, down, across, down",
       {{"OutlineEnable", "0"}, {"BloomEnable", "1"}, {"BloomIntensity", "1"}}, 6, false},
      {"bloom at no intensity", {{"OutlineEnable", "0"}, {"BloomEnable", "1"}, {"BloomIntensity", "0"}}, 1, true},
      {"outline: two blurs and its draw", {{"OutlineEnable", "1"}, {"OutlineIntensity", "2.2"}}, 4, false},
      {"outline at no intensity", {{"OutlineEnable", "1"}, {"OutlineIntensity", "0"}}, 1, true},
      {"outline with the occlusion: occlusion, the blurs taking the occlusion's, its draw",
       {{"OutlineEnable", "1"}, {"OutlineIntensity", "2.2"}, {"SSAOEnable", "1"}, {"SSAOIntensity", "4"}}, 5, false},
      {"outline at no intensity with the occlusion",
       {{"OutlineEnable", "1"}, {"OutlineIntensity", "0"}, {"SSAOEnable", "1"}, {"SSAOIntensity", "4"}}, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.keys);
    SetPostPassTiming(true);
    const std::vector<uint8_t> picture = Frame(marked);
    const PostPassTotals totals = GetPostPassTotals();
    SetPostPassTiming(false);
    ASSERT_EQ(totals.frames, 1u);
    EXPECT_EQ(totals.draws, c.draws);
    if (c.unchanged) {
      EXPECT_EQ(WorstDifference(picture, plain), 0);
    } else {
      EXPECT_GT(WorstDifference(picture, plain), 10) << "the pass does change the picture";
    }
  }
}

TEST_F(ScreenSpacePassPixels, FocusedMonstersGlowWithoutPostProcessing) {
  Settings({{"PostProcessEnable", "0"}, {"OutlineEnable", "1"}});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, kWindow, kWindow);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1.0, 1.0, -1.0, 1.0, 1.0, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  PrepareFocusGlow(true);
  ASSERT_TRUE(IsCharacterOutlineWanted());
  EXPECT_FALSE(BeginObjectOutlineMask(1.0f, 0.0f, 0.0f)) << "no selection outline outside the frame";
  ASSERT_TRUE(BeginCharacterOutlineMask());
  Quad(0.0f, 1.0f, 0.0f, {{-1, -1, -4}, {1, -1, -4}, {1, 1, -4}, {-1, 1, -4}});
  EndOutlineMask();
  RunStandaloneFocusGlow();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<uint8_t> p = test::ReadWindowPixels(kWindow);
  EXPECT_EQ(Pixel(p, 32, 32, 0), 51) << "never over the monster";
  EXPECT_GT(Pixel(p, 22, 32, 0), 51 + 20) << "a red glow round it";
  EXPECT_NEAR(Pixel(p, 22, 32, 2), 51, 2);
  EXPECT_EQ(Pixel(p, 1, 1, 0), 51);
  PrepareFocusGlow(false);
  EXPECT_FALSE(IsCharacterOutlineWanted());
}

// One-pixel stripes on a wall in focus (left half, z = -10) and on one far
// behind the focus (right half, z = -60).
void StripedWalls() {
  for (int column = 0; column < 32; ++column) {
    const float near0 = -10.0f + static_cast<float>(column) * 0.3125f;
    const float far0 = static_cast<float>(column) * 1.875f;
    const float shade = column % 2 == 0 ? 1.0f : 0.0f;
    Quad(shade, shade, shade, {{near0, -10, -10}, {near0 + 0.3125f, -10, -10}, {near0 + 0.3125f, 10, -10}, {near0, 10, -10}});
    Quad(shade, shade, shade, {{far0, -60, -60}, {far0 + 1.875f, -60, -60}, {far0 + 1.875f, 60, -60}, {far0, 60, -60}});
  }
}

TEST_F(ScreenSpacePassPixels, DepthOfFieldBlursBehindTheFocusAndKeepsTheFocusBandExact) {
  Settings({});
  const std::vector<uint8_t> sharp = Frame(StripedWalls);
  ASSERT_EQ(Pixel(sharp, 40, 32, 1) + Pixel(sharp, 41, 32, 1), 255) << "the far stripes alternate";
  Settings({{"DOFEnable", "1"}, {"DOFAutoFocus", "0"}, {"DOFFocalDistance", "10"}, {"DOFFocalRange", "2"},
            {"DOFFarMaxBlur", "1"}, {"DOFFarBlurRange", "1"}});
  const std::vector<uint8_t> blurred = Frame(StripedWalls);
  for (int x = 2; x < 30; ++x) {
    EXPECT_EQ(Pixel(blurred, x, 32, 1), Pixel(sharp, x, 32, 1)) << "in the focus band pixel " << x << " is exact";
  }
  int sharpContrast = 0;
  int blurredContrast = 0;
  for (int x = 36; x < 62; ++x) {
    sharpContrast += std::abs(Pixel(sharp, x, 32, 1) - Pixel(sharp, x + 1, 32, 1));
    blurredContrast += std::abs(Pixel(blurred, x, 32, 1) - Pixel(blurred, x + 1, 32, 1));
  }
  EXPECT_LT(blurredContrast, sharpContrast / 2) << "behind the focus the stripes blur";
}

// A plane facing the camera at z = -5 (world z is the depth axis here).
void FacingPlane() { Quad(0.8f, 0.8f, 0.8f, {{-9, -9, -5}, {9, -9, -5}, {9, 9, -5}, {-9, 9, -5}}); }

TEST_F(ScreenSpacePassPixels, WaterFogTintsWhatLiesBelowTheSurfaceOnly) {
  Settings({});
  const std::vector<uint8_t> plain = Frame(FacingPlane);
  IPostProcessPassServices& passes = PostProcessPassServices();
  struct Case {
    const char* name;
    const char* density;
    float surface;
    bool changes;
  };
  const Case cases[] = {
      {"a density of 0 draws nothing", "0", 10.0f, false},
      {"a point above the surface keeps transmission 1", "0.04", -10.0f, false},
      {"a point 15 units below the surface is fogged", "0.04", 10.0f, true},
  };
  for (const Case& c : cases) {
    Settings({{"WaterFogEnable", "1"}, {"WaterFogDensity", c.density}});
    const std::vector<uint8_t> fogged = Frame(FacingPlane, [&] { passes.RunWaterFog(c.surface); });
    if (!c.changes) {
      EXPECT_LE(WorstDifference(fogged, plain), 1) << c.name;
      continue;
    }
    // Transmission e^(-0.04 * k * 15) for k = 3.0, 1.8, 1.2, plus the water colour for what is absorbed.
    const float colour[3] = {0.05f, 0.22f, 0.3f};
    const float k[3] = {3.0f, 1.8f, 1.2f};
    for (int ch = 0; ch < 3; ++ch) {
      const float t = std::exp(-0.04f * k[ch] * 15.0f);
      EXPECT_NEAR(Pixel(fogged, 32, 32, ch), (0.8f * t + colour[ch] * (1.0f - t)) * 255.0f, 2.0f)
          << c.name << ", channel " << ch;
    }
    EXPECT_LT(Pixel(fogged, 32, 32, 0), Pixel(fogged, 32, 32, 2)) << "red fades first, blue last";
  }
}

// A world with a hero standing at (1000, 1000, 0).
class ParticleWorld final : public IWorldReadServices {
 public:
  explicit ParticleWorld(int world) : world_(world) {}
  int ActiveWorld() override { return world_; }
  bool HeroPlace(int& cellX, int& cellY, float* position) override {
    cellX = 10;
    cellY = 10;
    position[0] = 1000.0f;
    position[1] = 1000.0f;
    position[2] = 0.0f;
    return true;
  }

 private:
  int world_;
};

int FirstWorldOfGroup(int group) {
  for (int world = 0; world < 256; ++world) {
    if (GetEnvironmentGroup(world) == group) return world;
  }
  return -1;
}

class WorldPassPixels : public ScreenSpacePassPixels {
 protected:
  void SetUp() override {
    ScreenSpacePassPixels::SetUp();
    if (IsSkipped()) return;
    ProjectionState camera;
    MakePerspectiveMatrix(camera.projection, 60.0f, 1.0f, 10.0f, 5000.0f);
    const float view[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, -1000, 0, -400, 1};
    std::copy(std::begin(view), std::end(view), camera.view);
    SetProjectionState(camera);
  }
  void TearDown() override {
    SetWorldReadServices(nullptr);
    SetProjectionState(ProjectionState{});
    ScreenSpacePassPixels::TearDown();
  }
  // One call of the pass; the instanced draws and instances it issued.
  std::pair<uint32_t, uint64_t> Draw() {
    gl::Counters() = gl::DrawCounters{};
    PostProcessPassServices().RunAmbientParticles();
    return {gl::Counters().instancedDraws, gl::Counters().instances};
  }
  std::string PostLog() const {
    return folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
  }
  // From (1000, -500, 100) along +y, z up, far enough to see into the fog;
  // set as the frame's camera.
  static ProjectionState FogCamera() {
    ProjectionState camera;
    MakePerspectiveMatrix(camera.projection, 60.0f, 1.0f, 10.0f, 10000.0f);
    const float view[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, -1000, -100, -500, 1};
    std::copy(std::begin(view), std::end(view), camera.view);
    SetProjectionState(camera);
    return camera;
  }
  // A floor that runs past the hero into the fog, and a wall of the colour beyond it.
  static std::function<void()> FloorIntoTheFog(const ProjectionState& camera, std::array<float, 3> wall) {
    return [camera, wall] {
      glMatrixMode(GL_PROJECTION);
      glLoadMatrixf(camera.projection);
      glMatrixMode(GL_MODELVIEW);
      glLoadMatrixf(camera.view);
      Quad(0.5f, 0.5f, 0.5f, {{-2000, 0, 0}, {4000, 0, 0}, {4000, 6000, 0}, {-2000, 6000, 0}});
      Quad(wall[0], wall[1], wall[2], {{1000, 5000, -9000}, {20000, 5000, -9000}, {20000, 5000, 9000}, {1000, 5000, 9000}});
    };
  }
};

TEST_F(WorldPassPixels, TheSnowWorldDrawsItsCountInOneInstancedDrawAtLevelThreeOnly) {
  const int snow = FirstWorldOfGroup(kEnvironmentGroupSnow);
  ASSERT_GE(snow, 0);
  ParticleWorld world(snow);
  SetWorldReadServices(&world);
  const int count = GetEnvironmentProfile(kEnvironmentGroupSnow).particleCount;
  ASSERT_EQ(count, 220);
  for (const char* level : {"0", "1", "2"}) {
    Settings({{"EnvironmentQuality", level}});
    EXPECT_EQ(Draw(), (std::pair<uint32_t, uint64_t>{0, 0})) << "level " << level;
  }
  Settings({{"EnvironmentQuality", "3"}});
  EXPECT_EQ(Draw(), (std::pair<uint32_t, uint64_t>{1, 220}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  CurrentSceneId = kSceneCharacterSelect;
  EXPECT_EQ(Draw().first, 0u) << "only the main game scene has ambient particles";
}

TEST_F(WorldPassPixels, AGlErrorSwitchesTheParticlesOffWithItsLine) {
  ParticleWorld world(FirstWorldOfGroup(kEnvironmentGroupSnow));
  SetWorldReadServices(&world);
  Settings({{"EnvironmentQuality", "3"}});
  ForceAmbientParticleGlErrorForTest();
  EXPECT_EQ(Draw().first, 1u);
  EXPECT_EQ(Draw().first, 0u) << "latched off after the error";
  EXPECT_NE(PostLog().find("[Duvadiru325] GL error 0x500 nas particulas de ambiente; particulas desligadas neste cliente"),
            std::string::npos)
      << PostLog();
}

TEST_F(WorldPassPixels, TheAtmosphereFogsWhatLiesBeyondTheHeroAndNothingNearer) {
  ParticleWorld world(FirstWorldOfGroup(kEnvironmentGroupSnow));
  SetWorldReadServices(&world);
  // From (1000, -500, 100) along +y, z up; the hero stands 1500 units ahead.
  ProjectionState camera;
  MakePerspectiveMatrix(camera.projection, 60.0f, 1.0f, 10.0f, 10000.0f);
  const float view[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, -1000, -100, -500, 1};
  std::copy(std::begin(view), std::end(view), camera.view);
  SetProjectionState(camera);
  const auto walls = [&] {
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(camera.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(camera.view);
    // Nearer than the hero on the left, far beyond it on the right.
    Quad(0.5f, 0.5f, 0.5f, {{-1000, 300, -800}, {1000, 300, -800}, {1000, 300, 1000}, {-1000, 300, 1000}});
    Quad(0.5f, 0.5f, 0.5f, {{1000, 5000, -9000}, {20000, 5000, -9000}, {20000, 5000, 9000}, {1000, 5000, 9000}});
  };
  IPostProcessPassServices& passes = PostProcessPassServices();
  Settings({{"EnvironmentQuality", "0"}});
  const std::vector<uint8_t> plain = Frame(walls, [&] { passes.RunAtmosphere(); });
  ASSERT_NEAR(Pixel(plain, 16, 32, 1), 128, 2);
  ASSERT_NEAR(Pixel(plain, 48, 32, 1), 128, 2);
  Settings({{"EnvironmentQuality", "1"}});
  const std::vector<uint8_t> fogged = Frame(walls, [&] { passes.RunAtmosphere(); });
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(Pixel(fogged, 16, 32, c), Pixel(plain, 16, 32, c), 1) << "nearer than the hero: no fog, channel " << c;
  }
  const Rgb fogColour = GetEnvironmentProfile(kEnvironmentGroupSnow).fogColor;
  const float fogMax = GetEnvironmentSettings(1, false).fogMax;
  // Far beyond the hero the fog reaches its cap.
  for (int c = 0; c < 3; ++c) {
    const float capped = 0.5f * (1.0f - fogMax) + fogColour[static_cast<size_t>(c)] * fogMax;
    EXPECT_LE(std::abs(Pixel(fogged, 48, 32, c) - Pixel(plain, 48, 32, c)), std::abs(capped * 255.0f - 128.0f) + 12.0f)
        << "never past the cap, channel " << c;
  }
  EXPECT_GT(WorstDifference(fogged, plain), 8) << "the far wall is fogged";
  EXPECT_NE(PostLog().find("[Duvadiru325] map="), std::string::npos) << PostLog();
}

// The atmosphere against the same pass computed on the processor from the
// frame's depth, camera and the world's profile, at the level without height
// fog and at the one with it and the grade: the fog's start, its cap, the
// aerial tint and the height falloff all count, so one of them changed in
// the shader, or a draw of the two that make the pass dropped, moves the
// picture away from it.
TEST_F(WorldPassPixels, TheAtmosphereIsTheFogComputedOnTheProcessorFromTheFramesDepth) {
  const ProjectionState camera = FogCamera();
  const auto scene = FloorIntoTheFog(camera, {0.7f, 0.6f, 0.4f});
  // A group with height fog and a grade but no snow, which would whiten the
  // floor at level 3 before the pass.
  constexpr int kGroup = 1;
  ASSERT_GT(GetEnvironmentProfile(kGroup).heightFogDensity, 0.0f);
  ASSERT_EQ(GetEnvironmentProfile(kGroup).snow, 0.0f);
  const int worldIndex = FirstWorldOfGroup(kGroup);
  ParticleWorld world(worldIndex);
  SetWorldReadServices(&world);
  IPostProcessPassServices& passes = PostProcessPassServices();
  test::AtmosphereInput input;
  input.width = input.height = kWindow;
  input.depth.resize(static_cast<size_t>(kWindow) * kWindow);
  Settings({{"EnvironmentQuality", "0"}});
  const std::vector<uint8_t> plain = Frame(scene, [&] {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWindow, kWindow, GL_DEPTH_COMPONENT, GL_FLOAT, input.depth.data());
  });
  CameraMatrices matrices;
  ASSERT_TRUE(GetCameraMatrices(matrices));
  input.inverseViewProjection = matrices.inverseViewProjection;
  input.eye = matrices.eye;
  input.hero = {1000.0f, 1000.0f, 0.0f};
  const EnvironmentProfile& profile = GetEnvironmentProfile(kGroup);
  const SunProfile sun = GetSunProfile(worldIndex);
  const Rgb sky = ComputeSkyTone(sun.skyToneKind, &sun.color).sky;
  const float luminance = 0.2126f * sky[0] + 0.7152f * sky[1] + 0.0722f * sky[2];
  for (size_t c = 0; c < 3; ++c) input.sky[c] = sky[c] / luminance;
  input.fogColor = profile.fogColor;
  for (const char* level : {"1", "3"}) {
    SCOPED_TRACE(std::string("level ") + level);
    const EnvironmentSettings environment = GetEnvironmentSettings(std::atoi(level), false);
    input.fog = {environment.fogAmount * profile.fogDensity,
                 environment.heightFogOn ? profile.heightFogDensity * environment.fogAmount : 0.0f,
                 profile.heightFalloff, environment.fogMax};
    input.grade = environment.gradeOn ? ComputeGradeTint(profile, environment.gradeAmount) : Rgb{1.0f, 1.0f, 1.0f};
    input.perspective = environment.perspectiveAmount * profile.perspective;
    Settings({{"EnvironmentQuality", level}});
    const std::vector<uint8_t> fogged = Frame(scene, [&] { passes.RunAtmosphere(); });
    const ReferenceMatch match = MatchReference(plain, fogged, test::AtmospherePicture(plain, input));
    EXPECT_GE(match.changed, 600) << "the floor's far end and the wall are fogged";
    EXPECT_LE(match.off * 50, match.changed) << match.off << " of " << match.changed
                                             << " fogged pixels differ from the reference";
  }
}

TEST_F(WorldPassPixels, TheAtmosphereBuiltForItsFrameDrawsWhatTheShaderWithEveryBranchDraws) {
  const ProjectionState camera = FogCamera();
  const auto scene = FloorIntoTheFog(camera, {0.5f, 0.5f, 0.5f});
  IPostProcessPassServices& passes = PostProcessPassServices();
  // The caustics move with the clock: every frame sees the same time.
  test::FakeClockSource clock;
  const auto frame = [&] { return Frame(scene, [&] { passes.RunAtmosphere(); }); };
  // The submerged group is the one with caustics; at level 3 they are on.
  constexpr int kSubmergedGroup = 3;
  ASSERT_GT(GetEnvironmentProfile(kSubmergedGroup).caustics, 0.0f);
  ASSERT_TRUE(GetEnvironmentSettings(3, false).causticsOn);
  // Level 1 has no height fog, level 3 has it.
  ASSERT_FALSE(GetEnvironmentSettings(1, false).heightFogOn);
  ASSERT_TRUE(GetEnvironmentSettings(3, false).heightFogOn);
  const struct {
    int group;
    const char* level;
    bool caustics;   // the frame's values ask for them
    bool heightFog;  // likewise
  } cases[] = {{kEnvironmentGroupSnow, "1", false, false},
               {kEnvironmentGroupSnow, "3", false, true},
               {kSubmergedGroup, "3", true, true}};
  for (const auto& c : cases) {
    ParticleWorld world(FirstWorldOfGroup(c.group));
    SetWorldReadServices(&world);
    Settings({{"EnvironmentQuality", c.level}});
    const std::vector<uint8_t> built = frame();
    ForceAtmosphereProgramsForTest(true, true, true, true);
    const std::vector<uint8_t> everyBranch = frame();
    ForceAtmosphereProgramsForTest(true, false, false, true);
    const std::vector<uint8_t> noCaustics = frame();
    ForceAtmosphereProgramsForTest(true, true, true, false);
    const std::vector<uint8_t> noHeightFog = frame();
    ForceAtmosphereProgramsForTest(false, false, false, false);
    const std::string where = "group " + std::to_string(c.group) + " level " + c.level;
    EXPECT_EQ(WorstDifference(built, everyBranch), 0) << where;
    if (c.caustics) {
      EXPECT_GT(WorstDifference(everyBranch, noCaustics), 2) << "the caustics light the floor";
    } else {
      EXPECT_EQ(WorstDifference(everyBranch, noCaustics), 0) << where;
    }
    if (c.heightFog) {
      EXPECT_GT(WorstDifference(everyBranch, noHeightFog), 0) << "the height fog thickens the floor's far end, " << where;
    } else {
      EXPECT_EQ(WorstDifference(everyBranch, noHeightFog), 0) << where;
    }
  }
}

}  // namespace screen_space_passes_pixels_test
}  // namespace qx::client::graphics
