/*
 * Keeps the five pictures of world kind 132 decoded in a texture table and ages the time-stamped
 * entries beside them. UpdateMapFxTextures drives it each frame: it empties the frame list, clears
 * or prunes the entries, then asks LoadMapFxTexture for each picture. Both work on one global
 * state, which GetMapFxTextures hands out for writing.
 */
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

class GlobalMapFxBitmapTable final : public IMapFxBitmapTable {
 public:
  bool HasTexture(int32_t number) override { return assets::CGlobalBitmap::GetInstance().FindTexture(number) != nullptr; }
  bool LoadImage(int32_t number, const MapFxImage& image, int filter, int wrap) override {
    return assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(number, image.Data, image.Size, image.Name, filter,
                                                                    wrap);
  }
};

GlobalMapFxBitmapTable g_globalMapFxBitmaps;
IMapFxBitmapTable* g_mapFxBitmaps = &g_globalMapFxBitmaps;

}  // namespace

MapFxTextureState& GetMapFxTextures() { return g_mapFx; }

void SetMapFxBitmapTable(IMapFxBitmapTable* table) {
  g_mapFxBitmaps = table != nullptr ? table : &g_globalMapFxBitmaps;
}

int32_t LoadMapFxTexture(int i) {
  if (i < 0 || i >= kMapFxImageCount || g_mapFx.Tried[i]) return -1;
  int32_t& slot = g_mapFx.Slots[i];
  if (slot == -1) {
    // Start numbers lie ten apart, so picture 2 begins at 1901420 and moves up by one past each
    // number in use. The choice is kept: a texture dropped later is decoded again under the same
    // number.
    slot = kMapFxFirstTexture + 10 * i;
    while (g_mapFxBitmaps->HasTexture(slot)) ++slot;
  }
  if (g_mapFxBitmaps->HasTexture(slot)) return slot;
  if (g_mapFxBitmaps->LoadImage(slot, GetMapFxImage(i), kMapFxFilter, kMapFxWrap)) return slot;
  g_mapFx.Tried[i] = 1;
  return -1;
}

void UpdateMapFxTextures(int mapKind, double worldTimeMs) {
  g_mapFx.FrameList.clear();
  ++g_mapFx.Counter;
  const double t = worldTimeMs / 1000.0;
  if (mapKind != kMapFxKind || !std::isfinite(t)) {
    g_mapFx.Entries.clear();
    // Only the entries go; slots and failure marks outlive a change of world.
    g_mapFx.Active = 0;
    return;
  }
  // A clock that went back (a new world, a reset) starts the cache over.
  if (!g_mapFx.Active || g_mapFx.LastTime > t) g_mapFx.Entries.clear();
  g_mapFx.LastTime = t;
  g_mapFx.Active = 1;
  // An entry exactly one second old stays.
  for (auto it = g_mapFx.Entries.begin(); it != g_mapFx.Entries.end();)
    it = t - it->second > 1.0 ? g_mapFx.Entries.erase(it) : std::next(it);
  for (int i = 0; i < kMapFxImageCount; ++i) LoadMapFxTexture(i);
}

}  // namespace qx::world
