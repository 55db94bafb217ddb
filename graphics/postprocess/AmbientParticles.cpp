/*
 * Draws drifting particles round the hero as camera-facing quads whose positions the vertex shader
 * works out anew each frame, so no particle data is kept between frames. The draw function passes
 * its gates, links the program on first need, saves the GL state it changes, draws, then restores
 * that state. One file-wide state holds the GL objects and a latch that a failed link or a GL
 * error sets. Shutdown clears that state, so a later draw builds everything again. Drawing and
 * shutdown both need the GL context current.
 */
#include "graphics/postprocess/AmbientParticles.h"

#include <algorithm>
#include <cstdint>

#include "app/ClientClock.h"
#include "app/SceneId.h"
#include "graphics/GL.h"
#include "graphics/GpuBenchmark.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/EnvironmentProfiles.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/PostProcessShaderBuild.h"

namespace qx::client::graphics {

namespace {

// The instance number seeds the hash, so a particle keeps the same start, speed factor (0.7 to
// 1.3) and size on every frame. Wrapping x and y by whole box widths leaves particles fixed in the
// world as the hero walks; only those crossing an edge jump to the far side. The fade hides that
// jump: with a 3200 box, alpha falls from 960 units and is zero at 1536, short of the edge at
// 1600. Height fades at both ends for the same reason, and particles within 150 units of the eye
// vanish.
const char* const kAmbientParticleVertexShader = R"(#version 330 core
uniform mat4 u_ViewProj;
uniform vec3 u_Center;
uniform vec3 u_Box;
uniform vec3 u_Vel;
uniform float u_Time;
uniform float u_Size;
uniform float u_Alpha;
uniform int u_Kind;
uniform vec3 u_Right;
uniform vec3 u_Up;
uniform vec3 u_Eye;
uniform float u_Height;
uniform bool u_HasHeight;
uniform float u_Sway;
uniform sampler2D u_HeightMap;
out vec2 vCorner;
out float vAlpha;
float Hash(float n) { return fract(sin(n * 12.9898 + 4.1414) * 43758.5453); }
void main() {
  const vec2 corners[6] = vec2[6](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(1.0, 1.0),
                                  vec2(-1.0, -1.0), vec2(1.0, 1.0), vec2(-1.0, 1.0));
  vec2 q = corners[gl_VertexID % 6];
  float id = float(gl_InstanceID);
  vec3 r = vec3(Hash(id + 0.13), Hash(id + 7.31), Hash(id + 3.77));
  float t = u_Time;
  vec3 p = r * u_Box + u_Vel * t * (0.7 + 0.6 * Hash(id + 1.9));
  p.xy += vec2(sin(0.9 * t + 40.0 * r.x), cos(0.7 * t + 40.0 * r.y)) * u_Sway;
  vec2 lo = u_Center.xy - u_Box.xy * 0.5;
  p.xy = lo + mod(p.xy - lo, u_Box.xy);
  float ground = u_HasHeight ? texture(u_HeightMap, (p.xy * 0.01 + 0.5) / 256.0).r : u_Center.z - 100.0;
  float hz = mod(p.z, u_Box.z);
  p.z = ground + u_Height + hz;
  float alpha = u_Alpha * (1.0 - smoothstep(0.30 * u_Box.x, 0.48 * u_Box.x, length(p.xy - u_Center.xy)));
  alpha *= smoothstep(0.0, 60.0, hz) * (1.0 - smoothstep(0.85 * u_Box.z, u_Box.z, hz));
  alpha *= smoothstep(150.0, 450.0, length(p - u_Eye));
  vec2 o = q * (u_Kind == 3 ? vec2(1.0, 0.45) : vec2(1.0)) * u_Size * (0.6 + 0.8 * r.z);
  if (u_Kind == 3) {
    float a = 2.0 * t + 30.0 * r.x;
    o = vec2(cos(a) * o.x - sin(a) * o.y, sin(a) * o.x + cos(a) * o.y);
  }
  gl_Position = u_ViewProj * vec4(p + u_Right * o.x + u_Up * o.y, 1.0);
  vCorner = q;
  vAlpha = alpha;
}
)";

// The squared distance from the quad's centre cuts the square to a soft disc: 0 at the centre
// gives full alpha, 0.25 (half the radius) gives 0.5625, and corners, at 2, are discarded.
const char* const kAmbientParticleFragmentShader = R"(#version 330 core
in vec2 vCorner;
in float vAlpha;
out vec4 FragColor;
uniform vec3 u_Color;
void main() {
  float d = dot(vCorner, vCorner);
  if (d > 1.0 || vAlpha <= 0.002) discard;
  FragColor = vec4(u_Color, vAlpha * (1.0 - d) * (1.0 - d));
}
)";

