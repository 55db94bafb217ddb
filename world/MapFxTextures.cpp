#include "world/MapFxTextures.h"

#include <cmath>
#include <string>

#include "assets/GlobalBitmap.h"

namespace qx::world {

namespace {

constexpr int kMapFxKind = 132;
constexpr int kMapFxFilter = 9729;
constexpr int kMapFxWrap = 33071;

MapFxTextureState g_mapFx;

// The first texture number from this picture's own range that is still free.
void AssignSlot(int i) {
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  int32_t& slot = g_mapFx.Slots[i];
  if (slot == -1) {
    slot = kMapFxFirstTexture + 10 * i;
    while (bitmaps.FindTexture(slot) != nullptr) ++slot;
  }
  if (bitmaps.FindTexture(slot) != nullptr) return;
  const MapFxImage& image = GetMapFxImage(i);
  if (!bitmaps.LoadImageFromMemory(slot, image.Data, image.Size, image.Name, kMapFxFilter, kMapFxWrap))
    g_mapFx.Tried[i] = 1;
}

}  // namespace

MapFxTextureState& GetMapFxTextures() { return g_mapFx; }

void UpdateMapFxTextures(int mapKind, double worldTimeMs) {
  g_mapFx.FrameList.clear();
  ++g_mapFx.Counter;
  const double t = worldTimeMs / 1000.0;
  if (mapKind != kMapFxKind || !std::isfinite(t)) {
    g_mapFx.Entries.clear();
    g_mapFx.Active = 0;
    return;
  }
  // A clock that went back (a new world, a reset) starts the cache over.
  if (!g_mapFx.Active || g_mapFx.LastTime > t) g_mapFx.Entries.clear();
  g_mapFx.LastTime = t;
  g_mapFx.Active = 1;
  for (auto it = g_mapFx.Entries.begin(); it != g_mapFx.Entries.end();)
    it = t - it->second > 1.0 ? g_mapFx.Entries.erase(it) : std::next(it);
  for (int i = 0; i < kMapFxImageCount; ++i)
    if (!g_mapFx.Tried[i]) AssignSlot(i);
}

}  // namespace qx::world
