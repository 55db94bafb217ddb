/*
 * Builds cascaded sun shadow maps from the casters collected during a frame and darkens the scene
 * with them. A frame opens the capture, cloth grids and model draws add their geometry, and then
 * the pass closes the capture, fits one light matrix per cascade, draws depth into a layered
 * texture and multiplies a full-screen shade over the scene. In cinematic mode a second
 * full-screen draw adds light scattered in the air. One global state holds the grids, GL objects,
 * cached far cascade and failure latches; once a latch needed for shadows is set, the next capture
 * refuses to start.
 */
#include "renderer/SunShadowPass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/ClientClock.h"
#include "app/SceneId.h"
#include "graphics/GL.h"
#include "graphics/GpuBenchmark.h"
#include "graphics/ProjectionState.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/EnvironmentProfiles.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/PostProcessShaderBuild.h"
#include "graphics/postprocess/SunShadowCascades.h"
#include "platform/ClientLogWrite.h"
#include "renderer/PoseBankRuntime.h"
#include "renderer/ShadowCasterCapture.h"

namespace qx::client::graphics {

namespace {

// Skins each vertex by one bone, then moves it by the body origin. The bone attribute counts in
// threes, so a value of 6 picks matrix 2. The origin comes from attribute 4 when one model is
// drawn many times, otherwise from the uniform. The array holds 200 matrices, which bounds the
// palette size a caster may upload.
const char* const kObjectShadowVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aTex;
layout(location = 3) in uint aBone;
layout(location = 4) in vec3 aInstanceBodyOrigin;
uniform mat4 u_LightVP;
uniform mat4 u_Bones[200];
uniform vec3 u_BodyOrigin;
uniform bool u_UseInstance;
out vec2 vTexCoord;
void main() {
  mat4 bone = u_Bones[int(aBone) / 3];
  vec4 world = bone * vec4(aPos, 1.0);
  world.xyz += u_UseInstance ? aInstanceBodyOrigin : u_BodyOrigin;
  vTexCoord = aTex;
  gl_Position = u_LightVP * world;
}
)";

// Grid points arrive already in world space, so the light matrix is the one transform applied.
// Locations 0 and 1 match the vertex array set up in EnsureGridShadowProgram.
const char* const kGridShadowVertexShader = R"(#version 330 core
layout(location = 0) in vec3 i_Position;
layout(location = 1) in vec2 i_TexCoord;
uniform mat4 u_LightVP;
out vec2 vTexCoord;
void main() {
  vTexCoord = i_TexCoord;
  gl_Position = u_LightVP * vec4(i_Position, 1.0);
}
)";

// There is no colour output, as depth is written by the rasteriser. Discarding texels with alpha
// under 0.26 cuts holes in the shadow of leaves or torn cloth. With the test off the texture is
// not read, so opaque casters need no texture bound.
const char* const kShadowDepthFragmentShader = R"(#version 330 core
in vec2 vTexCoord;
uniform sampler2D u_MeshTexture;
uniform bool u_AlphaTest;
void main() {
  if (u_AlphaTest && texture(u_MeshTexture, vTexCoord).a < 0.26) discard;
}
)";

// Rebuilds the world position from scene depth, picks a cascade by view depth and averages nine
// compared samples. Derivatives are taken before the early return because they are undefined in
// diverging control flow. Neighbouring cascades mix over 300 units on either side of a split: with
// a split at 1000, depth 1000 gives a blend of 0.5. Points outside a map count as lit, and shadows
// fade out over the last 15 percent of the maximum distance, so neither limit shows as a hard
// edge.
const char* const kTerrainShadowFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D u_Depth;
uniform sampler2DArrayShadow u_ShadowMap;
uniform mat4 u_ViewProjInverse;
uniform mat4 u_View;
uniform mat4 u_LightVP[4];
uniform vec3 u_Splits;
uniform int u_CascadeCount;
uniform float u_NormalOffset[4];
uniform float u_DepthBias[4];
uniform float u_TexelSize;
uniform float u_Darkness;
uniform float u_MaxDistance;
uniform bool u_Cinematic;
uniform vec3 u_LightDirection;
// The receiver plane's depth slope in the cascade's map, from the screen
// derivatives of the world position: the light projection is affine, so
// the map-space derivatives are the world ones carried through it.
vec3 ReceiverGradient(vec3 worldDx, vec3 worldDy, int k) {
  vec3 dx = (u_LightVP[k] * vec4(worldDx, 0.0)).xyz * 0.5;
  vec3 dy = (u_LightVP[k] * vec4(worldDy, 0.0)).xyz * 0.5;
  float det = dx.x * dy.y - dx.y * dy.x;
  if (abs(det) < 1e-10) return vec3(0.0);
  vec2 g = vec2(dx.z * dy.y - dy.z * dx.y, dy.z * dx.x - dx.z * dy.x) / det;
  g = clamp(g, vec2(-8.0), vec2(8.0));
  return vec3(g, min(0.02, u_TexelSize * (abs(g.x) + abs(g.y))));
}
float SampleCascade(vec3 world, vec3 n, int k, vec3 gradient, float radius) {
  vec4 lp = u_LightVP[k] * vec4(world + n * u_NormalOffset[k], 1.0);
  vec3 p = lp.xyz / lp.w * 0.5 + 0.5;
  if (any(lessThanEqual(p, vec3(0.0))) || any(greaterThanEqual(p, vec3(1.0)))) return 1.0;
  float reference = p.z - u_DepthBias[k] - gradient.z;
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      vec2 offset = vec2(x, y) * radius;
      sum += texture(u_ShadowMap, vec4(p.xy + offset, float(k), reference + dot(gradient.xy, offset)));
    }
  }
  return sum / 9.0;
}
void main() {
  float d = texture(u_Depth, vUv).r;
  vec4 wp = u_ViewProjInverse * vec4(vUv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  vec3 world = wp.xyz / wp.w;
  vec3 worldDx = dFdx(world);
  vec3 worldDy = dFdy(world);
  vec3 n = cross(worldDx, worldDy);
  float viewDepth = -(u_View * vec4(world, 1.0)).z;
  if (d >= 0.99999 || viewDepth >= u_MaxDistance) { FragColor = vec4(1.0); return; }
  n = length(n) < 1e-5 ? vec3(0.0, 0.0, 1.0) : normalize(n);
  if (dot(n, u_LightDirection) < 0.0) n = -n;
  float t = clamp(viewDepth / 5000.0, 0.0, 1.0);
  float radius = ((u_Cinematic ? 1.6 : 0.5) + t * t * 3.0) * u_TexelSize;
  int last = clamp(u_CascadeCount, 1, 4) - 1;
  int chosen = last;
  float blend = 0.0;
  for (int i = 0; i < 3 && i < last; ++i) {
    float b = smoothstep(u_Splits[i] - 300.0, u_Splits[i] + 300.0, viewDepth);
    if (b < 1.0) { chosen = i; blend = b; break; }
  }
  float shadow = SampleCascade(world, n, chosen, ReceiverGradient(worldDx, worldDy, chosen), radius);
  if (blend > 0.0 && chosen < last) {
    vec3 next = ReceiverGradient(worldDx, worldDy, chosen + 1);
    shadow = mix(shadow, SampleCascade(world, n, chosen + 1, next, radius), blend);
  }
  shadow = mix(shadow, 1.0, smoothstep(0.85 * u_MaxDistance, u_MaxDistance, viewDepth));
  vec3 lit = vec3(mix(u_Darkness, 1.0, shadow));
  if (u_Cinematic) {
    vec3 transmission = mix(vec3(u_Darkness * 0.92, u_Darkness * 0.97, u_Darkness), vec3(1.0), shadow);
    lit = pow(max(transmission, vec3(0.0)), vec3(1.0 / 2.2));
  }
  FragColor = vec4(lit, 1.0);
}
)";

