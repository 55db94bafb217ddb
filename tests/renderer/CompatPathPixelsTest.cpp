// The same textured, fogged, alpha-tested primitives drawn by the direct
// layer (immediate mode) and by each batching path must give the same
// pixels: the paths differ in how they reach GL, not in what they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "graphics/CompatPipelines.h"
#include "graphics/CompatShader.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLContextInfo.h"
#include "graphics/GLStateCache.h"
#include "graphics/OpenGLBackendServices.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "graphics/ProjectionState.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/ClientLogFile.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

constexpr int kSize = 64;
using Pixels = std::vector<uint8_t>;

// 4x4 texels; every fourth texel is transparent and must be cut by the
// alpha test.
GLuint MakeTexture() {
  uint8_t texels[4 * 4 * 4];
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      uint8_t* t = texels + 4 * (4 * y + x);
      t[0] = static_cast<uint8_t>(60 * x + 40);
      t[1] = static_cast<uint8_t>(60 * y + 30);
      t[2] = static_cast<uint8_t>(200 - 40 * x);
      t[3] = (x + y) % 4 == 0 ? 0 : 255;
    }
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

// Identity matrices for both the fixed-function stacks and the shaders;
// linear fog over eye depth 0..1 under the cache's fog switch.
void PrepareFrame() {
  glViewport(0, 0, kSize, kSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  ProjectionState identity;
  SetIdentityMatrix(identity.view);
  SetIdentityMatrix(identity.projection);
  SetIdentityMatrix(identity.viewProjection);
  SetProjectionState(identity);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 0.0f);
  glFogf(GL_FOG_END, 1.0f);
  const float fogColor[4] = {0.2f, 0.4f, 0.9f, 1.0f};
  glFogfv(GL_FOG_COLOR, fogColor);
  glAlphaFunc(GL_GREATER, 0.25f);
  glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  GLStateCache& cache = GetGLStateCache();
  cache = GLStateCache{};
  cache.fogSwitch = true;
  cache.blendMode = kBlendModeUnknown;
  cache.lastBoundTexture = kTextureRebindMarker;
  ForcePerspectivePassState();
}

// A textured quad through the current layer, its depth (and so its fog)
// rising from bottom to top, then an untextured fan beside it (apart, since
// grouped submission draws the opaque fan first).
void DrawScene(int texture) {
  CompatAlphaTest(true);
  CompatSetTexture(texture);
  CompatSetFog(true);
  CompatBegin(kCompatQuads);
  CompatColor4f(1.0f, 1.0f, 1.0f, 0.9f);
  CompatTexCoord2f(0, 0);
  CompatVertex3f(-0.75f, -0.75f, -0.1f);
  CompatColor4f(1.0f, 0.8f, 0.6f, 0.9f);
  CompatTexCoord2f(1, 0);
  CompatVertex3f(0.75f, -0.75f, -0.1f);
  CompatColor4f(0.7f, 1.0f, 0.8f, 0.9f);
  CompatTexCoord2f(1, 1);
  CompatVertex3f(0.75f, 0.75f, -0.9f);
  CompatColor4f(1.0f, 1.0f, 1.0f, 0.9f);
  CompatTexCoord2f(0, 1);
  CompatVertex3f(-0.75f, 0.75f, -0.9f);
  CompatEnd();

  CompatOpaque();
  CompatSetTexture2D(false);
  CompatBegin(kCompatTriangleFan);
  CompatColor3f(0.9f, 0.3f, 0.1f);
  CompatVertex3f(0.8f, -0.9f, -0.5f);
  CompatVertex3f(0.95f, -0.9f, -0.5f);
  CompatVertex3f(0.95f, 0.9f, -0.5f);
  CompatVertex3f(0.8f, 0.9f, -0.5f);
  CompatEnd();
  CompatSetTexture2D(true);
  CompatFlush();
}

Pixels ReadFrame() {
  glFinish();
  Pixels pixels(4 * kSize * kSize);
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

int MaxChannelDifference(const Pixels& a, const Pixels& b) {
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int{a[i]} - int{b[i]}));
  return worst;
}

enum class Path { kBackendCommands, kSharedShader, kClientArrays };

