/*
 * Turns blend modes and single switches into GL calls, skipping those whose cached value already
 * matches. The blend toggles all run through ApplyBlendModeState, which looks the mode up in a
 * table and passes each state to a helper that compares, stores and then calls GL. Everything
 * works on one shared cache, so a GL change made elsewhere must be reflected there or later
 * toggles will skip calls they need.
 */
#include "graphics/GLStateCache.h"

#include "graphics/BlendModes.h"
#include "graphics/GL.h"
#include "graphics/TextureNames.h"

namespace qx::client::graphics {

namespace {

GLStateCache& Cache() {
  static GLStateCache cache;
  return cache;
}

// Calls GL without comparing; callers that keep a cached flag update it themselves.
void SetCapability(GLenum capability, bool enabled) {
  if (enabled) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
  ++Cache().glCalls;
}

void SetCachedCapability(bool& cached, GLenum capability, bool wanted) {
  if (cached == wanted) return;
  cached = wanted;
  SetCapability(capability, wanted);
}

void SetDepthWrite(bool wanted) {
  GLStateCache& cache = Cache();
  if (cache.depthWrite == wanted) return;
  cache.depthWrite = wanted;
  glDepthMask(wanted ? GL_TRUE : GL_FALSE);
  ++cache.glCalls;
}

// Every toggle sets its states in this order: blend function, cull face,
// depth write, alpha test, 2D texturing, fog.
void ApplyBlendModeState(int32_t mode, bool depthWriteFlag) {
  // The mode indexes the table directly, without a range check, so it must be a valid table index;
  // kBlendModeUnknown belongs only in the cache.
  const BlendModeState& state = kBlendModeStates[mode];
  GLStateCache& cache = Cache();
  if (cache.blendMode != state.mode) {
    cache.blendMode = state.mode;
    SetCapability(GL_BLEND, state.blend);
    // With blending off the blend function has no effect, so the old one is left in place.
    if (state.blend) {
      glBlendFunc(state.source, state.destination);
      ++cache.glCalls;
    }
  }
  SetCachedCapability(cache.cullFace, GL_CULL_FACE, state.cullFace);
  switch (state.depthWrite) {
    case DepthWriteRule::kOff: SetDepthWrite(false); break;
    case DepthWriteRule::kOn: SetDepthWrite(true); break;
    // Without the flag, depth writes stay as they were; they are not turned off.
    case DepthWriteRule::kOnWhenAsked:
      if (depthWriteFlag) SetDepthWrite(true);
      break;
  }
  SetCachedCapability(cache.alphaTest, GL_ALPHA_TEST, state.alphaTest);
  SetCachedCapability(cache.texture2D, GL_TEXTURE_2D, state.texture2D);
  // Fog is not cached: the scene may have changed it since.
  if (cache.fogSwitch) SetCapability(GL_FOG, state.fog);
}

}  // namespace

GLStateCache& GetGLStateCache() { return Cache(); }

void DisableAlphaBlend() { ApplyBlendModeState(kBlendOpaque, false); }
void EnableBlendMultiply() { ApplyBlendModeState(kBlendMultiply, false); }
void EnableAlphaTest(bool depthWrite) { ApplyBlendModeState(kBlendAlphaTest, depthWrite); }
void EnableBlendAdditive() { ApplyBlendModeState(kBlendAdditive, false); }
void EnableBlendSubtract() { ApplyBlendModeState(kBlendSubtract, false); }
void EnableBlendInverseAdd() { ApplyBlendModeState(kBlendInverseAdd, false); }
void EnableAlphaBlend() { ApplyBlendModeState(kBlendAlpha, false); }
void EnableBlendScreen() { ApplyBlendModeState(kBlendScreen, false); }

void EnableAlphaTestWhite() {
  EnableAlphaTest(true);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  ++Cache().glCalls;
}

void DisableTexture(bool alphaTest) {
  // The cached blend mode stays valid here because the next blend toggle compares the alpha test
  // and texturing flags separately.
  GLStateCache& cache = Cache();
  SetDepthWrite(true);
  SetCachedCapability(cache.alphaTest, GL_ALPHA_TEST, alphaTest);
  SetCachedCapability(cache.texture2D, GL_TEXTURE_2D, false);
}

void EnableCullFace() { SetCachedCapability(Cache().cullFace, GL_CULL_FACE, true); }
void DisableCullFace() { SetCachedCapability(Cache().cullFace, GL_CULL_FACE, false); }
void EnableDepthMask() { SetDepthWrite(true); }
void DisableDepthMask() { SetDepthWrite(false); }
void EnableDepthTest() { SetCachedCapability(Cache().depthTest, GL_DEPTH_TEST, true); }
void DisableDepthTest() { SetCachedCapability(Cache().depthTest, GL_DEPTH_TEST, false); }

// Writes each flag and issues its GL call without comparing, which brings cache and GL back in
// step if they had drifted apart. It adds five to glCalls.
void ForcePerspectivePassState() {
  GLStateCache& cache = Cache();
  cache.alphaTest = false;
  SetCapability(GL_ALPHA_TEST, false);
  cache.texture2D = true;
  SetCapability(GL_TEXTURE_2D, true);
  cache.depthTest = true;
  SetCapability(GL_DEPTH_TEST, true);
  cache.cullFace = true;
  SetCapability(GL_CULL_FACE, true);
  cache.depthWrite = true;
  glDepthMask(GL_TRUE);
  ++cache.glCalls;
}

void BindTexture(int32_t index) {
  GLStateCache& cache = Cache();
  if (index == cache.lastBoundTexture) return;
  cache.lastBoundTexture = index;
  // Index -7 binds GL name 7. Widening to 64 bits first keeps the negation from overflowing for
  // the lowest int32_t.
  const GLuint name = index >= 0 ? GLTextureNameOf(index) : static_cast<GLuint>(-static_cast<int64_t>(index));
  glBindTexture(GL_TEXTURE_2D, name);
  ++cache.glCalls;
}

}  // namespace qx::client::graphics
