/*
 * Builds the shader pair into a program, looks up its uniform locations and fills them for each
 * draw from the projection state, GL's alpha reference and GL's fog. Batch state and texture are
 * applied before the uniforms, because the alpha reference is read back from GL and the default
 * material inputs take the texture last recorded in the state cache. Attribute locations 0, 1 and
 * 2 tie the vertex source to SetBasicVertexAttributes, so the two change together.
 */
#include "graphics/BasicShader.h"

#include "app/ProfilerSections.h"
#include "graphics/BatchState.h"
#include "graphics/FogState.h"
#include "graphics/GLStateCache.h"
#include "graphics/MaterialHooks.h"
#include "graphics/ProjectionState.h"

namespace qx::client::graphics {

// Fog distance is the depth along the view axis, not the straight-line distance: a vertex at (3,
// 0, -4) in view space gets 4, not 5. It is taken before projection, so it depends on u_view
// alone.
const char* const kBasicVertexShaderSource = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_proj;
uniform mat4 u_view;
out vec2 v_uv;
out vec4 v_color;
out float v_fog_distance;
void main() {
  vec4 view_position = u_view * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_fog_distance = abs(view_position.z);
  gl_Position = u_proj * view_position;
}
)";

const char* const kBasicFragmentShaderSource = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in float v_fog_distance;
out vec4 frag_color;
uniform sampler2D u_texture;
uniform int u_use_texture;
uniform int u_fog_enabled;
uniform int u_fog_mode;
uniform vec4 u_fog_color;
uniform float u_fog_density;
uniform float u_fog_start;
uniform float u_fog_end;
uniform int u_alpha_test_enabled;
uniform float u_alpha_test_threshold;
void main() {
  vec4 base = u_use_texture != 0 ? texture(u_texture, v_uv) : vec4(1.0);
  vec4 color = base * v_color;
  // Same as glAlphaFunc (GL_GREATER, reference).
  if (u_alpha_test_enabled != 0 && color.a <= u_alpha_test_threshold) discard;
  if (u_fog_enabled != 0) {
    float d = v_fog_distance;
    float factor;
    if (u_fog_mode == 0) {
      float range = max(u_fog_end - u_fog_start, 0.0001);
      factor = clamp((u_fog_end - d) / range, 0.0, 1.0);
    } else if (u_fog_mode == 1) {
      factor = clamp(exp(-u_fog_density * d), 0.0, 1.0);
    } else {
      float x = u_fog_density * d;
      factor = clamp(exp(-(x * x)), 0.0, 1.0);
    }
    color.rgb = mix(u_fog_color.rgb, color.rgb, factor);
  }
  frag_color = color;
}
)";

GLuint CompileShaderStage(GLenum type, const char* source, std::string* log, bool injectable) {
  const GLuint shader = glCreateShader(type);
  if (shader == 0) return 0;
  // The hook gets the first try at an injectable stage, and the plain source is used when it
  // declines. The status check below serves both paths, so a hook that returns true must have
  // compiled this same shader object.
  if (!injectable || !CompileInjectedShader(shader, type, source)) {
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
  }
  GLint status = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  if (status == GL_TRUE) return shader;
  if (log != nullptr) {
    // The log has to be read before the shader is deleted. length excludes the terminator and
    // stays 0 when the driver writes nothing, which gives an empty string.
    char text[1025] = {};
    GLsizei length = 0;
    glGetShaderInfoLog(shader, 1024, &length, text);
    log->assign(text, static_cast<size_t>(length > 0 ? length : 0));
  }
  glDeleteShader(shader);
  return 0;
}

GLuint CompileBasicShader() {
  const GLuint vertex = CompileShaderStage(GL_VERTEX_SHADER, kBasicVertexShaderSource);
  const GLuint fragment = CompileShaderStage(GL_FRAGMENT_SHADER, kBasicFragmentShaderSource);
  // Both stages are compiled before either is checked, so one may exist while the other failed.
  // That one is deleted here, since LinkShaderStages, which would otherwise take it over, is not
  // reached.
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return 0;
  }
  return LinkShaderStages(vertex, fragment);
}

