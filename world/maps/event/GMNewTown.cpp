/*
 * Creates the monsters and draws, animates and sounds the objects of worlds 51, 77 and 78, while
 * worlds 73 and 74 pass their object calls to the map that serves world 72. NewTownHooks hands
 * these functions to the world module. An object is set up once, and UpdateObject then changes its
 * blend values or hides it; RenderObjectMesh draws it, leaves it to the caller or postpones it to
 * RenderObjectAfter, and RenderObjectVisual adds sprites and particles. Shared state is small: the
 * pointer test, the last hover result, and the boid pool in which eagles are placed.
 */
#include "world/maps/event/GMNewTown.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelIdsWorld.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/MonsterCreation.h"
#include "world/creatures/BoidPool.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/event/EmpireGuardian4Map.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/NewTownShowcase.h"
#include "world/maps/event/RegionMapKit.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::GMNewTown {

namespace {

constexpr int kTownWorld = 51;
constexpr int kHallWorld = 72;
constexpr int kMonsterModelBase = 777;
constexpr float kSoundReach = 500.0f;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr uint16_t kSafeZoneBit = 0x01;

// Maps a requested type to its model. The npc flag picks the loading call and decides whether the
// weapon slots are emptied; name is kept as escaped bytes so that the encoding of the source
// cannot change it.
struct MonsterRow {
  int type;
  int model;
  bool npc;
  const char* name;  // code page 949
  float scale;
};
const MonsterRow kMonsters[] = {
    {415, 1259, true, "\xbd\xc7\xba\xf1\xbe\xc6", 1.0f},
    {416, 1260, true, "\xb7\xb9\xbe\xc6", 1.0f},
    {417, 1261, true, "\xb8\xb6\xb8\xa3\xbc\xbc", 1.05f},
    {418, 905, false, "\xb1\xe2\xb1\xab\xc7\xd1\x20\xc5\xe4\xb3\xa2", 0.95f},
    {419, 906, false, "\xc8\xe4\xc3\xf8\xc7\xd1\x20\xc5\xe4\xb3\xa2", 0.76f},
    {420, 907, false, "\xb4\xc1\xb4\xeb\xc0\xce\xb0\xa3", 0.95f},
    {421, 908, false, "\xbf\xc0\xbf\xb0\xb5\xc8\x20\xb3\xaa\xba\xf1", 0.88f},
    {422, 909, false, "\xc0\xfa\xc1\xd6\xb9\xde\xc0\xba\xb8\xae\xc4\xa1", 0.95f},
    {423, 910, false, "\xc5\xe4\xc5\xdb\xb0\xf1\xb7\xbd", 0.1615f},
    {424, 911, false, "\xb1\xab\xbc\xf6\x20\xbf\xec\xbe\xbe", 1.14f},
    {425, 912, false, "\xb1\xab\xbc\xf6\x20\xbf\xec\xbe\xbe\x20\xb4\xeb\xc0\xe5", 1.235f},
};

// A model's sounds: the walk (1 in 100 unless every step), the idle call
// (1 in 30), the attacks of actions 3 and 4 and the death; 0 none.
struct SoundRow {
  int model;
  int walk;
  bool walkEveryStep;
  int idle;
  int attack3, attack4, death;
};
// PlayMonsterSound keeps the last row that matches, so a model should have one row. Zeros are
// silent: 908 has a walk and a death sound but none for its attacks.
const SoundRow kSounds[] = {
    {905, 0, false, 0, 758, 758, 759},     {906, 760, false, 0, 761, 761, 762},
    {907, 0, false, 763, 764, 764, 765},   {908, 766, false, 0, 0, 0, 767},
    {909, 768, false, 0, 769, 769, 770},   {910, 771, true, 0, 773, 774, 775},
    {911, 776, false, 0, 777, 777, 778},   {912, 779, false, 0, 780, 780, 778},
};

struct ObjectSound {
  int type;
  int sound;
  bool outsideSafeZones;
};
const ObjectSound kObjectSounds[] = {{2, 785, true},  {53, 786, true}, {56, 787, false}, {59, 782, true},
                                     {85, 784, false}, {89, 783, true}, {110, 781, false}};

// Read afresh on each call, so the tests below follow a change of world at once.
int World() { return GetMapManager().WorldActive; }
bool InBorrowedWorld() { return World() == 73 || World() == 74; }
bool InOwnWorld() { return World() == kTownWorld || World() == 77 || World() == 78; }

using region::Bone;

// The map serving world 72, looked up on every call.
GMEmpireGuardian4* HallMap() {
  // Null when there is no registry, no map for world 72, or a map of another class, so each caller
  // has to test the result.
  MapProcess* maps = GetMapProcess();
  return maps != nullptr ? dynamic_cast<GMEmpireGuardian4*>(maps->GetMap(kHallWorld)) : nullptr;
}

// Tests where the hero stands, not where the sounding object is. Without a hero the answer is
// false, which silences the objects marked outsideSafeZones.
bool HeroOutsideSafeZone() {
  if (Hero == nullptr) return false;
  return (GetTerrainAttribute(Hero->Object.Position[0], Hero->Object.Position[1]) & kSafeZoneBit) == 0;
}

void PlayObjectSound(OBJECT& o) {
  for (const ObjectSound& s : kObjectSounds) {
    if (s.type != o.Type) continue;
    if (!s.outsideSafeZones || HeroOutsideSafeZone()) audio::PlaySoundEffect(s.sound, &o, false);
    return;
  }
}

// The eagle an object 62 places: world 51 always uses record 1; the scenery
// worlds take the first free record once and remember it in the sub-type.
void PlaceEagle(OBJECT& o) {
  BoidRecords& pool = BoidPool();
  int c = 1;
  // In world 51 all objects 62 share record 1, so one eagle lives there at a time. Elsewhere a
  // nonzero sub-type means the object has had its eagle, and none is placed again even after that
  // record is freed. The search starts at 1 because a stored index of 0 would read as not placed.
  if (World() != kTownWorld) {
    if (o.SubType != 0) return;
    c = -1;
    for (int i = 1; i < kBoidCount; ++i) {
      if (!pool[static_cast<size_t>(i)].Live) {
        c = i;
        break;
      }
    }
    // With the pool full the sub-type stays 0, so the next update tries again.
    if (c < 0) return;
    o.SubType = c;
  }
  CreatureRecord& r = pool[static_cast<size_t>(c)];
  if (r.Live) return;
  r.Initialize();
  r.Live = 1;
  r.Visible = 1;
  r.SubType = 1;
  r.Type = assets::MODEL_EAGLE;
  reravor::Set(r.Light, 0.5f, 0.5f, 0.5f);
  r.Alpha = 0.0f;
  r.AlphaTarget = 1.0f;
  r.FadeLinear = 1;
  r.Scale = 0.5f;
  r.Speed = 0.0f;
  // The fraction is cut off: a scale of 1.25 gives 12.5 and is stored as 12.
  r.TurnRate = static_cast<int32_t>(10.0f * o.Scale);
  // The value 15 needs both world 51 and a height above 100; an object at exactly 100 gets 0.
  r.AuxValue = World() == kTownWorld && o.Position[2] > 100.0f ? 15 : 0;
  r.HiddenMesh = -1;
  r.BlendMesh = -1;
  reravor::Set(r.Angle, 0.0f, 0.0f, 0.0f);
  // A random start from 0 to 3.13, just under half a turn in radians, so eagles placed together
  // need not share a phase.
  r.Timer = static_cast<float>(client::Rand() % 314) * 0.01f;
  std::memcpy(r.Position, o.Position, sizeof r.Position);
  r.StepCounter = {0.0, 0.0};
}

// The value -2 hides the whole model, whereas -1 means that no mesh is hidden. Lights and
// particles do not depend on it, so a hidden object can still glow or smoke.
void Hide(OBJECT& o) { o.HiddenMesh = -2; }

// Null until SetMouseInTest is called; MouseIn then answers false and nothing is ever hovered.
MouseInTest g_mouseIn = nullptr;
// Holds the result of the latest CheckObjectHover, whichever object was tested.
uint8_t g_hovered = 0;

bool MouseIn(float x, float y, float w, float h) { return g_mouseIn != nullptr && g_mouseIn(x, y, w, h); }

// Every vertex level of the model's meshes set to 2 (or, in world 77, the
// others tripled); the rows stay inside the level buffer whatever counts the
// model file gave.
void LightVertices(OBJECT& o, assets::BMD& m, bool triple) {
  const int meshes = std::min<int>(std::min<int>(m.NumMeshs, static_cast<int>(m.Meshs.size())), assets::kMaxModelMeshes);
  for (int i = 0; i < meshes; ++i) {
    const int count = std::clamp<int>(m.Meshs[static_cast<size_t>(i)].NumVertices, 0, assets::kMaxMeshVertices);
    float* row = assets::VertexLightLevels[i];
    // The fixed level ignores what the row held, but tripling works on it in place: 0.4 becomes
    // 1.2, and a second call without a refill would make it 3.6. The levels must therefore be
    // computed before this runs.
    for (int v = 0; v < count; ++v) row[v] = triple ? row[v] * 3.0f : 2.0f;
  }
  reravor::Set(o.Light, 1.0f, 1.0f, 1.0f);
}

// The main-pass looks the town's objects draw themselves; false for others.
bool DrawOwnPasses(OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  // Swings between 0 and 1, once in about 3142 units of WorldTime (2 pi / 0.002).
  const float pulse = (std::sin(t * 0.002f) + 1.0f) * 0.5f;
  auto body = [&](int flags, float alpha) {
    assets::GetMeshDrawTarget().DrawBody(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                         o.BlendMeshTexCoordV, o.HiddenMesh, -1);
  };
  auto normal = [&](int mesh) { reravor::Mesh(m, mesh, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, 0.0f, 0.0f); };
  // Each case draws its normal pass first and lays the extra passes over it. Returning true keeps
  // the caller from drawing the object again.
  switch (o.Type) {
    case 73:
      body(2, o.Alpha);
      body(68, 0.5f);
      return true;
    case 104:
      body(2, o.Alpha);
      reravor::Mesh(m, 4, 64, o.Alpha, 4, pulse, 0.0f, 0.0f);
      return true;
    case 113:
    case 114:
      body(2, o.Alpha);
      reravor::Mesh(m, 9, 68, o.Alpha, o.BlendMesh, o.BlendMeshLight, 0.0f, 0.0f);
      return true;
    case 121: {
      for (int mesh : {2, 3, 1}) normal(mesh);
      reravor::Mesh(m, 1, 64, o.Alpha, 1, pulse, 0.0f, 0.0f);
      // Runs from 0.1 to 0.3 and serves as both the alpha and the blend light of mesh 0, so the
      // two fade together.
      const float d = (std::sin(t * 0.0015f) + 1.0f) * 0.1f + 0.1f;
      reravor::Mesh(m, 0, 68, d, o.BlendMesh, d, 0.0f, 0.0f);
      return true;
    }
    default: return false;
  }
}

bool IsVertexLitType(int type) { return type == 4 || (type >= 5 && type <= 14) || type == 129; }

// The world-78 object that follows the pointer: hover, then its next action.
void DrawHoverObject(OBJECT& o, assets::BMD& m) {
  const float frame = o.AnimationFrame;
  const int action = o.CurrentAction;
  // A new action is chosen only near the end of the current one, at frame 15.5 for actions 0 and 1
  // and 14.2 for action 2. Hover is asked first because it sets an action itself, which a random
  // choice would overwrite.
  if (action == 0 && frame >= 15.5f) {
    if (!CheckObjectHover(o)) SetObjectAction(o, 1 + client::Rand() % 2, 1);
  } else if ((action == 1 && frame >= 15.5f) || (action == 2 && frame >= 14.2f)) {
    if (!CheckObjectHover(o)) {
      // Of ten picks, 0 and 1 give action 0, 3 to 6 give action 1, and the rest (2, 7, 8, 9) give
      // action 2: odds of 20, 40 and 40 percent.
      const int pick = client::Rand() % 10;
      SetObjectAction(o, pick <= 1 ? 0 : (pick >= 3 && pick <= 6) ? 1 : 2, 1);
    }
  }
  // The hidden mesh is passed as -1 instead of o.HiddenMesh, so this object is drawn whole even if
  // it was marked hidden.
  assets::GetMeshDrawTarget().DrawBody(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                       o.BlendMeshTexCoordV, -1, -1);
}

void FlameLight(OBJECT& o, bool blue) {
  // A flicker of 0.3 to 0.6. At 0.5 the warm flame lights the ground with (0.5, 0.3, 0.1) and the
  // blue one with the same numbers reversed.
  const float w = static_cast<float>(client::Rand() % 4 + 3) * 0.1f;
  if (blue) reravor::GroundLight(o, 0.2f * w, 0.6f * w, w, 3);
  else reravor::GroundLight(o, w, 0.6f * w, 0.2f * w, 3);
  Hide(o);
}

bool IsCullingType(int type) {
  switch (type) {
    case 15: case 25: case 27: case 45: case 46: case 47: case 48: case 53: case 98: case 107: case 115: case 122:
    case 130: return true;
    default: return false;
  }
}

// Must list the same types as the cases of RenderObjectAfter. The main pass draws nothing for
// these, so a type added here without a case there would disappear.
bool IsAfterPassType(int type) {
  switch (type) {
    case 2: case 53: case 55: case 78: case 79: case 89: case 110: case 125: case 128: return true;
    default: return false;
  }
}

// Hidden effect objects and showcase stands, not drawn in world 77.
bool IsStandInType(int type) {
  switch (type) {
    case 0: case 54: case 58: case 59: case 60: case 61: case 62: return true;
    default: return type >= 133 && type <= 164;
  }
}

void TotemBreak(OBJECT& o, const assets::BMD& m) {
  // Moves the timer off the 100 that CreateMonster set and RenderMonsterVisual tests for, so that
  // the break is not started again on the next draw.
  o.AuxTimer = {90.0, 90.0};
  o.CastShadow = 0;
  // The order matters: bone i throws off effect 544 + i, so bone 29, at index 2, gets effect 546.
  const int bones[6] = {7, 5, 29, 64, 93, 98};
  float p[3];
  for (int i = 0; i < 6; ++i) {
    Bone(m, o, bones[i], p);
    reravor::Fx().SpawnEffect(544 + i, p, o.Angle, kWhite, 0, &o);
  }
  float base[3];
  Bone(m, o, 5, base);
  for (int i = 0; i < 6; ++i) {
    // Offsets of -80 to 79 scatter the six particles around bone 5, at that bone's height.
    const float dx = static_cast<float>(client::Rand() % 160 - 80);
    const float dy = static_cast<float>(client::Rand() % 160 - 80);
    const float at[3] = {base[0] + dx, base[1] + dy, base[2]};
    reravor::Fx().SpawnParticle(32372, at, o.Angle, kWhite, 0, 1.0f);
  }
  region::BreakSmoke(o, base);
}

}  // namespace

