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

// The bloom's blurs: a 9-tap Gaussian folded into 5 linearly filtered taps,
// across and down, two rounds. Each draw has a software rasteriser's threads
// meet, whatever its size, so with QX_BRIGHT the first blur across takes the
// bright pass into its own draw, for the same picture: it works out the
// bright part of the scene at each texel its taps read (the scene's bilinear
// read at the texel's centre, as the bright pass drew it) and filters between
// the two as the read of that pass's target would. The next blurs stay draws
// of their own: folded, a blur down and a blur across would read 5 x 5 taps
// where two draws read 5 + 5, more work than the draw they save.
// With QX_LINEARIZE the scene is decoded from its gamma before its bright
// part is taken; without it the decoding is not compiled in at all, where a
// uniform switch would have the rasteriser compute the power either way.
const char* const kBloomBlurShaderBody = R"(
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D uImage;
uniform vec2 uTexelSize;
uniform vec2 uDirection;
uniform float uRadius;
uniform float uThreshold;
uniform float uGamma;
uniform float uFxBloomClamp;
const float kNear = 1.384615;
const float kFar = 3.230769;
const vec3 kWeights = vec3(0.227027, 0.316216, 0.070270);
#ifdef QX_BRIGHT
vec3 Bright(vec2 uv) {
  vec3 color = texture(uImage, uv).rgb;
#ifdef QX_LINEARIZE
  color = pow(max(color, vec3(0.0)), vec3(max(uGamma, 0.01)));
#endif
  float m = max(color.r, max(color.g, color.b));
  if (uFxBloomClamp > 0.0 && m > uFxBloomClamp) color *= uFxBloomClamp / m;
  float brightness = dot(color, vec3(0.2126, 0.7152, 0.0722));
  return color * smoothstep(uThreshold, uThreshold + 0.35, brightness);
}
// The bright part of the texel steps texels along the direction, clamped to
// the target as its read would be.
vec3 BrightAt(float steps) {
  vec2 texel = clamp(floor(gl_FragCoord.xy) + uDirection * steps, vec2(0.0), 1.0 / uTexelSize - 1.0);
  return Bright((texel + 0.5) * uTexelSize);
}
vec3 Tap(float offset) {
  float lower = floor(offset);
  return mix(BrightAt(lower), BrightAt(lower + 1.0), offset - lower);
}
#else
vec3 Tap(float offset) { return texture(uImage, vUv + uDirection * uTexelSize * offset).rgb; }
#endif
void main() {
  float r = max(uRadius, 0.01);
  vec3 color = Tap(0.0) * kWeights.x;
  color += (Tap(kNear * r) + Tap(-kNear * r)) * kWeights.y;
  color += (Tap(kFar * r) + Tap(-kFar * r)) * kWeights.z;
  FragColor = vec4(color, 1.0);
}
)";

const std::string kBloomBrightFragmentShader =
    std::string("#version 330 core\n#define QX_BRIGHT 1\n") + kBloomBlurShaderBody;
const std::string kLinearizedBloomBrightFragmentShader =
    std::string("#version 330 core\n#define QX_BRIGHT 1\n#define QX_LINEARIZE 1\n") + kBloomBlurShaderBody;
const std::string kBloomBlurFragmentShader = std::string("#version 330 core\n") + kBloomBlurShaderBody;

struct BloomColorFormat {
  const char* name;
  GLenum internalFormat;
  GLenum format;
  GLenum type;
  bool hdr;
};

constexpr BloomColorFormat kBloomHdrFormat = {"RGBA16F", GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, true};
constexpr BloomColorFormat kBloomLdrFormat = {"RGBA8", GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false};

enum BloomBlurUniform : int {
  kBlurImage,
  kBlurTexelSize,
  kBlurDirection,
  kBlurRadius,
  kBlurThreshold,
  kBlurGamma,
  kBlurClamp,
  kBlurCount
};
constexpr const char* kBloomBlurUniformNames[kBlurCount] = {"uImage",  "uTexelSize", "uDirection",   "uRadius",
                                                            "uThreshold", "uGamma",   "uFxBloomClamp"};

// The programs: the first blur with the bright part, as it is and with the
// scene's decoding, and the other blurs.
enum BloomProgram : int { kBrightBlur, kLinearizedBrightBlur, kLineBlur, kBloomProgramCount };

