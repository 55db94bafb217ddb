/*
 * Creates the sea monsters from a table keyed by monster type, then picks their attack actions and
 * shows the effects. MonsterActionStart sets an action, and AttackEffect later tests that action
 * together with the skill and the attack timer, so the action numbers in the two must agree.
 * One-shot effects park the timer at 15 when they are done. Shield skills register a buff that
 * BreakMonsterShield later swaps for a break mark. The type lists of the table, the action choice
 * and the effects are separate, so a new type has to be entered in each.
 */
#include <cmath>
#include <cstring>

#include "app/Math3D.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world::RuzoruMap {

namespace {

using reravor::Fx;

// Added to a table index to get the object type: 63 to 69 become 840 to 846, the numbers tested by
// the link bones and the glows. OpenMonsterModel takes the index without it.
constexpr int kMonsterModelBase = 777;
constexpr int kKeep = -2;  // blend mesh the family leaves as it is

// The family display names (plain ASCII, valid in code page 949).
constexpr const char* kFamilyNames[7] = {"Sea Worm",    "Tide Guard", "Reef Lizard", "Deep Hunter",
                                         "Storm Ray",   "Sea Knight", "Vorado"};

struct Family {
  // An initializer_list does not own its elements. The rows work because they are static; a Family
  // copied out of a temporary would point at dead storage.
  std::initializer_list<int> types;
  int modelIndex;
  float scale;
  int blendMesh;  // kKeep: unchanged
  int weaponType[2];
  int weaponLevel[2];
  bool setWeapon1;
  int subType;  // -1: unchanged
  bool startCounter;
  int name;
};

// A type stands in one row only, so row order does not matter. Families may share a model and
// differ in scale and subtype: 160 and 161 both use index 69, at scale 1.2 and 1.5, and 161 adds
// subtype 9.
const Family kFamilies[] = {
    {{144, 174, 182, 190, 260, 268, 334}, 63, 1.2f, 1, {-1, -1}, {0, 0}, false, -1, false, 0},
    {{145, 175, 183, 191, 261, 269, 336}, 67, 1.5f, 0, {2850, -1}, {7, 0}, false, 9, false, 1},
    {{146, 176, 184, 192, 262, 270, 333}, 65, 0.8f, kKeep, {-1, -1}, {0, 0}, false, -1, false, 2},
    {{147, 177, 185, 193, 263, 271, 331}, 66, 1.4f, 1, {-1, -1}, {0, 0}, false, -1, false, 2},
    {{148, 178, 186, 194, 264, 272, 332}, 67, 1.0f, 0, {2850, -1}, {7, 0}, false, -1, false, 3},
    {{149, 179, 187, 195, 265, 273, 335}, 68, 1.2f, 3, {-1, -1}, {7, 0}, false, -1, false, 4},
    {{160, 180, 188, 196, 266, 274, 337}, 69, 1.2f, kKeep, {1317, 1317}, {0, 0}, true, -1, false, 5},
    {{161, 181, 189, 197, 267, 338}, 69, 1.5f, kKeep, {1317, 1317}, {0, 0}, true, 9, false, 5},
};

const Family* FamilyOf(int type) {
  for (const Family& f : kFamilies)
    for (int t : f.types)
      if (t == type) return &f;
  return nullptr;
}

bool IsOneOf(int value, std::initializer_list<int> set) {
  for (int v : set)
    if (v == value) return true;
  return false;
}

// The monster rows of the attack table.
enum class AttackRow { kNone, kSpark, kSkillsFury, kWave, kFury, kFireRain, kInferno, kSkillsKnight, kSkillsOnly };

// These lists do not match the family table: 331 to 338 have a family but no row here, so
// AttackEffect answers false for them.
AttackRow AttackRowOf(int type) {
  if (IsOneOf(type, {144, 146, 174, 176, 182, 184, 190, 192, 260, 262, 268, 270, 276, 278})) return AttackRow::kSpark;
  if (IsOneOf(type, {145, 175, 183, 191, 261, 269, 277})) return AttackRow::kSkillsFury;
  if (IsOneOf(type, {147, 177, 185, 193, 263, 271, 279})) return AttackRow::kWave;
  if (IsOneOf(type, {148, 178, 186, 194, 264, 272, 280})) return AttackRow::kFury;
  if (IsOneOf(type, {149, 179, 187, 195, 265, 273, 281})) return AttackRow::kFireRain;
  if (IsOneOf(type, {160, 180, 188, 196, 266, 274})) return AttackRow::kInferno;
  if (IsOneOf(type, {161, 181, 189, 197, 267})) return AttackRow::kSkillsKnight;
  if (type == 275) return AttackRow::kSkillsOnly;
  return AttackRow::kNone;
}

// The attack time has just come up to the threshold: one frame per attack,
// even after the timer was moved past it and stays there.
bool ReachesThreshold(const client::FrameStepRange& time, int threshold) {
  // With threshold 13, a step from 12.4 to 13.1 passes; the next, from 13.1 on, does not, nor does
  // a timer parked at {15, 15}.
  return time.current >= threshold && time.previous < threshold;
}

// Both ends go past the highest threshold used here, 14, so ReachesThreshold finds no crossing
// until the timer starts again.
void Finish(CHARACTER& c) { c.AttackTimer = {15.0, 15.0}; }

void ShieldSkill(CHARACTER& c, OBJECT& o) {
  if (!ReachesThreshold(c.AttackTimer, 13)) return;
  // SkillEffects calls this for 201 and 202 alone, so the second buff stands for 202.
  o.Buffs.RegisterBuff(c.Skill == 201 ? kShieldBuffA : kShieldBuffB);
  Finish(c);
  reravor::PlaySound(481, &o);
}

// The skill effects a family shows with its attack.
void SkillEffects(CHARACTER& c, OBJECT& o) {
  switch (c.Skill) {
    case 1: case 384: PoisonRing(o, c.AttackTimer, 13); break;
    case 55: case 490: case 493: SkullBurst(o, c.AttackTimer, 13, 200.0f); break;
    case 200: MagicCircle(o, c.AttackTimer, 13); break;
    case 201: case 202: ShieldSkill(c, o); break;
    default: break;
  }
}

void FireRain(CHARACTER& c, OBJECT& o, OBJECT& target, assets::BMD& model) {
  static constexpr float kFire[3] = {0.8f, 0.5f, 0.1f};
  if (!c.AttackTimer.Passes(14)) return;
  if (c.Skill == 1 || c.Skill == 384) {
    // Rains around the hero, whoever the target is.
    if (Hero == nullptr) return;
    for (int i = 0; i < 3; ++i) {
      float p[3] = {Hero->Object.Position[0], Hero->Object.Position[1], Hero->Object.Position[2]};
      p[0] += static_cast<float>(client::Rand() % 200 - 100);
      p[1] += static_cast<float>(client::Rand() % 200 - 100);
      Fx().SpawnEffect(347, p, o.Angle, kFire, 7, nullptr);
    }
  } else if (c.Skill == 17 && c.TargetIndex >= 0 && c.TargetIndex < 400) {
    float start[3];
    if (!reravor::PosePoint(model, o, 60, 0, 0, 0, start)) return;
    float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2]};
    // The turns add up, since angle[2] is carried from one joint to the next: the three leave at
    // 0, -30 and -15 degrees from the monster's heading.
    for (float turn : {0.0f, -30.0f, 15.0f}) {
      angle[2] += turn;
      Fx().SpawnJointLit(32132, start, target.Position, angle, o.Light, 6, &target, 30.0f, 50);
    }
  }
}

}  // namespace

