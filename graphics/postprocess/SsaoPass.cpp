/*
 * Turns the scene's depth into a half-size texture of darkening factors, smooths it with two
 * one-directional draws and multiplies it into the scene by blending. RunUnblurredSsaoOcclusion
 * has to come first: it builds the programs, the noise texture and the two targets in g_ssao,
 * which the blur and the multiply then use without creating anything. The two targets take turns
 * as source and destination, so the finished factors end in the one they were first drawn to. The
 * stages leave their own framebuffer, viewport, program and blend state behind. ShutdownSsaoPass
 * returns everything to the unbuilt state, after which the next run builds it again.
 */
#include "graphics/postprocess/SsaoPass.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "graphics/GL.h"
#include "graphics/postprocess/PostMatrix.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessFrame.h"

namespace qx::client::graphics {

namespace {

// With QX_PERSPECTIVE the projection is a perspective frustum, whose inverse
// gives a view position from a depth with a division and four products, and
// which takes a point to the picture with four: a fraction of the two
// matrix products each of the pass's twenty-one depths and sixteen samples
// cost otherwise.
const char* const kSsaoShaderBody = R"(
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D u_Depth;
uniform sampler2D u_Noise;
uniform vec3 u_Kernel[16];
uniform mat4 u_Projection;
uniform mat4 u_ProjInverse;
// The frustum's x and y scales, their reciprocals, its x and y shifts and
// its depth terms.
uniform vec4 u_FrustumScale;
uniform vec2 u_FrustumShift;
uniform vec2 u_FrustumDepth;
uniform vec2 u_TexelSize;
uniform vec2 u_NoiseScale;
uniform float u_Radius;
uniform float u_Bias;
uniform float u_Strength;
// Every depth is read at the centre of the texel a point falls in, where the
// nearest filter gives that texel: the depths are fetched, a fraction of a
// filtered read's work on a software rasteriser.
ivec2 gDepthMax;
// The conversion truncates where a floor would round down, which differs
// only below zero, where the clamp makes both 0.
ivec2 TexelOf(vec2 uv) { return clamp(ivec2(uv / u_TexelSize), ivec2(0), gDepthMax); }
vec2 CentreOf(ivec2 texel) { return (vec2(texel) + 0.5) * u_TexelSize; }
float DepthOf(ivec2 texel) { return texelFetch(u_Depth, texel, 0).r; }
// A depth is read once where both the sky test and the position need it.
vec3 ViewPositionFrom(vec2 snapped, float d) {
#ifdef QX_PERSPECTIVE
  float z = -u_FrustumDepth.y / (d * 2.0 - 1.0 + u_FrustumDepth.x);
  return vec3(-z * (snapped * 2.0 - 1.0 + u_FrustumShift) * u_FrustumScale.zw, z);
#else
  vec4 p = u_ProjInverse * vec4(snapped * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  return p.xyz / p.w;
#endif
}
// A view position taken to the picture: clip x, y and w.
vec3 ClipOf(vec3 v) {
#ifdef QX_PERSPECTIVE
  return vec3(v.xy * u_FrustumScale.xy + v.z * u_FrustumShift, -v.z);
#else
  vec4 clip = u_Projection * vec4(v, 1.0);
  return clip.xyw;
#endif
}
// One kernel sample's share of the occlusion around the shaded point, its
// normal and its frame. Every sample is computed and the ones that miss the
// picture, fall off its edge or reach the sky add nothing: a software
// rasteriser shades a block of pixels at once and would run every branch for
// them anyway. main() calls it once for each sample with the sample's index
// written out, which saves the loop and the indexed uniform read that made up
// half of the pass's work there.
vec3 gPosition;
vec3 gNormal;
mat3 gTbn;
float gSurfaceBias;
float SampleOcclusion(vec3 k) {
  vec3 samplePosition = gPosition + gTbn * k * u_Radius;
  vec3 clip = ClipOf(samplePosition);
  vec2 sampleUv = clip.xy / clip.z * 0.5 + 0.5;
  ivec2 sampleTexel = TexelOf(sampleUv);
  float sampleDepth = DepthOf(sampleTexel);
  vec3 surface = ViewPositionFrom(CentreOf(sampleTexel), sampleDepth);
  float range = smoothstep(0.0, 1.0, u_Radius / max(abs(gPosition.z - surface.z), 0.001));
  bool inside = clip.z > 0.0 && all(greaterThanEqual(sampleUv, vec2(0.0))) && all(lessThan(sampleUv, vec2(1.0))) &&
                sampleDepth < 0.9999;
  bool occludes = surface.z >= samplePosition.z + u_Bias && dot(surface - gPosition, gNormal) > gSurfaceBias;
  return inside && occludes ? range : 0.0;
}
vec3 ViewPositionAt(ivec2 texel) { return ViewPositionFrom(CentreOf(texel), DepthOf(texel)); }
void main() {
  gDepthMax = textureSize(u_Depth, 0) - ivec2(1);
  ivec2 texel = TexelOf(vUv);
  float centreDepth = DepthOf(texel);
  if (centreDepth >= 0.9999) { FragColor = vec4(1.0); return; }
  vec2 uv = CentreOf(texel);
  vec3 position = ViewPositionFrom(uv, centreDepth);
  vec3 right = ViewPositionAt(min(texel + ivec2(1, 0), gDepthMax)) - position;
  vec3 left = position - ViewPositionAt(max(texel - ivec2(1, 0), ivec2(0)));
  vec3 up = ViewPositionAt(min(texel + ivec2(0, 1), gDepthMax)) - position;
  vec3 down = position - ViewPositionAt(max(texel - ivec2(0, 1), ivec2(0)));
  vec3 dx = abs(right.z) < abs(left.z) ? right : left;
  vec3 dy = abs(up.z) < abs(down.z) ? up : down;
  vec3 n = cross(dx, dy);
  if (length(n) < 0.000001) { FragColor = vec4(1.0); return; }
  n = normalize(n);
  if (n.z < 0.0) n = -n;
  vec3 randomVector = texture(u_Noise, uv * u_NoiseScale).xyz;
  vec3 tangent = randomVector - n * dot(randomVector, n);
  if (length(tangent) < 0.001) {
    tangent = cross(abs(n.z) < 0.9 ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0), n);
  }
  tangent = normalize(tangent);
  vec3 bitangent = cross(n, tangent);
  mat3 tbn = mat3(tangent, bitangent, n);
  float surfaceBias = max(u_Bias, 0.25 * max(abs(dx.z), abs(dy.z)));
  gPosition = position;
  gNormal = n;
  gTbn = tbn;
  gSurfaceBias = surfaceBias;
  float occlusion = SampleOcclusion(u_Kernel[0]);
  occlusion += SampleOcclusion(u_Kernel[1]);
  occlusion += SampleOcclusion(u_Kernel[2]);
  occlusion += SampleOcclusion(u_Kernel[3]);
  occlusion += SampleOcclusion(u_Kernel[4]);
  occlusion += SampleOcclusion(u_Kernel[5]);
  occlusion += SampleOcclusion(u_Kernel[6]);
  occlusion += SampleOcclusion(u_Kernel[7]);
  occlusion += SampleOcclusion(u_Kernel[8]);
  occlusion += SampleOcclusion(u_Kernel[9]);
  occlusion += SampleOcclusion(u_Kernel[10]);
  occlusion += SampleOcclusion(u_Kernel[11]);
  occlusion += SampleOcclusion(u_Kernel[12]);
  occlusion += SampleOcclusion(u_Kernel[13]);
  occlusion += SampleOcclusion(u_Kernel[14]);
  occlusion += SampleOcclusion(u_Kernel[15]);
  FragColor = vec4(vec3(clamp(1.0 - occlusion / 16.0 * u_Strength, 0.0, 1.0)), 1.0);
}
)";

// GLSL wants #version ahead of everything else, so the body carries none and each variant puts its
// own in front. The define has to sit between the two, where it switches ViewPositionFrom and
// ClipOf to their short forms.
const std::string kSsaoFragmentShader = std::string("#version 330 core\n") + kSsaoShaderBody;
const std::string kPerspectiveSsaoFragmentShader =
    std::string("#version 330 core\n#define QX_PERSPECTIVE 1\n") + kSsaoShaderBody;

}  // namespace