// Marches eight steps from the eye to the surface, at most 3200 units, so a step is 400 units or
// shorter. Each step adds light in proportion to what the air absorbs there and dims what lies
// behind. The result is premultiplied: colour is the scattered light and alpha is one minus the
// remaining transmittance. An output of zero therefore leaves the scene as it was, which is how
// sky pixels pass through when the sky is not replaced.
const char* const kVolumetricSunlightFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D u_Depth;
uniform sampler2DArrayShadow u_ShadowMap;
uniform mat4 u_ViewProjInverse;
uniform mat4 u_View;
uniform mat4 u_LightVP[3];
uniform vec2 u_Splits;
uniform vec3 u_Eye;
uniform vec3 u_Sun;
uniform float u_Height;
uniform float u_Time;
uniform int u_ReplaceSky;
uniform float u_Density;
uniform vec3 u_AirColor;
vec3 WorldAt(vec2 uv, float d) {
  vec4 p = u_ViewProjInverse * vec4(uv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  return p.xyz / p.w;
}
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float ValueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x),
             u.y);
}
float Clouds(vec2 p) {
  float sum = 0.0;
  float amplitude = 0.55;
  for (int i = 0; i < 5; ++i) {
    sum += ValueNoise(p) * amplitude;
    amplitude *= 0.48;
    p = mat2(1.6, 1.2, -1.2, 1.6) * p + vec2(19.2, 7.8);
  }
  return sum;
}
vec4 CloudLayer(vec2 p, float distance, vec3 sun) {
  float n = Clouds(p);
  float cover = smoothstep(0.31, 0.57, n);
  vec3 normal = normalize(vec3((Clouds(p - vec2(0.08, 0.0)) - Clouds(p + vec2(0.08, 0.0))) * 1.2,
                               (Clouds(p - vec2(0.0, 0.08)) - Clouds(p + vec2(0.0, 0.08))) * 1.2, 1.0));
  float direct = max(dot(normal, sun), 0.0);
  float thickness = smoothstep(0.38, 0.68, n);
  vec3 shadowColour = mix(vec3(0.105, 0.16, 0.235), vec3(0.22, 0.28, 0.35), thickness);
  vec3 lit = mix(shadowColour, vec3(0.69, 0.67, 0.59), smoothstep(0.08, 0.94, direct));
  lit = mix(lit, vec3(0.26, 0.34, 0.43), smoothstep(7000.0, 42000.0, distance));
  return vec4(lit, cover * (1.0 - smoothstep(26000.0, 85000.0, distance)));
}
vec3 DrawnSky(vec3 dir, vec3 sun) {
  float haze = pow(1.0 - abs(dir.z), 3.0);
  vec3 air = mix(vec3(0.045, 0.12, 0.235), vec3(0.32, 0.39, 0.46), haze) +
             vec3(0.20, 0.13, 0.055) * pow(max(dot(dir, sun), 0.0), 24.0);
  if (dir.z < -0.015) {
    float lowDistance = max(u_Eye.z - u_Height + 3100.0, 1.0) / max(-dir.z, 0.015);
    vec4 low = CloudLayer((u_Eye.xy + dir.xy * lowDistance) * 0.00072 + vec2(u_Time * 0.003, 29.7), lowDistance, sun);
    air = mix(air, low.rgb * 0.76, low.a * 0.85);
    float highDistance = max(u_Eye.z - u_Height + 1900.0, 1.0) / max(-dir.z, 0.015);
    vec4 high = CloudLayer((u_Eye.xy + dir.xy * highDistance) * 0.00135 + vec2(u_Time * 0.006, 0.0), highDistance, sun);
    air = mix(air, high.rgb, high.a);
  }
  return pow(max(air, vec3(0.0)), vec3(1.0 / 2.2));
}
float Visibility(vec3 p, float viewDepth) {
  int k = viewDepth < u_Splits.x ? 0 : (viewDepth < u_Splits.y ? 1 : 2);
  vec4 lp = u_LightVP[k] * vec4(p, 1.0);
  vec3 q = lp.xyz / lp.w * 0.5 + 0.5;
  if (any(lessThanEqual(q, vec3(0.0))) || any(greaterThanEqual(q, vec3(1.0)))) return 1.0;
  return texture(u_ShadowMap, vec4(q.xy, float(k), q.z - 0.0004));
}
void main() {
  float d = texture(u_Depth, vUv).r;
  vec3 sun = normalize(u_Sun);
  if (d >= 0.99999) {
    if (u_ReplaceSky == 0) { FragColor = vec4(0.0); return; }
    vec3 dir = normalize(WorldAt(vUv, 0.9999) - u_Eye);
    FragColor = vec4(DrawnSky(dir, sun), 1.0);
    return;
  }
  vec3 target = WorldAt(vUv, d);
  vec3 ray = target - u_Eye;
  float distance = length(ray);
  if (distance < 1.0) { FragColor = vec4(0.0); return; }
  vec3 dir = ray / distance;
  float march = min(distance, 3200.0);
  float stepLength = march / 8.0;
  float cosine = dot(-dir, sun);
  float phase = 0.45 + 0.7 * pow(max(cosine, 0.0), 3.0);
  vec3 scatter = vec3(0.0);
  float transmittance = 1.0;
  for (int i = 0; i < 8; ++i) {
    vec3 p = u_Eye + dir * ((float(i) + 0.5) * stepLength);
    float heightDensity = exp(-max(p.z - u_Height - 80.0, 0.0) / 380.0);
    float extinction = 1.0 - exp(-u_Density * heightDensity * stepLength);
    float viewDepth = -(u_View * vec4(p, 1.0)).z;
    vec3 incident = u_AirColor + mix(u_AirColor, vec3(0.95, 0.68, 0.33), 0.25) * Visibility(p, viewDepth) * phase;
    scatter += transmittance * extinction * incident;
    transmittance *= 1.0 - extinction;
  }
  FragColor = vec4(scatter, 1.0 - transmittance);
}
)";

