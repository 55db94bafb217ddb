/*
 * Brackets the world's blended effect draws. BeginEffectPass copies the scene depth, and the
 * colour when heat is wanted, puts the depth copy on a fixed texture unit and publishes the
 * frame's values in g_effectPass. SetFxUniforms then checks a draw's projection and blend mode
 * against those values and uploads only what the program does not hold yet. EndEffectPass gives
 * the unit back and draws the heat shimmer if a draw matched. A program must go through
 * CacheFxUniforms first, or SetFxUniforms leaves it alone.
 */
#include "graphics/postprocess/EffectPass.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "app/ClientClock.h"
#include "app/SceneId.h"
#include "graphics/BlendModes.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GL.h"
#include "graphics/ProjectionState.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/postprocess/EffectProfile.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/ShaderInjection.h"

namespace qx::client::graphics {

namespace {

constexpr uint32_t kEffectStatusMs = 10000;
constexpr const char* kHeatName = "Vizevovu327 calor";

// Heat is the light u_Post has above u_Pre, weighted towards red over blue: a gain of (0.2, 0.1,
// 0.0) has luma 0.114 and warmth 0.4, so heat is 0.456 * 0.58 = 0.26. The extra sample 18 texels
// lower lets the shimmer rise above its source. Strength is full up to distance 1500 and a quarter
// from 6000 on; background pixels count as 4000. Alpha comes from the unshifted texel.
const char* const kHeatFragmentShader = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D u_Post;
uniform sampler2D u_Pre;
uniform sampler2D u_Depth;
uniform vec2 u_Texel;
uniform float u_Px;
uniform float u_Time;
uniform vec2 u_Proj;
float heat(vec2 uv) {
  vec3 d = max(texture(u_Post, uv).rgb - texture(u_Pre, uv).rgb, vec3(0.0));
  float e = dot(d, vec3(0.2126, 0.7152, 0.0722));
  float warm = clamp((d.r - d.b) * 2.0, 0.0, 1.0);
  return clamp(e * 4.0, 0.0, 1.0) * (0.3 + 0.7 * warm);
}
void main() {
  vec2 r = u_Texel * 6.0;
  float m = (2.0 * heat(vUv) + heat(vUv + vec2(r.x, 0.0)) + heat(vUv - vec2(r.x, 0.0)) +
             heat(vUv + vec2(0.0, r.y)) + heat(vUv - vec2(0.0, r.y))) / 6.0;
  m = max(m, 0.8 * heat(vUv - vec2(0.0, 3.0 * r.y)));
  float z = texture(u_Depth, vUv).r;
  float den = 2.0 * z - 1.0 + u_Proj.x;
  float dist = (z < 1.0 && abs(den) > 1e-7) ? u_Proj.y / den : 4000.0;
  float k = m * clamp(1500.0 / max(dist, 1.0), 0.25, 1.0);
  vec2 q = (vUv / u_Texel) * 0.035;
  float t = u_Time;
  vec2 n = vec2(sin(1.7 * q.y + 6.1 * t) + sin(0.9 * q.x - 4.3 * t),
                cos(1.3 * q.x + 5.2 * t) + sin(1.1 * q.y + 3.7 * t)) * 0.5;
  vec2 offset = n * k * u_Px * u_Texel;
  fragColor = vec4(texture(u_Post, vUv + offset).rgb, texture(u_Post, vUv).a);
}
)";

// One program's uniform locations (-1 when absent) and the values last sent to it. The zero
// defaults match a freshly linked program, whose uniforms GL starts at 0.
struct FxUniformSet {
  int32_t quality = -1;
  int32_t mode = -1;
  int32_t proj = -1;
  int32_t params = -1;
  int32_t depth = -1;
  int lastQuality = 0;
  int lastMode = 0;
  uint32_t stamp = 0;
};

EffectPassState g_effectPass;
bool g_raiseGlErrorForTest = false;

std::unordered_map<uint32_t, FxUniformSet>& FxSets() {
  static std::unordered_map<uint32_t, FxUniformSet> sets;
  return sets;
}

// glUniform calls act on the program in use, so the program given to SetFxUniforms must be
// current.
class GLFxUniformSink final : public IMaterialUniformSink {
 public:
  void SetInt(int32_t location, int value) override { glUniform1i(location, value); }
  void SetFloat(int32_t location, float value) override { glUniform1f(location, value); }
  void SetVec3(int32_t location, const float* value) override { glUniform3fv(location, 1, value); }
  void SetVec4Array(int32_t location, int count, const float* values) override {
    glUniform4fv(location, count, values);
  }
};

void FlushBatchedDraws() {
  CompatFlush();
  GetRender3DBackendHolder().Flush();
}

void SwitchEffectsOff(int error, const char* where) {
  g_effectPass.disabled = true;
  g_effectPass.active = false;
  WritePostProcessLog("[Vizevovu327] GL error 0x%X em %s; efeitos vizevovuizados desligados neste cliente (volta ao 326)",
                      static_cast<unsigned>(error), where);
}

// The texture bound on a unit, leaving the active unit as it was.
int BoundTextureOn(int unit) {
  // The binding query answers for the active unit only, hence the switch there and back.
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glActiveTexture(static_cast<GLenum>(active));
  return bound;
}

void BindOnUnitKeepingActive(int unit, uint32_t texture) {
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(static_cast<GLenum>(active));
}

void RunHeatComposite(const PostProcessFrameState& frame) {
  EffectPassState& e = g_effectPass;
  const uint32_t program = EnsurePostProgram(e.heatProgram, e.heatFailed, kHeatFragmentShader, kHeatName);
  if (program == 0) return;
  const int w = frame.renderWidth;
  const int h = frame.renderHeight;
  PostPassStateGuard guard;
  guard.Save();
  // The picture is copied first because the shader cannot sample the framebuffer it draws into.
  CopySceneColour(e.postEffectsTarget);
  glBindFramebuffer(GL_FRAMEBUFFER, frame.sceneFramebuffer);
  glViewport(0, 0, w, h);
  glDisable(GL_BLEND);
  glUseProgram(program);
  BindTextureUnit(0, e.postEffectsTarget.texture);
  BindTextureUnit(1, e.preEffectsTarget.texture);
  BindTextureUnit(2, SceneDepthCopyTexture());
  glUniform1i(glGetUniformLocation(program, "u_Post"), 0);
  glUniform1i(glGetUniformLocation(program, "u_Pre"), 1);
  glUniform1i(glGetUniformLocation(program, "u_Depth"), 2);
  glUniform2f(glGetUniformLocation(program, "u_Texel"), 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
  glUniform1f(glGetUniformLocation(program, "u_Px"), e.heatStrengthPx);
  // Wrapping each hour keeps the value below 3600 s, where a float still resolves about 0.00024 s;
  // the phase jumps once at the wrap.
  glUniform1f(glGetUniformLocation(program, "u_Time"), static_cast<float>(GetClientTickCount() % 3600000u) * 0.001f);
  glUniform2f(glGetUniformLocation(program, "u_Proj"), e.fxProj[0], e.fxProj[1]);
  DrawFullscreenTriangle();
  ++e.heatFrames;
  guard.Restore();
}

}  // namespace

EffectPassState& GetEffectPassState() { return g_effectPass; }

bool IsMainWorldScene() {
  const MaterialFrameState& m = GetMaterialFrameState();
  return CurrentSceneId == kSceneMainGame && m.world >= 0 && m.heroLive;
}

// An early return leaves open false, so EndEffectPass does nothing, and active false, so
// SetFxUniforms gives mode 0.
void BeginEffectPass() {
  EffectPassState& e = g_effectPass;
  e.open = false;
  e.active = false;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  PostProcessFrameState& frame = GetPostProcessFrameState();
  if (s.EffectQuality <= 0 || e.disabled || !IsPostProcessSceneActive() || frame.sceneDepthTexture == 0 ||
      !IsMainWorldScene() || IsShaderInjectionRejected()) {
    return;
  }
  const ProjectionState& projection = GetProjectionState();
  // Element 15 is 0 in a perspective matrix and 1 in an orthographic one; the depth-to-distance
  // formula in the shaders holds only for perspective.
  if (std::fabs(projection.projection[15]) > 0.0001f) return;
  const EffectProfile profile = GetEffectProfile(s.EffectQuality, s.CinematicOstrelEnable);
  FlushBatchedDraws();

  // Drops errors raised earlier, so the check further down sees only those of this bracket.
  DrainGlErrors();
  const int w = frame.renderWidth;
  const int h = frame.renderHeight;
  PostPassStateGuard guard;
  guard.Save();
  const bool depthOk = CopySceneDepth(w, h);
  if (depthOk && profile.heatOn && !e.heatFailed) {
    const bool hdr = frame.hdr;
    const GLenum internal = hdr ? GL_RGBA16F : GL_RGBA8;
    const GLenum type = hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE;
    if (EnsureColorTarget(e.preEffectsTarget, w, h, internal, GL_RGBA, type) &&
        EnsureColorTarget(e.postEffectsTarget, w, h, internal, GL_RGBA, type)) {
      CopySceneColour(e.preEffectsTarget);
      e.heatCapture = true;
      e.heatStrengthPx = profile.heatStrength;
    }
  }
  guard.Restore();
  if (g_raiseGlErrorForTest) {
    g_raiseGlErrorForTest = false;
    glEnable(0xFFFFu);  // GL_INVALID_ENUM
  }
  const int error = DrainGlErrors();
  // A failed depth copy also ends here, so the logged error can be 0.
  if (!depthOk || error != 0) {
    e.heatCapture = false;
    SwitchEffectsOff(error, "BeginEffects");
    return;
  }
  e.depthUnitSaved = BoundTextureOn(kEffectDepthUnit);
  BindOnUnitKeepingActive(kEffectDepthUnit, SceneDepthCopyTexture());

  e.quality = profile.level + (profile.cinematic ? 1 : 0);
  if (e.quality > 0) {
    // A new stamp makes each program that draws in this pass take the vectors below once.
    ++e.stamp;
    std::memcpy(e.projectionMatrix.data(), projection.projection, sizeof(float) * 16);
    // Distance is [14] / (2z - 1 + [10]): with [10] = -1 and [14] = -20, depth 0.995 gives -20 /
    // -0.01 = 2000. The third value is the width of the depth fade in the same units, 0 for none;
    // the fourth tells the shader that the target is HDR.
    e.fxProj = {projection.projection[10], projection.projection[14], profile.softOn ? 45.0f : 0.0f,
                frame.hdr ? 1.0f : 0.0f};
    // Despite its name, softFade reaches the shader as the highlight boost of additive draws: 0.45
    // scales a full highlight by 1.45. The boost fades out between distances 2600 and 4200.
    e.fxParams = {profile.softFade, 2600.0f, 4200.0f, 0.0f};
    e.active = true;
  }
  e.open = true;
}

void EndEffectPass() {
  EffectPassState& e = g_effectPass;
  if (!e.open) return;
  e.open = false;
  // Held draws must go out while the depth copy is still on its unit.
  FlushBatchedDraws();
  const uint32_t draws = e.draws;
  const uint32_t softDraws = e.softDraws;
  e.draws = 0;
  e.softDraws = 0;
  e.active = false;
  BindOnUnitKeepingActive(kEffectDepthUnit, static_cast<uint32_t>(e.depthUnitSaved));
  // Errors from the draws between the brackets are dropped; only the composite is judged below.
  DrainGlErrors();
  const PostProcessFrameState& frame = GetPostProcessFrameState();
  if (e.heatCapture && draws > 0) RunHeatComposite(frame);
  const int error = DrainGlErrors();
  e.heatCapture = false;
  if (error != 0) {
    SwitchEffectsOff(error, "EndEffects");
    return;
  }
  const uint32_t now = GetClientTickCount();
  // Unsigned subtraction survives the counter's wrap: now 500 and last 4294967000 give 796.
  if (now - e.lastStatusMs > kEffectStatusMs) {
    WritePostProcessLog("[Vizevovu327] map=%d effects=%d draws=%u soft=%u skillLights=%u extras=%u heatFrames=%u",
                        GetMaterialFrameState().world, e.quality, draws, softDraws, 0u, 0u, e.heatFrames);
    e.heatFrames = 0;
    e.lastStatusMs = now;
  }
}

void CacheFxUniforms(uint32_t program) {
  CacheFxUniforms(program, [](uint32_t p, const char* name) { return glGetUniformLocation(p, name); });
}

void CacheFxUniforms(uint32_t program, const UniformLocationLookup& lookup) {
  const int32_t quality = lookup(program, "sFxQuality");
  // GL can hand out a deleted program's name again, so a program without the effect code must also
  // lose any old entry.
  if (quality < 0) {
    FxSets().erase(program);
    return;
  }
  FxUniformSet set;
  set.quality = quality;
  set.mode = lookup(program, "sFxMode");
  set.proj = lookup(program, "sFxProj");
  set.params = lookup(program, "sFxParams");
  set.depth = lookup(program, "sFxDepth");
  // This resets the remembered values to 0, which is true only right after a link, so cache a
  // program then.
  FxSets()[program] = set;
}

void SetFxUniforms(uint32_t program, const float* projection, int blendMode, bool soft) {
  GLFxUniformSink sink;
  SetFxUniforms(program, projection, blendMode, soft, sink);
}

void SetFxUniforms(uint32_t program, const float* projection, int blendMode, bool soft, IMaterialUniformSink& sink) {
  auto found = FxSets().find(program);
  if (found == FxSets().end()) return;
  FxUniformSet& set = found->second;
  EffectPassState& e = g_effectPass;
  int mode = 0;
  // The depth formula fits only the published matrix, so a draw under another projection gets mode
  // 0, as does an unblended one (negative blendMode).
  if (e.active && blendMode >= 0 && projection != nullptr &&
      std::memcmp(projection, e.projectionMatrix.data(), sizeof(float) * 16) == 0) {
    if (blendMode == kBlendAdditive) {
      mode = 1;
    } else if (blendMode == kBlendInverseAdd || blendMode == kBlendScreen) {
      mode = 3;
    } else if (blendMode == kBlendAlpha) {
      mode = 2;
    }
    // The low two bits hold the blend kind and bit 4 the depth fade: soft alpha is 2 + 4 = 6.
    if (mode != 0 && soft) mode += 4;
  }
  const int quality = mode != 0 ? e.quality : 0;
  if (quality != set.lastQuality) {
    sink.SetInt(set.quality, quality);
    set.lastQuality = quality;
  }
  // With quality 0 the shader returns the colour untouched, so an old mode left in the program
  // does no harm.
  if (quality <= 0) return;
  if (mode != set.lastMode) {
    if (set.mode >= 0) sink.SetInt(set.mode, mode);
    set.lastMode = mode;
  }
  if (set.stamp != e.stamp) {
    if (set.proj >= 0) sink.SetVec4Array(set.proj, 1, e.fxProj.data());
    if (set.params >= 0) sink.SetVec4Array(set.params, 1, e.fxParams.data());
    if (set.depth >= 0) sink.SetInt(set.depth, kEffectDepthUnit);
    set.stamp = e.stamp;
  }
  ++e.draws;
  if ((mode & 4) != 0) ++e.softDraws;
}

void ReleaseEffectPass() {
  // The GL names live only in this state, so the objects are deleted before it is overwritten; a
  // GL context must be current.
  EffectPassState& e = g_effectPass;
  if (e.heatProgram != 0) glDeleteProgram(e.heatProgram);
  for (ColorTarget* t : {&e.preEffectsTarget, &e.postEffectsTarget}) {
    if (t->framebuffer != 0) glDeleteFramebuffers(1, &t->framebuffer);
    if (t->texture != 0) glDeleteTextures(1, &t->texture);
  }
  e = EffectPassState{};
  g_raiseGlErrorForTest = false;
}

void RaiseEffectPassGlErrorForTest() { g_raiseGlErrorForTest = true; }

}  // namespace qx::client::graphics