// Type 275 has no table row and is set up by hand. For an unlisted type the function returns null
// before any model is opened, so the caller can try elsewhere.
CHARACTER* CreateMonster(int type, int x, int y, int key) {
  int modelIndex = 0;
  const Family* f = FamilyOf(type);
  if (f != nullptr) modelIndex = f->modelIndex;
  else if (type == 275) modelIndex = 64;
  else return nullptr;
  MonsterCreationServices().OpenMonsterModel(modelIndex);
  CHARACTER* c = CreateCharacter(key, modelIndex + kMonsterModelBase, x, y, 0.0f);
  // A failed creation is passed on as null; everything below writes to the character.
  if (c == nullptr) return nullptr;
  OBJECT& o = c->Object;
  if (f == nullptr) {
    // The Vorado: its sword hangs in the second slot.
    o.Scale = 2.0f;
    c->Weapon[1].Type = 3875;
    c->Weapon[1].Level = 0;
    o.AuxTimer = {100.0, 100.0};  // the one-shot death and break marks
    reravor::PresetName(*c, kFamilyNames[6]);
    return c;
  }
  o.Scale = f->scale;
  if (f->blendMesh != kKeep) o.BlendMesh = f->blendMesh;
  c->Weapon[0].Type = f->weaponType[0];
  c->Weapon[0].Level = f->weaponLevel[0];
  // Without this flag the second slot keeps what CreateCharacter put there, and the second column
  // of the row is not read.
  if (f->setWeapon1) {
    c->Weapon[1].Type = f->weaponType[1];
    c->Weapon[1].Level = f->weaponLevel[1];
  }
  if (f->subType >= 0) o.SubType = f->subType;
  reravor::PresetName(*c, kFamilyNames[f->name]);
  return c;
}

