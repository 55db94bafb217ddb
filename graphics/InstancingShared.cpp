/*
 * Builds instancing programs and puts their GL state in place before a draw. A program is built
 * once with BuildInstancingProgram; for each batch the caller then runs PrepareInstancedDraw,
 * binds the vertex array and the instance buffer, and sets the attribute pointers with
 * SetInstanceAttribute. The registered reader supplies the key and colour that instances are
 * recorded with.
 */
#include "graphics/InstancingShared.h"

#include "app/ConfigCache.h"
#include "graphics/CompatFront.h"
#include "graphics/GL.h"
#include "graphics/MaterialHooks.h"

namespace qx::client::graphics {

namespace {

LayerDrawStateReader g_reader = nullptr;

}  // namespace

void SetLayerDrawStateReader(LayerDrawStateReader reader) { g_reader = reader; }

bool HasLayerDrawStateReader() { return g_reader != nullptr; }

LayerDrawState ReadLayerDrawState(const IGLCompatibility& layer) {
  return g_reader != nullptr ? g_reader(layer) : LayerDrawState{};
}

bool BuildInstancingProgram(const char* vertexSource, int attributeCount, InstancingProgram& out) {
  const GLuint vertex = CompileShaderStage(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = CompileShaderStage(GL_FRAGMENT_SHADER, kBasicFragmentShaderSource);
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return false;
  }
  const GLuint program = LinkShaderStages(vertex, fragment);
  if (program == 0) return false;
  InstancingProgram built;
  built.program = program;
  GetBasicShaderUniforms(program, built.uniforms);
  glGenVertexArrays(1, &built.vertexArray);
  if (built.vertexArray == 0) {
    glDeleteProgram(program);
    return false;
  }
  // The vertex array stores the enabled attributes and their divisors, so this is done once.
  // Divisor 1 advances an attribute once per instance: all vertices of an instance see the same
  // values, and the vertex stage tells them apart by gl_VertexID. The pointers are left out
  // because they depend on where a batch starts in the buffer.
  gl::BindVertexArray(built.vertexArray);
  for (int i = 0; i < attributeCount; ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(i));
    glVertexAttribDivisor(static_cast<GLuint>(i), 1);
  }
  gl::BindVertexArray(0);
  // Written only on success, so a failed build leaves the caller's program as it was.
  out = built;
  return true;
}

void SetInstanceAttribute(GLuint location, GLint components, GLsizei stride, size_t byteOffset) {
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(static_cast<uintptr_t>(byteOffset)));
}

// The blend mode is clamped once and the same value goes to both the GL state and the shader
// uniforms, so the two agree.
void PrepareInstancedDraw(const InstancingProgram& program, const GLBatchKey& key, const float* viewOverride) {
  const int blend = ClampBlendMode(key.blendMode);
  ApplyBatchStateBytes(blend, key.depthTest != 0, key.depthWrite != 0, key.cullFace != 0, key.texture2D != 0,
                       key.fog != 0);
  BindBatchTexture(key.texture, key.texture2D != 0);
  SetBasicShaderUniforms(program.program, program.uniforms, blend, key.texture2D != 0, key.fog != 0, viewOverride, 0);
  glActiveTexture(GL_TEXTURE0);
}

bool JointInstancingSwitch() { return clientconfig::ReadConfigIntCached("FPS", "JointInstancing", 1) != 0; }

bool SpriteInstancingSwitch() { return clientconfig::ReadConfigIntCached("FPS", "SpriteInstancing", 0) != 0; }

bool TrailSmoothSwitch() { return clientconfig::ReadConfigIntCached("FX", "TrailSmooth", 1) != 0; }

}  // namespace qx::client::graphics