bool IsNewTownWorld() { return InOwnWorld() || InBorrowedWorld(); }

void SetMouseInTest(MouseInTest test) { g_mouseIn = test; }

bool CheckObjectHover(OBJECT& o) {
  // Cleared first, so a miss also ends an earlier hover. The upper area wins if both match and
  // starts action 2, the lower one starts action 0; a miss leaves the action alone for the caller
  // to choose.
  g_hovered = 0;
  if (MouseIn(480.0f, 90.0f, 30.0f, 20.0f)) {
    g_hovered = 1;
    SetObjectAction(o, 2, 1);
    return true;
  }
  if (MouseIn(485.0f, 110.0f, 50.0f, 50.0f)) {
    g_hovered = 1;
    SetObjectAction(o, 0, 1);
    return true;
  }
  return false;
}

bool IsObjectHovered() { return g_hovered != 0; }

// Null means either a type that is not in the table or a character that could not be created. The
// model is opened before CreateCharacter because the character is built on it.
CHARACTER* CreateMonster(int type, int x, int y, int key) {
  for (const MonsterRow& row : kMonsters) {
    if (row.type != type) continue;
    // An NPC row passes its model id as it is, a monster row its distance from kMonsterModelBase:
    // type 418 has model 905, so 905 - 777 = 128 is opened.
    if (row.npc) MonsterCreationServices().OpenNpcModel(row.model);
    else MonsterCreationServices().OpenMonsterModel(row.model - kMonsterModelBase);
    CHARACTER* c = CreateCharacter(key, row.model, x, y, 0.0f);
    if (c == nullptr) return nullptr;
    reravor::PresetName(*c, row.name);
    OBJECT& o = c->Object;
    o.Scale = row.scale;
    // Monsters get both weapon slots emptied with -1; NPCs keep what CreateCharacter gave them.
    if (!row.npc) {
      c->Weapon[0].Type = -1;
      c->Weapon[1].Type = -1;
    }
    switch (row.model) {
      case 1259: case 1261: o.AuxScale = 1.2f; break;
      case 1260:
        o.AuxScale = 1.1f;
        // The play speeds belong to the shared model, not to this character, so they apply to
        // every user of model 1260. Setting them again on the next creation changes nothing.
        if (assets::BMD* model = assets::GetModel(1260)) {
          if (assets::ModelAction* a = model->GetAction(0)) a->PlaySpeed = 0.2f;
          if (assets::ModelAction* a = model->GetAction(1)) a->PlaySpeed = 0.4f;
        }
        break;
      case 910:
        o.AuxScale = 1.05f;
        o.Gravity = 0.01f;
        // Arms the break: RenderMonsterVisual looks for 100 on this timer once action 6 runs.
        o.AuxTimer = {100.0, 100.0};
        break;
      default: break;
    }
    return c;
  }
  return nullptr;
}

