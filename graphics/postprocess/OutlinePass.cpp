#include "graphics/postprocess/OutlinePass.h"

#include <algorithm>
#include <array>
#include <string>

#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/SsaoPass.h"

namespace qx::client::graphics {

namespace {

// Without QX_HALO_ONLY both channels are blurred; with it only the
// selection's red, for the frames without focus marks, whose green nothing
// reads.
const char* const kOutlineBlurShaderBody = R"(
in vec2 vUv;
layout(location = 0) out vec4 FragColor;
#ifdef QX_OCCLUSION_BLUR
uniform sampler2D u_Occlusion;
#endif
uniform sampler2D u_Texture;
uniform vec2 u_TexelSize;
uniform vec2 u_Direction;
uniform float u_BlurScale;
uniform float u_FocusBlurScale;
uniform float u_Binary;
vec2 MaskAt(vec2 uv) {
  vec2 m = texture(u_Texture, uv).rg;
  return u_Binary > 0.5 ? step(vec2(0.5), m) : m;
}
void main() {
  const float weights[5] = float[5](0.22703, 0.19459, 0.12162, 0.05405, 0.01621);
  vec2 stepRed = u_Direction * u_TexelSize * u_BlurScale;
  float red = MaskAt(vUv).r * weights[0];
  for (int i = 1; i <= 4; ++i) {
    red += (MaskAt(vUv + stepRed * float(i)).r + MaskAt(vUv - stepRed * float(i)).r) * weights[i];
  }
#ifdef QX_HALO_ONLY
  float green = 0.0;
#else
  vec2 stepGreen = u_Direction * u_TexelSize * (u_FocusBlurScale / 2.6);
  float green = MaskAt(vUv).g;
  float weightSum = 1.0;
  for (int i = 1; i <= 12; ++i) {
    float w = exp(-0.5 * float(i * i) / (4.5 * 4.5));
    green += (MaskAt(vUv + stepGreen * float(i)).g + MaskAt(vUv - stepGreen * float(i)).g) * w;
    weightSum += 2.0 * w;
  }
  green /= weightSum;
#endif
#ifdef QX_OCCLUSION_BLUR
  FragColor = vec4(red, green, red, SsaoBlurAlong(u_Occlusion, vUv, ivec2(u_Direction)));
#else
  FragColor = vec4(red, green, red, 1.0);
#endif
}
)";

// The occlusion's factors, blurred with the mask, go in the blur targets'
// alpha: the blur across reads them from the occlusion's red, the blur down
// from the alpha of the blur across.
const char* const kOcclusionBlurTaps = R"(#define QX_OCCLUSION_BLUR 1
uniform bool u_OcclusionInAlpha;
#define QX_OCCLUSION_OF(texel) (u_OcclusionInAlpha ? (texel).a : (texel).r)
)";

// The blur programs by what they blur: bit 0 the halo alone, bit 1 the
// ambient occlusion's factors with it, in the same direction, into the
// targets' alpha, so the occlusion's blurs, at the same half size, are no
// draws of their own and the outline's draw reads the blurred mask and the
// factors in one filtered read.
constexpr int kBlurHaloOnly = 1;
constexpr int kBlurOcclusion = 2;
constexpr int kBlurVariants = 4;

std::string OutlineBlurSource(int variant) {
  std::string source = "#version 330 core\n";
  if ((variant & kBlurHaloOnly) != 0) source += "#define QX_HALO_ONLY 1\n";
  if ((variant & kBlurOcclusion) != 0) source += std::string(kOcclusionBlurTaps) + kSsaoBlurFunction;
  return source + kOutlineBlurShaderBody;
}

