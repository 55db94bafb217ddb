// The skinned shadow-caster capture of the post-processed shadow maps: while
// the shadow pass collects casters, the model draws hand it their palettes
// and one record per caster.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::client::graphics {

inline constexpr size_t kMaxCapturedPaletteFloats = 2560000;

struct ShadowCasterRecord {
  unsigned vertexArray = 0;
  int indexCount = 0;
  int paletteStart = -1;  // matrix index in the palette store
  int paletteSize = 0;
  float origin[3] = {};
  float secondOrigin[3] = {};
  int originStart = 0;  // first origin (3 floats each) in the origin store
  int originCount = 0;
  unsigned texture = 0;
  bool alphaTest = false;
};

// True while the shadow pass collects skinned casters this frame.
bool IsShadowCaptureActive();
// Starts (clearing the stores) or stops the collection; the shadow pass and tests call it.
void SetSkinCaptureActive(bool active);
// Appends count column-major 4x4 matrices and remembers their start; the
// start becomes -1 when not collecting, count is outside 1..200 or the store is full.
void CaptureSkinPalette(const float* matrices, int count);
// Start of the last captured palette, -1 when it failed.
int GetCapturedPaletteStart();
// Appends one caster when collecting and the record is usable.
void CaptureSkinnedShadowCaster(unsigned vertexArray, int indexCount, int paletteStart, int paletteSize,
                                const float* origin, const float* secondOrigin, const float* origins, int originCount,
                                unsigned texture, bool alphaTest);

// The frame's stores (the shadow pass reads them).
const std::vector<float>& CapturedPalettes();
const std::vector<float>& CapturedOrigins();
const std::vector<ShadowCasterRecord>& CapturedCasters();

}  // namespace qx::client::graphics