bool PlayMonsterSound(OBJECT& o) {
  if (!IsNewTownWorld()) return false;
  // True means the sound question is settled, even if nothing is heard. Distance is tested before
  // the table, so a far model without a row also returns true, while a near one returns false.
  if (region::BeyondHero(o, kSoundReach)) return true;
  const SoundRow* row = nullptr;
  for (const SoundRow& r : kSounds)
    if (r.model == o.Type) row = &r;
  if (row == nullptr) return false;
  int id = 0;
  switch (o.CurrentAction) {
    case 0: case 1: case 2:
      if (row->idle != 0 && client::Rand() % 30 == 0) id = row->idle;
      // The walk is rolled after the idle call and would replace it if a row had both. Model 910
      // sounds on every call in action 2, with 771 or 772 at random.
      if (o.CurrentAction == 2 && row->walk != 0) {
        if (row->walkEveryStep) id = row->walk + client::Rand() % 2;
        else if (client::Rand() % 100 == 0) id = row->walk;
      }
      break;
    case 3: id = row->attack3; break;
    case 4: id = row->attack4; break;
    case 6: id = row->death; break;
    default: break;
  }
  if (id != 0) audio::PlaySoundEffect(id, &o, false);
  return true;
}

void UpdateMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  // Model 907 alone leaves a trail, during frames 0 to 6 of actions 3 and 4, its two attacks in
  // the sound table. The world is not tested here.
  if (o.Type != 907 || (o.CurrentAction != 3 && o.CurrentAction != 4) || !fort::FrameWithin(o, 0.0f, 6.0f)) return;
  fort::SampledTrail(c, o, m, 10, 10.0f, {{60, 61, 0}}, {{1.0f, 1.2f, 2.0f}, 0});
}