// The bone numbers belong to each model's skeleton, and effects rely on some of them: FireRain
// starts its joints at bone 60 of model 845. For another model both link bones stay as they were.
bool SetupMonsterLinkBones(CHARACTER& c, int model) {
  int bones[2];
  switch (model) {
    case 841: bones[0] = 29; bones[1] = 49; break;
    case 843: bones[0] = 13; bones[1] = 14; break;
    case 844: bones[0] = 56; bones[1] = 42; break;
    case 845: bones[0] = 60; bones[1] = 60; break;
    case 846: bones[0] = 41; bones[1] = 51; break;
    default: return false;
  }
  c.Weapon[0].LinkBone = static_cast<uint8_t>(bones[0]);
  c.Weapon[1].LinkBone = static_cast<uint8_t>(bones[1]);
  return true;
}

bool MonsterActionStart(CHARACTER& c, OBJECT& o) {
  const int type = c.MonsterIndex;
  const int skill = c.Skill;
  if (IsOneOf(type, {145, 175, 183, 191, 261, 269})) {
    // Action 4 covers the skills that SkillEffects handles, and 17. AttackEffect shows this
    // family's extra burst in action 4 alone.
    SetObjectAction(o, IsOneOf(skill, {1, 17, 55, 200, 201, 202, 384, 490, 493}) ? 4 : 3, 1);
    return true;
  }
  if (IsOneOf(type, {147, 148, 177, 178, 185, 186, 193, 194, 263, 264, 271, 272})) {
    // For the type 147 family this choice also decides the effect: AttackEffect spawns 451 in
    // action 4, so on skill 17. The type 148 family is tested by skill there.
    SetObjectAction(o, skill == 17 ? 4 : 3, 1);
    return true;
  }
  if (IsOneOf(type, {149, 179, 187, 195, 265, 273})) {
    // Another skill sets nothing, yet no later module chooses either.
    if (skill == 1) SetObjectAction(o, 4, 1);
    else if (skill == 17) SetObjectAction(o, 3, 1);
    return true;
  }
  if (IsOneOf(type, {160, 161, 180, 181, 188, 189, 196, 197, 266, 267, 274, 275})) {
    // Gives 3 or 4 with equal chance. The blow effects of types 160 and 161 and their kin need
    // action 3, so about half of their attacks show them.
    SetObjectAction(o, client::Rand() % 2 + 3, 1);
    return true;
  }
  return false;
}

bool AttackEffect(CHARACTER& c, CHARACTER& /*target*/, OBJECT& o, OBJECT& targetObject, assets::BMD& model) {
  const AttackRow row = AttackRowOf(c.MonsterIndex);
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  switch (row) {
    case AttackRow::kNone: return false;
    case AttackRow::kSpark:
      // Placed 150 units above the target's origin, while the angle comes from the attacker.
      if (c.AttackTimer.Passes(14)) {
        const float p[3] = {targetObject.Position[0], targetObject.Position[1], targetObject.Position[2] + 150.0f};
        Fx().SpawnParticle(32117, p, o.Angle, kWhite, 1, 1.0f);
      }
      break;
    case AttackRow::kSkillsFury:
      SkillEffects(c, o);
      if (o.CurrentAction == 4 && c.AttackTimer.Passes(14)) {
        Fx().SpawnEffect(419, o.Position, o.Angle, o.Light, 0, &o);
        Fx().SpawnEffect(32135, o.Position, o.Angle, o.Light, 0, &o);
        Finish(c);
      }
      break;
    case AttackRow::kWave:
      if (o.CurrentAction == 4 && c.AttackTimer.Passes(14)) Fx().SpawnEffect(451, o.Position, o.Angle, o.Light, 0, nullptr);
      break;
    case AttackRow::kFury:
      if (c.Skill == 17 && c.AttackTimer.Passes(14)) Fx().SpawnEffect(419, o.Position, o.Angle, o.Light, 1, &o);
      break;
    case AttackRow::kFireRain: FireRain(c, o, targetObject, model); break;
    case AttackRow::kInferno:
      if (o.CurrentAction == 3 && c.AttackTimer.current >= 13) {
        Fx().SpawnEffectPaced(411, o.Position, o.Angle, o.Light, 5, &o);
        Fx().SpawnEffectPaced(32077, o.Position, o.Angle, o.Light, 2, &o);
        Finish(c);
      }
      break;
    case AttackRow::kSkillsKnight:
      SkillEffects(c, o);
      // Skill effects run in any action, the blow in action 3 only. It has two beats: 419 at 7,
      // then 411 and 32077 at 13, after which the timer is parked.
      if (o.CurrentAction != 3) break;
      if (c.AttackTimer.Passes(7)) {
        Fx().SpawnEffect(419, o.Position, o.Angle, o.Light, 0, &o);
      } else if (c.AttackTimer.Passes(13)) {
        Fx().SpawnEffect(411, o.Position, o.Angle, o.Light, 0, &o);
        Fx().SpawnEffect(32077, o.Position, o.Angle, o.Light, 1, &o);
        Finish(c);
      }
      break;
    case AttackRow::kSkillsOnly: SkillEffects(c, o); break;
  }
  return true;
}

