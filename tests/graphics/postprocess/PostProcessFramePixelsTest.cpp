// The post-processed frame on a real context, read back pixel by pixel: the
// debug views of the composite, the scene's pixels in place through the
// composite without its effects, a flat scene through the FSR1 upscale at each
// render scale, the viewports remapped onto the reduced target, the latch of
// a composite that does not build (logged once, the classic path after), the
// GL state a pass finds is the state it leaves, and the pass timing.
#include "graphics/postprocess/PostProcessFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "graphics/PostProcessViewport.h"
#include "graphics/postprocess/CompositePasses.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostPassTimes.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/postprocess/UpscalePassReferences.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PostProcessIniWriter.h"

namespace qx::client::graphics {
namespace post_process_frame_pixels_test {

namespace test = ::qx::test;

constexpr int kWindow = 64;
constexpr float kFlat[3] = {0.2f, 0.4f, 0.6f};

class PostProcessFramePixels : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    data::ClearPathCache();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    ShutdownPostProcessing();
    CurrentSceneId = kSceneMainGame;
  }
  void TearDown() override {
    if (context_.Ready()) ShutdownPostProcessing();
    CurrentSceneId = kSceneNone;
    ClientLogClose();
    data::ClearPathCache();
  }
  void Settings(test::PostProcessIniKeys keys) {
    keys.insert(keys.begin(), {"PostProcessEnable", "1"});
    test::WritePostProcessIni(folder_.Path(), keys);
    data::ClearPathCache();
    ReloadPostProcessSettings();
  }
  // One frame whose world is a clear to the flat colour; false when the
  // frame did not run post-processed.
  bool FlatFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWindow, kWindow);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const bool begun = BeginScene();
    glClearColor(kFlat[0], kFlat[1], kFlat[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EndScene();
    return begun;
  }
  // One frame whose world is shapes with edges at many slopes over grey: a
  // tilted white square, a thin dark bar and a triangle of red, green and
  // blue. The triangle's luma climbs steeply along both axes: where two
  // neighbours of different colours had the same luma, the edge test would
  // divide a rounding error by a rounding error, and the processor and the
  // driver round differently.
  // The picture goes to the framebuffer bound when the frame begins, over the
  // window-sized viewport at (x, y).
  bool ShapesFrame(uint32_t output = 0, int x = 0, int y = 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(x, y, kWindow, kWindow);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glUseProgram(0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const bool begun = BeginScene();
    glClearColor(0.35f, 0.35f, 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    glColor3f(1.0f, 1.0f, 1.0f);
    for (const float* v : {kSquare[0], kSquare[1], kSquare[2], kSquare[3]}) glVertex2f(v[0], v[1]);
    glColor3f(0.05f, 0.1f, 0.15f);
    for (const float* v : {kBar[0], kBar[1], kBar[2], kBar[3]}) glVertex2f(v[0], v[1]);
    glEnd();
    glBegin(GL_TRIANGLES);
    glColor3f(1.0f, 0.1f, 0.0f);
    glVertex2f(0.1f, -0.9f);
    glColor3f(0.0f, 0.9f, 0.2f);
    glVertex2f(0.95f, -0.6f);
    glColor3f(0.0f, 0.05f, 0.3f);
    glVertex2f(0.4f, 0.2f);
    glEnd();
    EndScene();
    return begun;
  }
  static constexpr float kSquare[4][2] = {{-0.8f, -0.3f}, {-0.25f, -0.75f}, {0.2f, -0.1f}, {-0.4f, 0.35f}};
  static constexpr float kBar[4][2] = {{-0.9f, 0.6f}, {0.9f, 0.75f}, {0.9f, 0.8f}, {-0.9f, 0.66f}};
  std::vector<uint8_t> Pixels() { return test::ReadWindowPixels(kWindow); }
  // The RGBA8 picture of a framebuffer of size × size.
  std::vector<uint8_t> TargetPixels(uint32_t framebuffer, int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<uint8_t> rgba = test::ReadWindowPixels(size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return rgba;
  }
  // The enlarged picture at the window's size: the upscale target, or the
  // four layers of the quarter target put together, output pixel p from
  // layer (p + 1) & 1 (x, then twice y) at (p + 1) / 2.
  std::vector<uint8_t> EnlargedPixels() {
    const PostProcessFrameState& f = GetPostProcessFrameState();
    if (f.upscaleQuarters.width == 0) return TargetPixels(f.upscaleTarget.framebuffer, kWindow);
    const int w = f.upscaleQuarters.width, h = f.upscaleQuarters.height;
    std::vector<uint8_t> layer(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    std::vector<uint8_t> picture(static_cast<size_t>(kWindow) * kWindow * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, f.upscaleQuarters.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int l = 0; l < 4; ++l) {
      glReadBuffer(static_cast<GLenum>(GL_COLOR_ATTACHMENT0 + l));
      glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, layer.data());
      for (int y = 0; y < kWindow; ++y)
        for (int x = 0; x < kWindow; ++x) {
          if (((x + 1) & 1) + 2 * ((y + 1) & 1) != l) continue;
          const size_t from = (static_cast<size_t>((y + 1) / 2) * static_cast<size_t>(w) + (x + 1) / 2) * 4;
          std::copy_n(layer.begin() + static_cast<ptrdiff_t>(from), 4,
                      picture.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(y) * kWindow + x) * 4));
        }
    }
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
  }
  int Count(const std::string& log, const std::string& text) const {
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
  std::string ClientLog() const { return folder_.ReadText("QxError.log"); }
  std::string PostLog() const {
    return folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
  }

  test::GLTestContext context_{kWindow, kWindow};
  test::TempGameFolder folder_;
};

int Channel(const std::vector<uint8_t>& pixels, int x, int y, int c) {
  return pixels[(static_cast<size_t>(y) * kWindow + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)];
}

TEST_F(PostProcessFramePixels, DebugModesShowTheGradientAndTheMagentaMix) {
  Settings({{"PostProcessDebugMode", "3"}, {"UpscaleMode", "4"}});
  ASSERT_TRUE(FlatFrame());
  EXPECT_FALSE(GetPostProcessFrameState().upscaleActive) << "a debug mode renders at full size";
  std::vector<uint8_t> p = Pixels();
  for (int y : {0, 21, 63}) {
    for (int x : {0, 32, 63}) {
      const float u = (x + 0.5f) / kWindow;
      const float v = (y + 0.5f) / kWindow;
      EXPECT_NEAR(Channel(p, x, y, 0), u * 255.0f, 1.5f) << x << "," << y;
      EXPECT_NEAR(Channel(p, x, y, 1), v * 255.0f, 1.5f) << x << "," << y;
      EXPECT_NEAR(Channel(p, x, y, 2), (1.0f - u) * 255.0f, 1.5f) << x << "," << y;
    }
  }
  Settings({{"PostProcessDebugMode", "1"}});
  ASSERT_TRUE(FlatFrame());
  p = Pixels();
  const float expected[3] = {kFlat[0] * 0.35f + 0.65f, kFlat[1] * 0.35f, kFlat[2] * 0.35f + 0.65f};
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(Channel(p, 10, 50, c), expected[c] * 255.0f, 1.5f) << "channel " << c;
}

// With its effects off the composite puts each pixel of the scene where it
// lies: the shapes' edges, drawn by the classic frame straight into the
// window, are where the post-processed frame shows them. A composite reading
// its neighbour, or between two texels, moves the edges by whole steps; the
// scene target's half floats round a few of the triangle's shades the other
// way, by one step.
TEST_F(PostProcessFramePixels, TheCompositeWithoutItsEffectsPutsEachScenePixelInPlace) {
  test::WritePostProcessIni(folder_.Path(), {{"PostProcessEnable", "0"}});
  data::ClearPathCache();
  ReloadPostProcessSettings();
  ASSERT_FALSE(ShapesFrame());
  const std::vector<uint8_t> classic = Pixels();
  Settings({{"FXAAEnable", "0"}, {"SSAOEnable", "0"}, {"OutlineEnable", "0"}, {"UpscaleMode", "0"}});
  ASSERT_TRUE(ShapesFrame());
  ASSERT_FALSE(GetPostProcessFrameState().upscaleActive);
  const std::vector<uint8_t> post = Pixels();
  int shapes = 0;
  int worst = 0;
  for (size_t i = 0; i < classic.size(); i += 4) {
    shapes += classic[i] != classic[0] || classic[i + 2] != classic[2] ? 1 : 0;
    for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(classic[i + c] - post[i + c]));
  }
  EXPECT_GE(shapes, kWindow * kWindow / 4) << "the shapes cover too little of the window to show an edge moved";
  EXPECT_LE(worst, 1);
}

TEST_F(PostProcessFramePixels, AFlatSceneKeepsItsColourThroughTheUpscaleAtEveryScale) {
  struct Case {
    const char* mode;
    int renderSize;  // 64 divided by the mode's divisor, rounded up
  };
  const Case cases[] = {{"1", 50}, {"2", 43}, {"3", 38}, {"4", 32}};
  for (const Case& c : cases) {
    for (const char* fxaa : {"0", "1"}) {
      Settings({{"UpscaleMode", c.mode}, {"FXAAEnable", fxaa}, {"UpscaleSharpness", "0"}});
      ASSERT_TRUE(FlatFrame()) << "mode " << c.mode;
      const PostProcessFrameState& f = GetPostProcessFrameState();
      EXPECT_TRUE(f.upscaleActive) << "mode " << c.mode;
      EXPECT_EQ(f.renderWidth, c.renderSize) << "mode " << c.mode;
      EXPECT_EQ(f.renderHeight, c.renderSize) << "mode " << c.mode;
      const std::vector<uint8_t> p = Pixels();
      int worst = 0;
      for (int i = 0; i < kWindow * kWindow; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
          const int want = static_cast<int>(std::lround(kFlat[ch] * 255.0f));
          worst = std::max(worst, std::abs(p[static_cast<size_t>(i) * 4 + static_cast<size_t>(ch)] - want));
        }
      }
      EXPECT_LE(worst, 1) << "mode " << c.mode << " FXAA " << fxaa;
    }
  }
  Settings({{"UpscaleMode", "4"}});
  CurrentSceneId = kSceneCharacterSelect;
  ASSERT_TRUE(FlatFrame());
  EXPECT_FALSE(GetPostProcessFrameState().upscaleActive) << "only the main scene renders reduced";
  EXPECT_EQ(GetPostProcessFrameState().renderWidth, kWindow);
}