// Returns false on every path, so the result does not tell whether an effect was made.
bool RenderMonsterVisual(OBJECT& o, assets::BMD& m) {
  if (!IsNewTownWorld()) return false;
  IEffectSpawner& fx = reravor::Fx();
  float p[3];
  switch (o.Type) {
    case 1261: {
      Bone(m, o, 81, p, 10.0f, 0.0f, 0.0f);
      // The sine is brought to 0.4 to 1.0 and then halved, so the first sprite pulses between 0.2
      // and 0.5 while the second stays at 0.5.
      const float b = ((std::sin(reravor::WorldTime() * 0.001f) + 1.0f) * 0.3f + 0.4f) * 0.5f;
      const float light[3] = {b, b, b};
      const float half[3] = {0.5f, 0.5f, 0.5f};
      fx.SpawnSprite(32229, p, 1.5f, light, nullptr, 0.0f, 0);
      fx.SpawnSprite(32229, p, 1.2f, half, nullptr, -0.1f * reravor::WorldTime(), 0);
      break;
    }
    case 1260:
      // The tick test keeps the number of particles from growing with the frame rate; one tick in
      // five then makes a pair with the same colour, size and place, differing in sub-type 13 or
      // 12.
      if (reravor::IsLogicTick() && o.CurrentAction == 0 && client::Rand() % 5 == 0) {
        const float light[3] = {static_cast<float>(client::Rand() % 90 + 10) * 0.01f,
                                static_cast<float>(client::Rand() % 90 + 10) * 0.01f,
                                static_cast<float>(client::Rand() % 90 + 10) * 0.01f};
        const float scale = static_cast<float>(client::Rand() % 5 + 5) * 0.1f;
        const float dx = static_cast<float>(client::Rand() % 1000 - 500) * 0.1f + 20.0f;
        const float dy = static_cast<float>(client::Rand() % 300 - 150) * 0.1f;
        Bone(m, o, 35, p, dx, dy, 0.0f);
        fx.SpawnParticle(32002, p, o.Angle, light, 13, scale, &o);
        fx.SpawnParticle(32002, p, o.Angle, light, 12, scale, &o);
      }
      break;
    case 909:
      for (int i = 0; i < 4; ++i) {
        const float dy = static_cast<float>(client::Rand() % 300 - 150) * 0.1f;
        const float dz = static_cast<float>(client::Rand() % 200 - 100) * 0.1f;
        Bone(m, o, 30, p, 0.0f, dy, dz);
        fx.SpawnParticle(32371, p, o.Angle, o.Light, 0, 1.0f, &o);
      }
      break;
    case 910:
      if (o.CurrentAction == 2) {
        region::WalkDust(o, false);
      } else if (o.CurrentAction == 6 && o.AuxTimer.Passes(100)) {
        TotemBreak(o, m);
      }
      break;
    default: break;
  }
  return false;
}

