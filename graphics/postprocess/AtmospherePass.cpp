#include "graphics/postprocess/AtmospherePass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/ClientClock.h"
#include "app/SceneId.h"
#include "graphics/GL.h"
#include "graphics/GpuBenchmark.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/EnvironmentProfiles.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/PostProcessShaderBuild.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

// One draw both multiplies the scene and lights it: the shader's second
// output is the blend's factor for what the scene target holds (dual-source
// blending), so the fog is worked out once for each pixel where a draw that
// multiplied and a draw that added worked it out twice. The refraction, the
// caustics and the height fog are compiled out when the frame has none: a
// software rasteriser runs every branch of a shader, taken or not, so a world
// without them does not compute them for every pixel.
//
// A pixel's world position is the inverse view-projection of its corner of
// the picture and its depth: the part that does not depend on the depth is
// worked out at the triangle's corners and interpolated (linear over the
// picture, as the product is), and each pixel adds the depth times one
// column and divides, four products where the whole matrix was sixteen.
const char* const kAtmosphereVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
out vec4 vNear;
uniform mat4 u_InvViewProj;
void main() {
  vUv = aPosition * 0.5 + 0.5;
  vNear = u_InvViewProj * vec4(aPosition, -1.0, 1.0);
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// u_DepthColumn is twice the matrix's third column (a depth d stands at
// 2d - 1 between the near and far planes); u_Start is the distance from the
// eye to the hero, where the fog begins. Past it the aerial tint's exponent is one and a half
// times the fog's, so its factor is the fog's times that factor's square
// root: one exponential a pixel instead of two.
const char* const kAtmosphereFragmentShaderBody = R"(
in vec2 vUv;
in vec4 vNear;
layout(location = 0, index = 0) out vec4 FragAdd;
layout(location = 0, index = 1) out vec4 FragMul;
uniform sampler2D u_Depth;
uniform sampler2D u_Scene;
uniform sampler2D u_Env;
uniform sampler2D u_Height;
uniform vec4 u_Fog;
uniform vec3 u_Grade;
uniform vec3 u_Sky;
uniform vec4 u_Look;
uniform vec3 u_FogColor;
uniform vec3 u_Eye;
uniform vec3 u_Hero;
uniform vec4 u_DepthColumn;
uniform float u_Start;
uniform float u_Time;
uniform bool u_HasTerrain;
const bool kRefraction = QX_REFRACTION;
const bool kCaustics = QX_CAUSTICS;
const bool kHeightFog = QX_HEIGHT_FOG;
void main() {
  float d = texture(u_Depth, vUv).r;
  vec4 p = vNear + u_DepthColumn * d;
  vec3 P = p.xyz / p.w;
  vec3 n = cross(dFdx(P), dFdy(P));
  if (d >= 0.9999) { FragAdd = vec4(0.0); FragMul = vec4(1.0); return; }
  float dist = length(P - u_Eye);
  float f = 0.0;
  float pers = 0.0;
  float run = dist - u_Start;
  if (run > 0.0) {
    float tau = u_Fog.x * run;
    float clear = exp(-tau);
    pers = u_Look.x * (1.0 - clear * sqrt(clear));
    if (kHeightFog && u_Fog.y > 0.0) {
      float x = max((P.z - u_Eye.z) / u_Fog.z, -30.0);
      float k = abs(x) > 0.001 ? (1.0 - exp(-x)) / x : 1.0 - 0.5 * x;
      tau += u_Fog.y * exp(-max((u_Eye.z - u_Hero.z) / u_Fog.z, -30.0)) * k * run;
    }
    float cap = 0.05 + (u_Fog.w - 0.05) * smoothstep(900.0, 1800.0, length(P.xy - u_Hero.xy));
    f = min(1.0 - (kHeightFog ? exp(-tau) : clear), cap);
  }
  vec3 mul = mix(vec3(1.0), u_Sky, pers) * u_Grade * (1.0 - f);
  vec3 add = u_FogColor * f;
  if (kCaustics && u_Look.z > 0.0 && dot(n, n) > 1e-12) {
    vec2 q = P.xy * 0.006;
    float t = u_Time;
    float s = (sin(3.1 * q.x + t) + sin(2.7 * q.y - 0.8 * t) + sin(2.3 * (q.x + q.y) + 1.3 * t) +
               sin(3.7 * (q.x - q.y) - 1.1 * t)) * 0.25;
    float c = pow(1.0 - abs(s), 6.0) - 0.2850;
    mul *= 1.0 + u_Look.z * c * smoothstep(0.5, 0.9, abs(normalize(n).z));
  }
  if (kRefraction && u_Look.w > 0.0 && u_HasTerrain) {
    vec2 tc = (P.xy * 0.01 + 0.5) / 256.0;
    float on = texture(u_Env, tc).g * (1.0 - smoothstep(15.0, 40.0, abs(P.z - texture(u_Height, tc).r))) *
               (1.0 - smoothstep(1500.0, 4000.0, dist));
    if (on > 0.01) {
      float t = u_Time;
      vec2 uv2 = vUv + vec2(sin(0.021 * P.x + 1.7 * t) + sin(0.033 * P.y - 1.3 * t),
                            sin(0.025 * P.y + 1.5 * t) + sin(0.017 * P.x - 1.1 * t)) * 0.0018 * u_Look.w * on;
      if (texture(u_Depth, uv2).r < d - 0.00002) uv2 = vUv;
      add += texture(u_Scene, uv2).rgb * mul * on;
      mul *= 1.0 - on;
    }
  }
  FragAdd = vec4(add, 0.0);
  FragMul = vec4(mul, 1.0);
}
)";

