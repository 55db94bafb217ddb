#include "world/effects/EffectDrawing.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/ObjectRenderer.h"
#include "world/TerrainDecals.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/SiegeDrawHooks.h"
#include "world/effects/EffectPool.h"
#include "world/effects/FxProf.h"
#include "world/fx/ParticleDrawing.h"
#include "world/fx/SpritePool.h"

namespace qx::world::effects {

namespace {

namespace gfx = client::graphics;

std::function<bool()>& HideQuery() {
  static std::function<bool()> query;
  return query;
}
std::function<bool()>& SkyQuery() {
  static std::function<bool()> query;
  return query;
}

bool SkyStage() { return CurrentWorld() == 39 && SkyQuery() && SkyQuery()(); }

}  // namespace

// Owners up to four links deep: the hero's chain is drawn, another player's skipped.
bool IsOwnedByOtherPlayer(const OBJECT& e) {
  const auto* link = static_cast<const OBJECT*>(e.Owner);
  for (int i = 0; i < 4 && link != nullptr; ++i) {
    if (IsHeroObject(link)) return false;
    if (link->Flag == 1 && link->Type == MODEL_PLAYER) return true;
    link = static_cast<const OBJECT*>(link->Owner);
  }
  return false;
}

namespace {

bool Visible(OBJECT& e) {
  bool seen = TestFrustum(e.Position, 10.0f, 0.25f);
  if (CurrentWorld() == 39 && (e.Type == 524 || e.Type == 525)) seen = true;
  e.Targetable = seen ? 1 : 0;
  return seen;
}

bool BlendPassSkips(const OBJECT& e) {
  if (e.BlendMesh == -1 || e.BlendMesh < -2) return true;
  const assets::BMD* model = FindLoadedModel(e.Type);
  return model != nullptr && model->NumMeshs < e.BlendMesh;
}

void Decal(int texture, float x, float y, float w, float d, const float colour[3], float rotation, float alpha) {
  gfx::EnableBlendAdditive();
  RenderTerrainBitmap(texture, x, y, w, d, colour, rotation, alpha, 5.0f, true);
  gfx::DisableAlphaBlend();
}

void Generic(OBJECT& e) { AnimateAndRenderObject(e, 0, 0, 0); }

// The types drawn as plain models; every other type without a row of its own draws nothing.
bool DrawsGeneric(int type) {
  switch (type) {
    case 9: case 294: case 299: case 300: case 307: case 339: case 340: case 342: case 841: case 1275: case 1276:
    case 3872:
      return true;
    case 366: case 367: case 408: case 413:
      return false;
    default:
      return (type >= 61 && type <= 64) || (type >= 318 && type <= 332) || (type >= 343 && type <= 775);
  }
}

// The boss beam: 20 steps along its direction, each a sprite and a glow,
// ending at a wall cell during a siege.
void DrawBeam(OBJECT& e) {
  float p[3] = {e.Position[0], e.Position[1], e.Position[2]};
  for (int step = 0; step < 20; ++step) {
    if (e.SubType == 1 || e.SubType == 2) {
      e.Angle[2] -= 0.1f;
      if (e.SubType == 1) {
        e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
      } else {
        e.Light[0] = 0.0f;
        e.Light[1] = 0.2f;
        e.Light[2] = 1.0f;
      }
      fx::SpawnSprite(32072, p, e.Scale, e.Light, &e, e.Angle[2], 0);
      if (e.SubType == 1) {
        e.Light[0] = 0.2f;
        e.Light[1] = e.Light[2] = 0.0f;
        Decal(32101, p[0], p[1], 4.0f, 4.0f, e.Light, -e.Angle[2], 1.0f);
      }
    } else {
      fx::SpawnSprite(32049, p, e.Scale, e.Light, &e, 0.0f, 0);
    }
    for (int i = 0; i < 3; ++i) p[i] += e.Direction[i];
    if (SiegeDrawHooks().IsSiegeBattleOn() && (GetTerrainAttribute(p[0], p[1]) & 0x100) != 0) return;
    CharacterEffectServices().AddTerrainLight(p[0], p[1], e.Light, 2);
  }
}

void DrawByType(OBJECT& e) {
  const int s = e.SubType;
  switch (e.Type) {
    case 333:
      if (s == 0) {
        ++e.Phase;
        const float wave[3] = {0.6f, 0.8f, 0.6f};
        const float glow[3] = {0.8f, 0.6f, 0.0f};
        fx::SpawnSprite(32279, e.Position, 0.8f, wave, &e, -3.0f * static_cast<float>(e.Phase), 0);
        fx::SpawnSprite(32002, e.Position, 5.0f, glow, &e, 0.0f, 0);
        Generic(e);
      } else if (s == 1) {
        fx::SpawnSprite(32002, e.Position, 5.0f, e.Light, &e, 0.0f, 0);
        fx::SpawnSprite(32002, e.Position, 3.0f, e.Light, &e, 0.0f, 0);
        fx::SpawnSprite(32002, e.Position, 3.0f, e.Light, &e, 0.0f, 0);
        fx::SpawnSprite(32119, e.Position, 2.0f, e.Light, &e, 0.0f, 0);
        Generic(e);
      } else if (s == 2) {
        Generic(e);
      }
      return;
    case 336: case 337:
      if (s >= 0 && s <= 2) Generic(e);
      return;
    case 360:
      if (s >= 3 && s <= 7) {
        const float grey[3] = {0.3f, 0.3f, 0.3f};
        gfx::EnableBlendAdditive();
        RenderTerrainBitmap(32265, e.Position[0], e.Position[1], 2.0f, 2.0f, grey,
                            static_cast<float>(client::WorldTimeMs), 1.0f, 5.0f, true);
      } else {
        Generic(e);
      }
      return;
    case 430:
      if (s != 3) Generic(e);
      return;
    case 446:
      if (s != 1 && s != 2) Generic(e);
      return;
    case 478:
      Generic(e);
      e.Position[2] = 2.0f * e.StartPosition[2] + 400.0f - e.Position[2];
      Generic(e);
      return;
    case 507:
      Decal(32251 + ((e.Phase % 5) + 5) % 5, e.Position[0], e.Position[1], 0.6f, 0.6f, e.Light, 0.0f, 1.0f);
      return;
    case 510: case 513:
      if (s == 1) Generic(e);
      return;
    case 521:
      if (s == 0)
        Decal(32049, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, 0.0f, e.Alpha);
      else if (s == 1 || s == 2)
        Decal(32146, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, e.Angle[0], e.Alpha);
      return;
    case 524: case 532:
      e.DrawAfter = 1;
      return;
    case 551: case 552:
      if (s == 0) Generic(e);
      return;
    case 616: case 665:
      if (e.LifeTime.current > 24.0) return;
      if (s == 0) {
        const float at[3] = {e.Position[0], e.Position[1], e.Position[2] + 65.0f};
        const float blue[3] = {0.5f, 0.5f, 1.0f};
        fx::SpawnSprite(32281, at, 3.0f + static_cast<float>(client::Rand() % 10) * 0.011f, blue, nullptr, 0.0f, 0);
      } else if (s == 1) {
        const float at[3] = {e.Position[0], e.Position[1], e.Position[2] + 100.0f};
        const float light[3] = {0.5f * e.Light[0], 0.5f * e.Light[1], e.Light[2]};
        fx::SpawnSprite(32002, at, e.Scale, light, nullptr, 0.0f, 0);
      }
      return;
    case 632: case 633:
      Decal(e.Type == 632 ? 32421 : 32422, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, 0.0f, 1.0f);
      return;
    case 751: case 9558: case 9559: case 9560:
      if (assets::BMD* model = FindLoadedModel(e.Type)) {
        if (e.Type != 751) model->BodyLight[0] = model->BodyLight[1] = model->BodyLight[2] = 1.0f;
        model->CurrentAction = e.CurrentAction;
        assets::PlayAnimation(*model, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction, e.PlaySpeed / 6.0f);
        Generic(e);
      }
      return;
    case 31766:
      Decal(31766, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, e.Angle[0], e.Alpha);
      return;
    case 32089: case 32090: case 32091:
      DrawBeam(e);
      return;
    // Bone-placed sprites, posed weapons and swords wait for the skill
    // visuals that create them; until then they draw nothing.
    case 409: case 419: case 440: case 563: case 623: case 624: case 660: case 661: case 662: case 663: case 664:
    case 32380: case 32431:
      return;
    default:
      if (DrawsGeneric(e.Type)) Generic(e);
      return;
  }
}

}  // namespace

void SetHideSkillsQuery(std::function<bool()> query) { HideQuery() = std::move(query); }
bool HideSkillsOn() { return HideQuery() && HideQuery()(); }
void SetSkyStageQuery(std::function<bool()> query) { SkyQuery() = std::move(query); }

void DrawEffects(bool blendPass) {
  if (!fx::EffectsOn()) return;
  const bool hide = HideSkillsOn();
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    OBJECT& e = EffectDrawSlot(i);
    if (e.Live == 0) continue;
    if (hide && IsOwnedByOtherPlayer(e)) continue;
    if (!Visible(e)) continue;
    FxProfScope scope(FxKind::kEffect, e.Type);
    if (blendPass && BlendPassSkips(e)) continue;
    DrawByType(e);
  }
}

void DrawEffectsAfter(bool blendPass) {
  if (!fx::EffectsOn() || !SkyStage()) return;
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    OBJECT& e = EffectDrawSlot(i);
    if (e.Live == 0 || e.DrawAfter == 0) continue;
    if (!Visible(e)) continue;
    FxProfScope scope(FxKind::kEffect, e.Type);
    if (blendPass && BlendPassSkips(e)) continue;
    // The late path of the object renderer draws these storm and star types.
    if (e.Type == 524 || e.Type == 525 || e.Type == 532) Generic(e);
  }
}

}  // namespace qx::world::effects