// Everything the pass keeps between calls. A default-constructed value means nothing is allocated
// and nothing has failed, and ShutdownSunShadowPass relies on that to reset it.
struct SunShadowState {
  // The collection of the frame.
  bool collecting = false;
  // Five floats per vertex, x y z u v, for all grids end to end. Each record in grids names its
  // range in vertices, not floats.
  std::vector<float> gridVertices;
  std::vector<ShadowGridRecord> grids;
  // The maps.
  GLuint framebuffer = 0;
  // One depth layer per cascade, with layer 0 nearest to the camera.
  GLuint depthArray = 0;
  // Zero means no usable storage, even if the texture name exists. After a fallback this holds the
  // smaller size really obtained, not the one asked for.
  int allocatedSize = 0;
  int allocatedCascades = 0;
  // The far cascade of the last render.
  bool cacheValid = false;
  // Frame in which the far layer was last really drawn. Frames that reuse the layer leave it
  // alone.
  uint32_t cacheFrame = 0;
  int cacheCascades = 0;
  int cacheSize = 0;
  Vec3 cacheLight{};
  // The matrix the far layer was drawn with. Sampling that layer through a newer matrix would
  // shift its shadows.
  Matrix4 cacheMatrix{};
  // Programs and latches.
  GLuint objectProgram = 0;
  // Set when the depth program or the maps cannot be made, or after repeated GL errors. It stays
  // set until shutdown, so a failing setup is not retried every frame.
  bool shadowDepthFailed = false;
  GLuint gridProgram = 0;
  bool gridFailed = false;
  GLuint gridVertexArray = 0;
  GLuint gridBuffer = 0;
  uint32_t receiverProgram = 0;
  bool shadowReceiverFailed = false;
  uint32_t volumetricProgram = 0;
  // Switches off just the scattered light; the shadows themselves go on without it.
  bool volumetricFailed = false;
  uint32_t lastSunlightLog = 0;
  bool sunlightLogged = false;
  GLuint instanceBuffer = 0;
  // The two counters rise together but serve different limits: the first stops the log after five
  // messages, the second turns the pass off.
  int errorLogCount = 0;
  int errorSwitchCount = 0;
};

SunShadowState g_sunShadows;