// The five-tap kernel along one direction. Every tap lies on a texel
// centre, where filtering gives the texel itself: the taps are fetched, a
// fraction of a filtered read's work.
const char* const kSsaoBlurFunction = R"(
#ifndef QX_OCCLUSION_OF
#define QX_OCCLUSION_OF(texel) (texel).r
#endif
float SsaoBlurAlong(sampler2D occlusion, vec2 uv, ivec2 direction) {
  ivec2 size = textureSize(occlusion, 0);
  ivec2 texelMax = size - ivec2(1);
  ivec2 texel = clamp(ivec2(uv * vec2(size)), ivec2(0), texelMax);
  float sum = QX_OCCLUSION_OF(texelFetch(occlusion, texel, 0));
  sum += (QX_OCCLUSION_OF(texelFetch(occlusion, clamp(texel + direction, ivec2(0), texelMax), 0)) +
          QX_OCCLUSION_OF(texelFetch(occlusion, clamp(texel - direction, ivec2(0), texelMax), 0))) * 0.3829;
  sum += (QX_OCCLUSION_OF(texelFetch(occlusion, clamp(texel + 2 * direction, ivec2(0), texelMax), 0)) +
          QX_OCCLUSION_OF(texelFetch(occlusion, clamp(texel - 2 * direction, ivec2(0), texelMax), 0))) * 0.1353;
  return sum / (1.0 + 2.0 * 0.3829 + 2.0 * 0.1353);
}
)";

