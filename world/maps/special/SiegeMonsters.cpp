/*
 * Creates the siege world's monsters and NPCs from a table keyed by type, and then drives them
 * through module hooks and direct calls. Creation sets model, scale, name and starting flags;
 * afterwards the per-frame update reads buffs and the battle flag and writes the results to switch
 * bytes, hidden meshes and the shared siege state. The lift gates keep their own state in AuxByte,
 * Phase and the current action, but share one passage value, so a gate that rises brings the
 * others up with it. The action start, stand and per-frame code depend on each other for that
 * state.
 */
#include "world/maps/special/SiegeMonsters.h"

#include <cmath>
#include <cstring>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/SiegeWorldModule.h"

namespace qx::world {

namespace {

constexpr int kSiegeMonsterHidden = -2;
constexpr int kSiegeMonsterShown = -1;
constexpr int kMonsterBase = 777;

struct SiegeRow {
  int type;
  int model;
  bool npcModel;  // loaded by the NPC loader, else monster model (model - 777)
  float scale;    // 0: the default
  const char* name;
};

// The display names are the client's own.
constexpr SiegeRow kSiegeRows[] = {
    {104, 11, false, 0.0f, nullptr},
    {215, 1234, true, 1.52f, "Castle Barrier"},
    {216, 1231, true, 0.0f, "Castle Barrier"},
    {217, 1232, true, 0.0f, "Check Floor 2"},
    {218, 1232, true, 0.0f, "Check Floor 1"},
    {219, 1230, true, 1.1f, "Gate Switch"},
    {220, 854, false, 1.1f, "Castle Guard"},
    {221, 1227, true, 0.8f, nullptr},
    {222, 1228, true, 0.8f, nullptr},
    {223, 1229, true, 1.1f, "Senior Official"},
    {224, 1233, true, 1.0f, "Castle Clerk"},
    {277, 850, false, 1.0f, nullptr},
    {278, 863, false, 1.0f, nullptr},
    {283, 851, false, 1.0f, nullptr},
    {285, 851, false, 1.0f, nullptr},
    {286, 853, false, 1.0f, nullptr},
    {287, 854, false, 1.0f, nullptr},
    {288, 856, false, 1.0f, nullptr},
};

// A linear search over the table. A type without a row gives null, and creation then makes no
// character at all.
const SiegeRow* SiegeRowOf(int type) {
  for (const SiegeRow& row : kSiegeRows)
    if (row.type == type) return &row;
  return nullptr;
}

constexpr int kCrownSwitchBuff = 20;
constexpr int kGateOpenBuff = 13;
// The lift gates: the active byte is AuxByte, the countdown Phase.
constexpr int kLiftOpenTicks = 300;
constexpr uint8_t kPassageRaised = 2;
constexpr float kLiftReach = 500.0f;

int32_t& LiftCountdown(OBJECT& o) { return o.Phase; }

// A lift gate rises while a player stands in front of it (or another gate is
// up) and comes down once its countdown ran out with nobody in front.
void UpdateLiftGate(OBJECT& o) {
  // The countdown runs in calls. A gate raised at 300 is at -1 after 301 calls, and the next call
  // sees it below zero and decides whether to lower the gate.
  int32_t& countdown = LiftCountdown(o);
  if (o.AuxByte == 0) {
    // While the gate is down the countdown is zeroed on each call, so the decrement at the end
    // leaves -1 at most and cannot run on.
    countdown = 0;
    if (IsPlayerNearObject(o, 1, kLiftReach) || SiegeGatePassage() == kPassageRaised) {
      SetObjectAction(o, 4, 1);
      o.AuxByte = 1;
      SetSiegeGatePassage(kPassageRaised);
      countdown = kLiftOpenTicks;
    }
  }
  // Action 5 bars lowering until the stand action has ended it. A passage of 0 means another gate
  // came down, and this one then follows without waiting for its own countdown.
  if (o.CurrentAction != 5 && o.AuxByte != 0 && (countdown < 0 || SiegeGatePassage() == 0)) {
    // A player still in front keeps the gate up for another round. Writing the passage again also
    // cancels a lowering that another gate had announced, and calls that gate back up.
    if (IsPlayerNearObject(o, 1, kLiftReach)) {
      countdown = kLiftOpenTicks - 1;
      SetSiegeGatePassage(kPassageRaised);
    } else {
      SetObjectAction(o, 0, 1);
      o.AuxByte = 0;
      SetSiegeGatePassage(0);
    }
  }
  --countdown;
}

// The aurora reads its size in hundredths from the effect's character value:
// 120 makes it 1.2 (without it the value is -1, a size of 655).
void Aurora(OBJECT& o) {
  GetEffectSpawner().SpawnEffectKeyed(477, o.Position, o.Angle, o.Light, 0, &o, 0.0f, 120, 0);
}

// Returns null for a type without a row, before anything is loaded or created.
CHARACTER* CreateSiegeMonster(int type, int x, int y, int key) {
  const SiegeRow* row = SiegeRowOf(type);
  if (row == nullptr) return nullptr;
  // Type 104 opens no model here. Its model 11 lies below the monster base, so the subtraction
  // that turns 850 into 73 would give -766.
  if (type != 104) {
    if (row->npcModel)
      MonsterCreationServices().OpenNpcModel(row->model);
    else
      MonsterCreationServices().OpenMonsterModel(row->model - kMonsterBase);
  }
  CHARACTER* c = CreateCharacter(key, row->model, x, y, 0.0f);
  OBJECT& o = c->Object;
  c->FixedFlag = 1;
  // A type of -1 leaves both hands empty; type 104 keeps what CreateCharacter gave it.
  if (type != 104) {
    c->Weapon[0].Type = -1;
    c->Weapon[1].Type = -1;
  }
  if (row->scale > 0.0f) o.Scale = row->scale;
  reravor::PresetName(*c, row->name);
  switch (type) {
    case 104: o.StateFlagB = 0; break;
    case 215:
      SiegeSwitchByte(*c) = 0;
      o.AuxTimer = {};
      break;
    case 217:
    case 218:
      // The full height has to be saved before the drop. Outside a battle a floor created at 270
      // saves 270 and starts at 170.
      o.SavedPosition[2] = o.Position[2];
      if (!IsSiegeBattleOn()) o.Position[2] -= 100.0f;
      break;
    case 221:
    case 222:
      o.OutlineScale = 1.03f;
      o.StateFlagB = 0;
      break;
    // Picks sub-type 10 or 11 at random.
    case 224: o.SubType = 10 + client::Rand() % 2; break;
    case 277: o.StateFlagB = 0; break;
    case 278:
      o.StateFlagB = 0;
      o.BlendMesh = 3;
      Aurora(o);
      break;
    case 283:
      o.OutlineScale = 1.03f;
      o.StateFlagB = 0;
      // Gives the right look from the start; UpdateSiegeCharacter sets it again on each call, so
      // it follows the battle.
      o.HiddenMesh = IsSiegeBattleOn() ? kSiegeMonsterShown : kSiegeMonsterHidden;
      Aurora(o);
      break;
    case 285: o.StateFlagB = 0; break;
    case 287: o.SubType = 30; break;
    case 288:
      o.OutlineScale = 1.04f;
      o.StateFlagB = 0;
      o.HiddenMesh = kSiegeMonsterShown;
      break;
    default: break;
  }
  return c;
}

// Type 104 returns true even when its timer has not passed and nothing is spawned, so the result
// means the type was handled here, not that an effect appeared.
bool SiegeAttackEffect(CHARACTER& c, OBJECT& o, assets::BMD&) {
  if (!InCastleSiegeWorld()) return false;
  if (c.MonsterIndex == 104) {
    if (c.AttackTimer.Passes(5)) {
      const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 500.0f};
      GetEffectSpawner().SpawnEffect(854, above, o.Angle, o.Light, 0, nullptr);
    }
    return true;
  }
  if (c.MonsterIndex == 288) {
    GetEffectSpawner().SpawnEffect(32215, o.Position, o.Angle, o.Light, 0, nullptr);
    return true;
  }
  return false;
}

// AuxByte 3 still counts as raised, because UpdateLiftGate only tests for zero. Action 5 holds the
// gate there until SiegeMonsterStandAction puts AuxByte back to 1.
bool SiegeActionStart(CHARACTER&, OBJECT& o) {
  if (o.Type != 853 && o.Type != 854) return false;
  o.AuxByte = 3;
  SetObjectAction(o, 5, 1);
  return true;
}

bool SiegeMonsterVisual(CHARACTER&, OBJECT& o, assets::BMD&) {
  if (!InCastleSiegeWorld()) return false;
  switch (o.Type) {
    // The angle is overwritten on each call, so a turn given to these models elsewhere does not
    // last.
    case 850: case 852: case 853: case 854: case 855: o.Angle[2] = 0.0f; return true;
    case 851: {
      o.Angle[2] = 0.0f;
      // The wave runs from -0.16 to 1.0 and repeats about every 12.6 seconds (2 pi / 0.0005 ms).
      // Blue takes the full value, green and red a part of it.
      const float v = static_cast<float>(std::sin(client::WorldTimeMs * 0.0005)) * 0.58f + 0.42f;
      reravor::GroundLight(o, 0.2f * v, 0.7f * v, v, 2);
      return true;
    }
    case 856: o.Angle[2] = 45.0f; return true;
    case 1231:
      // Hidden only in a battle with the crown switch off, which is exactly when UpdateSiegeObject
      // shows map object 66. It returns false although the mesh was changed.
      o.HiddenMesh = IsSiegeBattleOn() && !SiegeCrownSwitchOn() ? kSiegeMonsterHidden : kSiegeMonsterShown;
      return false;
    default: return false;
  }
}

}  // namespace