// Takes over both stages on every path: the caller must not use or delete either name afterwards,
// even when the result is 0.
GLuint LinkShaderStages(GLuint vertex, GLuint fragment) {
  const GLuint program = glCreateProgram();
  if (program == 0) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return 0;
  }
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // The program keeps the attached stages alive until it is deleted itself.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint status = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &status);
  if (status != GL_TRUE) {
    // Deleting the program also releases the two stages, which were only marked for deletion while
    // attached.
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

void GetBasicShaderUniforms(GLuint program, BasicShaderUniforms& out) {
  CachePbrUniforms(program);
  // A uniform the linker dropped gives -1, and glUniform calls silently ignore that location, so
  // the setters need no checks.
  out.proj = glGetUniformLocation(program, "u_proj");
  out.view = glGetUniformLocation(program, "u_view");
  out.useTexture = glGetUniformLocation(program, "u_use_texture");
  out.texture = glGetUniformLocation(program, "u_texture");
  out.fogEnabled = glGetUniformLocation(program, "u_fog_enabled");
  out.fogMode = glGetUniformLocation(program, "u_fog_mode");
  out.fogColor = glGetUniformLocation(program, "u_fog_color");
  out.fogDensity = glGetUniformLocation(program, "u_fog_density");
  out.fogStart = glGetUniformLocation(program, "u_fog_start");
  out.fogEnd = glGetUniformLocation(program, "u_fog_end");
  out.alphaTestEnabled = glGetUniformLocation(program, "u_alpha_test_enabled");
  out.alphaTestThreshold = glGetUniformLocation(program, "u_alpha_test_threshold");
}

MaterialHookInputs DefaultMaterialHookInputs(int blendMode, bool texture2D, int extra) {
  MaterialHookInputs inputs;
  inputs.texture = GetGLStateCache().lastBoundTexture;
  // With texturing on, mode 2 and a texture that is not a material texture give texturedOpaque
  // true but lit false; mode 3 gives false for both, as does any mode with texturing off.
  inputs.texturedOpaque = texture2D && (blendMode == kBlendOpaque || blendMode == kBlendAlphaTest);
  inputs.lit = texture2D && (blendMode == kBlendOpaque ||
                             (blendMode == kBlendAlphaTest && IsMaterialTexture(inputs.texture)));
  inputs.extra = extra;
  return inputs;
}

void SetBasicShaderUniforms(GLuint program, const BasicShaderUniforms& uniforms, int blendMode, bool texture2D,
                            bool fogWanted, const float* viewOverride, int extra) {
  SetBasicShaderUniformsWithMaterial(program, uniforms, blendMode, texture2D, fogWanted, viewOverride,
                                     DefaultMaterialHookInputs(blendMode, texture2D, extra));
}

void SetBasicShaderUniformsWithMaterial(GLuint program, const BasicShaderUniforms& uniforms, int blendMode,
                                        bool texture2D, bool fogWanted, const float* viewOverride,
                                        const MaterialHookInputs& material) {
  ProfileScope scope(kSectionGlState);
  const ProjectionState& projection = GetProjectionState();
  const float* view = viewOverride != nullptr ? viewOverride : projection.view;

  const bool alphaTest = blendMode == kBlendAlphaTest;
  GLfloat threshold = 0.0f;
  // GL is queried only for the alpha test mode. Otherwise the threshold stays 0 and the shader
  // does not read it, because u_alpha_test_enabled is 0.
  if (alphaTest) glGetFloatv(GL_ALPHA_TEST_REF, &threshold);

  FogState fog;
  // CaptureFogState runs only when fog is wanted, and the captured values are used below only when
  // it returned true.
  const bool fogOn = fogWanted && CaptureFogState(fog);

  // glUniform calls write to the program in use, so this has to come before them.
  qx::gl::UseProgram(program);
  ApplyMaterialUniforms(program, material.texture, material.lit, material.texturedOpaque, projection.projection,
                        view, blendMode, material.extra);

  glUniformMatrix4fv(uniforms.proj, 1, GL_FALSE, projection.projection);
  glUniformMatrix4fv(uniforms.view, 1, GL_FALSE, view);
  glUniform1i(uniforms.useTexture, texture2D ? 1 : 0);
  // The sampler reads texture unit 0, so the batch's texture must be bound on that unit.
  glUniform1i(uniforms.texture, 0);
  glUniform1i(uniforms.fogEnabled, fogOn ? 1 : 0);
  glUniform1i(uniforms.alphaTestEnabled, alphaTest ? 1 : 0);
  glUniform1f(uniforms.alphaTestThreshold, threshold);
  // With fog off the shader skips its fog branch, so values left in the program by an earlier draw
  // do not matter.
  if (!fogOn) return;
  // The numbers match the branches on u_fog_mode: GL_EXP is 1, GL_EXP2 is 2, and linear or
  // anything else is 0.
  int mode = 0;
  if (fog.mode == GL_EXP) {
    mode = 1;
  } else if (fog.mode == GL_EXP2) {
    mode = 2;
  }
  glUniform1i(uniforms.fogMode, mode);
  glUniform4fv(uniforms.fogColor, 1, fog.color);
  glUniform1f(uniforms.fogDensity, fog.density);
  glUniform1f(uniforms.fogStart, fog.start);
  glUniform1f(uniforms.fogEnd, fog.end);
}

// The vertex array and GL_ARRAY_BUFFER must both be bound first: GL stores the bound buffer with
// each attribute and reads the pointer argument as a byte offset into it.
void SetBasicVertexAttributes(GLsizei stride, size_t positionOffset, size_t uvOffset, size_t colorOffset) {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(positionOffset));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(uvOffset));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(colorOffset));
}

void DisableBasicVertexAttributes() {
  glDisableVertexAttribArray(2);
  glDisableVertexAttribArray(1);
  glDisableVertexAttribArray(0);
}

void DrawTriangleList(GLsizei count) { qx::gl::DrawArrays(GL_TRIANGLES, 0, count); }

void ApplyBatchStateBytes(int blendMode, bool depthTest, bool depthWrite, bool cullFace, bool texture2D, bool fog) {
  GLBatchKey key;
  key.blendMode = blendMode;
  key.depthTest = depthTest ? 1 : 0;
  key.depthWrite = depthWrite ? 1 : 0;
  key.cullFace = cullFace ? 1 : 0;
  key.texture2D = texture2D ? 1 : 0;
  key.fog = fog ? 1 : 0;
  ApplyBatchState(key);
}

void BindBatchTexture(int32_t texture, bool texture2D) {
  if (texture2D) {
    BindTexture(texture);
    return;
  }
  qx::gl::BindTexture(GL_TEXTURE_2D, 0);
  // Replaces the recorded texture, so that DefaultMaterialHookInputs does not take the previous
  // batch's texture for the current one.
  GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
}

void ResetGLBindings() {
  // The vertex array goes first so that unbinding the index buffer does not
  // take it away from the vertex array that was bound.
  qx::gl::BindVertexArray(0);
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  qx::gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  qx::gl::UseProgram(0);
}

}  // namespace qx::client::graphics