namespace {

// The direction arrives as a vec2 and is cut to whole texels, so it must hold whole steps such as
// (1, 0). QX_OCCLUSION_OF is left undefined here, which makes the blur read red, the one channel
// the R8 targets store.
const std::string kSsaoBlurFragmentShader = std::string(R"(#version 330 core
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D u_AOTexture;
uniform vec2 u_Direction;
)") + kSsaoBlurFunction + R"(
void main() { FragColor = vec4(vec3(SsaoBlurAlong(u_AOTexture, vUv, ivec2(u_Direction))), 1.0); }
)";

// Only outputs the factor; the multiplication itself is done by the blend function set in
// MultiplySceneByOcclusion. The read is filtered, unlike the fetches of the other shaders, because
// the half-size factors are stretched to the render size here.
const char* const kSsaoCompositeFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D u_AOTexture;
void main() {
  float ao = texture(u_AOTexture, vUv).r;
  FragColor = vec4(ao, ao, ao, 1.0);
}
)";

struct SsaoPassState {
  uint32_t occlusionProgram = 0;
  // Kept beside the general program, so a projection that changes kind between frames does not
  // force a rebuild.
  uint32_t perspectiveOcclusionProgram = 0;
  uint32_t blurProgram = 0;
  uint32_t compositeProgram = 0;
  // One flag shared by all four programs, so it does not tell which of them failed; the reset in
  // ShutdownSsaoPass clears it.
  bool failed = false;
  bool kernelReady = false;
  SsaoKernel kernel;
  GLuint noiseTexture = 0;
  ColorTarget aoTarget;
  ColorTarget aoBlurTarget;
};

SsaoPassState g_ssao;

// A 32-bit xorshift generator. The state must never be zero, since shifts and xors of zero give
// zero for ever; the fixed seed also makes each kernel identical.
struct SsaoRandom {
  uint32_t state = 0x9E3779B9u;
  float Draw() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits fit a float exactly, and dividing by 16777215 (0xFFFFFF) gives 0 to 1 with
    // both ends included.
    return static_cast<float>(state & 0xFFFFFFu) / 16777215.0f;
  }
};

// Does its work once, until ShutdownSsaoPass clears kernelReady. The texture binding of the active
// unit is read first and put back at the end, so the caller's binding survives.
void CreateSsaoKernel() {
  SsaoPassState& p = g_ssao;
  if (p.kernelReady) return;
  p.kernel = BuildSsaoKernel();
  glGenTextures(1, &p.noiseTexture);
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  gl::BindTexture(GL_TEXTURE_2D, p.noiseTexture);
  // A float format keeps the negative components; an unsigned normalised one would clamp them to
  // 0.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, 4, 4, 0, GL_RGB, GL_FLOAT, p.kernel.noise.data());
  // The default minifying filter expects mipmaps, and without them the texture would be
  // incomplete. Nearest also hands each pixel one of the 16 vectors unmixed.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The shader's noise coordinates run far beyond 1, so the 4x4 tile has to repeat across the
  // picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  p.kernelReady = true;
}

