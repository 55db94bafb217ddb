#include "graphics/postprocess/CompositePasses.h"

#include <cmath>

#include "graphics/GL.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/PostProcessShaderBuild.h"
#include "graphics/postprocess/PostProcessShaders.h"

namespace qx::client::graphics {

namespace {

// The composite's uniform locations, looked up once after the build.
enum CompositeUniform : int {
  kUScene,
  kUBloom,
  kUTexelSize,
  kUStrength,
  kUBloomEnable,
  kUToneMappingEnable,
  kUGammaCorrectEnable,
  kUSceneLinearizeEnable,
  kUSharpenEnable,
  kUColorGradeEnable,
  kUDebugMode,
  kUBloomIntensity,
  kUGamma,
  kUFxShoulder,
  kUToneMappingIntensity,
  kUSharpenIntensity,
  kUExposure,
  kUContrast,
  kUSaturation,
  kUTemperature,
  kUShadowLift,
  kUHighlightCompress,
  kUContactShadowIntensity,
  kUVignetteIntensity,
  kCompositeUniformCount
};

constexpr const char* kCompositeUniformNames[kCompositeUniformCount] = {
    "uScene",          "uBloom",           "uTexelSize",          "uStrength",
    "uBloomEnable",    "uToneMappingEnable", "uGammaCorrectEnable", "uSceneLinearizeEnable",
    "uSharpenEnable",  "uColorGradeEnable", "uDebugMode",          "uBloomIntensity",
    "uGamma",          "uFxShoulder",      "uToneMappingIntensity", "uSharpenIntensity",
    "uExposure",       "uContrast",        "uSaturation",         "uTemperature",
    "uShadowLift",     "uHighlightCompress", "uContactShadowIntensity", "uVignetteIntensity"};

constexpr float kCompositeStrength = 2.25f;

struct CompositePassState {
  uint32_t compositeProgram = 0;
  GLint compositeUniforms[kCompositeUniformCount] = {};
  bool forceCompositeFailure = false;
  uint32_t fxaaProgram = 0;
  bool fxaaFailed = false;
  uint32_t easuProgram = 0;
  uint32_t rcasProgram = 0;
  bool upscaleFailed = false;
  uint32_t sceneInput = 0;
  uint32_t bloomInput = 0;
};

CompositePassState g_compositePasses;

void SetUniform1i(GLint location, int value) {
  if (location >= 0) glUniform1i(location, value);
}
void SetUniform1f(GLint location, float value) {
  if (location >= 0) glUniform1f(location, value);
}

GLint GetPostInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

bool EnsureCompositeProgram() {
  PostProcessFrameState& frame = GetPostProcessFrameState();
  CompositePassState& passes = g_compositePasses;
  if (frame.targetsFailed) return false;
  if (passes.compositeProgram != 0) return true;
  const char* source = kCompositeFragmentShader;
  if (passes.forceCompositeFailure) {
    source = "#version 330 core\nthis does not compile\n";
    passes.forceCompositeFailure = false;
  }
  passes.compositeProgram = LinkPostProcessProgram(kFullscreenVertexShader, source);
  if (passes.compositeProgram == 0) {
    frame.targetsFailed = true;
    return false;
  }
  for (int i = 0; i < kCompositeUniformCount; ++i) {
    passes.compositeUniforms[i] = glGetUniformLocation(passes.compositeProgram, kCompositeUniformNames[i]);
  }
  return true;
}

void SetCompositeInputs(uint32_t sceneTexture, uint32_t bloomTexture) {
  g_compositePasses.sceneInput = sceneTexture;
  g_compositePasses.bloomInput = bloomTexture;
}

void RunCompositePass(int width, int height) {
  CompositePassState& passes = g_compositePasses;
  if (passes.compositeProgram == 0) return;
  const PostProcessSettings s = GetEffectivePostProcessSettings();

  const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  const bool blend = glIsEnabled(GL_BLEND) == GL_TRUE;
  const bool cull = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  GLboolean depthWrite = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  const GLint program = GetPostInteger(GL_CURRENT_PROGRAM);
  const GLint activeTexture = GetPostInteger(GL_ACTIVE_TEXTURE);
  const GLint arrayBuffer = GetPostInteger(GL_ARRAY_BUFFER_BINDING);
  const GLint vertexArray = GetPostInteger(GL_VERTEX_ARRAY_BINDING);
  glActiveTexture(GL_TEXTURE0);
  const GLint texture0 = GetPostInteger(GL_TEXTURE_BINDING_2D);
  glActiveTexture(GL_TEXTURE1);
  const GLint texture1 = GetPostInteger(GL_TEXTURE_BINDING_2D);

  BindTextureUnit(0, passes.sceneInput);
  BindTextureUnit(1, passes.bloomInput);
  gl::UseProgram(passes.compositeProgram);
  const GLint* u = passes.compositeUniforms;
  SetUniform1i(u[kUScene], 0);
  SetUniform1i(u[kUBloom], 1);
  if (u[kUTexelSize] >= 0) {
    glUniform2f(u[kUTexelSize], 1.0f / static_cast<float>(width > 0 ? width : 1),
                1.0f / static_cast<float>(height > 0 ? height : 1));
  }
  SetUniform1f(u[kUStrength], kCompositeStrength);
  SetUniform1i(u[kUBloomEnable], s.BloomEnable && passes.bloomInput != 0 ? 1 : 0);
  SetUniform1i(u[kUToneMappingEnable], s.ToneMappingEnable ? 1 : 0);
  SetUniform1i(u[kUGammaCorrectEnable], s.GammaCorrectEnable ? 1 : 0);
  SetUniform1i(u[kUSceneLinearizeEnable], s.SceneLinearizeEnable ? 1 : 0);
  SetUniform1i(u[kUSharpenEnable], s.SharpenEnable ? 1 : 0);
  SetUniform1i(u[kUColorGradeEnable], s.ColorGradeEnable ? 1 : 0);
  SetUniform1i(u[kUDebugMode], s.PostProcessDebugMode);
  SetUniform1f(u[kUBloomIntensity], s.BloomIntensity);
  SetUniform1f(u[kUGamma], s.Gamma);
  // Every effect quality above 0 gives the effect profile its colour shoulder.
  SetUniform1f(u[kUFxShoulder], s.EffectQuality > 0 ? 1.0f : 0.0f);
  SetUniform1f(u[kUToneMappingIntensity], s.ToneMappingIntensity);
  SetUniform1f(u[kUSharpenIntensity], s.SharpenIntensity);
  SetUniform1f(u[kUExposure], s.Exposure);
  SetUniform1f(u[kUContrast], s.Contrast);
  SetUniform1f(u[kUSaturation], s.Saturation);
  SetUniform1f(u[kUTemperature], s.Temperature);
  SetUniform1f(u[kUShadowLift], s.ShadowLift);
  SetUniform1f(u[kUHighlightCompress], s.HighlightCompress);
  SetUniform1f(u[kUContactShadowIntensity], s.ContactShadowIntensity);
  SetUniform1f(u[kUVignetteIntensity], s.VignetteIntensity);

  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  DrawFullscreenTriangle();

  BindTextureUnit(1, static_cast<uint32_t>(texture1));
  BindTextureUnit(0, static_cast<uint32_t>(texture0));
  glActiveTexture(static_cast<GLenum>(activeTexture));
  gl::UseProgram(static_cast<GLuint>(program));
  gl::BindVertexArray(static_cast<GLuint>(vertexArray));
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  if (depthTest) glEnable(GL_DEPTH_TEST);
  if (blend) glEnable(GL_BLEND);
  if (cull) glEnable(GL_CULL_FACE);
  glDepthMask(depthWrite);
}

bool EnsureFxaaProgram() {
  CompositePassState& passes = g_compositePasses;
  return EnsurePostProgram(passes.fxaaProgram, passes.fxaaFailed, kFxaaFragmentShader, "FXAA") != 0;
}

void RunFxaaPass(int width, int height, const int rectangle[4], const PostProcessSettings& settings,
                 uint32_t targetFramebuffer) {
  CompositePassState& passes = g_compositePasses;
  if (passes.fxaaProgram == 0) return;
  const ScopedPostPassState state;
  glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
  glViewport(rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
  glDisable(GL_BLEND);
  gl::UseProgram(passes.fxaaProgram);
  BindTextureUnit(0, GetPostProcessFrameState().compositeTarget.texture);
  const GLuint p = passes.fxaaProgram;
  glUniform1i(glGetUniformLocation(p, "u_SceneTexture"), 0);
  glUniform2f(glGetUniformLocation(p, "u_TexelSize"), 1.0f / static_cast<float>(width > 0 ? width : 1),
              1.0f / static_cast<float>(height > 0 ? height : 1));
  glUniform1f(glGetUniformLocation(p, "u_EdgeThreshold"), 0.125f);
  glUniform1f(glGetUniformLocation(p, "u_EdgeThresholdMin"), 0.0312f);
  glUniform1f(glGetUniformLocation(p, "u_SubpixelQuality"), 0.75f);
  glUniform1f(glGetUniformLocation(p, "u_Sharpness"), settings.FXAASharpness);
  DrawFullscreenTriangle();
}

bool EnsureUpscalePrograms() {
  CompositePassState& passes = g_compositePasses;
  if (passes.upscaleFailed) return false;
  if (EnsurePostProgram(passes.easuProgram, passes.upscaleFailed, kEasuFragmentShader, "FSR1 EASU") == 0) {
    return false;
  }
  return EnsurePostProgram(passes.rcasProgram, passes.upscaleFailed, kRcasFragmentShader, "FSR1 RCAS") != 0;
}

void RunUpscalePass(uint32_t inputTexture, const int rectangle[4], const PostProcessSettings& settings,
                    uint32_t targetFramebuffer) {
  CompositePassState& passes = g_compositePasses;
  if (passes.easuProgram == 0 || passes.rcasProgram == 0) return;
  const ColorTarget& output = GetPostProcessFrameState().upscaleTarget;
  const ScopedPostPassState state;
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
  glViewport(0, 0, rectangle[2], rectangle[3]);
  gl::UseProgram(passes.easuProgram);
  BindTextureUnit(0, inputTexture);
  glUniform1i(glGetUniformLocation(passes.easuProgram, "uInput"), 0);
  glUniform2f(glGetUniformLocation(passes.easuProgram, "uOutputSize"), static_cast<float>(rectangle[2]),
              static_cast<float>(rectangle[3]));
  DrawFullscreenTriangle();

  glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
  glViewport(rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
  gl::UseProgram(passes.rcasProgram);
  BindTextureUnit(0, output.texture);
  float stops = settings.UpscaleSharpness;
  stops = std::isfinite(stops) ? (stops < 0.0f ? 0.0f : (stops > 2.0f ? 2.0f : stops)) : 0.5f;
  glUniform1i(glGetUniformLocation(passes.rcasProgram, "uInput"), 0);
  glUniform1f(glGetUniformLocation(passes.rcasProgram, "uStops"), stops);
  glUniform2f(glGetUniformLocation(passes.rcasProgram, "uOutputOrigin"), static_cast<float>(rectangle[0]),
              static_cast<float>(rectangle[1]));
  DrawFullscreenTriangle();
}

void ShutdownCompositePasses() {
  CompositePassState& passes = g_compositePasses;
  for (uint32_t program : {passes.compositeProgram, passes.fxaaProgram, passes.easuProgram, passes.rcasProgram}) {
    if (program != 0) glDeleteProgram(program);
  }
  passes = CompositePassState{};
}

void ForceCompositeSourceFailure() { g_compositePasses.forceCompositeFailure = true; }

}  // namespace qx::client::graphics
