/*
 * Spawns the effects, joints, particles and sounds that accompany monster attacks.
 * UpdateMonsterAttackEffects offers the attack to the hooks first, and a hook that returns true
 * ends the work. Otherwise RunAttackCase acts by monster type, and then, if the target exists,
 * skill 17 or 3 adds beams or bolts aimed at it. The code expects to be called repeatedly while an
 * attack runs: single bursts wait for a mark of AttackTimer, while continuous effects are spawned
 * on each call, many of them through the paced spawners.
 */
#include "world/character/MonsterAttackEffects.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterHookChains.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// Points for monster type 77: row 2 is the start of its skill 17 bolt and row 0 that of its skill
// 3 beams. They are read here without a check, so they have to be filled beforehand; until then
// they are zero and the effects would start at the world origin.
float Monster77Bones[kMonster77BoneSlots][3] = {};

namespace {

constexpr float kZeroAngle[3] = {0.0f, 0.0f, 0.0f};

// One monster's attack of this frame.
struct MonsterAttack {
  // Holds references only, so an instance must not outlive the call that builds it.
  CHARACTER& c;
  OBJECT& o;
  assets::BMD& model;

  bool Mark(int n) const { return c.AttackTimer.Passes(n); }
  bool Skill50() const { return c.Skill == 50; }
  IEffectSpawner& Spawn() const { return GetEffectSpawner(); }
  void Sound(int id) const { audio::PlaySoundEffect(id, &o); }

  void Effect(int type, const float* at, const float* angle, const float* light, int subType, OBJECT* owner) const {
    Spawn().SpawnEffect(type, at, angle, light, subType, owner);
  }
  void Effect(int type, const float* at, int subType = 0, OBJECT* owner = nullptr) const {
    Effect(type, at, o.Angle, o.Light, subType, owner);
  }
  // Picks a point in a square around the monster, from -512 to +511 on x and y, at the monster's
  // own height. It has no mark of its own, so a caller without one strikes on every call.
  void RandomStrike() const {
    const float at[3] = {o.Position[0] + static_cast<float>(RandomBelow(1024) - 512),
                         o.Position[1] + static_cast<float>(RandomBelow(1024) - 512), o.Position[2]};
    Spawn().SpawnEffectPaced(347, at, o.Angle, o.Light, 0, nullptr);
    Sound(66);
  }
  void RaisedPosition(float up, float out[3]) const { SetVector(out, o.Position[0], o.Position[1], o.Position[2] + up); }
  void Ring() const { Spawn().SpawnGroundBurstRing(o.Position, 0); }
  // The ring closes only if count times step is 360, as with the 18 effects at 20 degrees used
  // below.
  void RingOfEffects(int type, int count, float step) const {
    for (int k = 0; k < count; ++k) {
      const float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2] + step * static_cast<float>(k)};
      Effect(type, o.Position, angle, o.Light, 0, nullptr);
    }
  }
  // Start and end are the same point, 100 above the monster, so the random angles alone give the
  // joints their spread.
  void RandomJointBurst(int count, int subType, float scale) const {
    float at[3];
    RaisedPosition(100.0f, at);
    for (int i = 0; i < count; ++i) {
      const float angle[3] = {static_cast<float>(RandomBelow(360)), static_cast<float>(RandomBelow(360)),
                              static_cast<float>(RandomBelow(360))};
      Spawn().SpawnJoint(32220, at, at, angle, subType, nullptr, scale);
    }
  }
  // A falling meteor from the point, remembered as the trail origin.
  void Meteor(const float from[3], OBJECT* owner) const {
    // There is room for one trail origin: after several meteors in one call it is the start of the
    // last.
    CopyVector(from, o.TrailOrigin);
    const float angle[3] = {o.Angle[0] + 45.0f, o.Angle[1], o.Angle[2]};
    const float light[3] = {1.0f, 0.5f, 0.0f};
    Effect(431, from, angle, light, 1, owner);
  }
};

// ---- Attack cases by monster type ------------------------------------------

bool IsStrikerType(int mi) {
  return mi == 89 || mi == 95 || mi == 112 || mi == 118 || mi == 124 || mi == 130 || mi == 143;
}