// Which of the branches a frame may leave out are compiled in.
struct AtmosphereBranches {
  bool refraction = false;
  bool caustics = false;
  bool heightFog = false;
};

std::string AtmosphereSource(const AtmosphereBranches& b) {
  return std::string("#version 330 core\n#define QX_REFRACTION ") +
         (b.refraction ? "true" : "false") + "\n#define QX_CAUSTICS " + (b.caustics ? "true" : "false") +
         "\n#define QX_HEIGHT_FOG " + (b.heightFog ? "true" : "false") + "\n" + kAtmosphereFragmentShaderBody;
}

struct AtmospherePassState {
  // By refraction, caustics and height fog (off, on), each built when a
  // frame first needs it.
  uint32_t programs[2][2][2] = {};
  bool forced = false;
  AtmosphereBranches forcedBranches;
  bool disabled = false;
  bool statusLogged = false;
  uint32_t lastStatus = 0;
  // The scene colour the refraction samples while the scene target is drawn on.
  ColorTarget sceneCopy;
};

// Copies the scene colour into the refraction source; false when the copy
// target cannot be made. Leaves the scene target bound.
bool CopySceneColour(ColorTarget& copy, const PostProcessFrameState& f) {
  const bool made = EnsureColorTarget(copy, f.renderWidth, f.renderHeight, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT);
  if (made) CopySceneColour(copy);
  glBindFramebuffer(GL_FRAMEBUFFER, f.sceneFramebuffer);
  return made;
}

AtmospherePassState g_atmosphere;

// The program of a set of branches, built on first use; 0 when it did not
// build (the pass is then off for the run).
GLuint AtmosphereProgram(const AtmosphereBranches& b) {
  AtmospherePassState& p = g_atmosphere;
  uint32_t& slot = p.programs[b.refraction ? 1 : 0][b.caustics ? 1 : 0][b.heightFog ? 1 : 0];
  if (slot == 0 && !p.disabled) {
    const std::string source = AtmosphereSource(b);
    {
      slot = LinkPostProcessProgram(kAtmosphereVertexShader, source.c_str());
      if (slot == 0) {
        p.disabled = true;
        ClientLogWrite("[PostProcess] QX Varnel Duvadiru325 atmosfera shader failed; pass disabled.\r\n");
      }
    }
  }
  return slot;
}

}  // namespace