// The halo is blended over the scene and the focus glow added to it in one
// draw: the second output is the blend's factor for what the target holds
// (dual-source blending). With QX_OCCLUSION that factor carries the ambient
// occlusion too, so the scene is darkened in the same draw instead of one of
// its own at the render size; with QX_OCCLUSION_IN_BLUR the factors are the
// blurred mask's alpha. QX_HALO_ONLY leaves out the focus glow of a frame
// without focus marks, which its zero focus would add as nothing.
const char* const kOutlineCompositeShaderBody = R"(
in vec2 vUv;
layout(location = 0, index = 0) out vec4 FragColor;
layout(location = 0, index = 1) out vec4 FragKeep;
uniform sampler2D u_BlurredMask;
uniform sampler2D u_OriginalMask;
uniform sampler2D u_Occlusion;
uniform vec3 u_OutlineColor;
uniform float u_Intensity;
uniform float u_Alpha;
uniform float u_Focus;
void main() {
  vec4 blurredTexel = texture(u_BlurredMask, vUv);
  vec2 blurred = blurredTexel.rg;
  // The mask has the output's size: its texel is fetched, not filtered.
  ivec2 maskSize = textureSize(u_OriginalMask, 0);
  vec2 original = texelFetch(u_OriginalMask, clamp(ivec2(vUv * vec2(maskSize)), ivec2(0), maskSize - ivec2(1)), 0).rg;
  float halo = clamp(blurred.r * u_Intensity, 0.0, 1.0) * (1.0 - step(0.5, original.r)) * u_Alpha;
#ifdef QX_HALO_ONLY
  float focus = 0.0;
#else
  float focus = (1.0 - exp(-3.4 * blurred.g)) * (1.0 - step(0.5, original.g)) * u_Alpha * u_Focus;
#endif
#if defined(QX_OCCLUSION_IN_BLUR)
  float occlusion = blurredTexel.a;
#elif defined(QX_OCCLUSION)
  float occlusion = texture(u_Occlusion, vUv).r;
#else
  float occlusion = 1.0;
#endif
  FragColor = vec4(u_OutlineColor * halo + vec3(1.10, 0.025, 0.008) * focus, halo);
  FragKeep = vec4(vec3((1.0 - halo) * occlusion), 1.0);
}
)";

// The outline's draws by where the occlusion comes from (none, a texture of
// its own, the blurred mask's alpha), each with the focus glow and for the
// halo alone.
enum OutlineComposite : int {
  kCompositePlain,
  kCompositeOccluded,
  kCompositeBlurOccluded,
  kCompositeOcclusionKinds,
  kCompositeHaloOnly = kCompositeOcclusionKinds,
  kCompositeVariants = 2 * kCompositeOcclusionKinds
};

std::string OutlineCompositeSource(int variant) {
  static constexpr const char* kOcclusionDefines[kCompositeOcclusionKinds] = {
      "", "#define QX_OCCLUSION 1\n", "#define QX_OCCLUSION_IN_BLUR 1\n"};
  return std::string("#version 330 core\n") + kOcclusionDefines[variant % kCompositeOcclusionKinds] +
         (variant >= kCompositeHaloOnly ? "#define QX_HALO_ONLY 1\n" : "") + kOutlineCompositeShaderBody;
}

enum OutlineBlurUniform : int {
  kBlurTexture,
  kBlurTexelSize,
  kBlurScale,
  kBlurFocusScale,
  kBlurDirection,
  kBlurBinary,
  kBlurOcclusionTexture,
  kBlurOcclusionInAlpha,
  kBlurUniformCount,
};
constexpr const char* kOutlineBlurUniformNames[kBlurUniformCount] = {
    "u_Texture", "u_TexelSize", "u_BlurScale", "u_FocusBlurScale", "u_Direction", "u_Binary", "u_Occlusion",
    "u_OcclusionInAlpha"};

struct OutlineState {
  ColorTarget mask;
  ColorTarget blurA;
  ColorTarget blurB;
  std::array<float, 3> color{1.0f, 0.3f, 0.1f};
  bool outlineRequested = false;
  bool requestedLastFrame = false;
  bool focusDrawn = false;
  bool standaloneFocus = false;
  bool viewportChanged = false;
  int savedFramebuffer = 0;
  std::array<int, 4> savedViewport{};
  bool outlineFailed = false;
  uint32_t blurPrograms[kBlurVariants] = {};
  uint32_t compositePrograms[kCompositeVariants] = {};
  // The programs' uniform locations, looked up when each was built.
  uint32_t blurUniformsOf[kBlurVariants] = {};
  GLint blurUniforms[kBlurVariants][kBlurUniformCount] = {};
  uint32_t compositeUniformsOf[kCompositeVariants] = {};
  GLint compositeUniforms[kCompositeVariants][7] = {};
};

enum OutlineCompositeUniform : int {
  kCompositeBlurred,
  kCompositeOriginal,
  kCompositeOcclusion,
  kCompositeColor,
  kCompositeIntensity,
  kCompositeAlpha,
  kCompositeFocus,
};
constexpr const char* kOutlineCompositeUniformNames[7] = {"u_BlurredMask", "u_OriginalMask", "u_Occlusion",
                                                          "u_OutlineColor", "u_Intensity",   "u_Alpha",
                                                          "u_Focus"};

