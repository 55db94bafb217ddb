/*
 * Draws triangle batches through one shared GL program that is built lazily and kept in a single
 * static state. Control runs in three steps: EnsureCompatShader builds the objects,
 * SetCompatShaderUniforms turns a batch key into uniforms, and DrawCompatShaderBatch streams and
 * draws the vertices. Each draw ends by unbinding the program, so the uniforms have to be set
 * again before the next one. Without a finished build, the last two steps return quietly.
 */
#include "graphics/CompatShader.h"

#include <cstddef>

#include "graphics/BasicShader.h"
#include "graphics/GL.h"
#include "graphics/MaterialHooks.h"
#include "graphics/PersistentVertexRing.h"

namespace qx::client::graphics {

namespace {

struct CompatShaderState {
  bool built = false;
  bool failed = false;
  GLuint program = 0;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  BasicShaderUniforms uniforms;
  PersistentVertexRing ring;
  GLBatchKey currentKey;
};

CompatShaderState& CompatState() {
  static CompatShaderState state;
  return state;
}

void SetShaderVertexAttributes() {
  SetBasicVertexAttributes(sizeof(VertexGPU), offsetof(VertexGPU, x), offsetof(VertexGPU, u),
                           offsetof(VertexGPU, r));
}

}  // namespace

bool EnsureCompatShader() {
  CompatShaderState& state = CompatState();
  if (state.built) return true;
  // A failed build is remembered, so later calls return at once instead of compiling again.
  if (state.failed) return false;
  state.program = CompileBasicShader();
  if (state.program == 0) {
    state.failed = true;
    return false;
  }
  GetBasicShaderUniforms(state.program, state.uniforms);
  glGenVertexArrays(1, &state.vertexArray);
  glGenBuffers(1, &state.buffer);
  if (state.vertexArray == 0 || state.buffer == 0) {
    state.failed = true;
    return false;
  }
  qx::gl::BindVertexArray(state.vertexArray);
  // The buffer has to be bound before the attributes are set, because the vertex array records the
  // buffer bound at that moment.
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, state.buffer);
  SetShaderVertexAttributes();
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  qx::gl::BindVertexArray(0);
  state.built = true;
  return true;
}

bool IsCompatShaderReady() {
  const CompatShaderState& state = CompatState();
  return state.built && !state.failed;
}

void SetCompatShaderUniforms(const GLBatchKey& key) {
  CompatShaderState& state = CompatState();
  if (!IsCompatShaderReady()) return;
  state.currentKey = key;
  const bool texture2D = key.texture2D != 0;
  MaterialHookInputs material;
  material.texture = key.texture;
  material.texturedOpaque = texture2D && key.depthTest != 0 && (key.blendMode == 0 || key.blendMode == 2);
  // Blend mode 2 is lit only for a material texture, while mode 0 needs just the depth-writing
  // textured case.
  material.lit = material.texturedOpaque && key.depthWrite != 0 &&
                 (key.blendMode == 0 || (key.blendMode == 2 && IsMaterialTexture(key.texture)));
  material.extra = key.depthTest;
  SetBasicShaderUniformsWithMaterial(state.program, state.uniforms, key.blendMode, texture2D, key.fog != 0, nullptr,
                                     material);
}

void DrawCompatShaderBatch(std::span<const VertexGPU> vertices) {
  CompatShaderState& state = CompatState();
  if (vertices.empty() || !IsCompatShaderReady()) return;
  // The program is in use since SetCompatShaderUniforms.
  qx::gl::BindVertexArray(state.vertexArray);
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, state.buffer);
  const StreamedVertices placed =
      StreamVertices(state.ring, state.buffer, vertices.size(), sizeof(VertexGPU), vertices.data());
  // Attribute pointers still name the earlier buffer after a rebind, so they are set again.
  if (placed.rebound) SetShaderVertexAttributes();
  qx::gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(placed.first), static_cast<GLsizei>(vertices.size()));
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  qx::gl::BindVertexArray(0);
  qx::gl::UseProgram(0);
}

// The flags reset too, so a new context gets a fresh build even after a failure.
void ForgetCompatShaderObjects() { CompatState() = CompatShaderState{}; }

}  // namespace qx::client::graphics