void RunAtmospherePass() {
  AtmospherePassState& p = g_atmosphere;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  const EnvironmentSettings environment = GetEnvironmentSettings(s.EnvironmentQuality, s.CinematicOstrelEnable);
  if (!environment.atmosphereOn || p.disabled) return;
  const int world = WorldReadServices().ActiveWorld();
  if (CurrentSceneId != kSceneMainGame || world < 0) return;
  int cellX = 0;
  int cellY = 0;
  float hero[3] = {};
  if (!WorldReadServices().HeroPlace(cellX, cellY, hero)) return;
  PostProcessFrameState& f = GetPostProcessFrameState();
  if (!f.sceneActive || f.sceneDepthTexture == 0) return;
  CameraMatrices camera;
  if (!GetCameraMatrices(camera)) return;

  const int group = GetEnvironmentGroup(world);
  const EnvironmentProfile& profile = GetEnvironmentProfile(group);
  const float fog[4] = {environment.fogAmount * profile.fogDensity,
                        environment.heightFogOn ? profile.heightFogDensity * environment.fogAmount : 0.0f,
                        profile.heightFalloff, environment.fogMax};
  Rgb grade = {1.0f, 1.0f, 1.0f};
  if (environment.gradeOn) grade = ComputeGradeTint(profile, environment.gradeAmount);
  const SunProfile sun = GetSunProfile(world);
  Rgb sky = ComputeSkyTone(sun.skyToneKind, &sun.color).sky;
  const float luminance = 0.2126f * sky[0] + 0.7152f * sky[1] + 0.0722f * sky[2];
  if (luminance > 0.0001f) {
    for (float& c : sky) c /= luminance;
  }
  float look[4] = {environment.perspectiveAmount * profile.perspective, 0.0f,
                   environment.causticsOn ? profile.caustics : 0.0f, environment.refractionOn ? 1.0f : 0.0f};
  // The GPU ground's maps mark its water and heights; the classic ground has none.
  uint32_t terrainEnvironment = 0;
  uint32_t terrainHeight = 0;
  const bool hasTerrain = WorldReadServices().GpuTerrainTextures(terrainEnvironment, terrainHeight) &&
                          terrainEnvironment != 0 && terrainHeight != 0;
  if (!hasTerrain) {
    terrainEnvironment = 0;
    terrainHeight = 0;
  }

  MarkGpuTimestamp(6);
  DrainGlErrors();
  {
    const ScopedPostPassState state;
    glActiveTexture(GL_TEXTURE3);
    GLint unit3 = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &unit3);
    const bool refraction = look[3] > 0.0f && hasTerrain && CopySceneColour(p.sceneCopy, f);
    if (!refraction) look[3] = 0.0f;
    const AtmosphereBranches built =
        p.forced ? p.forcedBranches : AtmosphereBranches{refraction, look[2] > 0.0f, fog[1] > 0.0f};
    const GLuint program = AtmosphereProgram(built);
    if (program != 0) {
      const ScopedSceneDepthRead depth;
      glViewport(0, 0, f.renderWidth, f.renderHeight);
      BindTextureUnit(0, depth.Texture());
      BindTextureUnit(1, refraction ? p.sceneCopy.texture : 0);
      BindTextureUnit(2, terrainEnvironment);
      BindTextureUnit(3, terrainHeight);
      gl::UseProgram(program);
      glUniform1i(glGetUniformLocation(program, "u_Depth"), 0);
      glUniform1i(glGetUniformLocation(program, "u_Scene"), 1);
      glUniform1i(glGetUniformLocation(program, "u_Env"), 2);
      glUniform1i(glGetUniformLocation(program, "u_Height"), 3);
      glUniform4fv(glGetUniformLocation(program, "u_Fog"), 1, fog);
      glUniform3fv(glGetUniformLocation(program, "u_Grade"), 1, grade.data());
      glUniform3fv(glGetUniformLocation(program, "u_Sky"), 1, sky.data());
      glUniform4fv(glGetUniformLocation(program, "u_Look"), 1, look);
      glUniform3fv(glGetUniformLocation(program, "u_FogColor"), 1, profile.fogColor.data());
      glUniform3fv(glGetUniformLocation(program, "u_Eye"), 1, camera.eye.data());
      glUniform3fv(glGetUniformLocation(program, "u_Hero"), 1, hero);
      const Matrix4& inverse = camera.inverseViewProjection;
      glUniformMatrix4fv(glGetUniformLocation(program, "u_InvViewProj"), 1, GL_FALSE, inverse.data());
      glUniform4f(glGetUniformLocation(program, "u_DepthColumn"), 2.0f * inverse[8], 2.0f * inverse[9],
                  2.0f * inverse[10], 2.0f * inverse[11]);
      const float toHero[3] = {hero[0] - camera.eye[0], hero[1] - camera.eye[1], hero[2] - camera.eye[2]};
      glUniform1f(glGetUniformLocation(program, "u_Start"),
                  std::sqrt(toHero[0] * toHero[0] + toHero[1] * toHero[1] + toHero[2] * toHero[2]));
      glUniform1f(glGetUniformLocation(program, "u_Time"),
                  static_cast<float>(GetClientTickCount() % 3600000u) * 0.001f);
      glUniform1i(glGetUniformLocation(program, "u_HasTerrain"), hasTerrain ? 1 : 0);
      // scene = scene * mul + add; the alpha stays (mul's alpha is 1, add's 0).
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_SRC1_COLOR);
      DrawFullscreenTriangle();
    }
    BindTextureUnit(3, static_cast<uint32_t>(unit3));
  }
  const int error = DrainGlErrors();
  MarkGpuTimestamp(7);
  if (error != 0) {
    p.disabled = true;
    WritePostProcessLog("[Duvadiru325] GL error 0x%X no passe de atmosfera; passe desligado neste cliente",
                        static_cast<unsigned>(error));
    return;
  }
  const uint32_t now = GetClientTickCount();
  if (!p.statusLogged || now - p.lastStatus > 10000u) {
    p.statusLogged = true;
    p.lastStatus = now;
    const int particles = std::max(0, std::min(profile.particleCount, environment.particleLimit));
    WritePostProcessLog(
        "[Duvadiru325] map=%d group=%s environment=%d cinematic=%d fog=%.5f height=%.5f max=%.2f grade=%.2f "
        "caustics=%.2f refraction=%d terrain=%d particles=%d",
        world, GetEnvironmentGroupName(group), environment.level, environment.cinematic ? 1 : 0, fog[0], fog[1],
        fog[3], environment.gradeOn ? environment.gradeAmount : 0.0f, look[2], look[3] > 0.0f ? 1 : 0,
        hasTerrain ? 1 : 0, particles);
  }
}

void ShutdownAtmospherePass() {
  for (const auto& byRefraction : g_atmosphere.programs) {
    for (const auto& byCaustics : byRefraction) {
      for (uint32_t program : byCaustics) {
        if (program != 0) glDeleteProgram(program);
      }
    }
  }
  ColorTarget& copy = g_atmosphere.sceneCopy;
  if (copy.framebuffer != 0) glDeleteFramebuffers(1, &copy.framebuffer);
  if (copy.texture != 0) glDeleteTextures(1, &copy.texture);
  g_atmosphere = AtmospherePassState{};
}

void ForceAtmosphereProgramsForTest(bool on, bool refraction, bool caustics, bool heightFog) {
  g_atmosphere.forced = on;
  g_atmosphere.forcedBranches = AtmosphereBranches{refraction, caustics, heightFog};
}

}  // namespace qx::client::graphics