struct PathCase {
  const char* name;
  CompatPass pass;
  bool compatibilityBatch;
  Path expectedPath;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class CompatPathPixelsTest : public ::testing::TestWithParam<PathCase> {
 protected:
  // The batched path reaches the batch drawer through the OpenGL model backend.
  CompatPathPixelsTest() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    backends::opengl::RegisterOpenGLModelRenderer();
  }
  ~CompatPathPixelsTest() override {
    SetGLCompatibility(nullptr);
    backends::opengl::GetOpenGLBackendServices().Configure({});
    backends::opengl::SetOpenGLModelRenderer({});
    backends::opengl::GetOpenGLBackendServices().BatchDrawer().Reset();
    GetRender3DBackendHolder().SetBackend(nullptr);
    qx::glmodel::SetModelRenderExecutor(nullptr);
    ForgetCompatShaderObjects();
    GetGLContextInfo().Assign(nullptr, nullptr, nullptr);
    GetGLStateCache() = GLStateCache{};
    ClientLogClose();
  }
  test::TempGameFolder folder_;
};

const PathCase kPathCases[] = {
    {"JointThroughTheBackendCommandList", CompatPass::kJoint, true, Path::kBackendCommands},
    {"InterfaceThroughTheSharedShader", CompatPass::k2DUI, true, Path::kSharedShader},
    {"JointWithClientArraysWhenBatchingIsOff", CompatPass::kJoint, false, Path::kClientArrays},
};

TEST_P(CompatPathPixelsTest, BatchedPathDrawsWhatTheDirectLayerDraws) {
  const PathCase& c = GetParam();
  QX_REQUIRE_GL(ctx);
  // Objects of an earlier test's context are gone with it.
  ForgetCompatShaderObjects();
  backends::opengl::GetOpenGLBackendServices().BatchDrawer().Reset();
  GetGLContextInfo().Refresh();
  ASSERT_TRUE(GetGLContextInfo().IsAtLeast33()) << GetGLContextInfo().Version();
  const GLuint texture = MakeTexture();
  const int textureIndex = -static_cast<int>(texture);

  GraphicsBackendFlags flags;
  flags.modernRender = c.compatibilityBatch;
  flags.compatibilityBatch = c.compatibilityBatch;
  backends::opengl::GetOpenGLBackendServices().Configure(flags);

  PrepareFrame();
  SetGLCompatibility(nullptr);
  DrawScene(textureIndex);
  const Pixels direct = ReadFrame();

  PrepareFrame();
  SetGLCompatibility(&GetCompatPipeline(c.pass));
  const uint64_t programBindsBefore = gl::Counters().progBinds;
  DrawScene(textureIndex);
  SetGLCompatibility(nullptr);
  const Pixels batched = ReadFrame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  // The path really taken.
  const bool drawerUsed = backends::opengl::GetOpenGLBackendServices().BatchDrawer().Program() != 0;
  EXPECT_EQ(drawerUsed, c.expectedPath == Path::kBackendCommands);
  EXPECT_EQ(IsCompatShaderReady(), c.expectedPath == Path::kSharedShader);
  if (c.expectedPath == Path::kClientArrays) {
    EXPECT_EQ(gl::Counters().progBinds, programBindsBefore);
  }

  // The scene is what it should be: texel (0, 0) of the quad (pixels 8..19)
  // is cut by the alpha test, texel (1, 0) next to it is drawn, and so is the
  // fan on the right.
  auto red = [&direct](int x, int y) { return direct[4 * (kSize * y + x)]; };
  const uint8_t clear = red(1, 1);
  EXPECT_EQ(red(14, 14), clear) << "the alpha test cut nothing";
  EXPECT_NE(red(26, 14), clear);
  EXPECT_NE(red(60, 60), clear);

  EXPECT_LE(MaxChannelDifference(direct, batched), 3);
  glDeleteTextures(1, &texture);
}

INSTANTIATE_TEST_SUITE_P(Paths, CompatPathPixelsTest, ::testing::ValuesIn(kPathCases), test::CaseName());

}  // namespace
}  // namespace qx::client::graphics