OutlineState g_outline;

// The blur program of a variant, built on first use; 0 once the pass failed.
GLuint OutlineBlurProgram(int variant, const char* name) {
  OutlineState& o = g_outline;
  uint32_t& slot = o.blurPrograms[variant];
  if (slot == 0) {
    const std::string source = OutlineBlurSource(variant);
    EnsurePostProgram(slot, o.outlineFailed, source.c_str(), name);
  }
  return slot;
}

// The outline's draw of a variant, built on first use; 0 once the pass failed.
GLuint OutlineCompositeProgram(int variant, const char* name) {
  OutlineState& o = g_outline;
  uint32_t& slot = o.compositePrograms[variant];
  if (slot == 0) {
    const std::string source = OutlineCompositeSource(variant);
    EnsurePostProgram(slot, o.outlineFailed, source.c_str(), name);
  }
  return slot;
}

void FlushDrawsBeforeOutlineMask() {
  CompatFlush();
  GetRender3DBackendHolder().Flush();
}

int OutlineBoundFramebuffer() {
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  return framebuffer;
}

bool EnsureOutlineTarget(ColorTarget& target, int width, int height) {
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  const bool ok = EnsureColorTarget(target, width, height, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  return ok;
}

// The occlusion's factors have the blur targets' size: the blurs read them
// texel for texel.
bool OcclusionTargetMatches(uint32_t texture, int width, int height) {
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  GLint w = 0;
  GLint h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return w == width && h == height;
}

bool OpenObjectMask() {
  OutlineState& o = g_outline;
  FlushDrawsBeforeOutlineMask();
  o.savedFramebuffer = OutlineBoundFramebuffer();
  const PostProcessFrameState& f = GetPostProcessFrameState();
  if (!EnsureOutlineTarget(o.mask, f.renderWidth, f.renderHeight)) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(o.savedFramebuffer));
    o.outlineFailed = true;
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, o.mask.framebuffer);
  if (!o.outlineRequested || o.requestedLastFrame) {
    o.requestedLastFrame = false;
    ClearOutlineMask();
    glBindFramebuffer(GL_FRAMEBUFFER, o.mask.framebuffer);
    o.outlineRequested = true;
  }
  return true;
}

}  // namespace

float FocusGlowBlurScale(int height) {
  return std::max(1.2f, std::min(3.8f, static_cast<float>(height) * 2.6f / 1080.0f));
}

bool IsOutlineActive() {
  return IsPostProcessSceneActive() && GetEffectivePostProcessSettings().OutlineEnable && !g_outline.outlineFailed;
}

bool BeginObjectOutlineMask(float red, float green, float blue) {
  if (!IsOutlineActive()) return false;
  if (!OpenObjectMask()) return false;
  g_outline.color = {red, green, blue};
  return true;
}

bool BeginCharacterOutlineMask() {
  OutlineState& o = g_outline;
  if (o.standaloneFocus) {
    FlushDrawsBeforeOutlineMask();
    o.savedFramebuffer = OutlineBoundFramebuffer();
    glGetIntegerv(GL_VIEWPORT, o.savedViewport.data());
    ClearOutlineMask();
    glBindFramebuffer(GL_FRAMEBUFFER, o.mask.framebuffer);
    glViewport(0, 0, o.mask.width, o.mask.height);
    o.viewportChanged = true;
    o.focusDrawn = true;
    o.outlineRequested = true;
    o.requestedLastFrame = false;
    return true;
  }
  if (!IsOutlineActive() || !OpenObjectMask()) return false;
  o.focusDrawn = true;
  return true;
}

void EndOutlineMask() {
  OutlineState& o = g_outline;
  FlushDrawsBeforeOutlineMask();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(o.savedFramebuffer));
  if (o.viewportChanged) {
    glViewport(o.savedViewport[0], o.savedViewport[1], o.savedViewport[2], o.savedViewport[3]);
    o.viewportChanged = false;
  }
}

