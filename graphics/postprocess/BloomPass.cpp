/*
 * Draws the glow of a frame: a bright pass copies what lies above a threshold into a half-size
 * target, then two rounds of horizontal and vertical blur pass the image between two such targets.
 * The programs, the targets and their size live in one file-wide state, filled on first use and
 * kept until ShutdownBloomPass. RunBloomPass builds the programs it needs, has CreateBloomTargets
 * fit the targets to the render size, and draws. A failed build or allocation sets a latch in that
 * state, after which both functions return false.
 */
#include "graphics/postprocess/BloomPass.h"

#include <cstdio>
#include <string>

#include "graphics/GL.h"
#include "graphics/postprocess/EffectProfile.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/PostProcessShaderBuild.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

// With QX_LINEARIZE the scene is decoded from its gamma first; without it
// the decoding is not compiled in at all, where a uniform switch would have
// a software rasteriser compute the power for every pixel either way.
const char* const kBloomBrightShaderBody = R"(
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D uScene;
uniform float uThreshold;
uniform float uGamma;
uniform float uFxBloomClamp;
void main() {
  vec3 color = texture(uScene, vUv).rgb;
#ifdef QX_LINEARIZE
  color = pow(max(color, vec3(0.0)), vec3(max(uGamma, 0.01)));
#endif
  float m = max(color.r, max(color.g, color.b));
  if (uFxBloomClamp > 0.0 && m > uFxBloomClamp) color *= uFxBloomClamp / m;
  float brightness = dot(color, vec3(0.2126, 0.7152, 0.0722));
  float weight = smoothstep(uThreshold, uThreshold + 0.35, brightness);
  FragColor = vec4(color * weight, 1.0);
}
)";

const std::string kBloomBrightFragmentShader = std::string("#version 330 core\n") + kBloomBrightShaderBody;
const std::string kLinearizedBloomBrightFragmentShader =
    std::string("#version 330 core\n#define QX_LINEARIZE 1\n") + kBloomBrightShaderBody;

// A 9-tap Gaussian folded into 5 linearly filtered taps. The bright pass and
// the blurs stay draws of their own: folded into the next blur, each would
// read 9 or 25 taps where the draws read 1 + 5 or 5 + 5, processor time
// that costs more than the draw it saves.
const char* const kBloomBlurFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D uImage;
uniform vec2 uTexelSize;
uniform vec2 uDirection;
uniform float uRadius;
void main() {
  vec2 stepUv = uTexelSize * uDirection * max(uRadius, 0.01);
  vec3 color = texture(uImage, vUv).rgb * 0.227027;
  color += (texture(uImage, vUv + stepUv * 1.384615).rgb + texture(uImage, vUv - stepUv * 1.384615).rgb) * 0.316216;
  color += (texture(uImage, vUv + stepUv * 3.230769).rgb + texture(uImage, vUv - stepUv * 3.230769).rgb) * 0.070270;
  FragColor = vec4(color, 1.0);
}
)";

struct BloomColorFormat {
  const char* name;
  GLenum internalFormat;
  GLenum format;
  GLenum type;
  bool hdr;
};

// Half floats keep colours above 1, so a pixel of 4.0 is still stored as four times one of 1.0; in
// RGBA8 both end up as 1.0.
constexpr BloomColorFormat kBloomHdrFormat = {"RGBA16F", GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, true};
constexpr BloomColorFormat kBloomLdrFormat = {"RGBA8", GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false};

enum BloomBrightUniform : int { kBrightScene, kBrightThreshold, kBrightGamma, kBrightClamp, kBrightCount };
constexpr const char* kBloomBrightUniformNames[kBrightCount] = {"uScene", "uThreshold", "uGamma", "uFxBloomClamp"};
enum BloomBlurUniform : int { kBlurImage, kBlurTexelSize, kBlurDirection, kBlurRadius, kBlurCount };
constexpr const char* kBloomBlurUniformNames[kBlurCount] = {"uImage", "uTexelSize", "uDirection", "uRadius"};

// width and height are the half-size dimensions of the targets and hold while ready is set. Index
// 0 of the target arrays is where the bright pass draws and the blur ends, index 1 is the stop in
// between.
struct BloomPassState {
  GLuint framebuffers[2] = {};
  GLuint textures[2] = {};
  int width = 0;
  int height = 0;
  bool ready = false;
  const char* formatName = "";
  // The bright pass as it is and with the scene's decoding.
  GLuint brightPrograms[2] = {};
  GLint brightUniforms[2][kBrightCount] = {};
  GLuint blurProgram = 0;
  GLint blurUniforms[kBlurCount] = {};
  bool bloomDisabled = false;
  bool forceTargetFailure = false;
};

BloomPassState g_bloom;

struct BloomAttachResult {
  bool ok = false;
  GLenum status = 0;
  int error = 0;
};

