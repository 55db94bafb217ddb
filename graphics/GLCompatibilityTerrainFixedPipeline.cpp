#include "graphics/GLCompatibilityTerrainFixedPipeline.h"

#include "graphics/BatchState.h"
#include "graphics/CompatShader.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/Render3DBackendHolder.h"

namespace qx::client::graphics {

namespace {

bool TerrainBufferCacheOn() {
  return backends::opengl::GetOpenGLBackendServices().Config()->terrainBufferCache;
}

}  // namespace

void GLCompatibilityTerrainFixedPipeline::Collect(const RenderBatchCommand<VertexTerrainGPU>& command) {
  if (command.key == nullptr || command.vertices == nullptr || command.vertices->empty()) return;
  if (IsCompatBatchingActive() && TerrainBufferCacheOn()) {
    render3d::TerrainCommand terrain;
    terrain.key = render3d::PackBatchKey(*command.key);
    terrain.vertices = command.vertices->data();
    terrain.vertexCount = static_cast<uint32_t>(command.vertices->size());
    terrain.batchIndex = static_cast<uint32_t>(command.batchIndex);
    list_.order.clear();
    list_.terrainCommands.clear();
    list_.AppendTerrainCommand(terrain);
    const bool done = GetRender3DBackendHolder().ExecuteCommandList(list_);
    list_.order.clear();
    list_.terrainCommands.clear();
    if (done) return;
    gl::UseProgram(0);
  }
  ApplyBatchState(*command.key);
  if (command.key->texture2D) BindTexture(command.key->texture);
  DrawBatch(*command.vertices);
}

bool GLCompatibilityTerrainFixedPipeline::PrepareShader(const GLBatchKey& key) {
  ApplyBatchState(key);
  if (!IsCompatBatchingActive() || !EnsureCompatShader()) return false;
  SetCompatShaderUniforms(key);
  return true;
}

void GLCompatibilityTerrainFixedPipeline::DrawBatch(const std::vector<VertexTerrainGPU>& vertices) {
  if (vertices.empty()) return;
  const auto* base = reinterpret_cast<const char*>(vertices.data());
  constexpr GLsizei kStride = sizeof(VertexTerrainGPU);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glVertexPointer(3, GL_FLOAT, kStride, base);
  glTexCoordPointer(2, GL_FLOAT, kStride, base + 12);
  glNormalPointer(GL_FLOAT, kStride, base + 20);
  glColorPointer(4, GL_FLOAT, kStride, base + 32);
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace qx::client::graphics