void RunAttackCase(const MonsterAttack& m) {
  CHARACTER& c = m.c;
  OBJECT& o = m.o;
  const int mi = c.MonsterIndex;
  switch (mi) {
    case 35:
      if (m.Skill50() && m.Mark(1)) {
        for (int k = 0; k < 18; ++k) {
          const float angle[3] = {0.0f, 0.0f, 20.0f * static_cast<float>(k)};
          m.Effect(347, o.Position, angle, o.Light, 1, &o);
        }
        m.Sound(66);
      }
      return;
    case 38:
    case 67:
      if (!m.Skill50()) return;
      if (m.Mark(1)) {
        m.Effect(356, o.Position);
        m.Effect(357, o.Position);
        m.Sound(119);
      }
      m.RandomStrike();
      return;
    case 42:
      if (!m.Skill50()) return;
      if (m.Mark(1)) {
        float at[3];
        // Three effects fan out from bone 11, the outer two turned 30 degrees to either side. If
        // the bone is missing, the sound and the random strike still follow.
        if (BonePoint(m.model, o, 11, 0, 0, 0, at)) {
          const float turns[3][2] = {{-20.0f, -30.0f}, {-30.0f, 0.0f}, {-20.0f, 30.0f}};
          for (const auto& t : turns) {
            const float angle[3] = {o.Angle[0] + t[0], o.Angle[1], o.Angle[2] + t[1]};
            m.Effect(347, at, angle, o.Light, 2, nullptr);
          }
        }
        m.Sound(66);
      }
      m.RandomStrike();
      return;
    case 45:
      for (int i = 0; i < 4; ++i) {
        float at[3];
        const float x = static_cast<float>(RandomBelow(32) - 16);
        const float y = static_cast<float>(RandomBelow(32) - 16);
        const float z = static_cast<float>(RandomBelow(32) - 16);
        // The bone is the same in each round, so once it is missing the remaining rounds would
        // fail too.
        if (!BonePoint(m.model, o, 2, x, y, z, at)) break;
        m.Spawn().SpawnParticlePaced(32214, at, o.Angle, kWhiteLight, 0, 1.0f);
        m.Spawn().SpawnParticlePaced(32084, at, o.Angle, kWhiteLight, 0, 1.0f);
      }
      return;
    case 49:
      if (PassesPeriodic(c.AttackTimer, 5, 1)) {
        float at[3];
        if (BonePoint(m.model, o, 63, 0, 0, 0, at)) m.Effect(32090, at);
      }
      if (m.Skill50() && m.Mark(1)) {
        // The light is brighter the earlier the mark is seen: at timer 1.0 f is 1.4 and the light
        // (0.42, 0.84, 1.4), while a long frame that carries the timer to 3.0 gives 1.2.
        const float f = static_cast<float>((15.0 - c.AttackTimer.current) * 0.1);
        const float light[3] = {0.3f * f, 0.6f * f, f};
        float at[3];
        m.RaisedPosition(50.0f, at);
        for (int k = 1; k <= 9; ++k) {
          // Nine steps of 40 degrees make a full circle, turned by 20 against the monster's
          // heading: k = 1 gives 60 and k = 9 gives 380, the same direction as 20.
          const float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2] + 20.0f + 40.0f * static_cast<float>(k)};
          m.Effect(32089, at, angle, light, 0, nullptr);
        }
      }
      return;
    case 53:
    case 58:
    case 59:
      if (m.Mark(1)) m.Ring();
      if (mi == 59 && m.Skill50() && m.Mark(14)) m.RingOfEffects(3872, 18, 20.0f);
      return;
    case 54:
    case 57:
    case 151:
      if (m.Mark(1)) {
        m.Effect(391, o.Position, 0, &o);
        if (mi == 57) {
          for (float turn : {20.0f, -20.0f}) {
            const float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2] + turn};
            m.Effect(391, o.Position, angle, o.Light, 0, &o);
          }
        }
      }
      return;
    case 61:
      if (m.Mark(1)) m.Effect(411, o.Position);
      return;
    case 63:
      if (m.Mark(1)) {
        m.Ring();
        m.Effect(411, o.Position);
      }
      if (m.Skill50()) {
        const float at[3] = {o.Position[0] + static_cast<float>(RandomBelow(800) - 400),
                             o.Position[1] + static_cast<float>(RandomBelow(800) - 400), o.Position[2]};
        m.Effect(410, at);
        if (m.Mark(14)) m.RingOfEffects(3872, 18, 20.0f);
      }
      return;
    case 66:
      if (m.Skill50() && m.Mark(1)) m.Effect(411, o.Position, 1);
      return;
    case 70:
      if (m.Mark(5)) {
        // The target may be gone by the time the mark is reached; the look-up then gives null and
        // nothing is spawned.
        if (CHARACTER* target = GetCharacter(c.TargetIndex)) {
          for (int i = 0; i < 20; ++i)
            m.Effect(32149, target->Object.Position, target->Object.Angle, kWhiteLight, 0, nullptr);
        }
      }
      return;
    case 71:
    case 74:
    case 301:
      if ((o.CurrentAction == 3 || o.CurrentAction == 4) && m.Mark(5)) {
        m.Ring();
        m.Effect(411, o.Position);
      }
      return;
    case 72:
      if (m.Skill50() && m.Mark(14)) m.RandomJointBurst(36, 1, 60.0f);
      return;
    case 73:
    case 75:
      // Action 3 drops five meteors from 500 above, each up to 500 away on x and y. Any other
      // action throws a single one from bone 11 at mark 13; with action 4 and skill 17,
      // RunSkill17Beams adds its own bolt from the same point in the same call.
      if (o.CurrentAction == 3) {
        if (m.Mark(11)) {
          m.Ring();
          m.Effect(411, o.Position);
          for (int i = 0; i < 5; ++i) {
            const float from[3] = {o.Position[0] + static_cast<float>(RandomBelow(1001) - 500),
                                   o.Position[1] + static_cast<float>(RandomBelow(1001) - 500),
                                   o.Position[2] + 500.0f};
            m.Meteor(from, &o);
          }
        }
      } else if (m.Mark(13)) {
        float from[3];
        if (BonePoint(m.model, o, 11, -50.0f, 100.0f, 0.0f, from)) m.Meteor(from, &o);
        m.Sound(66);
      }
      return;
    case 77:
      if (m.Skill50() && (m.Mark(2) || m.Mark(6))) m.RandomJointBurst(40, 3, 50.0f);
      return;
    case 103:
      if (m.Skill50()) m.RandomStrike();
      return;
    default:
      if (IsStrikerType(mi) && m.Skill50()) {
        // The draw is repeated on each call, so about half of the calls strike at random. Effect
        // 411 needs the other result on the very call that passes mark 1, so it appears in only
        // about half of the attacks.
        if (RandomBelow(2) == 0)
          m.RandomStrike();
        else if (m.Mark(1))
          m.Effect(411, o.Position, 1);
      }
      return;
  }
}

