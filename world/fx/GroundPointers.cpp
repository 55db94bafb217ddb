/*
 * Keeps flat marks on the terrain in a fixed pool: CreatePointer fills a slot, UpdatePointersBy
 * ages it, and DrawPointers hands it to the terrain decal drawing. Live alone tells whether a slot
 * is in use.
 */
#include "world/fx/GroundPointers.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/TerrainDecals.h"

namespace qx::world::fx {

namespace {

constexpr float kLift = 5.0f;

PointerRecord g_pointers[kMaxPointers];

}  // namespace

PointerRecord& Pointer(int slot) { return g_pointers[slot]; }

void ClearPointers() {
  for (PointerRecord& p : g_pointers) p = PointerRecord{};
}

void CreatePointer(int type, const float position[3], float angle, const float colour[3], float scale) {
  if (position == nullptr || colour == nullptr) return;
  PointerRecord* weakest = nullptr;
  int least = 9999;
  for (PointerRecord& p : g_pointers) {
    if (p.Live) {
      const int whole = static_cast<int>(p.Life);
      // Lives are compared as whole numbers, so 50.9 and 50.2 tie and the earlier slot is the one
      // freed.
      if (whole < least) {
        least = whole;
        weakest = &p;
      }
      continue;
    }
    p.Live = true;
    p.Type = type;
    for (int k = 0; k < 3; ++k) {
      p.Position[k] = position[k];
      p.Light[k] = colour[k];
    }
    p.Angle = angle;
    p.Alpha = 1.0f;
    p.Scale = scale;
    // A blood mark lives 50 to 81 ticks.
    if (type == assets::BITMAP_BLOOD) p.Life = 50 + client::Rand() % 32;
    return;
  }
  if (weakest != nullptr) weakest->Live = false;
}

void UpdatePointersBy(float t) {
  for (PointerRecord& p : g_pointers) {
    if (!p.Live) continue;
    p.Life -= t;
    if (p.Type != assets::BITMAP_BLOOD) continue;
    p.Scale += 0.004f * t;
    p.Light[0] = 0.1f;
    p.Light[1] = p.Light[2] = 0.0f;
    if (p.Life <= 0.0) p.Live = false;
    // The mark stays opaque until 50 ticks remain, then fades linearly; a life of 25 gives an
    // alpha of 0.5.
    if (p.Life < 50.0) p.Alpha = static_cast<float>(p.Life * 0.02);
  }
}

void UpdatePointers() {
  // The cap keeps one long frame from ageing the marks by more than 2.5 ticks.
  UpdatePointersBy(std::min(static_cast<float>(client::runtime::GetClockService().TickFactor()), 2.5f));
}

void DrawPointers() {
  namespace gfx = client::graphics;
  gfx::EnableBlendAdditive();
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  for (const PointerRecord& p : g_pointers) {
    if (!p.Live) continue;
    const assets::BitmapEntry* texture = bitmaps.GetTexture(p.Type);
    // A texture with three components has no alpha channel to test, so it is blended additively.
    if (texture != nullptr && texture->Components == 3)
      gfx::EnableBlendAdditive();
    else
      gfx::EnableAlphaTest(true);
    RenderTerrainBitmap(p.Type, p.Position[0], p.Position[1], p.Scale, p.Scale, p.Light, -p.Angle, p.Alpha, kLift,
                        true);
  }
}

}  // namespace qx::world::fx
