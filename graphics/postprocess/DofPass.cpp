/*
 * Blurs the scene by depth in four draws. The first stores each pixel's circle of confusion in
 * alpha beside the scene colour, two more blur that image sideways and then vertically with the
 * alpha as radius, and the last mixes sharp and blurred colour by a circle of confusion worked out
 * again from depth. The first and last draws share their focus functions and uniforms, so they
 * agree on what is in focus. Programs, targets and the failure flag live in one state object,
 * which shutdown clears so that a later run can build everything anew.
 */
#include "graphics/postprocess/DofPass.h"

#include "graphics/GL.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessFrame.h"

namespace qx::client::graphics {

namespace {

// Linear depth, the focal distance and the circle of confusion, shared by the
// confusion and the composite programs.
#define QX_DOF_FOCUS_FUNCTIONS                                                                    \
  "uniform mat4 u_Projection;\n"                                                                  \
  "uniform float u_FocalDistance;\n"                                                              \
  "uniform float u_CharacterFocusDepth;\n"                                                        \
  "uniform float u_FocalRange;\n"                                                                 \
  "uniform float u_NearMaxBlur;\n"                                                                \
  "uniform float u_NearBlurRange;\n"                                                              \
  "uniform float u_FarMaxBlur;\n"                                                                 \
  "uniform float u_FarBlurRange;\n"                                                               \
  "uniform bool u_NearEnabled;\n"                                                                 \
  "uniform bool u_FarEnabled;\n"                                                                  \
  "uniform bool u_AutoFocus;\n"                                                                   \
  "float LinearDepth(float d) {\n"                                                                \
  "  float z = 2.0 * d - 1.0;\n"                                                                  \
  "  return abs((u_Projection[3][2] - z * u_Projection[3][3]) / (z * u_Projection[2][3] - u_Projection[2][2]));\n" \
  "}\n"                                                                                           \
  "float FocalDistance(sampler2D depthTexture) {\n"                                               \
  "  if (!u_AutoFocus) return u_FocalDistance;\n"                                                 \
  "  if (u_CharacterFocusDepth > 0.0) return u_CharacterFocusDepth;\n"                            \
  "  vec2 texel = 1.0 / vec2(textureSize(depthTexture, 0));\n"                                    \
  "  float depths[9];\n"                                                                          \
  "  int count = 0;\n"                                                                            \
  "  for (int y = -1; y <= 1; ++y) {\n"                                                           \
  "    for (int x = -1; x <= 1; ++x) {\n"                                                         \
  "      float raw = texture(depthTexture, vec2(0.5) + vec2(x, y) * 3.0 * texel).r;\n"            \
  "      if (raw < 0.9999) { depths[count] = LinearDepth(raw); ++count; }\n"                      \
  "    }\n"                                                                                       \
  "  }\n"                                                                                         \
  "  if (count == 0) return u_FocalDistance;\n"                                                   \
  "  for (int i = 1; i < count; ++i) {\n"                                                         \
  "    float v = depths[i];\n"                                                                    \
  "    int j = i - 1;\n"                                                                          \
  "    while (j >= 0 && depths[j] > v) { depths[j + 1] = depths[j]; --j; }\n"                     \
  "    depths[j + 1] = v;\n"                                                                      \
  "  }\n"                                                                                         \
  "  return depths[count / 2];\n"                                                                 \
  "}\n"                                                                                           \
  "float CircleOfConfusion(float depth, float focal) {\n"                                         \
  "  float delta = depth - focal;\n"                                                              \
  "  if (delta < -u_FocalRange) {\n"                                                              \
  "    if (!u_NearEnabled) return 0.0;\n"                                                         \
  "    return smoothstep(0.0, 1.0, clamp((-delta - u_FocalRange) / u_NearBlurRange, 0.0, 1.0)) * u_NearMaxBlur;\n" \
  "  }\n"                                                                                         \
  "  if (delta > u_FocalRange) {\n"                                                               \
  "    if (!u_FarEnabled) return 0.0;\n"                                                          \
  "    return smoothstep(0.0, 1.0, clamp((delta - u_FocalRange) / u_FarBlurRange, 0.0, 1.0)) * u_FarMaxBlur;\n" \
  "  }\n"                                                                                         \
  "  return 0.0;\n"                                                                               \
  "}\n"

// Depth at or above 0.9999 counts as background: the focus functions are skipped and the pixel
// takes the whole far blur wherever the focus lies. Elsewhere alpha runs from 0 in focus up to the
// near or far maximum.
const char* const kDofConfusionFragmentShader =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "out vec4 FragColor;\n"
    "uniform sampler2D u_SceneTexture;\n"
    "uniform sampler2D u_DepthTexture;\n" QX_DOF_FOCUS_FUNCTIONS
    "void main() {\n"
    "  vec4 color = texture(u_SceneTexture, vUv);\n"
    "  float raw = texture(u_DepthTexture, vUv).r;\n"
    "  if (raw >= 0.9999) { FragColor = vec4(color.rgb, u_FarEnabled ? u_FarMaxBlur : 0.0); return; }\n"
    "  float coc = CircleOfConfusion(LinearDepth(raw), FocalDistance(u_DepthTexture));\n"
    "  FragColor = vec4(color.rgb, abs(coc));\n"
    "}\n";

// One direction of a Gaussian blur whose reach grows with the centre pixel's alpha. With 8 samples
// sigma is 4, so the last pair weighs exp(-2), about 0.14; at alpha 1 and radius scale 1 it lies 8
// * 4 = 32 texels out. Taps whose alpha is near 0 or far from the centre's count for little or
// nothing, which keeps sharp objects from smearing into a blurred background. Tap fetches single
// clamped texels, so no filtering mixes two alphas across an edge. Alpha is written unchanged, so
// the second direction works with the same radius.
const char* const kDofBlurFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 FragColor;
uniform sampler2D u_SourceTexture;
uniform vec2 u_TexelSize;
uniform vec2 u_Direction;
uniform int u_SampleCount;
uniform float u_RadiusScale;
vec4 Tap(vec2 uv) {
  ivec2 size = textureSize(u_SourceTexture, 0);
  ivec2 pixel = clamp(ivec2(floor(uv * vec2(size))), ivec2(0), size - 1);
  return texelFetch(u_SourceTexture, pixel, 0);
}
void main() {
  vec4 c = texture(u_SourceTexture, vUv);
  float a = c.a;
  if (a <= 0.0001) { FragColor = c; return; }
  vec3 sum = c.rgb;
  float weightSum = 1.0;
  float sigma = max(1.0, float(u_SampleCount) * 0.5);
  for (int i = 1; i <= u_SampleCount; ++i) {
    float w = exp(-0.5 * float(i * i) / (sigma * sigma));
    vec2 offset = u_Direction * u_TexelSize * float(i) * 4.0 * a * u_RadiusScale;
    vec4 t0 = Tap(vUv + offset);
    vec4 t1 = Tap(vUv - offset);
    float w0 = w * smoothstep(0.0, 0.1, t0.a) * (1.0 - smoothstep(0.08, 0.3, abs(t0.a - a)));
    float w1 = w * smoothstep(0.0, 0.1, t1.a) * (1.0 - smoothstep(0.08, 0.3, abs(t1.a - a)));
    sum += t0.rgb * w0 + t1.rgb * w1;
    weightSum += w0 + w1;
  }
  FragColor = vec4(sum / weightSum, a);
}
)";

// The circle of confusion comes from the depth at this pixel, not from the blurred texture's
// alpha, and serves as the mix factor: 0.25 gives three quarters sharp and one quarter blurred. At
// or below 0.0001 the scene colour passes through exactly. Background mixes by the far maximum,
// matching what the confusion program stored for it.
const char* const kDofCompositeFragmentShader =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "out vec4 FragColor;\n"
    "uniform sampler2D u_SceneTexture;\n"
    "uniform sampler2D u_BlurTexture;\n"
    "uniform sampler2D u_DepthTexture;\n" QX_DOF_FOCUS_FUNCTIONS
    "void main() {\n"
    "  vec3 sharp = texture(u_SceneTexture, vUv).rgb;\n"
    "  vec3 blurred = texture(u_BlurTexture, vUv).rgb;\n"
    "  float raw = texture(u_DepthTexture, vUv).r;\n"
    "  if (raw >= 0.9999) {\n"
    "    FragColor = vec4(mix(sharp, blurred, u_FarEnabled ? u_FarMaxBlur : 0.0), 1.0);\n"
    "    return;\n"
    "  }\n"
    "  float coc = CircleOfConfusion(LinearDepth(raw), FocalDistance(u_DepthTexture));\n"
    "  FragColor = vec4(coc <= 0.0001 ? sharp : mix(sharp, blurred, coc), 1.0);\n"
    "}\n";

#undef QX_DOF_FOCUS_FUNCTIONS

// Kept from frame to frame. The GL names in it are owned here, and 0 means not made yet.
struct DofPassState {
  uint32_t confusionProgram = 0;
  uint32_t blurProgram = 0;
  uint32_t compositeProgram = 0;
  // One flag for all three builds, since the pass cannot run with any of them missing.
  bool failed = false;
  ColorTarget confusionTarget;
  ColorTarget blurHTarget;
  ColorTarget blurVTarget;
  // Its texture is handed to the caller but stays owned here: the next run draws over it and
  // ShutdownDofPass deletes it.
  ColorTarget resultTarget;
};

DofPassState g_dof;

// glUniform writes to the program in use, so the program must already be current when this is
// called. A name the linker dropped gives location -1, which GL ignores.
void SetDofInt(uint32_t program, const char* name, int value) {
  glUniform1i(glGetUniformLocation(program, name), value);
}
void SetDofFloat(uint32_t program, const char* name, float value) {
  glUniform1f(glGetUniformLocation(program, name), value);
}

}  // namespace

