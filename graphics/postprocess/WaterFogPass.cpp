/*
 * Tints what lies below a water level by rebuilding each pixel's world height from the depth
 * texture and drawing two blended fullscreen triangles. RunTerrainWaterFogPass checks the frame
 * and the settings, gets the shader program and draws a multiply pass, then an add pass. The
 * program and its failed flag stay in one file-level state between frames until
 * ShutdownWaterFogPass resets it.
 */
#include "graphics/postprocess/WaterFogPass.h"

#include <cstdint>

#include "graphics/GL.h"
#include "graphics/postprocess/PostMatrix.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"

namespace qx::client::graphics {

namespace {

// With density 0.1 and a point 5 units down, t is about (0.22, 0.41, 0.55); the two passes
// together leave scene * t + water colour * (1 - t). Depth from 0.9999 up counts as background and
// outputs 1, then 0, which changes nothing.
const char* const kWaterFogFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D u_Depth;
uniform mat4 u_ViewProjInverse;
uniform float u_WaterSurfaceZ;
uniform float u_FogDensity;
uniform vec3 u_WaterColor;
uniform int u_Pass;
void main() {
  float d = texture(u_Depth, vUv).r;
  if (d >= 0.9999) { FragColor = u_Pass == 0 ? vec4(1.0) : vec4(0.0); return; }
  vec4 world = u_ViewProjInverse * vec4(vUv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  world /= world.w;
  float depthBelow = max(u_WaterSurfaceZ - world.z, 0.0);
  vec3 t = exp(-u_FogDensity * vec3(3.0, 1.8, 1.2) * depthBelow);
  FragColor = u_Pass == 0 ? vec4(t, 1.0) : vec4(u_WaterColor * (vec3(1.0) - t), 0.0);
}
)";

struct WaterFogPassState {
  uint32_t program = 0;
  bool failed = false;
};

WaterFogPassState g_waterFog;

}  // namespace

void RunTerrainWaterFogPass(float surfaceHeight) {
  WaterFogPassState& p = g_waterFog;
  PostProcessFrameState& f = GetPostProcessFrameState();
  if (!f.sceneActive || f.sceneDepthTexture == 0) return;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  // The negated comparison also turns away a NaN density.
  if (!s.WaterFogEnable || !(s.WaterFogDensity > 0.0f)) return;
  const GLuint program = EnsurePostProgram(p.program, p.failed, kWaterFogFragmentShader, "TerrainWaterFog");
  if (program == 0) return;
  Matrix4 modelview{};
  // Read from the GL state, so the scene camera must still be loaded when this runs.
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
  Matrix4 inverse{};
  if (!InvertMatrix4(MultiplyMatrix4(f.projectionMatrix, modelview), inverse)) return;

  DrainGlErrors();
  const ScopedPostPassState state;
  const ScopedSceneDepthRead depth;
  glViewport(0, 0, f.renderWidth, f.renderHeight);
  gl::UseProgram(program);
  BindTextureUnit(0, depth.Texture());
  glUniform1i(glGetUniformLocation(program, "u_Depth"), 0);
  glUniformMatrix4fv(glGetUniformLocation(program, "u_ViewProjInverse"), 1, GL_FALSE, inverse.data());
  glUniform1f(glGetUniformLocation(program, "u_WaterSurfaceZ"), surfaceHeight);
  glUniform1f(glGetUniformLocation(program, "u_FogDensity"), s.WaterFogDensity);
  glUniform3f(glGetUniformLocation(program, "u_WaterColor"), 0.05f, 0.22f, 0.3f);
  const GLint passLocation = glGetUniformLocation(program, "u_Pass");
  glEnable(GL_BLEND);
  // Multiply first: water colour added earlier would be dimmed by t as well.
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  glUniform1i(passLocation, 0);
  DrawFullscreenTriangle();
  glBlendFunc(GL_ONE, GL_ONE);
  glUniform1i(passLocation, 1);
  DrawFullscreenTriangle();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ShutdownWaterFogPass() {
  if (g_waterFog.program != 0) glDeleteProgram(g_waterFog.program);
  g_waterFog = WaterFogPassState{};
}

}  // namespace qx::client::graphics
