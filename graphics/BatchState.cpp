/*
 * Turns a batch key into GL state, starting with the blend toggle and ending with texturing and
 * fog. Texturing is compared with a cached flag and skipped when unchanged, while fog is issued on
 * each call as long as the fog switch is on. Both add the calls they make to the cache's count.
 */
#include "graphics/BatchState.h"

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"

namespace qx::client::graphics {

void ApplyBlendMode(int mode, bool depthWrite) {
  switch (mode) {
    case kBlendMultiply: EnableBlendMultiply(); break;
    case kBlendAlphaTest: EnableAlphaTest(depthWrite); break;
    case kBlendAdditive: EnableBlendAdditive(); break;
    case kBlendSubtract: EnableBlendSubtract(); break;
    case kBlendInverseAdd: EnableBlendInverseAdd(); break;
    case kBlendAlpha: EnableAlphaBlend(); break;
    case kBlendScreen: EnableBlendScreen(); break;
    default: DisableAlphaBlend(); break;
  }
}

void SetCachedTexture2D(bool on) {
  GLStateCache& cache = GetGLStateCache();
  // The cached flag stands for GL's own state, so code that toggles GL_TEXTURE_2D elsewhere has to
  // keep it in step.
  if (cache.texture2D == on) return;
  cache.texture2D = on;
  if (on) {
    glEnable(GL_TEXTURE_2D);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  ++cache.glCalls;
}

void SetFogUnderSwitch(bool on) {
  GLStateCache& cache = GetGLStateCache();
  if (!cache.fogSwitch) return;
  if (on) {
    glEnable(GL_FOG);
  } else {
    glDisable(GL_FOG);
  }
  ++cache.glCalls;
}

void ApplyBatchState(const GLBatchKey& key) {
  ApplyBlendMode(key.blendMode, key.depthWrite != 0);
  if (key.depthTest) {
    EnableDepthTest();
  } else {
    DisableDepthTest();
  }
  // Additive blending, for one, is listed in kBlendModeStates with depth writes off; a key with
  // depthWrite 1 turns them back on here.
  if (key.depthWrite) {
    EnableDepthMask();
  } else {
    DisableDepthMask();
  }
  if (key.cullFace) {
    EnableCullFace();
  } else {
    DisableCullFace();
  }
  SetCachedTexture2D(key.texture2D != 0);
  SetFogUnderSwitch(key.fog != 0);
}

}  // namespace qx::client::graphics