// How far a picture lies from its reference computed on the processor: the
// largest difference in 8-bit steps, and the pixels more than one step off
// (a float rounded the other way moves a few by one).
struct UpscaleMatch {
  int worst = 0;
  int off = 0;
};
UpscaleMatch MatchUpscale(const std::vector<uint8_t>& picture, const std::vector<std::array<float, 3>>& reference) {
  UpscaleMatch match;
  for (size_t i = 0; i < reference.size(); ++i) {
    int pixelWorst = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int expected = static_cast<int>(std::lround(std::clamp(reference[i][c], 0.0f, 1.0f) * 255.0f));
      pixelWorst = std::max(pixelWorst, std::abs(expected - picture[i * 4 + c]));
    }
    match.worst = std::max(match.worst, pixelWorst);
    match.off += pixelWorst > 1 ? 1 : 0;
  }
  return match;
}

// Each stage of the upscale against the same stage computed on the processor
// from what it was given: the enlargement from the composite's picture at the
// render size, the sharpening from the enlarged picture at three strengths; at
// exactly half size (the four quarters of each block drawn at once, and
// sharpened by blocks into the upscale target or, as without image stores, a
// pixel a fragment) and at two thirds. One tap weight, the lobe or the noise
// guard changed in a shader moves its picture away from these.
TEST_F(PostProcessFramePixels, TheUpscaleIsTheEnlargementAndSharpeningComputedOnTheProcessor) {
  struct Case {
    const char* mode;
    int renderSize;
    bool quartered;
    bool blocks;
  };
  for (const Case& c : {Case{"4", 32, true, true}, Case{"4", 32, true, false}, Case{"2", 43, false, false}}) {
    for (const char* stops : {"0", "0.6", "2"}) {
      SCOPED_TRACE(std::string("mode ") + c.mode + " sharpness " + stops + (c.blocks ? " by blocks" : ""));
      Settings({{"UpscaleMode", c.mode}, {"FXAAEnable", "0"}, {"UpscaleSharpness", stops}});
      UseUpscaleBlocksForTest(c.blocks);
      ASSERT_TRUE(ShapesFrame());
      const PostProcessFrameState& f = GetPostProcessFrameState();
      ASSERT_TRUE(f.upscaleActive);
      ASSERT_EQ(f.renderWidth, c.renderSize);
      EXPECT_EQ(f.upscaleQuarters.width != 0, c.quartered);
      if (c.quartered) {
        EXPECT_EQ(f.upscaleTarget.width != 0, c.blocks);
      }
      const std::vector<uint8_t> reduced = TargetPixels(f.compositeTarget.framebuffer, c.renderSize);
      const std::vector<uint8_t> enlarged = EnlargedPixels();
      const std::vector<uint8_t> sharpened = Pixels();
      test::WriteSnapshotPng("QX_UPSCALE_SHOT_DIR", std::string("upscale_mode") + c.mode + "_stops" + stops + ".png",
                             sharpened, kWindow);

      const UpscaleMatch edge = MatchUpscale(
          enlarged, test::UpscaleEdgePicture(reduced, c.renderSize, c.renderSize, kWindow, kWindow));
      EXPECT_LE(edge.worst, 2);
      EXPECT_LE(edge.off * 200, kWindow * kWindow) << edge.off << " enlarged pixels are off the reference";
      const UpscaleMatch sharp =
          MatchUpscale(sharpened, test::UpscaleSharpenPicture(enlarged, kWindow, kWindow, std::stof(stops)));
      EXPECT_LE(sharp.worst, 2);
      EXPECT_LE(sharp.off * 200, kWindow * kWindow) << sharp.off << " sharpened pixels are off the reference";
      // The sharpening does move the pixels along the edges.
      int sharpenedEdges = 0;
      for (size_t i = 0; i < enlarged.size(); ++i) sharpenedEdges += std::abs(enlarged[i] - sharpened[i]) > 2 ? 1 : 0;
      EXPECT_GE(sharpenedEdges, 40);
    }
    ShutdownPostProcessing();
  }
}

