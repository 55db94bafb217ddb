/*
 * Collects skinned shadow casters into three growing stores held by one function-local instance:
 * bone matrices, instance origins, and caster records that refer to the other two by index.
 * Starting a capture empties the stores; a draw then appends its palette first and its record
 * second, because the record is checked against the palettes already stored. Stopping leaves the
 * data readable until the next start. Nothing here locks, so the calls must stay on one thread.
 */
#include "renderer/ShadowCasterCapture.h"

#include <cstring>

#include "renderer/BonePalette.h"

namespace qx::client::graphics {

namespace {

// The frame's capture; the shadow pass and the model draws run on the GL thread.
struct SkinCapture {
  bool active = false;
  int lastStart = -1;
  std::vector<float> palettes;  // 16 floats per matrix
  std::vector<float> origins;   // 3 floats per origin
  std::vector<ShadowCasterRecord> casters;
};

SkinCapture& Capture() {
  static SkinCapture capture;
  return capture;
}

void CopyOrigin(float (&to)[3], const float* from) {
  if (from != nullptr) {
    std::memcpy(to, from, sizeof(to));
  } else {
    to[0] = to[1] = to[2] = 0.0f;
  }
}

}  // namespace

bool IsShadowCaptureActive() { return Capture().active; }

void SetSkinCaptureActive(bool active) {
  SkinCapture& c = Capture();
  if (active) {
    // clear() keeps the capacity, so a steady frame allocates nothing.
    c.palettes.clear();
    c.origins.clear();
    c.casters.clear();
    c.lastStart = -1;
  }
  c.active = active;
}

void CaptureSkinPalette(const float* matrices, int count) {
  SkinCapture& c = Capture();
  // Cleared before the checks, so a refused palette leaves -1 and the caster built on it is
  // refused too, instead of pointing at the palette before it.
  c.lastStart = -1;
  if (!c.active || matrices == nullptr || count < 1 || count > kMaxPaletteSize) return;
  const size_t floats = static_cast<size_t>(count) * 16;
  if (c.palettes.size() + floats > kMaxCapturedPaletteFloats) return;
  // Counted in matrices, not floats: with 480 floats stored, the next palette starts at 30.
  c.lastStart = static_cast<int>(c.palettes.size() / 16);
  c.palettes.insert(c.palettes.end(), matrices, matrices + floats);
}

int GetCapturedPaletteStart() { return Capture().lastStart; }

void CaptureSkinnedShadowCaster(unsigned vertexArray, int indexCount, int paletteStart, int paletteSize,
                                const float* origin, const float* secondOrigin, const float* origins, int originCount,
                                unsigned texture, bool alphaTest) {
  SkinCapture& c = Capture();
  if (!c.active || vertexArray == 0 || indexCount <= 0 || paletteSize <= 0 || paletteStart < 0) return;
  // Start 30 with 10 matrices needs 640 floats; a record reaching past the stored palettes is
  // dropped.
  const size_t end = (static_cast<size_t>(paletteStart) + static_cast<size_t>(paletteSize)) * 16;
  if (end > c.palettes.size()) return;

  ShadowCasterRecord record;
  record.vertexArray = vertexArray;
  record.indexCount = indexCount;
  record.paletteStart = paletteStart;
  record.paletteSize = paletteSize;
  CopyOrigin(record.origin, origin);
  CopyOrigin(record.secondOrigin, secondOrigin);
  record.originStart = static_cast<int>(c.origins.size() / 3);
  if (origins != nullptr && originCount > 0) {
    record.originCount = originCount;
    c.origins.insert(c.origins.end(), origins, origins + static_cast<size_t>(originCount) * 3);
  }
  record.texture = texture;
  // Without a texture there is no alpha to test.
  record.alphaTest = alphaTest && texture != 0;
  c.casters.push_back(record);
}

const std::vector<float>& CapturedPalettes() { return Capture().palettes; }
const std::vector<float>& CapturedOrigins() { return Capture().origins; }
const std::vector<ShadowCasterRecord>& CapturedCasters() { return Capture().casters; }

}  // namespace qx::client::graphics