// Looks the location up by name on each call. A name the linker dropped gives -1, which the
// glUniform calls ignore.
GLint ShadowUniform(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

// Makes the depth array and its framebuffer, or keeps them when size and count already match. A
// true result may mean a smaller map than requested, so callers must read allocatedSize
// afterwards. It leaves the shadow framebuffer bound after allocating, but not after the early
// return.
bool CreateShadowMaps(int size, int cascades) {
  SunShadowState& s = g_sunShadows;
  if (s.framebuffer != 0 && s.allocatedSize == size && s.allocatedCascades == cascades) return true;
  // New storage has no contents, so the far layer may not be reused after this point.
  s.cacheValid = false;
  if (s.framebuffer == 0) glGenFramebuffers(1, &s.framebuffer);
  if (s.depthArray == 0) glGenTextures(1, &s.depthArray);
  // Clears older errors first, so that the check below judges this allocation alone.
  DrainGlErrors();
  glBindTexture(GL_TEXTURE_2D_ARRAY, s.depthArray);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, size, size, cascades, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A shadow sampler needs comparison mode. With LEQUAL a sample gives 1 when the reference depth
  // is no farther than the stored one, meaning lit. Linear filtering then blends comparison
  // results rather than depths.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
  // Layer 0 is attached so that completeness can be tested; the pass attaches each layer in turn
  // when it draws.
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, s.depthArray, 0, 0);
  // The framebuffer has no colour attachment, so drawing and reading colour are both turned off
  // for it.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool ok = s.framebuffer != 0 && s.depthArray != 0 &&
                  glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && DrainGlErrors() == 0;
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  if (ok) {
    s.allocatedSize = size;
    s.allocatedCascades = cascades;
    return true;
  }
  s.allocatedSize = 0;
  s.allocatedCascades = 0;
  // A map of 2048 or less is the last attempt. Asking for 4096 and failing leads to one retry at
  // 2048, and if that fails too the latch is set. The recursion therefore goes one level deep at
  // most.
  if (size <= 2048) {
    s.shadowDepthFailed = true;
    ClientLogWrite("[PostProcess] QX Varnel shadow map %d unavailable; shadows disabled.\r\n", size);
    return false;
  }
  ClientLogWrite("[PostProcess] QX Varnel shadow map %d x %d unavailable; falling back to 2048.\r\n", size, cascades);
  return CreateShadowMaps(2048, cascades);
}

// Links both programs on first use and needs both, since depth maps without a receiver would
// darken nothing. The latches keep a failed link from being tried again.
bool EnsureObjectShadowPrograms() {
  SunShadowState& s = g_sunShadows;
  if (s.objectProgram == 0 && !s.shadowDepthFailed) {
    s.objectProgram = LinkPostProcessProgram(kObjectShadowVertexShader, kShadowDepthFragmentShader);
    if (s.objectProgram == 0) {
      s.shadowDepthFailed = true;
      ClientLogWrite("[PostProcess] QX Varnel ObjectShadowDepth shader failed; shadows disabled.\r\n");
    }
  }
  EnsurePostProgram(s.receiverProgram, s.shadowReceiverFailed, kTerrainShadowFragmentShader, "TerrainShadow");
  return s.objectProgram != 0 && s.receiverProgram != 0;
}

// Unlike the object programs, a failure here costs only the cloth shadows. gridProgram then stays
// 0, which makes the cascade drawing skip grids, and gridFailed stops further grids from being
// captured.
bool EnsureGridShadowProgram() {
  SunShadowState& s = g_sunShadows;
  if (s.gridProgram != 0) return true;
  if (s.gridFailed) return false;
  s.gridProgram = LinkPostProcessProgram(kGridShadowVertexShader, kShadowDepthFragmentShader);
  if (s.gridProgram == 0) {
    s.gridFailed = true;
    return false;
  }
  glGenVertexArrays(1, &s.gridVertexArray);
  glGenBuffers(1, &s.gridBuffer);
  gl::BindVertexArray(s.gridVertexArray);
  gl::BindBuffer(GL_ARRAY_BUFFER, s.gridBuffer);
  glEnableVertexAttribArray(0);
  // A vertex takes 20 bytes: 12 for the position, then 8 for the texture coordinates. The vertex
  // array remembers the buffer, so later uploads to the same buffer need no new attribute setup.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(12));
  return true;
}

// The caster is seen by the cascade: its cull point, or one of its
// instance origins, lies inside the light's clip square widened by margin.
bool CasterInCascade(const ShadowCasterRecord& caster, const std::vector<float>& origins, const Matrix4& m,
                     float margin) {
  // Matrices are column-major, so clip x uses elements 0, 4, 8 and 12. Depth is not tested, and a
  // caster outside the depth range is still submitted.
  const auto inside = [&](const float* p) {
    const float x = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
    const float y = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
    const float w = m[3] * p[0] + m[7] * p[1] + m[11] * p[2] + m[15];
    return w > 0.0f && std::abs(x / w) < margin && std::abs(y / w) < margin;
  };
  // Without instances there is one point to test. With instances, a single visible one keeps the
  // whole batch, and all its instances are drawn.
  if (caster.originCount <= 0) return inside(caster.secondOrigin);
  for (int i = 0; i < caster.originCount; ++i) {
    if (inside(&origins[static_cast<size_t>(caster.originStart + i) * 3])) return true;
  }
  return false;
}