// ---- Beams toward the target ------------------------------------------------

struct BeamAttack : MonsterAttack {
  // Both structs have to stay aggregates: UpdateMonsterAttackEffects fills the base and this
  // reference with nested braces, which a user-written constructor would break.
  OBJECT& target;

  int LinkBone(int slot) const { return c.Weapon[slot].LinkBone; }
  bool LinkPoint(int slot, float out[3]) const { return BonePoint(model, o, LinkBone(slot), 0, 0, 0, out); }
  void BeamPaced(int type, const float from[3], const float angle[3], int subType, float scale) const {
    Spawn().SpawnJointPaced(type, from, target.Position, angle, subType, &target, scale);
  }
  // The four beams with sparks of the type-37 attack.
  void SparkBeams() const {
    if (Mark(1)) Sound(117);
    for (int k = 0; k < 4; ++k) {
      float at[3];
      // The first two beams start at weapon slot 0 and the last two at slot 1. A missing link bone
      // drops only the beams of its slot.
      if (!LinkPoint(k < 2 ? 0 : 1, at)) continue;
      const float angle[3] = {0.0f, 0.0f, static_cast<float>(RandomBelow(360))};
      BeamPaced(32138, at, angle, 0, 50.0f);
      Spawn().SpawnParticlePaced(32071, at, o.Angle, o.Light, 0, 1.0f);
    }
  }
  // Beams of a double width (50 and 10) from the link bones.
  void DoubleBeams(int count, int type, int subType, bool randomYaw, int firstSlotCount) const {
    // The first firstSlotCount beams leave from slot 0 and the rest from slot 1: with 6 and 3,
    // each slot gets three pairs. The angle is drawn once per pair, so the wide and the narrow
    // beam run alike.
    for (int k = 0; k < count; ++k) {
      float at[3];
      if (!LinkPoint(k < firstSlotCount ? 0 : 1, at)) continue;
      const float angle[3] = {0.0f, 0.0f, randomYaw ? static_cast<float>(RandomBelow(360)) : 0.0f};
      BeamPaced(type, at, angle, subType, 50.0f);
      BeamPaced(type, at, angle, subType, 10.0f);
    }
  }
  // The turning beams of the type-66 attack.
  void TurningBeams() const {
    if (Mark(1)) Sound(80);
    // The phase combines the world clock and the attack timer, and the double remainder keeps it
    // within 0 to 89 even for a negative sum. At 1000 ms and timer 5.2 it is 100 + 15 = 115, which
    // leaves 25, so a starts at 200.
    const int phase =
        static_cast<int>(std::floor(client::WorldTimeMs / 10.0)) + 3 * static_cast<int>(std::floor(c.AttackTimer.current));
    float a = 45.0f - static_cast<float>(((phase % 90) + 90) % 90) + 180.0f;
    // Adding 270 is the same as turning back by 90, so the beams stand a quarter turn apart: 200,
    // 110, 20 and 290 in the example. The step sits in the loop header so that a skipped beam
    // still uses up its angle.
    for (int k = 0; k < 4; ++k, a += 270.0f) {
      float at[3];
      if (!LinkPoint(k % 2, at)) continue;
      const float angle[3] = {0.0f, 0.0f, a};
      BeamPaced(32138, at, angle, 1, 50.0f);
      Spawn().SpawnParticlePaced(32071, at, o.Angle, o.Light, 0, 1.0f);
    }
  }
  // A bolt at the point and a joint that stands on it.
  void BoltAt(const float at[3], const float* angle, const float* light) const {
    Effect(431, at, angle, light, 1, nullptr);
    Spawn().SpawnJoint(32134, at, at, o.Angle, 2, &target, 50.0f);
  }
};