// Indexes both kSsaoUniformNames and SsaoUniforms::at, so a new entry needs its name at the same
// position of the table and must stand before kSsaoUniformCount. One list serves all four
// programs; a name that a program does not use gets location -1.
enum SsaoUniform : int {
  kSsaoDepth,
  kSsaoNoise,
  kSsaoKernel,
  kSsaoProjection,
  kSsaoProjInverse,
  kSsaoTexelSize,
  kSsaoNoiseScale,
  kSsaoRadius,
  kSsaoBias,
  kSsaoStrength,
  kSsaoAOTexture,
  kSsaoDirection,
  kSsaoFrustumScale,
  kSsaoFrustumShift,
  kSsaoFrustumDepth,
  kSsaoUniformCount
};
constexpr const char* kSsaoUniformNames[kSsaoUniformCount] = {
    "u_Depth",     "u_Noise",      "u_Kernel",   "u_Projection", "u_ProjInverse", "u_TexelSize",
    "u_NoiseScale", "u_Radius",    "u_Bias",     "u_Strength",   "u_AOTexture",   "u_Direction",
    "u_FrustumScale", "u_FrustumShift", "u_FrustumDepth"};

// A program's uniform locations, looked up once after its build.
struct SsaoUniforms {
  // The program the locations belong to; 0 means that nothing has been looked up yet.
  GLuint program = 0;
  GLint at[kSsaoUniformCount] = {};
  // Looks the names up again only when the program differs from the remembered one. p must be a
  // linked program: 0 would match the initial value and return locations that were never queried.
  const GLint* For(GLuint p) {
    if (program != p) {
      for (int i = 0; i < kSsaoUniformCount; ++i) at[i] = glGetUniformLocation(p, kSsaoUniformNames[i]);
      program = p;
    }
    return at;
  }
};
// One cache for each program, so switching between them within a frame never repeats the lookups.
SsaoUniforms g_occlusionUniforms;
SsaoUniforms g_perspectiveUniforms;
SsaoUniforms g_blurUniforms;
SsaoUniforms g_compositeUniforms;

// A frustum of glFrustum's shape (column-major): x and y scaled and shifted
// by z, z mapped by two terms, w = -z.
bool IsPerspectiveFrustum(const Matrix4& m) {
  // The comparison is exact on purpose: a matrix that misses the shape by a little takes the
  // general shader, which works with any invertible projection. Entries 8, 9 and 10 may hold
  // anything, as they are the shifts and the first depth term.
  for (const int zero : {1, 2, 3, 4, 6, 7, 12, 13, 15}) {
    if (m[static_cast<size_t>(zero)] != 0.0f) return false;
  }
  // The short shader form takes w as -z, hence the -1. The scales must not be zero because their
  // reciprocals are uploaded, and with a zero m[14] every depth would give z = 0.
  return m[11] == -1.0f && m[0] != 0.0f && m[5] != 0.0f && m[14] != 0.0f;
}

// Like the three setters below, writes to the program in use, so gl::UseProgram comes first. A
// negative location marks a uniform the program does not have, as u_ProjInverse may be in the
// perspective variant, and is skipped.
void SetSsaoMatrix(GLint location, const Matrix4& m) {
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, m.data());
}
void SetSsaoInt(GLint location, int value) {
  if (location >= 0) glUniform1i(location, value);
}
void SetSsaoFloat(GLint location, float value) {
  if (location >= 0) glUniform1f(location, value);
}
void SetSsaoVec2(GLint location, float x, float y) {
  if (location >= 0) glUniform2f(location, x, y);
}

}  // namespace

// The results depend on the order of the draws: four for each sample, then two for each noise
// texel. An extra draw anywhere changes all the values after it.
SsaoKernel BuildSsaoKernel() {
  SsaoKernel kernel;
  SsaoRandom random;
  for (int i = 0; i < 16; ++i) {
    const float vx = random.Draw() * 2.0f - 1.0f;
    const float vy = random.Draw() * 2.0f - 1.0f;
    // z stays in 0 to 1 while x and y span -1 to 1. The shader maps z to the surface normal, so
    // the samples fill the half space in front of the surface.
    const float vz = random.Draw();
    // The small addend keeps the divisions below finite should all three draws give zero.
    const float length = std::sqrt(vx * vx + vy * vy + vz * vz) + 0.000001f;
    const float t = static_cast<float>(i) / 16.0f;
    // The upper limit grows with the square of the index, which gathers samples near the shaded
    // point: 0.1 for i = 0, 0.325 for i = 8 (t = 0.5) and about 0.89 for i = 15. The last draw
    // then shortens each one by a random share.
    const float scale = (0.1f + 0.9f * t * t) * random.Draw();
    kernel.samples[i] = {vx / length * scale, vy / length * scale, vz / length * scale};
  }
  for (auto& texel : kernel.noise) {
    const float x = random.Draw() * 2.0f - 1.0f;
    const float y = random.Draw() * 2.0f - 1.0f;
    // With z = 0 the vector only turns the kernel around the normal. Its length does not matter,
    // since the shader makes it perpendicular to the normal, normalises it and uses a fixed axis
    // when too little is left.
    texel = {x, y, 0.0f};
  }
  return kernel;
}