// Called after gl::UseProgram(program), once for each of the two focus programs in a run. Both
// need the same values, or the composite would mix by another circle of confusion than the one
// that sized the blur.
void SetDofUniforms(uint32_t program, const PostProcessSettings& s) {
  const PostProcessFrameState& f = GetPostProcessFrameState();
  // Handed over column by column, which is how LinearDepth indexes it. It has to be the projection
  // the scene depth was drawn with, because the view distance is recovered from its entries.
  glUniformMatrix4fv(glGetUniformLocation(program, "u_Projection"), 1, GL_FALSE, f.projectionMatrix.data());
  // The focus itself without auto focus; with it, the fallback when all nine centre taps hit
  // background.
  SetDofFloat(program, "u_FocalDistance", s.DOFFocalDistance);
  // Read only with auto focus on, where a value above 0 wins over the depth search. Otherwise the
  // shader sorts up to nine depths around the centre, 3 texels apart, and takes entry count / 2:
  // the fifth of nine, the third of four.
  SetDofFloat(program, "u_CharacterFocusDepth", f.characterFocusDepth);
  // Half the depth of the sharp zone: with focus 1000 and range 200, depths 800 to 1200 give 0.
  // With a far blur range of 800, depth 1600 gives (600 - 200) / 800 = 0.5, which smoothstep
  // leaves at 0.5, times the far maximum.
  SetDofFloat(program, "u_FocalRange", s.DOFFocalRange);
  SetDofFloat(program, "u_NearMaxBlur", s.DOFNearMaxBlur);
  SetDofFloat(program, "u_NearBlurRange", s.DOFNearBlurRange);
  SetDofFloat(program, "u_FarMaxBlur", s.DOFFarMaxBlur);
  SetDofFloat(program, "u_FarBlurRange", s.DOFFarBlurRange);
  SetDofInt(program, "u_NearEnabled", s.DOFNearEnable ? 1 : 0);
  // The far side is on in every run, unlike the near one; a far maximum of 0 is what makes its
  // blur vanish.
  SetDofInt(program, "u_FarEnabled", 1);
  SetDofInt(program, "u_AutoFocus", s.DOFAutoFocus ? 1 : 0);
}