bool SetupObject(OBJECT& o) {
  if (InBorrowedWorld()) {
    GMEmpireGuardian4* hall = HallMap();
    // If the hall map is absent or refuses the object, nothing is hidden. The hiding comes after
    // its set-up so that it has the last word on HiddenMesh. The result is false either way.
    if (hall == nullptr || !hall->SetupObject(&o)) return false;
    switch (o.Type) {
      case 79: case 82: case 83: case 85: case 86: case 129: case 130: case 131: case 158: Hide(o); break;
      default: break;
    }
    return false;
  }
  if (!InOwnWorld()) return false;
  if (o.Type == 103) RegisterInteractiveObject(&o);
  if (IsCullingType(o.Type)) o.CullRadius = -300.0f;
  // PlaceEagle takes a nonzero sub-type as a sign that the eagle exists, so a value left here
  // would keep it from ever being placed.
  if (o.Type == 62 && World() != kTownWorld) o.SubType = 0;
  return false;
}

bool UpdateObject(OBJECT& o) {
  if (InBorrowedWorld()) {
    GMEmpireGuardian4* hall = HallMap();
    return hall != nullptr && hall->UpdateObject(&o);
  }
  if (!InOwnWorld()) return false;
  // Object sounds belong to world 51; worlds 77 and 78 use the same objects without them.
  if (World() == kTownWorld) PlayObjectSound(o);
  switch (o.Type) {
    case 0: FlameLight(o, false); break;
    case 61: FlameLight(o, true); break;
    // The texture step is scaled by frame time, so it scrolls at the same speed at any frame rate.
    // Type 89 below moves at a third of this speed.
    case 2: case 53: case 55:
      o.BlendMeshTexCoordV += static_cast<float>(client::ScaleByFrameTime(0.015));
      break;
    case 89: o.BlendMeshTexCoordV += static_cast<float>(client::ScaleByFrameTime(0.005)); break;
    case 56:
      o.BlendMesh = 0;
      o.AnimationSpeed = 0.05f;
      // Swings between 0.2 and 0.8, so the blend mesh never goes fully dark.
      o.BlendMeshLight = std::sin(reravor::WorldTime() * 0.003f) * 0.3f + 0.5f;
      break;
    case 54: case 58: case 59: case 60: Hide(o); break;
    // The object is just a marker for the eagle. PlaceEagle can be called on each update because
    // it returns early while its record is live.
    case 62:
      Hide(o);
      PlaceEagle(o);
      break;
    default: break;
  }
  return true;
}