void ClearOutlineMask() {
  OutlineState& o = g_outline;
  if (o.mask.framebuffer == 0) return;
  const int framebuffer = OutlineBoundFramebuffer();
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
  GLfloat clearColor[4] = {};
  glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  glBindFramebuffer(GL_FRAMEBUFFER, o.mask.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

void PrepareFocusGlow(bool wanted) {
  OutlineState& o = g_outline;
  o.standaloneFocus = false;
  o.viewportChanged = false;
  o.focusDrawn = false;
  if (!wanted) return;
  // Inside a post-processed scene the frame's EndScene composites.
  if (IsPostProcessSceneActive() && GetEffectivePostProcessSettings().OutlineEnable) return;
  if (o.outlineFailed) return;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (viewport[2] <= 0 || viewport[3] <= 0) return;
  FlushDrawsBeforeOutlineMask();
  PostPassStateGuard guard;
  guard.Save();
  GLint arrayBuffer = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
  EnsureFullscreenTriangle();
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  const bool programs = OutlineBlurProgram(0, "FocusGlowBlur") != 0 &&
                        OutlineCompositeProgram(kCompositePlain, "FocusGlowComposite") != 0;
  const int hw = (viewport[2] + 1) / 2;
  const int hh = (viewport[3] + 1) / 2;
  if (programs && EnsureOutlineTarget(o.mask, viewport[2], viewport[3]) && EnsureOutlineTarget(o.blurA, hw, hh) &&
      EnsureOutlineTarget(o.blurB, hw, hh)) {
    o.outlineRequested = false;
    o.requestedLastFrame = true;
    o.standaloneFocus = true;
  }
  guard.Restore();
}

bool IsCharacterOutlineWanted() { return IsOutlineActive() || g_outline.standaloneFocus; }

void RunStandaloneFocusGlow() {
  OutlineState& o = g_outline;
  if (!o.standaloneFocus || !o.outlineRequested) return;
  FlushDrawsBeforeOutlineMask();
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int framebuffer = OutlineBoundFramebuffer();
  PostPassStateGuard guard;
  guard.Save();
  RunOutlinePass(o.mask.width, o.mask.height, GetEffectivePostProcessSettings(), static_cast<uint32_t>(framebuffer),
                 viewport[0], viewport[1]);
  o.standaloneFocus = false;
  guard.Restore();
}

bool IsOutlinePending() { return g_outline.outlineRequested && !g_outline.outlineFailed; }

bool RunOutlinePass(int width, int height, const PostProcessSettings& settings, uint32_t outputFramebuffer, int x,
                    int y, uint32_t occlusion, uint32_t occlusionAcross) {
  OutlineState& o = g_outline;
  if (!o.outlineRequested) return false;
  o.outlineRequested = false;
  // Without focus marks and at no intensity the halo is nothing: neither
  // its blurs nor its draw would change the picture.
  if (!o.focusDrawn && settings.OutlineIntensity <= 0.0f) return false;
  if (OutlineBlurProgram(0, "ObjectOutlineBlur") == 0) return false;
  const bool occluded = occlusion != 0;
  const int hw = (width + 1) / 2;
  const int hh = (height + 1) / 2;
  if (!EnsureOutlineTarget(o.blurA, hw, hh) || !EnsureOutlineTarget(o.blurB, hw, hh)) return false;

  // Without focus marks this frame the green channel goes unread: the
  // selection's halo alone is blurred. The occlusion's factors, given
  // unblurred (with the target of their blur across when they are to be
  // blurred here) at the blur targets' size, are blurred by the mask's blurs
  // into the targets' alpha.
  const bool haloOnly = !o.focusDrawn;
  const bool blursOcclusion = occluded && occlusionAcross != 0 && OcclusionTargetMatches(occlusion, hw, hh);
  if (occluded && occlusionAcross != 0 && !blursOcclusion) {
    // Of another size the factors are blurred by draws of their own.
    occlusion = BlurSsaoOcclusion(SsaoFactors{occlusion, occlusionAcross});
  }
  const int compositeVariant =
      (blursOcclusion ? kCompositeBlurOccluded : (occluded ? kCompositeOccluded : kCompositePlain)) +
      (haloOnly ? kCompositeHaloOnly : 0);
  const GLuint composite = OutlineCompositeProgram(compositeVariant, "ObjectOutlineComposite");
  if (composite == 0) return false;
  const int variant = (haloOnly ? kBlurHaloOnly : 0) | (blursOcclusion ? kBlurOcclusion : 0);
  const GLuint blurProgram = OutlineBlurProgram(variant, "ObjectOutlineBlur");
  if (blurProgram == 0) return false;
  GLint* const bu = o.blurUniforms[variant];
  if (o.blurUniformsOf[variant] != blurProgram) {
    for (int i = 0; i < kBlurUniformCount; ++i) bu[i] = glGetUniformLocation(blurProgram, kOutlineBlurUniformNames[i]);
    o.blurUniformsOf[variant] = blurProgram;
  }
  GLint* const cu = o.compositeUniforms[compositeVariant];
  uint32_t& compositeLookedUp = o.compositeUniformsOf[compositeVariant];
  if (compositeLookedUp != composite) {
    for (int i = 0; i < 7; ++i) cu[i] = glGetUniformLocation(composite, kOutlineCompositeUniformNames[i]);
    compositeLookedUp = composite;
  }

  glDisable(GL_BLEND);
  glViewport(0, 0, hw, hh);
  gl::UseProgram(blurProgram);
  glUniform1i(bu[kBlurTexture], 0);
  glUniform2f(bu[kBlurTexelSize], 1.0f / static_cast<float>(hw), 1.0f / static_cast<float>(hh));
  glUniform1f(bu[kBlurScale], settings.OutlineWidth);
  glUniform1f(bu[kBlurFocusScale], FocusGlowBlurScale(height));
  if (blursOcclusion) glUniform1i(bu[kBlurOcclusionTexture], 1);
  // Across from the mask (and the factors from their own red), then down
  // (and the factors from the alpha of the blur across).
  const struct {
    const ColorTarget& target;
    uint32_t source;
    float dx;
    float dy;
    float binary;
    uint32_t occlusionSource;
    bool occlusionInAlpha;
  } blurs[2] = {{o.blurA, o.mask.texture, 1.0f, 0.0f, 1.0f, occlusion, false},
                {o.blurB, o.blurA.texture, 0.0f, 1.0f, 0.0f, o.blurA.texture, true}};
  for (const auto& blur : blurs) {
    glBindFramebuffer(GL_FRAMEBUFFER, blur.target.framebuffer);
    BindTextureUnit(0, blur.source);
    glUniform2f(bu[kBlurDirection], blur.dx, blur.dy);
    glUniform1f(bu[kBlurBinary], blur.binary);
    if (blursOcclusion) {
      BindTextureUnit(1, blur.occlusionSource);
      glUniform1i(bu[kBlurOcclusionInAlpha], blur.occlusionInAlpha ? 1 : 0);
    }
    DrawFullscreenTriangle();
  }

  glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
  glViewport(x, y, width, height);
  glEnable(GL_BLEND);
  // colour = halo and glow + colour * (1 - halo) * occlusion; the alpha is
  // blended by the halo as a plain alpha blend would.
  glBlendFuncSeparate(GL_ONE, GL_SRC1_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::UseProgram(composite);
  BindTextureUnit(0, o.blurB.texture);
  BindTextureUnit(1, o.mask.texture);
  const bool occlusionTexture = compositeVariant % kCompositeOcclusionKinds == kCompositeOccluded;
  if (occlusionTexture) BindTextureUnit(2, occlusion);
  glUniform1i(cu[kCompositeBlurred], 0);
  glUniform1i(cu[kCompositeOriginal], 1);
  if (occlusionTexture) glUniform1i(cu[kCompositeOcclusion], 2);
  glUniform3f(cu[kCompositeColor], o.color[0], o.color[1], o.color[2]);
  glUniform1f(cu[kCompositeIntensity], settings.OutlineIntensity);
  glUniform1f(cu[kCompositeAlpha], 1.0f);
  glUniform1f(cu[kCompositeFocus], o.focusDrawn ? 1.0f : 0.0f);
  DrawFullscreenTriangle();
  o.focusDrawn = false;
  glDisable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The mask is not cleared here: with the request cleared, the next mark
  // clears it before it draws, and nothing reads it before.
  return true;
}

void NoteOutlineFrameBegun() {
  if (g_outline.outlineRequested) g_outline.requestedLastFrame = true;
}

void ShutdownOutlinePass() {
  OutlineState& o = g_outline;
  for (ColorTarget* target : {&o.mask, &o.blurA, &o.blurB}) {
    if (target->framebuffer != 0) glDeleteFramebuffers(1, &target->framebuffer);
    if (target->texture != 0) glDeleteTextures(1, &target->texture);
  }
  for (uint32_t program : o.blurPrograms) {
    if (program != 0) glDeleteProgram(program);
  }
  for (uint32_t program : o.compositePrograms) {
    if (program != 0) glDeleteProgram(program);
  }
  o = OutlineState{};
}

}  // namespace qx::client::graphics
