/*
 * Hands out billboard sprite records from one fixed array and draws them in slot order.
 * SpawnSprite searches upward from a shared next-free hint, MarkSpritesVisible sets the flag that
 * steers the fade, and DrawSprites batches quads by blend state and frees records as it goes.
 * Slots freed below the hint are not looked at again until it returns to 0, so freeing and
 * resetting belong together.
 */
#include "world/fx/SpritePool.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "assets/AdminMeshInspector.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/GlobalBitmap.h"
#include "renderer/CameraFacingQuads.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "world/effects/FxProf.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::fx {

namespace {

SpriteRecord g_sprites[kMaxSprites];
int g_spriteHint = 0;

// Picks the blend state of a sprite; -1 keeps the last one.
int BlendOf(const SpriteRecord& s) {
  if (s.Type == assets::BITMAP_FORMATION_MARK) return 2;
  return s.SubType >= 0 && s.SubType <= 3 ? s.SubType : -1;
}

void ApplyBlend(int blend) {
  namespace gfx = client::graphics;
  switch (blend) {
    case 0: gfx::EnableBlendAdditive(); break;
    case 1: gfx::EnableBlendSubtract(); break;
    case 2: gfx::EnableAlphaTest(true); break;
    case 3: gfx::EnableBlendInverseAdd(); break;
    default: break;
  }
}

void DrawSprite(SpriteRecord& s, float tickFactor) {
  // Visible sprites grow toward 1.0 and the rest shrink toward 0.2, by 0.1 per tick: at factor 2.5
  // a fade of 0.5 becomes 0.75 or 0.25. The fade feeds the size below, not the light.
  s.Fade = s.Visible ? std::min(s.Fade + 0.1f * tickFactor, 1.0f) : std::max(s.Fade - 0.1f * tickFactor, 0.2f);
  const assets::BitmapEntry* texture = assets::CGlobalBitmap::GetInstance().GetTexture(s.Type);
  const float size = s.Fade * s.Scale;
  float width = size * texture->Width, height = size * texture->Height;
  float u = 0.0f, v = 0.0f, cell = 1.0f;
  if (s.Type == assets::BITMAP_FORMATION_MARK) {
    width = height = 64.0f;
    // For this type the subtype picks a cell of a 3 by 3 sheet: 7 is column 1, row 2, so u is 0.33
    // and v 0.66. Numbers outside 0 to 7 use cell 0.
    const int c = s.SubType >= 0 && s.SubType <= 7 ? s.SubType : 0;
    u = static_cast<float>(c % 3) * 0.33f;
    v = static_cast<float>(c / 3) * 0.33f;
    cell = 0.33f;
  }
  client::graphics::RenderSpriteBillboard(s.Type, s.Position, width, height, s.Light, s.Angle, u, v, cell, cell);
}

}  // namespace

SpriteRecord& Sprite(int slot) { return g_sprites[slot]; }
int SpriteHint() { return g_spriteHint; }

int SpawnSprite(int type, const float* position, float scale, const float* light, OBJECT* owner, float angle,
                int subType) {
  effects::CountFxCreation(effects::FxKind::kSprite, type);
  if (assets::IAdminMeshInspector& inspector = assets::GetAdminMeshInspector(); inspector.IsMeshCaptureActive())
    inspector.RecordSpawn(0, type, subType, position);
  int i = g_spriteHint;
  while (i < kMaxSprites && g_sprites[i].Live) ++i;
  if (i >= kMaxSprites) {
    // Leaving the hint at the end makes later spawns fail without a search until it is reset.
    g_spriteHint = kMaxSprites;
    return 0;
  }
  g_spriteHint = i + 1;
  // A slot taken again starts as a fresh one would: a missing position or
  // light is zero, not the last occupant's.
  SpriteRecord& s = g_sprites[i];
  s = SpriteRecord{};
  s.Live = true;
  s.Type = type;
  s.SubType = subType;
  s.Scale = scale;
  s.Fade = 1.0f;
  s.Angle = angle;
  s.Owner = owner;
  for (int k = 0; k < 3; ++k) {
    if (position != nullptr) s.Position[k] = s.StartPosition[k] = position[k];
    if (light != nullptr) s.Light[k] = light[k];
  }
  return i;
}

void MarkSpritesVisible() {
  for (SpriteRecord& s : g_sprites)
    if (s.Live) s.Visible = true;
}

void DrawSprites(int pass) {
  const bool draw = EffectsOn();
  const float t = std::min(static_cast<float>(client::runtime::GetClockService().TickFactor()), 2.5f);
  // -2 equals no blend number, so the first sprite with a blend of its own sets the state.
  int current = -2;
  for (SpriteRecord& s : g_sprites) {
    if (!s.Live) continue;
    // The passes overlap: a sprite at z 320 is admitted by pass 1, kept, then admitted again by
    // pass 2, which frees it.
    if (pass == 1 && s.Position[2] > 350.0f) continue;
    if (pass == 2 && s.Position[2] <= 300.0f) {
      s.Live = false;
      continue;
    }
    if (draw) {
      const effects::FxProfScope drawn(effects::FxKind::kSprite, s.Type);
      const int blend = BlendOf(s);
      if (blend >= 0 && blend != current) {
        // The quads batched so far go out under their own blend state.
        client::graphics::CompatFlush();
        ApplyBlend(blend);
        current = blend;
      }
      DrawSprite(s, t);
    }
    // With the effect option off the sprites are still freed, so the pool
    // never fills while nothing is drawn.
    if (pass != 1) s.Live = false;
  }
  // The slots are all free here unless this was pass 1, which keeps its records for a later pass.
  if (pass != 1) g_spriteHint = 0;
  client::graphics::CompatFlush();
}

void ResetSpriteHint() { g_spriteHint = 0; }

void ClearSprites() {
  for (SpriteRecord& s : g_sprites) s.Live = false;
  ResetSpriteHint();
}

}  // namespace qx::world::fx
