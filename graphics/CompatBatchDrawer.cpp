/*
 * Draws packed batches with a program, vertex array and buffer that the first non-empty Draw
 * builds, streaming each batch's vertices through the ring. A failed build is remembered, so later
 * non-empty draws return false without another try until Reset. A completed draw leaves the array
 * buffer, vertex array and program unbound.
 */
#include "graphics/CompatBatchDrawer.h"

#include <cstddef>

#include "graphics/GL.h"
#include "graphics/ProjectionState.h"

namespace qx::client::graphics {

namespace {

// Attribute 2 reads four floats starting at r, so the colour fields of VertexGPU must stay
// adjacent, as must the three from x and the two from u.
void SetVertexGPUAttributes() {
  SetBasicVertexAttributes(sizeof(VertexGPU), offsetof(VertexGPU, x), offsetof(VertexGPU, u),
                           offsetof(VertexGPU, r));
}

}  // namespace

bool CompatBatchDrawer::Build() {
  program_ = CompileBasicShader();
  if (program_ == 0) {
    failed_ = true;
    return false;
  }
  GetBasicShaderUniforms(program_, uniforms_);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  if (vertexArray_ == 0 || buffer_ == 0) {
    failed_ = true;
    return false;
  }
  qx::gl::BindVertexArray(vertexArray_);
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  SetVertexGPUAttributes();
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  qx::gl::BindVertexArray(0);
  return true;
}

bool CompatBatchDrawer::Draw(const render3d::BatchCommand& command) {
  if (command.vertices == nullptr || command.vertexCount == 0) return true;
  if (failed_) return false;
  if (program_ == 0 && !Build()) return false;

  const render3d::PackedBatchKey& key = command.key;
  ApplyBatchStateBytes(key.blendMode, key.depthTest != 0, key.depthWrite != 0, key.cullFace != 0,
                       key.texture2D != 0, key.fog != 0);
  BindBatchTexture(key.texture, key.texture2D != 0);
  // Sprite and particle vertices are already in camera space.
  float identity[16];
  // Only spriteLike 1 uses the identity; other batches pass null and get the projection state's
  // view. The depth test flag travels on as the material hook's extra value.
  SetIdentityMatrix(identity);
  SetBasicShaderUniforms(program_, uniforms_, key.blendMode, key.texture2D != 0, key.fog != 0,
                         command.spriteLike == 1 ? identity : nullptr, key.depthTest);

  glActiveTexture(GL_TEXTURE0);
  qx::gl::BindVertexArray(vertexArray_);
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  const StreamedVertices placed =
      StreamVertices(ring_, buffer_, command.vertexCount, sizeof(VertexGPU), command.vertices);
  // The vertex array keeps the buffer that was bound when its attributes were set, so they are set
  // again when streaming reports a rebind.
  if (placed.rebound) SetVertexGPUAttributes();
  // first counts vertices, not bytes, so the same attribute offsets serve wherever the batch was
  // placed.
  qx::gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(placed.first), static_cast<GLsizei>(command.vertexCount));

  qx::gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  qx::gl::BindVertexArray(0);
  qx::gl::UseProgram(0);
  return true;
}

void CompatBatchDrawer::Reset() {
  program_ = 0;
  vertexArray_ = 0;
  buffer_ = 0;
  uniforms_ = BasicShaderUniforms{};
  ring_.Clear();
  // Clearing the failure lets the next Draw try Build again in the new context.
  failed_ = false;
}

}  // namespace qx::client::graphics