void BreakMonsterShield(OBJECT& o) {
  if (o.Type == MODEL_PLAYER) return;
  // The object has room for one mark, so one shield breaks per call. When both buffs are held, the
  // first goes and the second stays until another call.
  if (o.Buffs.HasBuff(kShieldBuffA)) {
    o.ShieldBreakMark = kShieldBrokeA;
    o.Buffs.UnregisterBuff(kShieldBuffA);
  } else if (o.Buffs.HasBuff(kShieldBuffB)) {
    o.ShieldBreakMark = kShieldBrokeB;
    o.Buffs.UnregisterBuff(kShieldBuffB);
  }
}

void PoisonRing(OBJECT& o, const client::FrameStepRange& time, int threshold) {
  // Holds on every call from the threshold on, not just at the crossing, which is why the spawns
  // below are the paced kind.
  if (time.current < threshold) return;
  static constexpr float kPoison[3] = {0.8f, 0.5f, 0.1f};
  const int start = client::Rand() % 360;
  for (int k = 1; k <= 5; ++k) {
    // Five points 72 degrees apart on a circle of radius 300, turned by a random start. A start of
    // 10 gives 82, 154, 226, 298 and 370, which is 10 again.
    const float turn[3] = {0.0f, 0.0f, static_cast<float>(start + 72 * k)};
    client::Matrix34 m;
    client::EulerDegreesToMatrix(turn, m);
    static constexpr float kRadius[3] = {0.0f, 300.0f, 0.0f};
    float offset[3];
    client::RotateVector(kRadius, m, offset);
    const float p[3] = {o.Position[0] + offset[0], o.Position[1] + offset[1], o.Position[2] + offset[2]};
    Fx().SpawnEffectPaced(347, p, o.Angle, kPoison, 8, nullptr);
  }
  reravor::PlaySound(480, &o);
}

void SkullBurst(OBJECT& o, const client::FrameStepRange& time, int threshold, float height) {
  // Fires at the crossing alone, so plain spawns are enough: three effects from one point, 120
  // degrees apart.
  if (!ReachesThreshold(time, threshold)) return;
  static constexpr float kDark[3] = {0.0f, 0.0f, 0.0f};
  const float p[3] = {o.Position[0], o.Position[1], o.Position[2] + height};
  for (float turn : {0.0f, 120.0f, 240.0f}) {
    const float angle[3] = {0.0f, 0.0f, turn};
    Fx().SpawnEffect(452, p, angle, kDark, 1, &o);
  }
  reravor::PlaySound(479, &o);
}

void MagicCircle(OBJECT& o, const client::FrameStepRange& time, int threshold) {
  // Like PoisonRing it goes on while the timer stays at or past the threshold, with paced spawns.
  // The first effect gets the object as owner, the second gets none.
  if (time.current < threshold) return;
  Fx().SpawnEffectPaced(356, o.Position, o.Angle, o.Light, 3, &o);
  Fx().SpawnEffectPaced(357, o.Position, o.Angle, o.Light, 4, nullptr);
}

}  // namespace qx::world::RuzoruMap