// An offscreen target takes the sharpened picture as the window does (the
// benchmark and the scene shots draw into one): at the viewport's place
// inside a larger target it is the window's picture to the byte, and the
// target around it keeps what it held, whether the target has the picture's
// own format or another.
TEST_F(PostProcessFramePixels, AnOffscreenTargetTakesTheSharpenedPictureAtItsViewport) {
  constexpr int kTarget = kWindow + 12;
  constexpr int kX = 7;
  constexpr int kY = 3;
  Settings({{"UpscaleMode", "4"}, {"FXAAEnable", "1"}, {"UpscaleSharpness", "0.6"}});
  ASSERT_TRUE(ShapesFrame());
  ASSERT_TRUE(GetPostProcessFrameState().upscaleActive);
  const std::vector<uint8_t> window = Pixels();
  for (const GLenum format : {GL_RGBA8, GL_RGB8}) {
    SCOPED_TRACE("format " + std::to_string(format));
    GLuint renderbuffer = 0;
    GLuint framebuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, kTarget, kTarget);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, kTarget, kTarget);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(ShapesFrame(framebuffer, kX, kY));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const std::vector<uint8_t> target = TargetPixels(framebuffer, kTarget);
    int inside = 0;
    int around = 0;
    for (int y = 0; y < kTarget; ++y) {
      for (int x = 0; x < kTarget; ++x) {
        const uint8_t* got = &target[(static_cast<size_t>(y) * kTarget + static_cast<size_t>(x)) * 4];
        const bool in = x >= kX && x < kX + kWindow && y >= kY && y < kY + kWindow;
        if (in) {
          const uint8_t* want =
              &window[(static_cast<size_t>(y - kY) * kWindow + static_cast<size_t>(x - kX)) * 4];
          inside += std::equal(got, got + 3, want) ? 0 : 1;
        } else {
          around += got[0] == 255 && got[1] == 0 && got[2] == 255 ? 0 : 1;
        }
      }
    }
    EXPECT_EQ(inside, 0) << "pixels of the viewport differ from the window's picture";
    EXPECT_EQ(around, 0) << "pixels around the viewport were overwritten";
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
  }
}