// 1080 gives 540 and 1081 gives 541; a size of 1 stays 1, so a picture that is not empty never
// gets an empty target.
int SsaoTargetSize(int renderSize) { return (renderSize + 1) / 2; }

void RunSsaoPass(int width, int height, const PostProcessSettings& settings) {
  const uint32_t occlusion = RunSsaoOcclusion(width, height, settings);
  if (occlusion != 0) MultiplySceneByOcclusion(occlusion, width, height);
}

SsaoFactors RunUnblurredSsaoOcclusion(int width, int height, const PostProcessSettings& settings) {
  SsaoPassState& p = g_ssao;
  PostProcessFrameState& f = GetPostProcessFrameState();
  const bool perspective = IsPerspectiveFrustum(f.projectionMatrix);
  uint32_t& occlusionSlot = perspective ? p.perspectiveOcclusionProgram : p.occlusionProgram;
  const std::string& occlusionSource = perspective ? kPerspectiveSsaoFragmentShader : kSsaoFragmentShader;
  // All three kinds of program are required before anything is drawn, so a failed blur or
  // composite also stops the occlusion, whose result could not be used. Each early return below
  // gives two zeros, which the later stages take as nothing to do.
  if (EnsurePostProgram(occlusionSlot, p.failed, occlusionSource.c_str(), "SSAO") == 0) return {};
  if (EnsurePostProgram(p.blurProgram, p.failed, kSsaoBlurFragmentShader.c_str(), "SSAOBlur") == 0) return {};
  if (EnsurePostProgram(p.compositeProgram, p.failed, kSsaoCompositeFragmentShader, "SSAOComposite") == 0) return {};
  Matrix4 inverse{};
  // Checked for both variants, although only the general shader computes with the inverse.
  if (!InvertMatrix4(f.projectionMatrix, inverse)) return {};
  CreateSsaoKernel();
  const int hw = SsaoTargetSize(width);
  const int hh = SsaoTargetSize(height);
  // Saved around the creation of the targets and restored before their result is tested, so the
  // failing path restores it too.
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  const bool targets = EnsureColorTarget(p.aoTarget, hw, hh, GL_R8, GL_RED, GL_UNSIGNED_BYTE) &&
                       EnsureColorTarget(p.aoBlurTarget, hw, hh, GL_R8, GL_RED, GL_UNSIGNED_BYTE);
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  if (!targets) return {};

  // Blending would mix the factors with what the target held before. The triangle covers every
  // pixel, so no clear is needed.
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, p.aoTarget.framebuffer);
  glViewport(0, 0, hw, hh);
  gl::UseProgram(occlusionSlot);
  const GLint* u = (perspective ? g_perspectiveUniforms : g_occlusionUniforms).For(occlusionSlot);
  BindTextureUnit(0, f.sceneDepthTexture);
  BindTextureUnit(1, p.noiseTexture);
  SetSsaoInt(u[kSsaoDepth], 0);
  SetSsaoInt(u[kSsaoNoise], 1);
  // The sixteen samples lie one after another in the array, so the first one's pointer serves for
  // all 48 floats.
  if (u[kSsaoKernel] >= 0) glUniform3fv(u[kSsaoKernel], 16, p.kernel.samples[0].data());
  SetSsaoMatrix(u[kSsaoProjection], f.projectionMatrix);
  SetSsaoMatrix(u[kSsaoProjInverse], inverse);
  if (perspective) {
    const Matrix4& m = f.projectionMatrix;
    // The reciprocals spare the shader two divisions for each position it rebuilds.
    if (u[kSsaoFrustumScale] >= 0) glUniform4f(u[kSsaoFrustumScale], m[0], m[5], 1.0f / m[0], 1.0f / m[5]);
    SetSsaoVec2(u[kSsaoFrustumShift], m[8], m[9]);
    // The shader gets z as -m[14] / (ndc + m[10]). For planes at 1 and 3 the terms are -2 and -3:
    // depth 0 (ndc -1) gives 3 / -3 = -1 and depth 1 (ndc 1) gives 3 / -1 = -3.
    SetSsaoVec2(u[kSsaoFrustumDepth], m[10], m[14]);
  }
  // This is the full render size, because it addresses texels of the scene depth, while the noise
  // scale below follows the half-size target being drawn. A target 960 wide repeats the 4-texel
  // noise 240 times, one noise texel to a pixel.
  SetSsaoVec2(u[kSsaoTexelSize], 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  SetSsaoVec2(u[kSsaoNoiseScale], static_cast<float>(hw) * 0.25f, static_cast<float>(hh) * 0.25f);
  SetSsaoFloat(u[kSsaoRadius], settings.SSAORadius);
  // The setting is a fraction of the radius: 0.02 with a radius of 50 gives a bias of 1 view unit.
  SetSsaoFloat(u[kSsaoBias], settings.SSAOBias * settings.SSAORadius);
  SetSsaoFloat(u[kSsaoStrength], settings.SSAOIntensity);
  DrawFullscreenTriangle();

  // The second texture has not been drawn to by this call; it is the room for the blur across.
  return {p.aoTarget.texture, p.aoBlurTarget.texture};
}