void UpdateSiegeCharacter(CHARACTER& c, OBJECT& o) {
  if (!InCastleSiegeWorld()) return;
  switch (c.MonsterIndex) {
    case 216: {
      // The height is taken from the terrain afresh on each call, so any other height set on this
      // character is lost.
      o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]) + 200.0f;
      // The buff alone decides the state. Both the character's byte and the shared switch are
      // rewritten on each call, so losing the buff turns them off without further work.
      const bool on = o.Buffs.HasBuff(kCrownSwitchBuff);
      SiegeSwitchByte(c) = on ? 1 : 0;
      SetSiegeCrownSwitch(on);
      break;
    }
    case 277: NoteSiegeGateSeen(); break;
    case 278:
      if (c.ViewportFlag == 0x80) NoteSiegeLifeStone(o.Position[0], o.Position[1]);
      break;
    case 283:
      o.HiddenMesh = IsSiegeBattleOn() ? kSiegeMonsterShown : kSiegeMonsterHidden;
      SiegeSwitchByte(c) = IsSiegeBattleOn() ? 1 : 0;
      break;
    case 286:
    case 287: UpdateLiftGate(o); break;
    default: break;
  }
}

bool IsPlayerNearObject(const OBJECT& o, int mode, float range) {
  for (int i = 0; i < kMaxCharacters; ++i) {
    const CHARACTER* c = GetCharacter(i);
    if (c == nullptr) continue;
    const OBJECT& p = c->Object;
    if (p.Kind != 1 || p.Type != MODEL_PLAYER || p.Visible == 0) continue;
    const float dx = o.Position[0] - p.Position[0];
    const float dy = o.Position[1] - p.Position[1];
    switch (mode) {
      case 0:
        if (dx < range && dy < 100.0f) return true;
        break;
      case 1:
        // The player must stand almost exactly on the object's x and at a lower y. With a range of
        // 500, an object at y 11300 accepts a player at 11000 but not at 10800 or 11400.
        if (std::fabs(dx) < 1.0f && dy > 0.0f && dy < range) return true;
        break;
      case 2:
        if (std::sqrt(dx * dx + dy * dy) < range) return true;
        break;
      default: return false;
    }
  }
  return false;
}