TEST_F(PostProcessFramePixels, ThePassTimesCountOnlyThePassesThatRanAndOnlyWhileOn) {
  Settings({{"UpscaleMode", "4"}, {"FXAAEnable", "1"}, {"BloomEnable", "0"}, {"SSAOEnable", "0"}});
  ASSERT_TRUE(FlatFrame());
  EXPECT_EQ(GetPostPassTotals().frames, 0u) << "the timing is off by default";
  SetPostPassTiming(true);
  ASSERT_TRUE(FlatFrame());
  ASSERT_TRUE(FlatFrame());
  const PostPassTotals totals = GetPostPassTotals();
  SetPostPassTiming(false);
  EXPECT_EQ(totals.frames, 2u);
  EXPECT_EQ(totals.draws, 2u * 4u) << "the composite, FXAA, the enlargement and the sharpening";
  // The frame's own passes; no client pass is registered here, and bloom
  // and the screen-space passes are off.
  for (PostPass ran : {PostPass::kScene, PostPass::kComposite, PostPass::kFxaa, PostPass::kEasu, PostPass::kRcas}) {
    EXPECT_GT(totals.seconds[static_cast<size_t>(ran)], 0.0) << PostPassName(ran);
  }
  for (PostPass idle : {PostPass::kSunShadows, PostPass::kObjectShadows, PostPass::kSsao, PostPass::kOutline,
                        PostPass::kDof, PostPass::kBloom}) {
    EXPECT_EQ(totals.seconds[static_cast<size_t>(idle)], 0.0) << PostPassName(idle);
    EXPECT_EQ(totals.cpuSeconds[static_cast<size_t>(idle)], 0.0) << PostPassName(idle);
  }
  EXPECT_EQ(GetPostPassTotals().frames, 0u) << "switching the timing starts the totals again";
  ASSERT_TRUE(FlatFrame());
  EXPECT_EQ(GetPostPassTotals().frames, 0u);
  EXPECT_EQ(GetPostPassTotals().draws, 0u);
  EXPECT_EQ(GetPostPassTotals().seconds[static_cast<size_t>(PostPass::kScene)], 0.0);
}