// Gives one texture its storage and attaches it to one framebuffer. A refused image returns before
// the framebuffer is touched, so status stays 0 while error tells the cause; ok needs both a
// complete framebuffer and no GL error.
BloomAttachResult AttachColorTarget(GLuint texture, GLuint framebuffer, const BloomColorFormat& format, int width,
                                    int height) {
  BloomAttachResult result;
  gl::BindTexture(GL_TEXTURE_2D, texture);
  // The blur samples between texel centres to get two Gaussian taps from one fetch, which depends
  // on linear filtering. The minifying filter must also do without mipmaps, as a texture with one
  // level would be incomplete under the default one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  DrainGlErrors();
  // GL_NONE is no valid internal format here, so the upload below raises a GL error for either
  // format and the failure path runs as it would for a real refusal.
  const GLenum internalFormat = g_bloom.forceTargetFailure ? GL_NONE : format.internalFormat;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format.format, format.type,
               nullptr);
  result.error = DrainGlErrors();
  if (result.error != 0) return result;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  result.status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  result.error = DrainGlErrors();
  result.ok = result.status == GL_FRAMEBUFFER_COMPLETE && result.error == 0;
  return result;
}

BloomAttachResult AttachBloomPair(const BloomColorFormat& format, int width, int height) {
  BloomAttachResult a = AttachColorTarget(g_bloom.textures[0], g_bloom.framebuffers[0], format, width, height);
  if (!a.ok) return a;
  return AttachColorTarget(g_bloom.textures[1], g_bloom.framebuffers[1], format, width, height);
}

void WriteBloomLines(const char* clientLine, const char* postLine) {
  ClientLogWrite("[PostProcess] %s\r\n", clientLine);
  WritePostProcessLog("%s", postLine);
}

// Returns 0 on failure and turns bloom off with it. On success the location of each name goes into
// the caller's array, -1 for a uniform the program does not use, such as uGamma in the variant
// that does not decode.
GLuint BuildBloomProgram(const char* source, const char* const* names, GLint* locations, int count,
                         const char* failureLine) {
  const GLuint program = LinkPostProcessProgram(kFullscreenVertexShader, source);
  if (program == 0) {
    g_bloom.bloomDisabled = true;
    ClientLogWrite("[PostProcess] %s\r\n", failureLine);
    return 0;
  }
  for (int i = 0; i < count; ++i) locations[i] = glGetUniformLocation(program, names[i]);
  return program;
}

void SetBloomInt(GLint location, int value) {
  if (location >= 0) glUniform1i(location, value);
}
void SetBloomFloat(GLint location, float value) {
  if (location >= 0) glUniform1f(location, value);
}

// No target is cleared first: each draw covers all of it with blending off.
void DrawBloomBlur(int target, int source, float dx, float dy) {
  // Source and target have to differ, since reading a texture while drawing into it is undefined.
  // Program, viewport, texture unit 0, texel size and radius are already set by RunBloomPass;
  // between draws the direction changes.
  glBindFramebuffer(GL_FRAMEBUFFER, g_bloom.framebuffers[target]);
  gl::BindTexture(GL_TEXTURE_2D, g_bloom.textures[source]);
  if (g_bloom.blurUniforms[kBlurDirection] >= 0) glUniform2f(g_bloom.blurUniforms[kBlurDirection], dx, dy);
  DrawFullscreenTriangle();
}

}  // namespace

int BloomTargetSize(int renderSize) { return renderSize / 2 > 1 ? renderSize / 2 : 1; }

bool CreateBloomTargets(int width, int height) {
  BloomPassState& b = g_bloom;
  if (b.bloomDisabled) return false;
  const int bw = BloomTargetSize(width);
  const int bh = BloomTargetSize(height);
  if (b.textures[0] == 0) glGenTextures(2, b.textures);
  if (b.framebuffers[0] == 0) glGenFramebuffers(2, b.framebuffers);
  if (b.textures[0] == 0 || b.textures[1] == 0 || b.framebuffers[0] == 0 || b.framebuffers[1] == 0) {
    b.bloomDisabled = true;
    WriteBloomLines("Bloom render target allocation failed; bloom disabled.",
                    "Bloom render target allocation failed; bloom disabled");
    return false;
  }
  // The comparison is on the halved size, so going from 1920 to 1921 wide keeps the 960 wide
  // targets.
  if (b.ready && b.width == bw && b.height == bh) return true;
  // The targets' binds are undone before the frame goes on.
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  BloomAttachResult result = AttachBloomPair(kBloomHdrFormat, bw, bh);
  const BloomColorFormat* format = &kBloomHdrFormat;
  if (!result.ok) {
    char line[160];
    std::snprintf(line, sizeof(line),
                  "Bloom RGBA16F unavailable; falling back to RGBA8. glError=0x%04X framebufferStatus=0x%04X",
                  static_cast<unsigned>(result.error), static_cast<unsigned>(result.status));
    WriteBloomLines(line, line);
    // The whole pair is made again, because the first target may already hold RGBA16F storage when
    // the second was the one refused.
    result = AttachBloomPair(kBloomLdrFormat, bw, bh);
    format = &kBloomLdrFormat;
  }
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  if (!result.ok) {
    b.ready = false;
    b.bloomDisabled = true;
    char line[128];
    std::snprintf(line, sizeof(line), "Bloom RGBA8 fallback failed. glError=0x%04X framebufferStatus=0x%04X",
                  static_cast<unsigned>(result.error), static_cast<unsigned>(result.status));
    WriteBloomLines(line, line);
    return false;
  }
  b.width = bw;
  b.height = bh;
  b.ready = true;
  b.formatName = format->name;
  char line[128];
  std::snprintf(line, sizeof(line), "Bloom render target format: %s%s (%dx%d)", format->name,
                format->hdr ? " HDR" : " fallback", bw, bh);
  WriteBloomLines(line, line);
  return true;
}