bool IsBoltCasterType(int mi) {
  return mi == 87 || mi == 93 || mi == 99 || mi == 116 || mi == 122 || mi == 128 || mi == 141;
}

bool IsArcherType(int mi) {
  return mi == 163 || mi == 165 || mi == 167 || mi == 169 || mi == 171 || mi == 173 || mi == 427;
}

// Picks the skill 17 attack by monster type; a type without a branch gets nothing. RunAttackCase
// has already run in the same call, so what is spawned here comes on top of its effects.
void RunSkill17Beams(const BeamAttack& b) {
  const int mi = b.c.MonsterIndex;
  OBJECT& o = b.o;
  if (mi == 37) return b.SparkBeams();
  if (mi == 46) {
    if (b.Mark(1)) b.Sound(117);
    return b.DoubleBeams(4, 32019, 1, false, 2);
  }
  if (mi == 61) {
    b.DoubleBeams(6, 32134, 2, true, 3);
    return b.SparkBeams();
  }
  if (mi == 66) return b.TurningBeams();
  if (mi == 69) {
    // The joints start and end at the monster itself; the target is handed over only as an object.
    if (b.Mark(1))
      for (int i = 0; i < 4; ++i) b.Spawn().SpawnJoint(32131, o.Position, o.Position, kZeroAngle, 7, &b.target, 50.0f);
    return;
  }
  if (mi == 73 || mi == 75) {
    // Tied to action 4, because in action 3 the meteors of RunAttackCase are the whole attack.
    // Unlike Meteor, this bolt leaves TrailOrigin alone and passes no owner.
    if (o.CurrentAction == 4 && b.Mark(13)) {
      float from[3];
      if (!BonePoint(b.model, o, 11, -50.0f, 100.0f, 0.0f, from)) return;
      const float angle[3] = {o.Angle[0] + 45.0f, o.Angle[1], o.Angle[2]};
      const float light[3] = {1.0f, 0.5f, 0.0f};
      b.Effect(431, from, angle, light, 1, nullptr);
      b.Spawn().SpawnJoint(32134, from, b.target.Position, angle, 2, &b.target, 50.0f);
    }
    return;
  }
  if (mi == 77) {
    if (b.Mark(14)) b.BoltAt(Monster77Bones[2], o.Angle, kWhiteLight);
    return;
  }
  if (IsBoltCasterType(mi)) {
    float at[3];
    if (b.Mark(13) && BonePoint(b.model, o, 6, 60.0f, 30.0f, 0.0f, at)) b.Effect(347, at, 5);
    return;
  }
  if (IsStrikerType(mi)) {
    float at[3];
    if (b.Mark(14) && BonePoint(b.model, o, 33, 0, 0, 0, at)) b.BoltAt(at, o.Angle, kWhiteLight);
    return;
  }
  if (IsArcherType(mi)) {
    // The weapon is tested before the action, so a monster with 3371 in slot 0 shoots arrows
    // whatever action it plays. The others strike by action: 3 at mark 15 from beside the body, 4
    // at mark 8 right on the target.
    if (b.c.Weapon[0].Type == 3371) {
      if (b.Mark(8)) b.Spawn().CreateAttackArrows(b.c, o, &o, 0, 0, 0);
    } else if (o.CurrentAction == 3) {
      if (b.Mark(15)) {
        float at[3];
        TurnedPoint(o.Position, o.Angle, -20.0f, -90.0f, 100.0f, at);
        b.Effect(32089, at, o.Angle, kWhiteLight, 0, &o);
      }
    } else if (o.CurrentAction == 4 && b.Mark(8)) {
      if (RandomBelow(2) == 0) {
        for (int i = 0; i < 2; ++i) b.Effect(410, b.target.Position, 0, &o);
      } else {
        const float light[3] = {0.8f, 0.5f, 0.1f};
        for (int i = 0; i < 2; ++i) b.Effect(347, b.target.Position, o.Angle, light, 6, nullptr);
      }
    }
  }
}