TEST_F(PostProcessFramePixels, ViewportsAreRemappedOntoTheReducedTarget) {
  EXPECT_EQ(UpscaledRenderSize(1920, 4), 960);
  EXPECT_EQ(UpscaledRenderSize(1920, 1), 1477);
  EXPECT_EQ(UpscaledRenderSize(1080, 1), 831);
  EXPECT_EQ(UpscaledRenderSize(1, 4), 1);
  EXPECT_EQ(UpscaledRenderSize(1080, 0), 1080);

  Settings({{"UpscaleMode", "4"}});
  int x = 0, y = 0, w = kWindow, h = kWindow;
  ScaleViewportToRenderTarget(x, y, w, h);
  EXPECT_EQ(w, kWindow) << "no scene: nothing to remap";
  glViewport(0, 0, kWindow, kWindow);
  ASSERT_TRUE(BeginScene());
  ScaleViewportToRenderTarget(x, y, w, h);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 32);
  int sx = 10, sy = 20, sw = 1, sh = 1;
  ScaleViewportToRenderTarget(sx, sy, sw, sh);
  EXPECT_EQ(sx, 5);
  EXPECT_EQ(sy, 10);
  EXPECT_EQ(sw, 1) << "a 1x1 viewport stays at least 1x1";
  EXPECT_EQ(sh, 1);
  EXPECT_FALSE(BeginScene()) << "a second BeginScene is refused";
  EndScene();
  EXPECT_EQ(Count(PostLog(), "BeginScene skipped: scene already active"), 1);
  glViewport(0, 0, 0, kWindow);
  EXPECT_FALSE(BeginScene());
  EXPECT_EQ(Count(PostLog(), "BeginScene failed: invalid viewport 0x64"), 1);
}