bool RunBloomPass(int width, int height, uint32_t inputTexture) {
  BloomPassState& b = g_bloom;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  // On false the caller hands the composite no bloom texture, so whatever an earlier frame left in
  // the target is not added again.
  if (!s.BloomEnable || b.bloomDisabled) return false;
  // At no intensity the composite would add nothing; only the debug view
  // that shows the bloom itself still needs it.
  if (s.BloomIntensity == 0.0f && s.PostProcessDebugMode != 2) return false;
  const int linearized = s.SceneLinearizeEnable ? 1 : 0;
  GLuint& brightProgram = b.brightPrograms[linearized];
  if (brightProgram == 0) {
    const std::string& source = linearized != 0 ? kLinearizedBloomBrightFragmentShader : kBloomBrightFragmentShader;
    brightProgram = BuildBloomProgram(source.c_str(), kBloomBrightUniformNames, b.brightUniforms[linearized],
                                      kBrightCount, "Bloom bright-pass shader failed; bloom disabled.");
    if (brightProgram == 0) return false;
  }
  if (b.blurProgram == 0) {
    b.blurProgram = BuildBloomProgram(kBloomBlurFragmentShader, kBloomBlurUniformNames, b.blurUniforms, kBlurCount,
                                      "Bloom blur shader failed; bloom disabled.");
    if (b.blurProgram == 0) return false;
  }
  if (!CreateBloomTargets(width, height)) return false;

  // The guard keeps program, vertex array, framebuffer, viewport, units 0..2,
  // the enables and the depth mask; the array buffer is put back by hand.
  GLint arrayBuffer = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  const ScopedPostPassState state;
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);

  glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffers[0]);
  glViewport(0, 0, b.width, b.height);
  gl::UseProgram(brightProgram);
  gl::BindTexture(GL_TEXTURE_2D, inputTexture);
  const GLint* bu = b.brightUniforms[linearized];
  SetBloomInt(bu[kBrightScene], 0);
  // The weight climbs over a band of 0.35 above the threshold: with a threshold of 0.8, a
  // brightness of 0.8 gives 0, 0.975 gives 0.5 and 1.15 or more gives 1.
  SetBloomFloat(bu[kBrightThreshold], s.BloomThreshold);
  SetBloomFloat(bu[kBrightGamma], s.Gamma);
  // A clamp above 0 scales a brighter pixel down by its largest channel, which keeps the hue: with
  // a clamp of 2, (4, 2, 0) becomes (2, 1, 0). At 0 the shader leaves the colour alone.
  SetBloomFloat(bu[kBrightClamp], GetEffectProfile(s.EffectQuality, s.CinematicOstrelEnable).bloomClamp);
  DrawFullscreenTriangle();

  gl::UseProgram(b.blurProgram);
  const GLint* lu = b.blurUniforms;
  SetBloomInt(lu[kBlurImage], 0);
  if (lu[kBlurTexelSize] >= 0) {
    glUniform2f(lu[kBlurTexelSize], 1.0f / static_cast<float>(b.width), 1.0f / static_cast<float>(b.height));
  }
  SetBloomFloat(lu[kBlurRadius], s.BloomRadius);
  // Each round goes from target 0 to 1 and back, so the result ends in target 0, the one
  // BloomTexture returns. The tap weights add up to about 1 (0.227 + 2 * 0.316 + 2 * 0.070), so
  // the rounds spread the light without brightening it.
  for (int round = 0; round < 2; ++round) {
    DrawBloomBlur(1, 0, 1.0f, 0.0f);
    DrawBloomBlur(0, 1, 0.0f, 1.0f);
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  return true;
}

// The name exists from the first allocation on and says nothing about this frame; the result of
// RunBloomPass tells whether the content is current.
uint32_t BloomTexture() { return g_bloom.textures[0]; }

void ShutdownBloomPass() {
  BloomPassState& b = g_bloom;
  if (b.framebuffers[0] != 0) glDeleteFramebuffers(2, b.framebuffers);
  if (b.textures[0] != 0) glDeleteTextures(2, b.textures);
  for (GLuint program : b.brightPrograms) {
    if (program != 0) glDeleteProgram(program);
  }
  if (b.blurProgram != 0) glDeleteProgram(b.blurProgram);
  // Resetting the whole state clears the deleted names, the latch and the forced failure together,
  // so the next RunBloomPass starts from nothing.
  b = BloomPassState{};
}

// Stays set until ShutdownBloomPass and takes effect when targets are made anew; targets that are
// ready at the wanted size are returned before it is read.
void ForceBloomTargetFailureForTest() { g_bloom.forceTargetFailure = true; }

}  // namespace qx::client::graphics