// Unlike skill 17, this one has a fallback: a type without its own branch still sends a wide and a
// narrow beam from the bone of weapon slot 0.
void RunSkill3Beams(const BeamAttack& b) {
  const int mi = b.c.MonsterIndex;
  OBJECT& o = b.o;
  if (mi == 34) {
    for (int k = 0; k < 4; ++k) {
      float at[3];
      if (!b.LinkPoint(k < 2 ? 0 : 1, at)) continue;
      const float angle[3] = {0.0f, 0.0f, static_cast<float>(RandomBelow(360))};
      b.BeamPaced(32134, at, angle, 0, 50.0f);
      b.BeamPaced(32134, at, angle, 0, 10.0f);
      b.Spawn().SpawnParticlePaced(32054, at, o.Angle, kWhiteLight, 0, 1.0f);
    }
    return;
  }
  if (mi == 37) return b.SparkBeams();
  if (mi == 48) return b.DoubleBeams(6, 32134, 2, true, 3);
  if (mi == 77) {
    // The beams hold back until the timer is beyond 8 and then come on each call for the rest of
    // the attack.
    if (b.c.AttackTimer.current > 8.0)
      for (int k = 0; k < 4; ++k) {
        const float angle[3] = {0.0f, 0.0f, static_cast<float>(RandomBelow(360))};
        b.BeamPaced(32134, Monster77Bones[0], angle, 0, 80.0f);
      }
    return;
  }
  if (IsStrikerType(mi)) return b.TurningBeams();
  const float angle[3] = {-60.0f, 0.0f, o.Angle[2]};
  if (mi == 386 || mi == 389 || mi == 392 || mi == 395 || mi == 398 || mi == 401) {
    const float red[3] = {8.0f, 0.0f, 0.0f};
    for (int bone : {17, 41}) {
      float at[3];
      if (!BonePoint(b.model, o, bone, 0, 0, 0, at)) continue;
      b.BeamPaced(32134, at, angle, 21, 50.0f);
      b.Spawn().SpawnParticlePaced(32054, at, o.Angle, red, 0, 1.0f);
    }
    return;
  }
  float at[3];
  // On the player model the beam starts at the link bone itself; on other models it starts 130
  // units along the bone's negative y axis.
  const float down = o.Type == MODEL_PLAYER ? 0.0f : -130.0f;
  if (!BonePoint(b.model, o, b.LinkBone(0), 0.0f, down, 0.0f, at)) return;
  b.BeamPaced(32134, at, angle, 0, 50.0f);
  b.BeamPaced(32134, at, angle, 0, 10.0f);
  b.Spawn().SpawnParticlePaced(32054, at, o.Angle, kWhiteLight, 0, 1.0f);
}

// The first handler to return true wins and the later ones are not asked. In a Ruzoru world
// without a valid target the special handler is skipped, and the registered hooks and then the
// world chain still get their turn.
bool RunAttackEffectHooks(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  if (IsRuzoruWorld()) {
    if (CHARACTER* target = GetCharacter(c.TargetIndex))
      if (CharacterEffectServices().RuzoruAttackEffect(c, *target, o, target->Object, model)) return true;
  }
  if (RunMonsterHooks(GetMonsterHookChains().attackEffect, c, o, model)) return true;
  return ChainAttackEffect(c, o, model);
}

}  // namespace

// Without a model for the owner's type nothing happens, not even the hooks. A missing target stops
// only the beams, since the attack case has run by then.
void UpdateMonsterAttackEffects(CHARACTER& character) {
  OBJECT& o = character.Object;
  assets::BMD* model = assets::GetModel(o.Type);
  if (model == nullptr) return;
  if (RunAttackEffectHooks(character, o, *model)) return;
  const MonsterAttack attack{character, o, *model};
  RunAttackCase(attack);
  // A packet's target index only ever reaches the pool through the checked look-up.
  CHARACTER* target = GetCharacter(character.TargetIndex);
  if (target == nullptr) return;
  const BeamAttack beams{{character, o, *model}, target->Object};
  if (character.Skill == 17)
    RunSkill17Beams(beams);
  else if (character.Skill == 3)
    RunSkill3Beams(beams);
}

}  // namespace qx::world
