// The glows, ground rings and special mesh passes of the siege world's
// monsters and NPCs.
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainClassicRender.h"
#include "world/TerrainDecals.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/SiegeMonsters.h"
#include "world/mesh/MeshEffects.h"

namespace qx::world {

namespace {

constexpr int kSubtractRings = kSubtractGroundRings;
constexpr float kWarm[3] = {0.8f, 0.6f, 0.3f};
constexpr float kSiegeGold[3] = {0.3f, 0.2f, 0.0f};

// Swings between base - amplitude and base + amplitude. The rate is in radians per millisecond, so
// 0.001 gives a cycle of about 6.3 seconds.
float Wave(double rate, float amplitude, float base) {
  return static_cast<float>(std::sin(client::WorldTimeMs * rate)) * amplitude + base;
}
float RandomTurn() { return static_cast<float>(client::Rand() % 360); }

void Sprite(int type, const float at[3], float scale, const float light[3], OBJECT* owner, float turn = 0.0f) {
  GetEffectSpawner().SpawnSprite(type, at, scale, light, owner, turn, 0);
}

// The life stone's build level, which the server sends as the character's counter.
int BuildLevel(const CHARACTER& c) { return c.SiegeCounter; }

// True is returned by the hidden state of 856, by 863 below level 5 and by 1232; the cases that
// draw ground rings return false. The switch byte follows the battle state for 856 and 1232.
bool RenderSiegeMonsterVisual(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  if (!GetMapManager().IsSiegeWorld(-1)) return false;
  const bool battle = IsSiegeBattleOn();
  switch (o.Type) {
    case 856: {
      if (!battle) {
        SiegeSwitchByte(c) = 0;
        o.HiddenMesh = -2;
        return true;
      }
      SiegeSwitchByte(c) = 1;
      float p[3];
      if (BonePoint(m, o, 1, 0.0f, 0.0f, 0.0f, p)) {
        // Lifts the glow 0 to 120 units above the bone, never below it.
        p[2] += Wave(0.001, 60.0f, 60.0f);
        Sprite(assets::BITMAP_LIGHT, p, 3.0f, kWarm, &o);
        Sprite(assets::BITMAP_SHINY + 1, p, 1.5f, kWarm, &o, RandomTurn());
      }
      if (BonePoint(m, o, 2, 0.0f, 0.0f, 0.0f, p)) Sprite(assets::BITMAP_LIGHT, p, 4.0f, kWarm, nullptr);
      RenderPulsingGroundRings(assets::BITMAP_MAGIC + 1, kSubtractRings, o.Position[0], o.Position[1], 5.5f, 5.5f, o.Light);
      return false;
    }
    case 851:
      if (battle)
        RenderPulsingGroundRings(assets::BITMAP_MAGIC + 1, 0, o.Position[0], o.Position[1], 9.0f, 9.0f, kSiegeGold);
      else
        RenderPulsingGroundRings(assets::BITMAP_MAGIC + 1, kSubtractRings, o.Position[0], o.Position[1], 5.5f, 5.5f, o.Light);
      return false;
    case 863:
      // An unfinished stone, below level 5, gets two sprites and leaves before the rings. From
      // level 5 on, the mesh light pulses between 0 and 0.6 instead.
      if (BuildLevel(c) < 5) {
        const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 50.0f};
        Sprite(assets::BITMAP_LIGHT, above, 4.0f, kWarm, &o);
        Sprite(assets::BITMAP_SHINY + 1, above, 2.5f, kWarm, &o, RandomTurn());
        return true;
      }
      o.BlendMeshLight = Wave(0.001, 0.3f, 0.3f);
      RenderPulsingGroundRings(assets::BITMAP_MAGIC + 1, 0, o.Position[0], o.Position[1], 9.0f, 9.0f, kSiegeGold);
      return false;
    case 1232:
      // Computed from the saved height on each call. Subtracting from the current height would
      // sink the object by another 100 units every time.
      o.Position[2] = battle ? o.SavedPosition[2] : o.SavedPosition[2] - 100.0f;
      SiegeSwitchByte(c) = battle ? 1 : 0;
      o.BlendMeshLight = Wave(0.001, 0.3f, 0.5f);
      return true;
    default: return false;
  }
}

// The stone rests in the attacking catapult's cup (bone 12) and rides its
// arm (bone 44) through the middle of the throw.
void DrawCatapultStone(OBJECT& o, assets::BMD& m) {
  const float frame = o.AnimationFrame;
  // -1 means no stone this frame. In action 1 the stone is in the cup before frame 2, absent from
  // 2 through 13, on the arm until 22 and in the cup again from there.
  int bone = -1;
  if (o.CurrentAction == 0 || frame < 2.0f || frame >= 22.0f) bone = 12;
  else if (o.CurrentAction == 1 && frame > 13.0f && frame < 22.0f) bone = 44;
  assets::BMD* stone = assets::GetModel(assets::MODEL_FLY_BIG_STONE1);
  float p[3];
  // BonePoint comes last because it fills p; the earlier tests keep a missing or empty stone model
  // from being used.
  if (bone < 0 || stone == nullptr || stone->NumMeshs <= 0 || !BonePoint(m, o, bone, 0.0f, 0.0f, 0.0f, p)) return;
  for (int i = 0; i < 3; ++i) stone->BodyOrigin[i] = p[i];
  stone->ModelScale = 1.3f;
  // Animation writes the stone's pose to the shared buffer and Transform reads it from there, so
  // their order is fixed. Whatever pose the buffer held before is lost.
  assets::Animation(*stone, assets::SharedBoneBuffer, 0.0f, 0.0f, 0, o.Angle, o.HeadTurn, false, false);
  assets::OrientedBox box;
  assets::Transform(*stone, assets::SharedBoneBuffer, o.BoundingBoxMin, o.BoundingBoxMax, box, true, 0.0f);
  reravor::ObjectBody(o, *stone, 2);
}

// Adds meshes as the level grows: 0 at level 2, 2 at level 3, 1 at level 4, and 3 and 4 from level
// 5. Below 2 nothing is drawn. The light rises with it, from 0.2 at level 2 to 0.5 at level 5.
void DrawLifeStone(const CHARACTER& c, OBJECT& o, assets::BMD& m) {
  const int level = BuildLevel(c);
  const float light = static_cast<float>(level) / 10.0f;
  m.SetBodyLight(light, light, light);
  o.BlendMeshLight = light;
  const float v = o.BlendMeshTexCoordV;
  if (level >= 2) reravor::ObjectMesh(o, m, 0, 2);
  if (level > 2) reravor::ObjectMesh(o, m, 2, 66);
  if (level > 3) {
    const float half = static_cast<float>(level) / 20.0f;
    m.SetBodyLight(half, half, half);
    reravor::ObjectMesh(o, m, 1, 66);
  }
  if (level > 4) {
    // Meshes 3 and 4 share one scroll value, so their textures move together, one full unit every
    // ten seconds.
    const float scroll = static_cast<float>(client::WorldTimeMs * 0.0001);
    m.SetBodyLight(0.5f, 0.5f, 0.5f);
    reravor::Mesh(m, 3, 66, o.Alpha, 3, o.BlendMeshLight, scroll, v);
    m.SetBodyLight(0.2f, 0.2f, 0.2f);
    reravor::Mesh(m, 4, 66, o.Alpha, 3, o.BlendMeshLight, scroll, v);
  }
}

// The mesh entry receives just the object, so its character is found by comparing addresses with
// each embedded Object. Null means that no character holds it, and the life stone is then not
// drawn.
const CHARACTER* CharacterOf(const OBJECT& o) {
  for (int i = 0; i < kMaxCharacters; ++i)
    if (const CHARACTER* c = GetCharacter(i); c != nullptr && &c->Object == &o) return c;
  return nullptr;
}

// Sheds its pieces on the frame it breaks and is gone after it.
void Break(OBJECT& o, assets::BMD& m, int sound, int debris) {
  o.Live = 0;
  audio::PlaySoundEffect(sound, &o);
  world::RenderMeshEffect(m, 0, debris, 0);
}

}  // namespace

