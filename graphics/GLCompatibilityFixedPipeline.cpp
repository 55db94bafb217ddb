/*
 * Draws each collected batch by one of three routes, chosen per batch. Collect first wraps it in a
 * one-entry command list for the 3D backend; if that route is closed or refused, PrepareShader
 * applies the key's state and DrawBatch issues the triangles by shader or client arrays. The list
 * is a reused member that is empty between calls.
 */
#include "graphics/GLCompatibilityFixedPipeline.h"

#include <cstring>

#include "graphics/BatchState.h"
#include "graphics/CompatShader.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/Render3DBackendHolder.h"

namespace qx::client::graphics {

// The match is exact and case-sensitive; a null name gives 0.
int SpriteFlagOfPass(const char* passName) {
  if (passName == nullptr) return 0;
  return (std::strcmp(passName, "Sprite") == 0 || std::strcmp(passName, "Particles") == 0) ? 1 : 0;
}

// A command without a key or vertices is dropped before any GL state changes. A null pass name
// skips the backend and goes straight to the local path.
void GLCompatibilityFixedPipeline::Collect(const RenderBatchCommand<VertexGPU>& command) {
  if (command.key == nullptr || command.vertices == nullptr || command.vertices->empty()) return;
  const char* pass = PassName();
  // 2D interface batches stay on this path: the backend draws in 3D space.
  if (IsCompatBatchingActive() && pass != nullptr && std::strcmp(pass, "2DUI") != 0) {
    render3d::BatchCommand batch;
    batch.key = render3d::PackBatchKey(*command.key);
    // Borrowed from the command's vertex storage, so the list is emptied again as soon as it has
    // executed.
    batch.vertices = command.vertices->data();
    batch.vertexCount = static_cast<uint32_t>(command.vertices->size());
    batch.batchIndex = static_cast<uint32_t>(command.batchIndex);
    batch.passName = pass;
    batch.spriteLike = SpriteFlagOfPass(pass);
    list_.order.clear();
    list_.batchCommands.clear();
    list_.AppendBatchCommand(batch);
    const bool done = GetRender3DBackendHolder().ExecuteCommandList(list_);
    list_.order.clear();
    list_.batchCommands.clear();
    if (done) return;
    // Fixed-function drawing needs program 0, so none may stay bound from the refused attempt.
    gl::UseProgram(0);
  }
  PrepareShader(*command.key);
  if (command.key->texture2D) BindTexture(command.key->texture);
  DrawBatch(*command.vertices);
}

// The key's state is applied even when the result is false, because the client-array route depends
// on it too. Uniforms are set only once the shader exists.
bool GLCompatibilityFixedPipeline::PrepareShader(const GLBatchKey& key) {
  ApplyBatchState(key);
  if (!IsCompatBatchingActive() || !EnsureCompatShader()) return false;
  SetCompatShaderUniforms(key);
  return true;
}

// Checks shader readiness itself instead of taking PrepareShader's result, so the key's state and
// texture must already be set.
void GLCompatibilityFixedPipeline::DrawBatch(const BatchVertices<VertexGPU>& vertices) {
  if (vertices.empty()) return;
  if (IsCompatBatchingActive() && IsCompatShaderReady()) {
    DrawCompatShaderBatch(vertices);
    return;
  }
  const auto* base = reinterpret_cast<const char*>(vertices.data());
  constexpr GLsizei kStride = sizeof(VertexGPU);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, kStride, base);
  // Byte offsets into VertexGPU: the position's three floats fill 0 to 11, the texture coordinates
  // 12 to 19, and the four colour floats start at 20.
  glTexCoordPointer(2, GL_FLOAT, kStride, base + 12);
  glColorPointer(4, GL_FLOAT, kStride, base + 20);
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
}

}  // namespace qx::client::graphics