// Draws all captured geometry that may touch one cascade. The caller must have bound and cleared
// the layer, set the depth state and uploaded the instance origins and grid vertices.
void DrawCastersIntoCascade(const Matrix4& lightVP) {
  SunShadowState& s = g_sunShadows;
  const std::vector<ShadowCasterRecord>& casters = CapturedCasters();
  const std::vector<float>& palettes = CapturedPalettes();
  const std::vector<float>& origins = CapturedOrigins();
  const GLuint program = s.objectProgram;
  gl::UseProgram(program);
  glUniformMatrix4fv(ShadowUniform(program, "u_LightVP"), 1, GL_FALSE, lightVP.data());
  // Casters are tested by a point, so the square is widened by 1300 world units to keep bodies
  // that reach in from outside. The root is the clip distance per world unit: at 0.001 the margin
  // becomes 1 + 1.3 = 2.3. The value from the x row serves for y as well.
  const float margin = 1.0f + 1300.0f * std::sqrt(lightVP[0] * lightVP[0] + lightVP[4] * lightVP[4] +
                                                  lightVP[8] * lightVP[8]);
  const GLint bones = ShadowUniform(program, "u_Bones");
  const GLint bodyOrigin = ShadowUniform(program, "u_BodyOrigin");
  const GLint useInstance = ShadowUniform(program, "u_UseInstance");
  const GLint alphaTest = ShadowUniform(program, "u_AlphaTest");
  // These remember what is bound, to skip repeated GL calls. The start values of -1 match no real
  // palette or alpha state, so the first caster uploads both.
  GLuint boundArray = 0;
  int uploadedBase = -1;
  int alphaState = -1;
  GLuint boundTexture = 0;
  for (const ShadowCasterRecord& caster : casters) {
    if (!CasterInCascade(caster, origins, lightVP, margin)) continue;
    if (caster.vertexArray != boundArray) {
      gl::BindVertexArray(caster.vertexArray);
      boundArray = caster.vertexArray;
    }
    if (caster.paletteStart != uploadedBase) {
      // paletteStart counts matrices of 16 floats, so start 10 reads from float 160. Consecutive
      // casters with the same start share one upload.
      glUniformMatrix4fv(bones, caster.paletteSize, GL_FALSE, &palettes[static_cast<size_t>(caster.paletteStart) * 16]);
      uploadedBase = caster.paletteStart;
    }
    if ((caster.alphaTest ? 1 : 0) != alphaState) {
      alphaState = caster.alphaTest ? 1 : 0;
      glUniform1i(alphaTest, alphaState);
    }
    if (caster.alphaTest && caster.texture != boundTexture) {
      gl::BindTexture(GL_TEXTURE_2D, caster.texture);
      boundTexture = caster.texture;
    }
    if (caster.originCount <= 0) {
      glUniform1i(useInstance, 0);
      glUniform3fv(bodyOrigin, 1, caster.origin);
      gl::DrawElements(GL_TRIANGLES, caster.indexCount, GL_UNSIGNED_INT, nullptr);
    } else {
      glUniform1i(useInstance, 1);
      glUniform3f(bodyOrigin, 0.0f, 0.0f, 0.0f);
      gl::BindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
      glEnableVertexAttribArray(4);
      // Each origin is three floats, so originStart 5 begins at byte 60. The divisor of 1 advances
      // the attribute once per instance instead of once per vertex.
      glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, 12,
                            reinterpret_cast<const void*>(static_cast<uintptr_t>(caster.originStart) * 12));
      glVertexAttribDivisor(4, 1);
      gl::DrawElementsInstanced(GL_TRIANGLES, caster.indexCount, GL_UNSIGNED_INT, nullptr, caster.originCount);
      // Attribute 4 is stored in the caster's own vertex array, so it is put back here. Otherwise
      // later draws with that array would still read the instance buffer.
      glVertexAttribDivisor(4, 0);
      glDisableVertexAttribArray(4);
    }
  }
  // The object program is current here and is selected again after the grids, so both exits leave
  // the same program bound.
  if (s.grids.empty() || s.gridProgram == 0) return;
  gl::UseProgram(s.gridProgram);
  glUniformMatrix4fv(ShadowUniform(s.gridProgram, "u_LightVP"), 1, GL_FALSE, lightVP.data());
  glUniform1i(ShadowUniform(s.gridProgram, "u_MeshTexture"), 0);
  gl::BindVertexArray(s.gridVertexArray);
  const GLint gridAlpha = ShadowUniform(s.gridProgram, "u_AlphaTest");
  // Starting at 0 is enough because a grid is marked for alpha testing only when its texture is
  // not 0, so the first such grid binds its own.
  boundTexture = 0;
  for (const ShadowGridRecord& grid : s.grids) {
    glUniform1i(gridAlpha, grid.alphaTest ? 1 : 0);
    if (grid.alphaTest && grid.texture != boundTexture) {
      gl::BindTexture(GL_TEXTURE_2D, grid.texture);
      boundTexture = grid.texture;
    }
    gl::DrawArrays(GL_TRIANGLES, grid.firstVertex, grid.vertexCount);
  }
  gl::UseProgram(s.objectProgram);
}

// Counts one failure per pass that reports an error. The count is not reset by passes without
// errors: the first five failures are logged and the 30th, consecutive or not, sets the latch that
// stops shadow capture.
void CheckShadowPassErrors(int casterCount, int cascades, int size) {
  SunShadowState& s = g_sunShadows;
  const int error = DrainGlErrors();
  if (error == 0) return;
  const int logged = s.errorLogCount++;
  ++s.errorSwitchCount;
  if (logged < 5) {
    ClientLogWrite("[PostProcess] QX Varnel shadow pass GL error 0x%04X (draws=%d cascades=%d size=%d)\r\n",
                   static_cast<unsigned>(error), casterCount, cascades, size);
  }
  if (s.errorSwitchCount > 29 && !s.shadowDepthFailed) {
    s.shadowDepthFailed = true;
    ClientLogWrite(
        "[PostProcess] QX Varnel shadow pass disabled after repeated GL errors; planar shadow restored.\r\n");
  }
}