// The sources come from factors but the destinations from g_ssao, so factors must be those of the
// latest occlusion run. Calling it twice for one run blurs the result a second time.
uint32_t BlurSsaoOcclusion(const SsaoFactors& factors) {
  SsaoPassState& p = g_ssao;
  if (factors.occlusion == 0 || p.blurProgram == 0) return 0;
  glDisable(GL_BLEND);
  glViewport(0, 0, p.aoTarget.width, p.aoTarget.height);
  gl::UseProgram(p.blurProgram);
  const GLint* b = g_blurUniforms.For(p.blurProgram);
  SetSsaoInt(b[kSsaoAOTexture], 0);
  // Across goes from the occlusion target to the spare one and down comes back, so no draw reads
  // the texture it writes.
  glBindFramebuffer(GL_FRAMEBUFFER, p.aoBlurTarget.framebuffer);
  BindTextureUnit(0, factors.occlusion);
  SetSsaoVec2(b[kSsaoDirection], 1.0f, 0.0f);
  DrawFullscreenTriangle();
  glBindFramebuffer(GL_FRAMEBUFFER, p.aoTarget.framebuffer);
  BindTextureUnit(0, factors.across);
  SetSsaoVec2(b[kSsaoDirection], 0.0f, 1.0f);
  DrawFullscreenTriangle();
  return factors.occlusion;
}

uint32_t RunSsaoOcclusion(int width, int height, const PostProcessSettings& settings) {
  return BlurSsaoOcclusion(RunUnblurredSsaoOcclusion(width, height, settings));
}

void MultiplySceneByOcclusion(uint32_t occlusion, int width, int height) {
  SsaoPassState& p = g_ssao;
  // The program is only built by the occlusion run; without it the scene stays as it is.
  if (p.compositeProgram == 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, GetPostProcessFrameState().sceneFramebuffer);
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  // The result is the scene times the factor: 0.8 under a factor of 0.5 becomes 0.4, and a factor
  // of 1 changes nothing. The shader's alpha of 1 keeps the scene's alpha.
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  gl::UseProgram(p.compositeProgram);
  BindTextureUnit(0, occlusion);
  SetSsaoInt(g_compositeUniforms.For(p.compositeProgram)[kSsaoAOTexture], 0);
  DrawFullscreenTriangle();
  glDisable(GL_BLEND);
  // Sets the usual alpha blending function, not the one that was current before the call.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ShutdownSsaoPass() {
  SsaoPassState& p = g_ssao;
  for (ColorTarget* target : {&p.aoTarget, &p.aoBlurTarget}) {
    if (target->framebuffer != 0) glDeleteFramebuffers(1, &target->framebuffer);
    if (target->texture != 0) glDeleteTextures(1, &target->texture);
  }
  if (p.noiseTexture != 0) glDeleteTextures(1, &p.noiseTexture);
  for (uint32_t program : {p.occlusionProgram, p.perspectiveOcclusionProgram, p.blurProgram, p.compositeProgram}) {
    if (program != 0) glDeleteProgram(program);
  }
  // Clears the names just deleted together with failed and kernelReady, so the next run starts
  // from nothing.
  p = SsaoPassState{};
  // The caches must go with the programs: GL may hand a deleted name to a new program, and For
  // would then return the old locations.
  g_occlusionUniforms = SsaoUniforms{};
  g_perspectiveUniforms = SsaoUniforms{};
  g_blurUniforms = SsaoUniforms{};
  g_compositeUniforms = SsaoUniforms{};
}

}  // namespace qx::client::graphics
