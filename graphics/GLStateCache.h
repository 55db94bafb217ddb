// The process-wide cache of fixed-function GL state behind the blend-mode and
// switch toggles: a toggle issues a GL call only when the cached value
// differs from the wanted one. Main thread only, with the GL context current.
#pragma once

#include <cstdint>

#include "graphics/BlendMode.h"

namespace qx::client::graphics {

// Blend mode value that makes the next blend toggle set GL again.
inline constexpr int32_t kBlendModeUnknown = -1;
// Written into lastBoundTexture by code that binds textures directly; no
// caller passes it, so the next BindTexture binds again.
inline constexpr int32_t kTextureRebindMarker = -2147483647;

// Code that changes these GL states without the toggles either restores GL
// and the flags afterwards, or writes kBlendModeUnknown and the flags it
// changed.
struct GLStateCache {
  int32_t blendMode = kBlendOpaque;
  bool cullFace = false;
  bool depthWrite = false;  // GL starts with depth writes on; the 3D pass brings both in step
  bool alphaTest = false;
  bool texture2D = false;
  bool depthTest = false;
  // Fog wanted this frame: not a copy of GL state but the rule the blend
  // toggles apply (GL_FOG is set on every toggle while this is on).
  bool fogSwitch = false;
  int32_t lastBoundTexture = -1;
  // GL calls issued through the cache, so redundant work can be seen.
  uint64_t glCalls = 0;
};

// The one cache.
GLStateCache& GetGLStateCache();

// ---- Blend toggles, one per mode ------------------------------------------

void DisableAlphaBlend();
void EnableBlendMultiply();
// Alpha blend with the alpha test; depthWrite also turns depth writes on.
void EnableAlphaTest(bool depthWrite);
void EnableBlendAdditive();
void EnableBlendSubtract();
void EnableBlendInverseAdd();
void EnableAlphaBlend();
void EnableBlendScreen();
// EnableAlphaTest(true), then the colour white: the preamble of 2D drawing.
void EnableAlphaTestWhite();

// ---- Switches --------------------------------------------------------------

// For untextured drawing: depth writes on, the alpha test as asked, 2D
// texturing off; blend mode, culling and fog stay.
void DisableTexture(bool alphaTest);
void EnableCullFace();
void DisableCullFace();
void EnableDepthMask();
void DisableDepthMask();
void EnableDepthTest();
void DisableDepthTest();

// Sets alpha test off, 2D texturing, depth test, culling and depth writes on,
// in GL and in the cache whatever the cache held: the 3D passes start from here.
void ForcePerspectivePassState();

// ---- Textures --------------------------------------------------------------

// Binds a texture-table number (its GL name through GLTextureNameOf) to
// GL_TEXTURE_2D, or the raw GL name −index for a negative index; nothing when
// the index is the last one bound.
void BindTexture(int32_t index);

}  // namespace qx::client::graphics