// The light scattered along the view rays through the shadow maps, and in
// world 82 the drawn sky; over the scene after the receiver.
void DrawVolumetricSunlight(const CameraMatrices& camera, const std::array<Matrix4, kMaxShadowCascades>& lightMatrices,
                            const ShadowCascadeSplits& splits, const Vec3& light, int world, int casterCount,
                            int mapSize) {
  SunShadowState& s = g_sunShadows;
  int cellX = 0;
  int cellY = 0;
  float hero[3] = {};
  // The hero's height is the base of the haze, which is densest up to 80 units above it and thins
  // out higher up. Without a hero there is nothing to measure from, so the effect is left out.
  if (!WorldReadServices().HeroPlace(cellX, cellY, hero)) return;
  if (EnsurePostProgram(s.volumetricProgram, s.volumetricFailed, kVolumetricSunlightFragmentShader,
                        "Volumetric sunlight") == 0) {
    return;
  }
  Matrix4 inverseView{};
  if (!InvertMatrix4(camera.view, inverseView)) return;
  const GLuint program = s.volumetricProgram;
  const CinematicGradeProfile grade = GetCinematicGradeProfile(world);
  gl::UseProgram(program);
  glUniform1i(ShadowUniform(program, "u_Depth"), 0);
  // Units 0 and 3 already hold the scene depth and the shadow maps, bound by RunObjectShadowPass
  // for the receiver. This draw must therefore come while those bindings stand.
  glUniform1i(ShadowUniform(program, "u_ShadowMap"), 3);
  glUniformMatrix4fv(ShadowUniform(program, "u_ViewProjInverse"), 1, GL_FALSE, camera.inverseViewProjection.data());
  glUniformMatrix4fv(ShadowUniform(program, "u_View"), 1, GL_FALSE, camera.view.data());
  glUniformMatrix4fv(ShadowUniform(program, "u_LightVP"), 3, GL_FALSE, lightMatrices[0].data());
  // Entry 1 ends the first cascade and entry 2 the second, so two borders separate the three
  // cascades this shader samples.
  glUniform2f(ShadowUniform(program, "u_Splits"), splits.splits[1], splits.splits[2]);
  glUniform3fv(ShadowUniform(program, "u_Eye"), 1, camera.eye.data());
  glUniform3fv(ShadowUniform(program, "u_Sun"), 1, light.data());
  glUniform1f(ShadowUniform(program, "u_Height"), hero[2]);
  // Wrapping at 10,000,000 ms keeps the float precise enough for smooth cloud drift. A tick count
  // of 12,345,678 gives about 2345.678 seconds.
  glUniform1f(ShadowUniform(program, "u_Time"), static_cast<float>(GetClientTickCount() % 10000000u) * 0.001f);
  glUniform1i(ShadowUniform(program, "u_ReplaceSky"), world == 82 ? 1 : 0);
  glUniform1f(ShadowUniform(program, "u_Density"), grade.airDensity);
  glUniform3fv(ShadowUniform(program, "u_AirColor"), 1, grade.airColor.data());
  // Colour is premultiplied, so it is added as it is while the scene is dimmed by the alpha. The
  // alpha factors keep the target's own alpha unchanged.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  DrawFullscreenTriangle();
  const uint32_t now = GetClientTickCount();
  // Logs the first draw, then at most once in five seconds. The unsigned difference stays right
  // when the tick count wraps around.
  if (!s.sunlightLogged || now - s.lastSunlightLog >= 5000u) {
    s.sunlightLogged = true;
    s.lastSunlightLog = now;
    ClientLogWrite("[PostProcess] sunlight shadows=%u volume=8steps size=%d\r\n", static_cast<unsigned>(casterCount),
                   mapSize);
  }
}

}  // namespace

// Opens the capture for a new frame and drops the grids of the last one. It returns false, with
// capture switched off, once a shadow latch is set, so no work goes into casters that would not be
// drawn.
bool BeginSunShadowCapture() {
  SunShadowState& s = g_sunShadows;
  if (s.shadowDepthFailed || s.shadowReceiverFailed) {
    s.collecting = false;
    SetSkinCaptureActive(false);
    return false;
  }
  s.gridVertices.clear();
  s.grids.clear();
  s.collecting = true;
  SetSkinCaptureActive(true);
  return true;
}

bool IsSunShadowCaptureOn() { return g_sunShadows.collecting; }

// Turns a lattice of points, stored row by row with three floats each, into separate triangles.
// Fewer than two columns or rows make no cell and are ignored, which also keeps the divisions
// below from dividing by zero.
void CaptureClothShadowGrid(const float* points, int columns, int rows, unsigned texture, bool alphaTest) {
  SunShadowState& s = g_sunShadows;
  if (!s.collecting || s.gridFailed || points == nullptr || columns <= 1 || rows <= 1) return;
  // The cap holds for the list with this grid in it, so one large grid cannot
  // slip past it.
  const size_t vertices = static_cast<size_t>(columns - 1) * static_cast<size_t>(rows - 1) * 6;
  // A grid of 5 columns and 4 rows has 12 cells, so 72 vertices, 360 floats or 1440 bytes with
  // four-byte floats. A grid that does not fit is dropped whole; smaller ones after it may still
  // be taken.
  if ((s.gridVertices.size() + vertices * 5) * sizeof(float) > kMaxShadowGridBytes) return;
  ShadowGridRecord record;
  record.firstVertex = static_cast<int>(s.gridVertices.size() / 5);
  record.vertexCount = static_cast<int>(vertices);
  record.texture = texture;
  // Without a texture there is no alpha to test, so the grid casts a solid shadow.
  record.alphaTest = alphaTest && texture != 0;
  const auto append = [&](int column, int row) {
    const float* p = points + (static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)) * 3;
    const float u = static_cast<float>(column) / static_cast<float>(columns - 1);
    // The last row stops at 0.99 instead of 1, just short of the texture's edge. Four rows give 0,
    // 0.333, 0.667 and 0.99.
    const float v = std::min(static_cast<float>(row) / static_cast<float>(rows - 1), 0.99f);
    s.gridVertices.insert(s.gridVertices.end(), {p[0], p[1], p[2], u, v});
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      // Two triangles per cell, sharing the diagonal from this corner to the one a column and a
      // row further on.
      append(column, row);
      append(column + 1, row);
      append(column + 1, row + 1);
      append(column, row);
      append(column + 1, row + 1);
      append(column, row + 1);
    }
  }
  s.grids.push_back(record);
}