bool RenderObjectMesh(OBJECT& o, assets::BMD& m, int flag) {
  if (InBorrowedWorld()) {
    GMEmpireGuardian4* hall = HallMap();
    return hall != nullptr && hall->RenderObjectMesh(&o, &m, flag);
  }
  if (!InOwnWorld()) return false;
  // True tells the caller that the mesh is dealt with, false leaves the normal drawing to it.
  // Monster models pass through here as well as map objects.
  switch (o.Type) {
    case 907:
      reravor::ObjectMesh(o, m, 1, 2);
      reravor::ObjectMesh(o, m, 0, 2);
      return true;
    // During action 6 nothing is drawn and true is returned, so the body vanishes and the pieces
    // from TotemBreak take its place.
    case 910: return o.CurrentAction == 6;
    case 1261:
      reravor::ObjectMesh(o, m, 0, 2);
      reravor::ObjectMesh(o, m, 1, 2);
      reravor::ObjectMesh(o, m, 2, 66);
      return true;
    default: break;
  }
  // The levels have to be set before any pass below draws with them. The fixed level goes first:
  // in world 77 a type 4 object gets 2, not a tripled value.
  if (IsVertexLitType(o.Type)) LightVertices(o, m, false);
  else if (World() == 77) LightVertices(o, m, true);
  if (World() == 78 && o.Type == 4) {
    // Refreshes the hover flag on every draw, not just at the end of an action, so IsObjectHovered
    // stays current.
    CheckObjectHover(o);
    DrawHoverObject(o, m);
    return true;
  }
  if (IsAfterPassType(o.Type)) {
    o.DrawAfter = 1;
    return true;
  }
  if (DrawOwnPasses(o, m)) return true;
  // In world 77 these types return true without being drawn; in the other worlds the caller draws
  // them.
  return IsStandInType(o.Type) && World() == 77;
}

