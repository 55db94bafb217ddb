// World 68's waterfall (type 96) under a real GL context: its mesh is drawn
// with an alpha test that keeps every visible texel, and afterwards the
// alpha test, its reference and the state cache's alpha flag are as the
// object pass left them.
#include <gtest/gtest.h>

#include <memory>

#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"

namespace qx::world {
namespace {

// Reads the alpha test's reference at the moment a mesh is drawn.
class AlphaProbe final : public assets::IMeshDrawTarget {
 public:
  AlphaProbe() { assets::SetMeshDrawTarget(this); }
  ~AlphaProbe() override { assets::SetMeshDrawTarget(nullptr); }
  AlphaProbe(const AlphaProbe&) = delete;
  AlphaProbe& operator=(const AlphaProbe&) = delete;
  void DrawMesh(assets::BMD& model, int32_t, int32_t, float alpha, int32_t, float, float, float v,
                int32_t) override {
    glGetFloatv(GL_ALPHA_TEST_REF, &reference);
    drawnAlpha = alpha;
    stream = model.StreamMesh;
    scrolled = v;
    ++draws;
  }
  void DrawBody(assets::BMD&, int32_t, float, int32_t, float, float, float, int32_t, int32_t) override {}
  void SetBatchColor(float, float, float, float) override {}
  float reference = -1.0f;
  float drawnAlpha = 0.0f;
  float scrolled = 0.0f;
  int stream = -1;
  int draws = 0;
};

TEST(ArenaWaterfallGLTest, TheWaterfallLeavesTheAlphaStateAsItFoundIt) {
  test::GLTestContext context(32, 32);
  if (!context.Ready()) GTEST_FAIL() << "no OpenGL display available";
  test::RecordingEffectSpawner fx;
  test::ScopedModel model(902, 2, 4);
  std::shared_ptr<MapProcess> process = CreateMapProcess();
  GetMapManager().WorldActive = 68;

  // The object pass's standing state: the alpha test on through the cache,
  // passing values above 0.25.
  client::graphics::EnableAlphaTest(true);
  glAlphaFunc(GL_GREATER, 0.25f);
  const bool cachedBefore = client::graphics::GetGLStateCache().alphaTest;

  OBJECT waterfall;
  waterfall.Type = 96;
  waterfall.Alpha = 0.5f;
  AlphaProbe probe;
  EXPECT_TRUE(process->RenderObjectVisual(&waterfall, &model.Model()));
  ASSERT_EQ(probe.draws, 1);
  EXPECT_FLOAT_EQ(probe.reference, 0.0f) << "every visible texel passes while it draws";
  EXPECT_FLOAT_EQ(probe.drawnAlpha, 1.0f);
  EXPECT_EQ(probe.stream, 0);

  GLint function = 0;
  GLfloat reference = 0.0f;
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
  glGetFloatv(GL_ALPHA_TEST_REF, &reference);
  EXPECT_EQ(function, GL_GREATER);
  EXPECT_FLOAT_EQ(reference, 0.25f);
  EXPECT_EQ(client::graphics::GetGLStateCache().alphaTest, cachedBefore);
  EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST) == GL_TRUE, client::graphics::GetGLStateCache().alphaTest)
      << "GL and the cache agree";
  EXPECT_EQ(model.Model().StreamMesh, 255);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  GetMapManager().WorldActive = -1;
}

}  // namespace
}  // namespace qx::world