bool SetSiegeCharacterBounds(CHARACTER& c, int model) {
  OBJECT& o = c.Object;
  if (model == 850) {
    reravor::Set(o.BoundingBoxMin, -140.0f, -140.0f, 0.0f);
    reravor::Set(o.BoundingBoxMax, 140.0f, 140.0f, 300.0f);
    return true;
  }
  // This model gets its box but still falls through to false, so a false result does not mean the
  // bounds were left alone.
  if (model == 1227) {
    reravor::Set(o.BoundingBoxMin, -200.0f, -50.0f, -100.0f);
    reravor::Set(o.BoundingBoxMax, 200.0f, 50.0f, 100.0f);
  }
  return false;
}

bool SiegeMonsterStandAction(CHARACTER& c, OBJECT& o) {
  if (!InCastleSiegeWorld()) return false;
  // Writes current and prior action alike and rewinds both frames, so the pose restarts with no
  // different action before it.
  auto stand = [&o](int action) {
    o.CurrentAction = static_cast<uint16_t>(action);
    o.PriorAction = static_cast<uint16_t>(action);
    o.AnimationFrame = 0.0f;
    o.PriorAnimationFrame = 0.0f;
  };
  switch (c.MonsterIndex) {
    case 221:
    case 222: SetObjectAction(o, 0, 1); return true;
    case 277: {
      const bool open = o.Buffs.HasBuff(kGateOpenBuff);
      // The byte runs opposite to the buff: 1 while the gate is closed, 0 while it is open.
      SiegeSwitchByte(c) = open ? 0 : 1;
      SetObjectAction(o, open ? 2 : 0, 1);
      return true;
    }
    case 286:
    case 287:
      switch (o.CurrentAction) {
        case 0: stand(0); return true;
        case 2:
        case 4: stand(4); return true;
        // Ends the action begun by SiegeActionStart. The countdown kept falling meanwhile, so
        // without a refill it could already be negative and the next update might lower the gate
        // at once.
        case 5:
          stand(4);
          o.AuxByte = 1;
          LiftCountdown(o) = kLiftOpenTicks;
          SetSiegeGatePassage(kPassageRaised);
          return true;
        default: return false;
      }
    default: return false;
  }
}

