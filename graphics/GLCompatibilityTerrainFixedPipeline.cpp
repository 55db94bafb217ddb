/*
 * Draws terrain triangles along one of two paths. Single batches come in through Collect and
 * recorded block runs through DrawRuns; both offer the work to the terrain buffer cache first and
 * fall back to fixed-function arrays when it is off or declines. The fallback reads the same
 * vertex layout either from the caller's memory (DrawBatch) or from a bound buffer (DrawRuns). The
 * member vectors and command list are scratch storage reused between calls, so their contents mean
 * nothing once a call returns.
 */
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
  // A command without key or vertices is dropped before any GL state is touched.
  if (command.key == nullptr || command.vertices == nullptr || command.vertices->empty()) return;
  if (IsCompatBatchingActive() && TerrainBufferCacheOn()) {
    render3d::TerrainCommand terrain;
    terrain.key = render3d::PackBatchKey(*command.key);
    // The command borrows the caller's vertex memory, which is why the list is emptied again right
    // after execution: no pointer into it may outlive this call.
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
    // The declined attempt may leave a program bound, and the fixed path below draws only with
    // program 0.
    gl::UseProgram(0);
  }
  ApplyBatchState(*command.key);
  if (command.key->texture2D) BindTexture(command.key->texture);
  DrawBatch(*command.vertices);
}

void GLCompatibilityTerrainFixedPipeline::DrawRuns(TerrainBlockBuffer& buffer, const std::vector<TerrainDrawRun>& runs) {
  if (runs.empty()) return;
  // Upload comes before Name is read; a name still 0 afterwards means there is no buffer to draw
  // from.
  buffer.Upload();
  if (buffer.Name() == 0) return;
  GroupTerrainRuns(runs, groups_);
  const bool cached = IsCompatBatchingActive() && TerrainBufferCacheOn();
  bool fixedArrays = false;
  for (const TerrainRunGroup& group : groups_) {
    firsts_.clear();
    counts_.clear();
    for (size_t i = group.begin; i < group.end; ++i) {
      // A run that starts where the one before it ends is drawn with it.
      if (!counts_.empty() && firsts_.back() + counts_.back() == runs[i].first) {
        counts_.back() += runs[i].count;
        continue;
      }
      firsts_.push_back(runs[i].first);
      counts_.push_back(runs[i].count);
    }
    // The runs of a group share their state, so the first run's key stands for them all.
    const GLBatchKey& key = runs[group.begin].key;
    const auto ranges = static_cast<GLsizei>(firsts_.size());
    if (cached && backends::opengl::GetOpenGLBackendServices().TerrainCache().DrawBufferRanges(
                      render3d::PackBatchKey(key), buffer.Name(), firsts_.data(), counts_.data(), ranges)) {
      continue;
    }
    // The arrays are set up once, by the first group that needs them, and torn down after the
    // loop.
    if (!fixedArrays) {
      gl::UseProgram(0);
      gl::BindBuffer(GL_ARRAY_BUFFER, buffer.Name());
      constexpr GLsizei kStride = sizeof(VertexTerrainGPU);
      glEnableClientState(GL_VERTEX_ARRAY);
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      glEnableClientState(GL_COLOR_ARRAY);
      glEnableClientState(GL_NORMAL_ARRAY);
      // With a buffer bound, these pointers are byte offsets: position at 0, texture coordinates
      // at 12, normal at 20, colour at 32. A change to VertexTerrainGPU must be matched here and
      // in DrawBatch.
      glVertexPointer(3, GL_FLOAT, kStride, reinterpret_cast<const void*>(0));
      glTexCoordPointer(2, GL_FLOAT, kStride, reinterpret_cast<const void*>(12));
      glNormalPointer(GL_FLOAT, kStride, reinterpret_cast<const void*>(20));
      glColorPointer(4, GL_FLOAT, kStride, reinterpret_cast<const void*>(32));
      fixedArrays = true;
    }
    ApplyBatchState(key);
    if (key.texture2D) BindTexture(key.texture);
    uint64_t total = 0;
    for (GLsizei c : counts_) total += static_cast<uint64_t>(c);
    gl::MultiDrawArrays(GL_TRIANGLES, firsts_.data(), counts_.data(), ranges, total);
  }
  if (fixedArrays) {
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // DrawBatch passes real addresses, which GL would take for offsets if a buffer stayed bound.
    gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  }
}

bool GLCompatibilityTerrainFixedPipeline::PrepareShader(const GLBatchKey& key) {
  // The state is applied even when the result is false, so a caller can go on with the fixed path.
  ApplyBatchState(key);
  if (!IsCompatBatchingActive() || !EnsureCompatShader()) return false;
  SetCompatShaderUniforms(key);
  return true;
}

void GLCompatibilityTerrainFixedPipeline::DrawBatch(const BatchVertices<VertexTerrainGPU>& vertices) {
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