// The path that draws turns blending off and changes the framebuffer, viewport, program and
// texture units 0 to 2 without putting them back, so the caller has to set what it needs next.
uint32_t RunDofPass(int width, int height, uint32_t sceneTexture, const PostProcessSettings& settings) {
  DofPassState& p = g_dof;
  const PostProcessFrameState& f = GetPostProcessFrameState();
  if (EnsurePostProgram(p.confusionProgram, p.failed, kDofConfusionFragmentShader, "DOFConfusion") == 0 ||
      EnsurePostProgram(p.blurProgram, p.failed, kDofBlurFragmentShader, "DOFBlur") == 0 ||
      EnsurePostProgram(p.compositeProgram, p.failed, kDofCompositeFragmentShader, "DOFComposite") == 0) {
    return sceneTexture;
  }
  // Making a target may bind its texture on the active unit, so the binding found there is saved
  // and put back, on the failing path as well.
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  bool targets = true;
  for (ColorTarget* target : {&p.confusionTarget, &p.blurHTarget, &p.blurVTarget, &p.resultTarget}) {
    // Half floats keep scene colours above 1, which an 8-bit target would cut. After one failure
    // the remaining targets are not tried.
    targets = targets && EnsureColorTarget(*target, width, height, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT);
  }
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  if (!targets) return sceneTexture;

  // Alpha carries data here, so blending would mix colour and circle of confusion with the
  // target's old content.
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, p.confusionTarget.framebuffer);
  glViewport(0, 0, width, height);
  gl::UseProgram(p.confusionProgram);
  BindTextureUnit(0, sceneTexture);
  BindTextureUnit(1, f.sceneDepthTexture);
  SetDofInt(p.confusionProgram, "u_SceneTexture", 0);
  SetDofInt(p.confusionProgram, "u_DepthTexture", 1);
  SetDofUniforms(p.confusionProgram, settings);
  DrawFullscreenTriangle();

  gl::UseProgram(p.blurProgram);
  SetDofInt(p.blurProgram, "u_SourceTexture", 0);
  glUniform2f(glGetUniformLocation(p.blurProgram, "u_TexelSize"), 1.0f / static_cast<float>(width),
              1.0f / static_cast<float>(height));
  SetDofInt(p.blurProgram, "u_SampleCount", 8);
  // Ties the reach to the picture height, so the blur covers the same share of the screen at any
  // resolution: 32 texels at 1080 become 64 at 2160.
  SetDofFloat(p.blurProgram, "u_RadiusScale", static_cast<float>(height) / 1080.0f);
  const GLint direction = glGetUniformLocation(p.blurProgram, "u_Direction");
  // The two directions differ in u_Direction, source and target; the other blur uniforms serve
  // both, and the viewport of the first draw still fits. Each reads the target written just before
  // and writes another one, since sampling a texture while drawing into it is undefined in GL.
  glBindFramebuffer(GL_FRAMEBUFFER, p.blurHTarget.framebuffer);
  BindTextureUnit(0, p.confusionTarget.texture);
  glUniform2f(direction, 1.0f, 0.0f);
  DrawFullscreenTriangle();
  glBindFramebuffer(GL_FRAMEBUFFER, p.blurVTarget.framebuffer);
  BindTextureUnit(0, p.blurHTarget.texture);
  glUniform2f(direction, 0.0f, 1.0f);
  DrawFullscreenTriangle();

  glBindFramebuffer(GL_FRAMEBUFFER, p.resultTarget.framebuffer);
  glViewport(0, 0, width, height);
  gl::UseProgram(p.compositeProgram);
  BindTextureUnit(0, sceneTexture);
  BindTextureUnit(1, p.blurVTarget.texture);
  BindTextureUnit(2, f.sceneDepthTexture);
  SetDofInt(p.compositeProgram, "u_SceneTexture", 0);
  SetDofInt(p.compositeProgram, "u_BlurTexture", 1);
  SetDofInt(p.compositeProgram, "u_DepthTexture", 2);
  SetDofUniforms(p.compositeProgram, settings);
  DrawFullscreenTriangle();
  return p.resultTarget.texture;
}

// Needs the GL context that made the objects to be current. Names of 0 are skipped, so it may also
// be called when nothing was built.
void ShutdownDofPass() {
  DofPassState& p = g_dof;
  for (ColorTarget* target : {&p.confusionTarget, &p.blurHTarget, &p.blurVTarget, &p.resultTarget}) {
    if (target->framebuffer != 0) glDeleteFramebuffers(1, &target->framebuffer);
    if (target->texture != 0) glDeleteTextures(1, &target->texture);
  }
  for (uint32_t program : {p.confusionProgram, p.blurProgram, p.compositeProgram}) {
    if (program != 0) glDeleteProgram(program);
  }
  // Clears the deleted names, which the next run would otherwise take for live objects, and the
  // failure flag, so the programs are tried again.
  p = DofPassState{};
}

}  // namespace qx::client::graphics