struct BloomPassState {
  GLuint framebuffers[2] = {};
  GLuint textures[2] = {};
  int width = 0;
  int height = 0;
  bool ready = false;
  const char* formatName = "";
  GLuint programs[kBloomProgramCount] = {};
  GLint uniforms[kBloomProgramCount][kBlurCount] = {};
  bool bloomDisabled = false;
  bool forceTargetFailure = false;
};

BloomPassState g_bloom;

struct BloomAttachResult {
  bool ok = false;
  GLenum status = 0;
  int error = 0;
};

BloomAttachResult AttachColorTarget(GLuint texture, GLuint framebuffer, const BloomColorFormat& format, int width,
                                    int height) {
  BloomAttachResult result;
  gl::BindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  DrainGlErrors();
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

// One draw of a blur program from one target into the other; no target is
// cleared first: each draw covers all of it with blending off.
void DrawBloomBlur(int program, int target, uint32_t source, float dx, float dy) {
  const GLint* u = g_bloom.uniforms[program];
  gl::UseProgram(g_bloom.programs[program]);
  glBindFramebuffer(GL_FRAMEBUFFER, g_bloom.framebuffers[target]);
  gl::BindTexture(GL_TEXTURE_2D, source);
  if (u[kBlurDirection] >= 0) glUniform2f(u[kBlurDirection], dx, dy);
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
  if (!s.BloomEnable || b.bloomDisabled) return false;
  // At no intensity the composite would add nothing; only the debug view
  // that shows the bloom itself still needs it.
  if (s.BloomIntensity == 0.0f && s.PostProcessDebugMode != 2) return false;
  const int bright = s.SceneLinearizeEnable ? kLinearizedBrightBlur : kBrightBlur;
  const struct {
    int program;
    const std::string& source;
    const char* failureLine;
  } builds[] = {
      {bright, bright == kBrightBlur ? kBloomBrightFragmentShader : kLinearizedBloomBrightFragmentShader,
       "Bloom bright-pass shader failed; bloom disabled."},
      {kLineBlur, kBloomBlurFragmentShader, "Bloom blur shader failed; bloom disabled."}};
  for (const auto& build : builds) {
    GLuint& program = b.programs[build.program];
    if (program != 0) continue;
    program = BuildBloomProgram(build.source.c_str(), kBloomBlurUniformNames, b.uniforms[build.program], kBlurCount,
                                build.failureLine);
    if (program == 0) return false;
  }
  if (!CreateBloomTargets(width, height)) return false;

  // The guard keeps program, vertex array, framebuffer, viewport, units 0..2,
  // the enables and the depth mask; the array buffer is put back by hand.
  GLint arrayBuffer = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  const ScopedPostPassState state;
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);

  glViewport(0, 0, b.width, b.height);
  const float bloomClamp = GetEffectProfile(s.EffectQuality, s.CinematicOstrelEnable).bloomClamp;
  for (const int program : {bright, static_cast<int>(kLineBlur)}) {
    gl::UseProgram(b.programs[program]);
    const GLint* u = b.uniforms[program];
    SetBloomInt(u[kBlurImage], 0);
    if (u[kBlurTexelSize] >= 0) {
      glUniform2f(u[kBlurTexelSize], 1.0f / static_cast<float>(b.width), 1.0f / static_cast<float>(b.height));
    }
    SetBloomFloat(u[kBlurRadius], s.BloomRadius);
    SetBloomFloat(u[kBlurThreshold], s.BloomThreshold);
    SetBloomFloat(u[kBlurGamma], s.Gamma);
    SetBloomFloat(u[kBlurClamp], bloomClamp);
  }
  // Across with the bright part, down, across and down again.
  DrawBloomBlur(bright, 1, inputTexture, 1.0f, 0.0f);
  DrawBloomBlur(kLineBlur, 0, b.textures[1], 0.0f, 1.0f);
  DrawBloomBlur(kLineBlur, 1, b.textures[0], 1.0f, 0.0f);
  DrawBloomBlur(kLineBlur, 0, b.textures[1], 0.0f, 1.0f);
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  return true;
}

uint32_t BloomTexture() { return g_bloom.textures[0]; }

void ShutdownBloomPass() {
  BloomPassState& b = g_bloom;
  if (b.framebuffers[0] != 0) glDeleteFramebuffers(2, b.framebuffers);
  if (b.textures[0] != 0) glDeleteTextures(2, b.textures);
  for (GLuint program : b.programs) {
    if (program != 0) glDeleteProgram(program);
  }
  b = BloomPassState{};
}

void ForceBloomTargetFailureForTest() { g_bloom.forceTargetFailure = true; }

}  // namespace qx::client::graphics