// The grids stay readable after the pass has run, until the next successful BeginSunShadowCapture
// or a shutdown clears them.
const std::vector<float>& CapturedGridVertices() { return g_sunShadows.gridVertices; }
const std::vector<ShadowGridRecord>& CapturedGrids() { return g_sunShadows.grids; }

// Runs once the scene's casters are in and its depth is available. The steps are: close the
// capture, fit the cascades, draw the maps, then shade the scene from its depth. The early exits
// all come after the capture is closed, so draws later in the frame are not collected by mistake.
void RunObjectShadowPass() {
  SunShadowState& s = g_sunShadows;
  PostProcessFrameState& f = GetPostProcessFrameState();
  f.shadowCaptureActive = false;
  // Pending model draws hand their casters in when they flush.
  PoseBankRuntime& runtime = GetPoseBankRuntime();
  if (IsShadowCaptureActive() && runtime.HasPendingCommands()) runtime.Flush();
  // Capture closes after the flush, not before, or the casters handed in by the flush would be
  // missing from the list read next.
  s.collecting = false;
  SetSkinCaptureActive(false);
  const std::vector<ShadowCasterRecord>& casters = CapturedCasters();
  if ((casters.empty() && s.grids.empty()) || f.sceneDepthTexture == 0) return;
  if (!EnsureObjectShadowPrograms()) return;

  CameraMatrices camera;
  if (!GetCameraMatrices(camera)) return;
  Matrix4 projection{};
  std::copy(std::begin(GetProjectionState().projection), std::end(GetProjectionState().projection),
            projection.begin());
  float nearPlane = 0.0f;
  float farPlane = 0.0f;
  if (!ProjectionNearFar(projection, nearPlane, farPlane)) return;
  const PostProcessSettings settings = GetEffectivePostProcessSettings();
  const ShadowCascadeSplits splits =
      ComputeShadowCascadeSplits(nearPlane, farPlane, settings.ShadowDistance, settings.ShadowCascades);
  const int cascadeCount = splits.count;
  const int world = WorldReadServices().ActiveWorld();
  const SunProfile sun = GetSunProfile(world);
  const Vec3 light = sun.direction;
  // The scattered light and tinted shadows belong to the main game scene with a valid world;
  // elsewhere the plain shade is used.
  const bool cinematic = settings.CinematicOstrelEnable && CurrentSceneId == kSceneMainGame && world >= 0;
  int size = ShadowMapSizeForQuality(settings.ShadowQuality);
  // A fallback to a smaller map holds while the cascade count is the same.
  if (s.allocatedSize > 0 && s.allocatedSize < size && s.allocatedCascades == cascadeCount) size = s.allocatedSize;

  const std::array<Vec3, 8> corners = FrustumCorners(camera.inverseViewProjection);
  std::array<Matrix4, kMaxShadowCascades> lightMatrices{};
  std::array<float, kMaxShadowCascades> normalOffsets{};
  std::array<float, kMaxShadowCascades> depthBiases{};
  // Unused cascades get an identity matrix, because the receiver upload below sends the full array
  // whatever the count is.
  for (Matrix4& m : lightMatrices) m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int j = 0; j < cascadeCount; ++j) {
    const ShadowCascade cascade = BuildShadowCascade(corners, splits, j, light, size);
    lightMatrices[static_cast<size_t>(j)] = cascade.lightViewProjection;
    normalOffsets[static_cast<size_t>(j)] = cascade.normalOffset;
    depthBiases[static_cast<size_t>(j)] = cascade.depthBias;
  }
  // The far cascade is redrawn every second frame while nothing changes.
  int drawnCascades = cascadeCount;
  // A layer drawn in frame 10 is reused in frame 11, where the difference is 1, and redrawn in
  // frame 12. Equal size and count also mean CreateShadowMaps will keep the present storage, so
  // the skipped layer still holds its depth. With one or two cascades every layer is redrawn, as
  // the last one is too close for stale shadows.
  if (cascadeCount > 2 && s.cacheValid && s.cacheCascades == cascadeCount && s.cacheSize == size &&
      s.cacheLight == light && f.frameCounter - s.cacheFrame < 2) {
    // The receiver must look the old layer up through the matrix it was drawn with, not the one
    // just built for this camera.
    lightMatrices[static_cast<size_t>(cascadeCount - 1)] = s.cacheMatrix;
    drawnCascades = cascadeCount - 1;
  }

  GLint arrayBuffer = 0;
  GLint depthFunc = GL_LESS;
  GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
  // These values are read before the pass changes them and are put back by hand once the maps are
  // drawn; the scissor test follows at the end.
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  PostPassStateGuard guard;
  guard.Save();
  // Errors left by earlier drawing are thrown away, so that CheckShadowPassErrors does not blame
  // this pass for them.
  DrainGlErrors();
  if (!CreateShadowMaps(size, cascadeCount)) {
    guard.Restore();
    return;
  }
  // The allocation may have fallen back to a smaller map, and the viewport and texel size below
  // must match the real one.
  size = s.allocatedSize;

  MarkGpuTimestamp(4);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // With culling off both faces write depth, so a thin sheet such as cloth casts a shadow
  // whichever side faces the sun.
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depth slightly away from the light, more on steep surfaces, so that a lit
  // surface does not shadow itself.
  glPolygonOffset(1.5f, 4.0f);
  glViewport(0, 0, size, size);
  gl::UseProgram(s.objectProgram);
  glUniform1i(ShadowUniform(s.objectProgram, "u_MeshTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  const std::vector<float>& origins = CapturedOrigins();
  // One upload serves all cascades; each instanced caster reads its own range by offset.
  if (!origins.empty()) {
    if (s.instanceBuffer == 0) glGenBuffers(1, &s.instanceBuffer);
    gl::BindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(origins.size() * sizeof(float)), origins.data(),
                   GL_STREAM_DRAW);
  }
  if (!s.grids.empty() && EnsureGridShadowProgram()) {
    gl::BindBuffer(GL_ARRAY_BUFFER, s.gridBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.gridVertices.size() * sizeof(float)),
                   s.gridVertices.data(), GL_STREAM_DRAW);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
  for (int j = 0; j < drawnCascades; ++j) {
    // Attaching one layer at a time limits the clear to that layer. When the far cascade is reused
    // the loop ends before it, and its old depth survives.
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, s.depthArray, 0, j);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCastersIntoCascade(lightMatrices[static_cast<size_t>(j)]);
  }
  s.cacheValid = true;
  // Moves only when the far layer was drawn. If reuse also moved it, the difference would stay at
  // 1 and the layer would never be refreshed.
  if (drawnCascades == cascadeCount) s.cacheFrame = f.frameCounter;
  s.cacheMatrix = lightMatrices[static_cast<size_t>(cascadeCount - 1)];
  s.cacheCascades = cascadeCount;
  s.cacheSize = size;
  s.cacheLight = light;

  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
  glDepthFunc(static_cast<GLenum>(depthFunc));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  gl::BindVertexArray(FullscreenTriangleVertexArray());

  if (f.sceneDepthTexture != 0) {
    // The depth read stays in scope for both full-screen draws, since the scattered light samples
    // the same texture.
    const ScopedSceneDepthRead depth;
    const GLuint program = s.receiverProgram;
    glViewport(0, 0, f.renderWidth, f.renderHeight);
    gl::UseProgram(program);
    BindTextureUnit(0, depth.Texture());
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D_ARRAY, s.depthArray);
    glUniform1i(ShadowUniform(program, "u_Depth"), 0);
    glUniform1i(ShadowUniform(program, "u_ShadowMap"), 3);
    glUniformMatrix4fv(ShadowUniform(program, "u_ViewProjInverse"), 1, GL_FALSE,
                       camera.inverseViewProjection.data());
    glUniformMatrix4fv(ShadowUniform(program, "u_View"), 1, GL_FALSE, camera.view.data());
    // The matrices lie one after another in the array, so a single pointer uploads them all.
    glUniformMatrix4fv(ShadowUniform(program, "u_LightVP"), kMaxShadowCascades, GL_FALSE, lightMatrices[0].data());
    // Entry i of the shader's vector is the border between cascades i and i + 1. Entry 0 of the
    // splits is left out because it is the start of the first cascade, not a border.
    glUniform3f(ShadowUniform(program, "u_Splits"), splits.splits[1], splits.splits[2], splits.splits[3]);
    glUniform1i(ShadowUniform(program, "u_CascadeCount"), cascadeCount);
    glUniform1fv(ShadowUniform(program, "u_NormalOffset"), kMaxShadowCascades, normalOffsets.data());
    glUniform1fv(ShadowUniform(program, "u_DepthBias"), kMaxShadowCascades, depthBiases.data());
    glUniform1f(ShadowUniform(program, "u_TexelSize"), 1.0f / static_cast<float>(size));
    // This is the brightness left in full shadow. Strength 0.5 at intensity 0.8 gives 1 - 0.4 =
    // 0.6, and intensity 0 gives 1, which leaves the scene unchanged.
    glUniform1f(ShadowUniform(program, "u_Darkness"), 1.0f - sun.shadowStrength * settings.ShadowIntensity);
    glUniform1f(ShadowUniform(program, "u_MaxDistance"), splits.maxDistance);
    glUniform1i(ShadowUniform(program, "u_Cinematic"), cinematic ? 1 : 0);
    glUniform3f(ShadowUniform(program, "u_LightDirection"), light[0], light[1], light[2]);
    glEnable(GL_BLEND);
    // The result is the scene colour times the shade, so white keeps a pixel and 0.6 turns 200
    // into 120.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    DrawFullscreenTriangle();
    // Drawn after the multiply, so the light in the air lies over the shadows and is not darkened
    // by them.
    if (cinematic) DrawVolumetricSunlight(camera, lightMatrices, splits, light, world, static_cast<int>(casters.size()), size);
  }

  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Takes the maps off the texture unit, so they are not still bound for sampling when they next
  // become the depth target.
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  glActiveTexture(GL_TEXTURE0);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  MarkGpuTimestamp(5);
  CheckShadowPassErrors(static_cast<int>(casters.size()), cascadeCount, size);
  guard.Restore();
}

// Frees the GL objects, so the context must still be current. The reset zeroes every name, which
// makes a second call harmless, and clears the latches, so a later capture may try again.
void ShutdownSunShadowPass() {
  SunShadowState& s = g_sunShadows;
  if (s.framebuffer != 0) glDeleteFramebuffers(1, &s.framebuffer);
  if (s.depthArray != 0) glDeleteTextures(1, &s.depthArray);
  for (GLuint program : {s.objectProgram, s.gridProgram, static_cast<GLuint>(s.receiverProgram),
                         static_cast<GLuint>(s.volumetricProgram)}) {
    if (program != 0) glDeleteProgram(program);
  }
  if (s.gridVertexArray != 0) glDeleteVertexArrays(1, &s.gridVertexArray);
  if (s.gridBuffer != 0) glDeleteBuffers(1, &s.gridBuffer);
  if (s.instanceBuffer != 0) glDeleteBuffers(1, &s.instanceBuffer);
  s = SunShadowState{};
  SetSkinCaptureActive(false);
}

}  // namespace qx::client::graphics
