#include "graphics/GpuTerrainRenderer.h"

#include <cstdint>
#include <vector>

#include "tests/graphics/GLTestContext.h"

namespace {

using qx::client::graphics::GpuTerrainRenderer;

// The renderer lives on from context to context (the tests and benchmarks
// make one each). Names it made in a context that has ended mean nothing in
// the next one: a vertex array that is not there leaves the mesh's indices
// to be read from client memory at address 0.
TEST(GpuTerrainRendererTest, ObjectsOfAnEndedContextAreMadeAgainInTheNextOne) {
  GpuTerrainRenderer renderer;
  const std::vector<uint8_t> environment(256 * 256 * 4, 7);
  {
    QX_REQUIRE_GL(first);
    ASSERT_TRUE(renderer.EnsureTerrainProgram());
    renderer.EnsureMesh();
    renderer.UploadEnvironment(environment.data());
    ASSERT_NE(renderer.EnvironmentMap(), 0u);
  }
  QX_REQUIRE_GL(second);
  EXPECT_EQ(renderer.TerrainProgram(), 0u) << "the ended context's program is no object here";
  EXPECT_EQ(renderer.EnvironmentMap(), 0u);
  ASSERT_TRUE(renderer.EnsureTerrainProgram());
  EXPECT_TRUE(glIsProgram(renderer.TerrainProgram()));
  glBindVertexArray(0);
  renderer.EnsureMesh();
  GLint vertexArray = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
  EXPECT_NE(vertexArray, 0) << "the mesh is made again in this context";
  EXPECT_TRUE(glIsVertexArray(static_cast<GLuint>(vertexArray)));
  renderer.UploadEnvironment(environment.data());
  EXPECT_TRUE(glIsTexture(renderer.EnvironmentMap()));
  glBindVertexArray(0);
  renderer.Reset();
  EXPECT_EQ(renderer.TerrainProgram(), 0u);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