void SiegeStructureHitEffects(OBJECT& o) {
  IEffectSpawner& fx = GetEffectSpawner();
  auto debrisPoint = [&o](float out[3]) {
    // Pieces start 200 to 229 units above the object's position.
    reravor::Set(out, o.Position[0], o.Position[1], o.Position[2] + 200.0f + static_cast<float>(client::Rand() % 30));
  };
  if (o.Type == 851) {
    for (int i = 0; i < 5; ++i) {
      // Each of the five tries succeeds half the time, so a hit throws between none and five
      // fragments.
      if (client::Rand() % 2 != 0) continue;
      float p[3];
      debrisPoint(p);
      fx.SpawnEffect(436, p, o.Angle, o.Light, 0, nullptr);
    }
  } else if (o.Type == 850) {
    if (o.Buffs.HasBuff(kGateOpenBuff)) return;
    // The waves are left out while the hero carries buff 10 or 11; with no hero they are still
    // spawned.
    if (Hero == nullptr || (!Hero->Object.Buffs.HasBuff(10) && !Hero->Object.Buffs.HasBuff(11))) {
      const float waves[3] = {o.Position[0] + 60.0f, o.Position[1] - 100.0f, o.Position[2] + 150.0f};
      fx.SpawnEffect(445, waves, o.Angle, o.Light, 6, nullptr);
    }
    for (int i = 0; i < 5; ++i) {
      float p[3];
      debrisPoint(p);
      fx.SpawnEffect(474 + client::Rand() % 3, p, o.Angle, o.Light, 1 + client::Rand() % 2, nullptr);
    }
  }
}

// Only these hooks are set here. Bounds, stand action, hit effects and the per-frame update are
// plain functions that have to be called by name.
void AddSiegeMonsterHooks(WorldModuleHooks& hooks) {
  hooks.createMonster = CreateSiegeMonster;
  hooks.attackEffect = SiegeAttackEffect;
  hooks.monsterActionStart = SiegeActionStart;
  hooks.updateMonsterVisual = SiegeMonsterVisual;
  AddSiegeMonsterLookHooks(hooks);
}

}  // namespace qx::world