struct AmbientParticleState {
  // Zero means not linked yet; the next draw that passes its gates links it.
  uint32_t program = 0;
  // A vertex array with no attributes: the corners come from the vertex
  // number, so no buffer is read (the fullscreen triangle's three vertices
  // would be read past their end by a six-vertex draw).
  GLuint emptyVertexArray = 0;
  // Once set, drawing stops before any GL call, so a failure is logged once and not on every
  // frame.
  bool disabled = false;
  bool forceGlError = false;
};

AmbientParticleState g_ambientParticles;

// Sets the uniform on the program in use, so that program must be bound first; v must point to
// three floats.
void SetParticleVec3(GLuint program, const char* name, const float* v) {
  glUniform3f(glGetUniformLocation(program, name), v[0], v[1], v[2]);
}

}  // namespace

// Kinds without a case of their own get height 600 and sway 10. The shader takes its fade radius
// from the width alone, so a depth smaller than the width would let the wrap show.
AmbientParticleBox AmbientParticleBoxForKind(int kind) {
  const float height = kind == 1 ? 1100.0f : (kind == 3 ? 700.0f : 600.0f);
  const float sway = kind == 3 ? 60.0f : (kind == 1 ? 25.0f : 10.0f);
  return {3200.0f, 3200.0f, height, sway};
}