void RenderObjectAfter(OBJECT& o, assets::BMD& m, int flag) {
  if (InBorrowedWorld()) {
    if (GMEmpireGuardian4* hall = HallMap()) hall->RenderObjectAfter(&o, &m, flag);
    return;
  }
  if (!InOwnWorld()) return;
  switch (o.Type) {
    case 2: case 53: case 55: case 89: case 125: case 128: reravor::ObjectBody(o, m, 2); break;
    case 78:
    case 79: {
      reravor::Mesh(m, 0, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      reravor::Mesh(m, 0, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      const float light[3] = {0.1f, 0.1f, 0.3f};
      // Type 78 carries sprites on bones 1 to 4, type 79 on bones 1 to 6; the loop includes the
      // last one.
      const int last = o.Type == 78 ? 4 : 6;
      float p[3];
      for (int bone = 1; bone <= last; ++bone) {
        fort::ObjectBone(m, o, bone, p);
        reravor::Fx().SpawnSprite(32049, p, 5.5f, light, nullptr, 0.0f, 0);
      }
      break;
    }
    case 110:
      reravor::ObjectMesh(o, m, 2, 578);
      reravor::ObjectMesh(o, m, 1, 66);
      reravor::ObjectMesh(o, m, 0, 66);
      break;
    default: break;
  }
}

bool RenderObjectVisual(OBJECT& o, assets::BMD& m) {
  if (InBorrowedWorld()) {
    if (GMEmpireGuardian4* hall = HallMap()) hall->RenderObjectVisual(&o, &m);
    // True even without a hall map, so the effects below are never added in worlds 73 and 74.
    return true;
  }
  if (!InOwnWorld()) return false;
  // An object handled as a showcase figure ends here and gets none of the effects by type.
  if (ShowcaseFigure(o)) return true;
  IEffectSpawner& fx = reravor::Fx();
  switch (o.Type) {
    case 0:
      if (client::Rand() % 3 == 0) fx.SpawnParticlePaced(32283, o.Position, o.Angle, kWhite, 0, o.Scale);
      break;
    case 61:
      if (client::Rand() % 3 == 0) fx.SpawnParticlePaced(32284, o.Position, o.Angle, kWhite, 0, o.Scale);
      break;
    case 54:
      if (client::Rand() % 4 == 0) fx.SpawnParticlePaced(32288, o.Position, o.Angle, kWhite, 4, o.Scale);
      break;
    case 58: fx.SpawnParticlePaced(32291, o.Position, o.Angle, kWhite, 0, 1.0f); break;
    case 63: {
      // Runs from 0.4 to 1.0; blue is held at 0.6 of it, which keeps the glow yellowish at every
      // strength.
      const float f = (std::sin(reravor::WorldTime() * 0.001f) + 1.0f) * 0.3f + 0.4f;
      const float light[3] = {f, f, 0.6f * f};
      const float local[3] = {-40.0f, -10.0f, 0.0f};
      float p[3];
      fort::ObjectBone(m, o, 5, p, local);
      fx.SpawnSprite(32002, p, 6.0f * o.Scale, light, nullptr, 0.0f, 0);
      break;
    }
    case 110:
      if (client::Rand() % 2 == 0) {
        const float t = reravor::WorldTime();
        const float radius = static_cast<float>(client::Rand() % 5 + 30);
        // A point circling bone 0 at a radius of 30 to 34 and a height of 70, one turn in about
        // 209 units of WorldTime. Half the calls are skipped at random, which leaves gaps in the
        // ring.
        const float local[3] = {radius * std::cos(t * 0.03f), radius * std::sin(t * 0.03f), 70.0f};
        float p[3];
        fort::ObjectBone(m, o, 0, p, local);
        fx.SpawnParticlePaced(32002, p, o.Angle, kWhite, 11, 0.6f, &o);
      }
      break;
    case 121: {
      // Runs from 0.5 to 1.5 and is both the sprite's size and its red light, so each glow grows
      // as it brightens.
      const float g = (std::sin(reravor::WorldTime() * 0.002f) + 1.0f) * 0.5f + 0.5f;
      const float light[3] = {g, 0.5f * g, 0.3f * g};
      const float local[3] = {5.0f, -4.0f, -1.0f};
      float p[3];
      for (int bone = 3; bone <= 8; ++bone) {
        fort::ObjectBone(m, o, bone, p, local);
        fx.SpawnSprite(32002, p, g, light, nullptr, 0.0f, 0);
      }
      break;
    }
    case 59: fx.SpawnParticlePaced(32289, o.Position, o.Angle, kWhite, 8, o.Scale); break;
    case 60: {
      const float light[3] = {0.06f, 0.07f, 0.08f};
      const float scale = World() == 77 ? 2.0f * o.Scale : o.Scale;
      if (o.HiddenMesh != -2)
        for (int i = 0; i < 10; ++i) fx.SpawnParticlePaced(32146, o.Position, o.Angle, light, 3, scale, &o);
      Hide(o);
      break;
    }
    default: break;
  }
  return true;
}

}  // namespace qx::world::GMNewTown

namespace qx::world {

WorldModuleHooks NewTownHooks() {
  namespace town = GMNewTown;
  WorldModuleHooks hooks;
  hooks.createMonster = town::CreateMonster;
  hooks.updateMonsterMove = town::UpdateMonsterMove;
  // The hook passes a CHARACTER that the effects do not need, so the lambda drops it; the other
  // functions already fit their hooks.
  hooks.renderMonsterVisual = [](CHARACTER&, OBJECT& o, assets::BMD& m) { return town::RenderMonsterVisual(o, m); };
  hooks.setupObject = town::SetupObject;
  hooks.updateObject = town::UpdateObject;
  hooks.renderObjectMesh = town::RenderObjectMesh;
  hooks.renderObjectAfter = town::RenderObjectAfter;
  hooks.renderObjectVisual = town::RenderObjectVisual;
  return hooks;
}

}  // namespace qx::world