// Gives access to AreaSkillState under another name. It returns a reference, so a write through it
// changes that field for any other reader.
uint8_t& SiegeSwitchByte(CHARACTER& c) { return c.AreaSkillState; }

// A negative mesh means the whole body. One plain pass is followed by two chrome passes in grey
// and blue, and the body light ends at white so the tint does not reach later draws.
void RenderSiegeChromePasses(OBJECT& o, assets::BMD& m, int mesh) {
  auto pass = [&](int flags, int texture) {
    if (mesh < 0) reravor::ObjectBody(o, m, flags, texture);
    else reravor::ObjectMesh(o, m, mesh, flags, texture);
  };
  pass(2, -1);
  m.SetBodyLight(0.3f, 0.3f, 0.3f);
  pass(68, assets::BITMAP_CHROME);
  m.SetBodyLight(0.2f, 0.2f, 0.5f);
  pass(72, assets::BITMAP_CHROME);
  m.SetBodyLight(1.0f, 1.0f, 1.0f);
}

bool RenderSiegeMonsterMesh(OBJECT& o, assets::BMD& m) {
  if (!GetMapManager().IsSiegeWorld(-1)) return false;
  switch (o.Type) {
    case 1227:
      reravor::ObjectBody(o, m, 2);
      DrawCatapultStone(o, m);
      return true;
    case 1234: {
      const TerrainDrawHooks& hooks = GetTerrainDrawHooks();
      // The hook may be unset; frame 0 then stands in for the water animation.
      const int frame = hooks.waterAnimationFrame != nullptr ? hooks.waterAnimationFrame() : 0;
      m.SetBodyLight(0.3f, 0.3f, 1.0f);
      reravor::ObjectBody(o, m, 66, assets::BITMAP_WATER + frame);
      m.SetBodyLight(0.3f, 1.0f, 0.3f);
      // A second water layer on its own clock: a new frame every 100 ms, wrapping after 32 frames
      // or 3.2 seconds.
      reravor::ObjectBody(o, m, 66, assets::BITMAP_WATER + static_cast<int>(client::WorldTimeMs * 0.01) % 32);
      return true;
    }
    case 863:
      if (const CHARACTER* c = CharacterOf(o)) DrawLifeStone(*c, o, m);
      return true;
    case 850:
      if (o.CurrentAction == 6) Break(o, m, 135, assets::MODEL_GATE_PART1);
      else reravor::ObjectBody(o, m, 2);
      return true;
    case 851:
      // Outside a battle, true without any drawing leaves the body out altogether.
      if (!IsSiegeBattleOn()) return true;
      if (o.CurrentAction == 6) {
        Break(o, m, 488, assets::MODEL_STONE_COFFIN);
        return true;
      }
      o.HiddenMesh = -1;
      RenderSiegeChromePasses(o, m, -1);
      return true;
    default: return false;
  }
}

void AddSiegeMonsterLookHooks(WorldModuleHooks& hooks) { hooks.renderMonsterVisual = RenderSiegeMonsterVisual; }

}  // namespace qx::world