TEST_F(PostProcessFramePixels, ACompositeThatDoesNotBuildEndsPostProcessingAndIsLoggedOnce) {
  Settings({});
  ForceCompositeBuildFailureForTest();
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_FALSE(FlatFrame()) << "frame " << frame;
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0) << "no scene target is bound after a refused frame";
  }
  EXPECT_TRUE(GetPostProcessFrameState().targetsFailed);
  EXPECT_EQ(Count(ClientLog(), "[PostProcess] Shader compile failed type=0x8B30: "), 1) << ClientLog();
  EXPECT_EQ(Count(PostLog(), "BeginScene failed: shader program or fullscreen geometry unavailable"), 1) << PostLog();
  // The flat clear of the last frame went straight to the window, as the classic path draws.
  const std::vector<uint8_t> p = Pixels();
  EXPECT_NEAR(Channel(p, 30, 30, 2), kFlat[2] * 255.0f, 1.0f);
}

// The state a pass may touch, read from GL.
struct GameGlState {
  GLint program, vertexArray, framebuffer, activeTexture;
  GLint viewport[4];
  GLint textures[3];
  GLboolean depthTest, blend, cull, scissor, depthMask;
  GLboolean colorMask[4];
  GLint blend4[4];
  bool operator==(const GameGlState& o) const {
    auto same = [](const auto& a, const auto& b) { return std::equal(std::begin(a), std::end(a), std::begin(b)); };
    return program == o.program && vertexArray == o.vertexArray && framebuffer == o.framebuffer &&
           activeTexture == o.activeTexture && same(viewport, o.viewport) && same(textures, o.textures) &&
           depthTest == o.depthTest && blend == o.blend && cull == o.cull && scissor == o.scissor &&
           depthMask == o.depthMask && same(colorMask, o.colorMask) && same(blend4, o.blend4);
  }
};

GameGlState ReadGameGlState() {
  GameGlState s{};
  glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
  glGetIntegerv(GL_VIEWPORT, s.viewport);
  for (int unit = 0; unit < 3; ++unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.textures[unit]);
  }
  glActiveTexture(static_cast<GLenum>(s.activeTexture));
  s.depthTest = glIsEnabled(GL_DEPTH_TEST);
  s.blend = glIsEnabled(GL_BLEND);
  s.cull = glIsEnabled(GL_CULL_FACE);
  s.scissor = glIsEnabled(GL_SCISSOR_TEST);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthMask);
  glGetBooleanv(GL_COLOR_WRITEMASK, s.colorMask);
  glGetIntegerv(GL_BLEND_SRC_RGB, &s.blend4[0]);
  glGetIntegerv(GL_BLEND_DST_RGB, &s.blend4[1]);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &s.blend4[2]);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &s.blend4[3]);
  return s;
}

TEST_F(PostProcessFramePixels, APassLeavesTheGameStateAsItFoundIt) {
  Settings({});
  ASSERT_TRUE(EnsureFullscreenTriangle());
  GLuint textures[3] = {};
  glGenTextures(3, textures);
  for (int unit = 0; unit < 3; ++unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, textures[unit]);
  }
  glActiveTexture(GL_TEXTURE1);
  glViewport(3, 4, 50, 40);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
  const GameGlState before = ReadGameGlState();
  {
    const ScopedPostPassState pass;
    // A pass that changes everything and returns early.
    BindTextureUnit(2, 0);
    BindTextureUnit(0, 0);
    glViewport(0, 0, 8, 8);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    EXPECT_EQ(depthMask, GL_FALSE) << "the pass runs without depth writes";
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  }
  EXPECT_TRUE(ReadGameGlState() == before);
  glDeleteTextures(3, textures);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

TEST_F(PostProcessFramePixels, TheFrameLeavesTheGamesTextureBound) {
  // The game's state cache skips a bind of the texture it bound last: a
  // target left bound in its place would be drawn from instead.
  for (const char* mode : {"0", "4"}) {
    Settings({{"UpscaleMode", mode}});
    GLuint game = 0;
    glGenTextures(1, &game);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, game);
    glViewport(0, 0, kWindow, kWindow);
    ASSERT_TRUE(BeginScene()) << "mode " << mode;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), game) << "while the world draws, mode " << mode;
    EndScene();
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), game) << "after the frame, mode " << mode;
    glDeleteTextures(1, &game);
  }
}

}  // namespace post_process_frame_pixels_test
}  // namespace qx::client::graphics