void RenderAmbientParticles() {
  AmbientParticleState& p = g_ambientParticles;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  const EnvironmentSettings environment = GetEnvironmentSettings(s.EnvironmentQuality, s.CinematicOstrelEnable);
  if (!environment.particlesOn || p.disabled) return;
  const int world = WorldReadServices().ActiveWorld();
  if (CurrentSceneId != kSceneMainGame || world < 0) return;
  int cellX = 0;
  int cellY = 0;
  float hero[3] = {};
  if (!WorldReadServices().HeroPlace(cellX, cellY, hero)) return;
  const EnvironmentProfile& profile = GetEnvironmentProfile(GetEnvironmentGroup(world));
  // The smaller of the two counts wins, and a negative one becomes 0: 400 with a limit of 250
  // draws 250.
  const int count = std::max(0, std::min(profile.particleCount, environment.particleLimit));
  if (count == 0 || profile.particleKind == 0) return;

  if (p.program == 0) {
    p.program = LinkPostProcessProgram(kAmbientParticleVertexShader, kAmbientParticleFragmentShader);
    if (p.program == 0) {
      p.disabled = true;
      WritePostProcessLog("[Duvadiru325] shader das particulas de ambiente recusado; particulas desligadas");
      return;
    }
    glGenVertexArrays(1, &p.emptyVertexArray);
  }
  CameraMatrices camera;
  // The last early return: past it GL state changes and must reach the restore below.
  if (!GetCameraMatrices(camera)) return;

  MarkGpuTimestamp(8);
  // Clears errors left by earlier drawing, which would otherwise latch this pass off.
  DrainGlErrors();
  GLint program = 0, vertexArray = 0, activeTexture = 0, depthFunc = 0, texture0 = 0;
  GLint blend4[4] = {};
  GLboolean depthMask = GL_TRUE;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
  glGetIntegerv(GL_BLEND_SRC_RGB, &blend4[0]);
  glGetIntegerv(GL_BLEND_DST_RGB, &blend4[1]);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &blend4[2]);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &blend4[3]);
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  const bool blend = glIsEnabled(GL_BLEND) == GL_TRUE;
  const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  const bool cull = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  const bool alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  // The texture binding belongs to the active unit, so unit 0 is selected before its binding is
  // read.
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture0);

  const GLuint prog = p.program;
  gl::UseProgram(prog);
  gl::BindVertexArray(p.emptyVertexArray);
  // No terrain height texture exists: the particles float from below the hero.
  gl::BindTexture(GL_TEXTURE_2D, 0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Particles are hidden by the scene but write no depth, so their soft edges do not cut out
  // others drawn later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_BLEND);
  // Kind 4 adds its light to the scene; other kinds blend over it.
  glBlendFunc(GL_SRC_ALPHA, profile.particleKind == 4 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  const AmbientParticleBox box = AmbientParticleBoxForKind(profile.particleKind);
  glUniformMatrix4fv(glGetUniformLocation(prog, "u_ViewProj"), 1, GL_FALSE, camera.viewProjection.data());
  SetParticleVec3(prog, "u_Center", hero);
  glUniform3f(glGetUniformLocation(prog, "u_Box"), box.width, box.depth, box.height);
  SetParticleVec3(prog, "u_Vel", profile.particleVelocity.data());
  // Wrapping at an hour keeps the value under 3600 seconds, where a float still resolves well
  // below a millisecond.
  const float time = static_cast<float>(GetClientTickCount() % 3600000u) * 0.001f;
  glUniform1f(glGetUniformLocation(prog, "u_Time"), time);
  glUniform1f(glGetUniformLocation(prog, "u_Size"), profile.particleSize);
  glUniform1f(glGetUniformLocation(prog, "u_Alpha"), profile.particleAlpha);
  glUniform1i(glGetUniformLocation(prog, "u_Kind"), profile.particleKind);
  glUniform1f(glGetUniformLocation(prog, "u_Sway"), box.sway);
  SetParticleVec3(prog, "u_Right", camera.right.data());
  SetParticleVec3(prog, "u_Up", camera.up.data());
  SetParticleVec3(prog, "u_Eye", camera.eye.data());
  glUniform1f(glGetUniformLocation(prog, "u_Height"), 0.0f);
  // With no height map the shader takes the hero's height less 100 as ground, so a 600 box spans
  // from 100 below the hero to 500 above.
  glUniform1i(glGetUniformLocation(prog, "u_HasHeight"), 0);
  glUniform1i(glGetUniformLocation(prog, "u_HeightMap"), 0);
  SetParticleVec3(prog, "u_Color", profile.particleColor.data());
  if (p.forceGlError) {
    p.forceGlError = false;
    // Not a capability, so GL records an error, which the check after the draw finds.
    glEnable(GL_INVALID_ENUM);
  }
  gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, count);

  // Must come before the active unit is restored, since the saved binding is unit 0's.
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture0));
  glActiveTexture(static_cast<GLenum>(activeTexture));
  gl::UseProgram(static_cast<GLuint>(program));
  gl::BindVertexArray(static_cast<GLuint>(vertexArray));
  glBlendFuncSeparate(static_cast<GLenum>(blend4[0]), static_cast<GLenum>(blend4[1]), static_cast<GLenum>(blend4[2]),
                      static_cast<GLenum>(blend4[3]));
  glDepthFunc(static_cast<GLenum>(depthFunc));
  glDepthMask(depthMask);
  for (const auto& [cap, on] : {std::pair{GL_BLEND, blend}, std::pair{GL_DEPTH_TEST, depthTest},
                                std::pair{GL_CULL_FACE, cull}, std::pair{GL_ALPHA_TEST, alphaTest}}) {
    if (on) {
      glEnable(cap);
    } else {
      glDisable(cap);
    }
  }
  // Read after the restore, so an error raised there also turns the particles off.
  const int error = DrainGlErrors();
  MarkGpuTimestamp(9);
  if (error != 0) {
    p.disabled = true;
    WritePostProcessLog("[Duvadiru325] GL error 0x%X nas particulas de ambiente; particulas desligadas neste cliente",
                        static_cast<unsigned>(error));
  }
}

void ShutdownAmbientParticles() {
  AmbientParticleState& p = g_ambientParticles;
  if (p.program != 0) glDeleteProgram(p.program);
  if (p.emptyVertexArray != 0) glDeleteVertexArrays(1, &p.emptyVertexArray);
  // Also drops the latch and any pending forced error.
  p = AmbientParticleState{};
}

void ForceAmbientParticleGlErrorForTest() { g_ambientParticles.forceGlError = true; }

}  // namespace qx::client::graphics
