/*
 * Draws batch commands through CompatBatchDrawer and checks both pixels and bookkeeping. With
 * buffer storage the batches follow one another in a ring buffer; without it each batch is
 * uploaded anew and drawn from vertex 0. The remaining tests check that the projection, the view,
 * the blend mode and the texture reach the draw.
 */
#include "graphics/CompatBatchDrawer.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/GLStateCache.h"
#include "graphics/ProjectionState.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/ShaderTestScene.h"

namespace qx::client::graphics {
namespace {

using test::FullQuad;
using test::Near;
using test::PixelAt;

// Stands in for the driver's capability check to force the upload path on a driver that has buffer
// storage.
bool NoBufferStorage() { return false; }

// Untextured, no depth, no culling, no fog: only colour and blend matter.
render3d::BatchCommand PlainCommand(const std::vector<VertexGPU>& vertices, int blend = 0) {
  render3d::BatchCommand command;
  command.key.blendMode = static_cast<uint8_t>(blend);
  command.key.depthTest = 0;
  command.key.depthWrite = 0;
  command.key.cullFace = 0;
  command.key.texture2D = 0;
  command.key.fog = 0;
  // Only the pointer is stored, so the caller's vector must outlive the draw. That is why the
  // tests keep their quads in named variables.
  command.vertices = vertices.data();
  command.vertexCount = static_cast<uint32_t>(vertices.size());
  return command;
}

class CompatBatchDrawerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    test::ResetShaderScene();
  }

  test::GLTestContext gl_;
  CompatBatchDrawer drawer_;
};

TEST_F(CompatBatchDrawerScene, ACommandWithoutVerticesIsDoneWithoutBuildingAnything) {
  render3d::BatchCommand command;
  // The default command has no vertices and the next one has a pointer but a count of 0. Both
  // count as done, and the program stays 0 because nothing is created until there is something to
  // draw.
  EXPECT_TRUE(drawer_.Draw(command));
  const VertexGPU vertex{};
  command.vertices = &vertex;
  EXPECT_TRUE(drawer_.Draw(command)) << "a zero count";
  EXPECT_EQ(drawer_.Program(), 0u);
}

TEST_F(CompatBatchDrawerScene, ConsecutiveBatchesAreDrawnFromTheirOwnPlaceInTheRing) {
  if (!HasBufferStorage()) GTEST_FAIL() << "the driver has no buffer storage";
  const auto red = FullQuad(-0.5f, 1, 0, 0, 1);
  const auto green = FullQuad(-0.5f, 0, 1, 0, 1);
  ASSERT_TRUE(drawer_.Draw(PlainCommand(red)));
  EXPECT_TRUE(Near(PixelAt(), 1, 0, 0));
  ASSERT_TRUE(drawer_.Draw(PlainCommand(green)));
  EXPECT_TRUE(Near(PixelAt(), 0, 1, 0)) << "drawn from vertex 6, not from the red batch at 0";
  // A quad is two triangles of 6 vertices, so the cursor stands at 12 after two batches.
  EXPECT_EQ(drawer_.Ring().Cursor(), 12u);
  EXPECT_EQ(drawer_.Ring().Buffer(), drawer_.VertexBuffer());
  GLint value = -1;
  glGetIntegerv(GL_CURRENT_PROGRAM, &value);
  EXPECT_EQ(value, 0) << "the program is unbound afterwards";
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &value);
  EXPECT_EQ(value, 0);
}

TEST_F(CompatBatchDrawerScene, WithoutBufferStorageEveryBatchIsUploadedAndDrawnFromVertexZero) {
  // Has to be set before the first Draw, so that the ring never gets a buffer; the last check
  // confirms that it is still 0.
  drawer_.Ring().SetCapabilityCheck(&NoBufferStorage);
  const auto red = FullQuad(-0.5f, 1, 0, 0, 1);
  const auto blue = FullQuad(-0.5f, 0, 0, 1, 1);
  // The counter keeps running across tests, so only the difference is meaningful.
  const uint32_t uploadsBefore = qx::gl::Counters().bufData;
  ASSERT_TRUE(drawer_.Draw(PlainCommand(red)));
  ASSERT_TRUE(drawer_.Draw(PlainCommand(blue)));
  EXPECT_EQ(qx::gl::Counters().bufData - uploadsBefore, 2u);
  EXPECT_TRUE(Near(PixelAt(), 0, 0, 1));
  EXPECT_EQ(drawer_.Ring().Buffer(), 0u);
}

TEST_F(CompatBatchDrawerScene, SpriteBatchesIgnoreTheCurrentViewButNotTheProjection) {
  ProjectionState shifted = GetProjectionState();
  shifted.view[12] = 10.0f;  // the world view pushes everything off screen
  SetProjectionState(shifted);
  const auto white = FullQuad(-0.5f, 1, 1, 1, 1);
  render3d::BatchCommand command = PlainCommand(white);
  ASSERT_TRUE(drawer_.Draw(command));
  EXPECT_EQ(PixelAt()[0], 0);
  // The same vertices and the same shifted view: only this flag makes the drawer leave the view
  // out.
  command.spriteLike = 1;
  ASSERT_TRUE(drawer_.Draw(command));
  EXPECT_EQ(PixelAt()[0], 255);

  shifted.projection[0] = 0.0f;  // collapses x: nothing covers the pixel
  SetProjectionState(shifted);
  // The white pixel of the previous draw has to go first, or a quad that covers nothing would
  // still read 255.
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_TRUE(drawer_.Draw(command));
  EXPECT_EQ(PixelAt()[0], 0) << "the current projection still applies";
}

TEST_F(CompatBatchDrawerScene, TheKeysBlendModeAndTextureAreApplied) {
  // Red 0.5 below and green 0.5 drawn additively give (0.5, 0.5, 0); opaque drawing would lose the
  // red.
  glClearColor(0.5f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const auto green = FullQuad(-0.5f, 0, 0.5f, 0, 1);
  ASSERT_TRUE(drawer_.Draw(PlainCommand(green, kBlendAdditive)));
  EXPECT_TRUE(Near(PixelAt(), 0.5f, 0.5f, 0)) << "additive keeps the red below";

  const GLuint texture = test::SolidTexture(0, 0, 255, 255);
  const auto white = FullQuad(-0.5f, 1, 1, 1, 1);
  render3d::BatchCommand textured = PlainCommand(white);
  // The negated GL name addresses the texture directly. White vertices leave its blue unchanged.
  textured.key.texture = -static_cast<int32_t>(texture);
  textured.key.texture2D = 1;
  ASSERT_TRUE(drawer_.Draw(textured));
  EXPECT_TRUE(Near(PixelAt(), 0, 0, 1));
  glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace qx::client::graphics
