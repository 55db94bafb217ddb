/*
 * Spawns the effects that surround a player character: class glow, skill actions, buffs, helper
 * and armour-set glow. RenderPlayerEffects bundles the character, object and model into a
 * PlayerPass and runs the steps in a fixed order, where an early return drops the steps after it.
 * Lasting effects have no flags here: the code asks the spawner whether one with the same type,
 * owner and sub-type lives, and spawns or removes to match the buff. Colours often travel through
 * the object's Light, which PlayerLightOverride changes for a scope and then restores.
 */
#include "world/character/PlayerEffects.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "audio/AudioService.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterTypeEffectServices.h"
#include "world/object/PartTintRules.h"

namespace qx::world {

namespace {

constexpr int kPlayerHiddenBuff = 18;
constexpr int kPlayerTopClassStep = 15;

float PlayerClock() { return static_cast<float>(client::WorldTimeMs); }
IEffectSpawner& PlayerFx() { return GetEffectSpawner(); }

// ---- Skill auras of the hero's selected skill ---------------------------------

struct SkillAuraRow {
  int skill;
  float turning[3];
  float random[3];
  float particles[3];
};

constexpr SkillAuraRow kSkillAuras[] = {
    {217, {0.8f, 0.5f, 0.2f}, {0.8f, 0.5f, 0.2f}, {0.8f, 0.5f, 0.2f}},
    {218, {1.0f, 0.1f, 0.2f}, {1.0f, 0.1f, 0.2f}, {1.0f, 0.1f, 0.2f}},
    {219, {0.5f, 0.2f, 0.8f}, {0.7f, 0.0f, 0.8f}, {0.6f, 0.1f, 0.8f}},
    {220, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},
    {221, {0.8f, 0.1f, 0.1f}, {0.8f, 0.1f, 0.1f}, {0.8f, 0.1f, 0.1f}},
    {222, {0.25f, 1.0f, 0.7f}, {0.25f, 1.0f, 0.7f}, {0.25f, 1.0f, 0.7f}},
};
// Skill 220 draws its aura with sub-types of its own.
constexpr int kWhiteAuraSkill = 220;

// ---- Armour-set glow colours of the built-in set boots -------------------------

struct SetBootsColour {
  int model;
  float colour[3];
};

constexpr SetBootsColour kSetBootsColours[] = {
    {6965, {0.65f, 0.3f, 0.1f}}, {6966, {0.1f, 0.1f, 0.9f}}, {6967, {0.0f, 0.32f, 0.24f}},
    {6968, {0.5f, 0.24f, 0.8f}}, {6969, {0.6f, 0.4f, 0.0f}}, {6979, {0.6f, 0.3f, 0.4f}},
};

// Null means the boots are not in the table; the glow then depends on a custom colour being found.
const float* BuiltInSetColour(int boots) {
  for (const SetBootsColour& row : kSetBootsColours)
    if (row.model == boots) return row.colour;
  return nullptr;
}

// The first-evolution step numbers by base class (-1: no first evolution).

// The object's Light for the duration of a glow, put back when the scope ends.
class PlayerLightOverride {
 public:
  PlayerLightOverride(OBJECT& o, const float colour[3]) : o_(o) {
    CopyVector(o.Light, saved_);
    CopyVector(colour, o.Light);
  }
  ~PlayerLightOverride() { CopyVector(saved_, o_.Light); }
  PlayerLightOverride(const PlayerLightOverride&) = delete;
  PlayerLightOverride& operator=(const PlayerLightOverride&) = delete;

 private:
  OBJECT& o_;
  float saved_[3];
};

// One character's player effects of this frame.
struct PlayerPass {
  CHARACTER& c;
  OBJECT& o;
  const assets::BMD& model;

  bool Buff(int id) const { return o.Buffs.HasBuff(id); }
  // The offsets are passed on with the bone to BonePoint. Callers use out when this returns true
  // and skip their effect otherwise.
  bool Bone(int bone, float out[3], float x = 0, float y = 0, float z = 0) const {
    return BonePoint(model, o, bone, x, y, z, out);
  }
  // The three hand bones of weapon slot k: its link bone and the two below it.
  template <typename Spawn>
  void AtHandBones(int k, Spawn spawn) const {
    const int link = c.Weapon[k].LinkBone;
    // A link bone of 30 gives bones 30, 24 and 23. A bone that cannot be placed is passed over and
    // the others still spawn.
    for (int bone : {link, link - 6, link - 7}) {
      float at[3];
      if (Bone(bone, at)) spawn(at);
    }
  }
  void Sprite(int type, const float at[3], float scale, const float* light, float rotation = 0.0f,
              int subType = 0) const {
    PlayerFx().SpawnSprite(type, at, scale, light, &o, rotation, subType);
  }
  // A standing effect at the object, spawned while on when none lives, removed while off.
  void StandingEffect(bool on, int type, int subType, const float* light, float scale = 0.0f) const {
    if (!on) {
      PlayerFx().RemoveEffects(type, &o, subType);
      return;
    }
    if (PlayerFx().HasEffect(type, &o, subType)) return;
    // A scale of zero, the default, selects the spawn call that takes no scale.
    if (scale > 0.0f)
      PlayerFx().SpawnEffectKeyed(type, o.Position, o.Angle, light, subType, &o, scale, 0, 0);
    else
      PlayerFx().SpawnEffect(type, o.Position, o.Angle, light, subType, &o);
  }
  // The joint starts and ends at the object's own position.
  void Joint(int type, int subType, float scale, int targetKey, int skillSlot, int characterIndex) const {
    PlayerFx().SpawnJointKeyed(type, o.Position, o.Position, o.Angle, subType, &o, scale, targetKey, skillSlot, 0,
                         characterIndex, false);
  }
};

// ---- Step 1: the top class step's glow ----------------------------------------

void ClassStepGlow(const PlayerPass& p) {
  if (CCharacterManager::GetClassStepIndex(p.c.Class) != kPlayerTopClassStep || p.Buff(kPlayerHiddenBuff)) return;
  float at[3];
  if (!p.Bone(19, at, -4.0f, 11.0f, 0.0f)) return;
  PlayerFx().SpawnSprite(32049, at, 0.6f, kWhiteLight, nullptr, 0.0f, 0);
  PlayerFx().SpawnSprite(32114, at, std::sin(PlayerClock() * 0.001f) * 0.4f, kWhiteLight, nullptr, 0.0f, 0);
}

// ---- Step 2: skill actions -----------------------------------------------------

// The charge of action 152 on the right hand while hidden.
void HiddenCharge(const PlayerPass& p) {
  if (!p.Buff(kPlayerHiddenBuff)) return;
  float at[3];
  if (!p.Bone(p.c.Weapon[0].LinkBone, at)) return;
  const float g = p.o.AnimationFrame * 0.1f;
  const float blue[3] = {0.1f, 0.1f, 1.0f};
  const float t = PlayerClock();
  p.Sprite(32066, at, 0.3f * g, blue);
  p.Sprite(32066, at, g, p.o.Light, -t * 0.1f);
  p.Sprite(32066, at, 2.5f * g, p.o.Light, t * 0.1f);
}

// The party links of the summoning actions; false when the character stands
// outside a party that exists, which skips its remaining effects this frame.
bool PartyLinks(const PlayerPass& p) {
  ICharacterTypeEffectServices& services = CharacterTypeEffectServices();
  const int members = services.PartyMemberCount();
  // Without a party there is nothing to link, and the character keeps its remaining effects.
  if (members <= 0) return true;
  if (!CharacterNeighbours().IsPartyMember(p.c)) return false;
  const int self = GetCharacterIndex(&p.c);
  for (int i = 0; i < members; ++i) {
    const int index = services.PartyMemberIndex(i);
    // The character's own entry is skipped, so links go to the other members; an index with no
    // character behind it is skipped as well.
    if (index == self) continue;
    const CHARACTER* member = GetCharacter(index);
    if (member == nullptr) continue;
    float at[3];
    CopyVector(member->Object.Position, at);
    // The link is anchored 150 units above the member's position.
    at[2] += 150.0f;
    PlayerFx().SpawnJointPaced(32223, at, at, p.o.Angle, 12, &p.o, 20.0f);
    PlayerFx().SpawnJointPaced(32223, at, at, p.o.Angle, 13, &p.o, 20.0f);
  }
  return true;
}

// Works by windows of the animation frame: the opening effect with its sound, the party links,
// then a pair of effects on the right hand.
bool SummonActionEffects(const PlayerPass& p) {
  OBJECT& o = p.o;
  const float frame = o.AnimationFrame;
  if (frame >= 1.2f && frame < 1.6f) {
    PlayerFx().SpawnEffect(32217, o.Position, o.Angle, o.Light, 2, &o);
    audio::PlaySoundEffect(460, &o);
  }
  // The party test applies up to frame 2. An outsider still gets the opening effect above, but the
  // false return stops the later steps, the buff effects included. From frame 2 on they come back.
  if (frame < 2.0f && !PartyLinks(p)) return false;
  if (frame >= 7.0f && frame < 8.0f) {
    float at[3];
    if (p.Bone(p.c.Weapon[0].LinkBone, at)) {
      const float violet[3] = {0.8f, 0.5f, 1.0f};
      const float tilted[3] = {180.0f, 45.0f, 0.0f};
      // Keeps just the turn about the vertical axis, so this effect stays level while its twin is
      // tilted.
      const float facing[3] = {0.0f, 0.0f, o.Angle[2]};
      PlayerFx().SpawnEffectPaced(448, at, tilted, violet, 2, nullptr);
      PlayerFx().SpawnEffectPaced(448, at, facing, violet, 2, nullptr);
    }
  }
  return true;
}

void PacedPairAtBone(const PlayerPass& p, int bone, const float colour[3]) {
  float at[3];
  if (!p.Bone(bone, at)) return;
  for (int i = 0; i < 2; ++i) PlayerFx().SpawnEffectPaced(506, at, p.o.Angle, colour, 2, &p.o);
}

void SkillAura(const PlayerPass& p) {
  // Both pointers are needed to look up the selected skill, so without either of them no aura
  // appears.
  if (Hero == nullptr || assets::CharacterAttr == nullptr) return;
  const int skill = assets::CharacterAttr->skills[Hero->CurrentSkillSlot];
  const SkillAuraRow* row = nullptr;
  for (const SkillAuraRow& r : kSkillAuras)
    if (r.skill == skill) row = &r;
  // A skill outside the table has no aura.
  if (row == nullptr) return;
  float at[3];
  if (!p.Bone(37, at)) return;
  const bool white = skill == kWhiteAuraSkill;
  const int spriteSubType = white ? 1 : 0;
  // The angle grows by 0.216 per millisecond, a full turn of 360 in about 1.67 seconds. The two
  // sprites use it with opposite signs.
  const float r = PlayerClock() * 0.0006f * 360.0f;
  p.Sprite(32118, at, 1.0f, row->turning, r, spriteSubType);
  p.Sprite(32118, at, 0.7f, row->turning, -r, spriteSubType);
  p.Sprite(32376, at, 1.7f, row->random, static_cast<float>(RandomBelow(360)), spriteSubType);
  p.Sprite(32376, at, 1.5f, row->random, static_cast<float>(RandomBelow(360)), spriteSubType);
  PlayerFx().SpawnParticlePaced(32004, at, p.o.Angle, row->particles, white ? 4 : 0, 1.0f);
  PlayerFx().SpawnParticlePaced(32260, at, p.o.Angle, row->particles, white ? 5 : 3, 0.5f);
}

// False when the remaining steps are skipped for this frame.
bool SkillActionEffects(const PlayerPass& p) {
  const int action = p.o.CurrentAction;
  const bool summoner = p.c.GetBaseClass() == 4;
  if (action == 152 && !summoner) {
    HiddenCharge(p);
    return true;
  }
  if (action == 152 || action == 85 || action == 95) return SummonActionEffects(p);
  if (EffectInRange(action, 164, 167)) {
    const float blue[3] = {0.2f, 0.2f, 1.0f};
    PacedPairAtBone(p, 27, blue);
  } else if (action == 160) {
    const float lilac[3] = {0.4f, 0.4f, 0.8f};
    for (int bone : {37, 28}) {
      PacedPairAtBone(p, bone, lilac);
      float at[3];
      if (p.Bone(bone, at)) p.Sprite(32002, at, 1.5f, lilac);
    }
  } else if (EffectInRange(action, 156, 159)) {
    SkillAura(p);
  }
  return true;
}

// ---- Step 3: standing buff effects ---------------------------------------------

void BindJoints(const PlayerPass& p) {
  // Either sub-type counts as already bound. Without this test five more joints would be added
  // each frame.
  if (PlayerFx().HasJoint(assets::MODEL_SPEARSKILL, &p.o, 4) || PlayerFx().HasJoint(assets::MODEL_SPEARSKILL, &p.o, 9)) return;
  for (int i = 0; i < 5; ++i) p.Joint(assets::MODEL_SPEARSKILL, 4, 20.0f, 0, 0, p.c.TargetIndex);
}

void PlayerBuffEffects(const PlayerPass& p) {
  const bool hidden = p.Buff(kPlayerHiddenBuff);
  // Buffs 1 and 3 give embers on both hands plus the joints. Buff 2 alone gives the joints, and
  // the hidden buff suppresses both.
  if ((p.Buff(1) || p.Buff(3)) && !hidden) {
    for (int k = 0; k < 2; ++k) {
      // Drawn anew for each weapon slot, from 0.70 to 0.99, so the embers flicker while keeping
      // their hue.
      const float v = static_cast<float>(RandomBelow(30) + 70) * 0.01f;
      const float ember[3] = {v, 0.3f * v, 0.2f * v};
      p.AtHandBones(k, [&](const float at[3]) { p.Sprite(32114, at, 1.5f, ember); });
    }
    BindJoints(p);
  } else if (p.Buff(2) && !hidden) {
    BindJoints(p);
  }

  bool shield = false;
  // Seven buffs share one shield, so it stays up until the last of them is gone.
  for (int id : {29, 30, 31, 40, 41, 42, 43}) shield = shield || p.Buff(id);
  if (shield) {
    // Sub-type 11 counts as a standing shield too, which is why the removal below clears both.
    if (!PlayerFx().HasJoint(assets::MODEL_SPEARSKILL, &p.o, 10) && !PlayerFx().HasJoint(assets::MODEL_SPEARSKILL, &p.o, 11))
      for (int i = 0; i < 3; ++i) p.Joint(assets::MODEL_SPEARSKILL, 10, 12.0f, p.c.Key, 0, -1);
  } else {
    PlayerFx().RemoveJoints(assets::MODEL_SPEARSKILL, &p.o, 10);
    PlayerFx().RemoveJoints(assets::MODEL_SPEARSKILL, &p.o, 11);
  }

  if (p.Buff(71)) {
    const float amber[3] = {0.9f, 0.6f, 0.1f};
    if (!PlayerFx().HasJoint(32131, &p.o, 43))
      PlayerFx().SpawnJointLit(32131, p.o.Position, p.o.Position, p.o.Angle, amber, 43, &p.o, 50.0f);
  } else {
    PlayerFx().RemoveJoints(32131, &p.o, 43);
  }

  const float crimson[3] = {0.9f, 0.0f, 0.1f};
  if (p.Buff(81)) {
    // One effect, 32050 with sub-type 2, stands for the whole group of seven: while it lives, none
    // of the others is spawned again.
    if (!PlayerFx().HasEffect(32050, &p.o, 2)) {
      for (int sub = 0; sub < 4; ++sub) PlayerFx().SpawnEffect(32379, p.o.Position, p.o.Angle, crimson, sub, &p.o);
      for (int sub = 2; sub < 4; ++sub) PlayerFx().SpawnEffect(32050, p.o.Position, p.o.Angle, kWhiteLight, sub, &p.o);
      PlayerFx().SpawnEffect(32380, p.o.Position, p.o.Angle, crimson, 0, &p.o);
    }
  } else {
    for (int sub = 0; sub < 4; ++sub) PlayerFx().RemoveEffects(32379, &p.o, sub);
    for (int sub = 2; sub < 4; ++sub) PlayerFx().RemoveEffects(32050, &p.o, sub);
    PlayerFx().RemoveEffects(32380, &p.o, -1);
  }

  const float orchid[3] = {0.8f, 0.3f, 0.9f};
  // Buffs 73 and 72 share a type and differ by sub-type, so both can stand at once and end
  // separately.
  p.StandingEffect(p.Buff(73), 336, 3, kWhiteLight);
  p.StandingEffect(p.Buff(72), 336, 4, orchid);

  const float rose[3] = {1.4f, 0.2f, 0.2f};
  const float jade[3] = {0.25f, 1.0f, 0.7f};
  p.StandingEffect(p.Buff(76), 32119, 1, rose, 0.5f);
  p.StandingEffect(p.Buff(76), 32376, 1, rose, 1.0f);
  p.StandingEffect(p.Buff(77), 32119, 2, jade, 0.5f);
  p.StandingEffect(p.Buff(77), 32376, 2, jade, 1.0f);

  p.StandingEffect(p.Buff(75), 551, 1, p.o.Light);
  p.StandingEffect(p.Buff(74), 552, 1, p.o.Light);

  const float violet[3] = {0.7f, 0.2f, 0.9f};
  // Three cases: without the buff the effect is removed, with it and visible the effect is kept
  // up, and with it but hidden nothing is done, so one that already lives is left in place.
  if (!p.Buff(82))
    p.StandingEffect(false, 623, 0, violet);
  else if (!hidden)
    p.StandingEffect(true, 623, 0, violet);
}

// ---- Step 5: the helper's periodic effect --------------------------------------

void PlayerHelperEffect(const PlayerPass& p) {
  if (p.c.HelperAncientOption == 0) return;
  const int action = p.o.CurrentAction;
  if (!(action < 15 || action == 76 || action == 78 || action == 142)) return;
  // Tested last because a true result restarts the interval. Placed earlier, it would use up the
  // interval during actions that show no effect.
  if (!IsTimerElapsed(p.c.HelperEffectTimer)) return;
  const float sky[3] = {0.2f, 0.7f, 0.9f};
  PlayerFx().SpawnEffect(32002, p.o.Position, p.o.Angle, sky, 3, &p.o);
}

// ---- Step 6: the armour-set glow -----------------------------------------------

void SetGlowParticles(const PlayerPass& p, int level, int highest, bool level15) {
  if (highest < level) return;
  float side = 0.0f;
  if (level <= 12) {
    static constexpr int kChance[3] = {4, 3, 2};
    if (RandomBelow(kChance[level - 10]) != 0) return;
    side = 18.0f;
  } else if (level <= 14 || level15) {
    side = 20.0f;
  } else {
    return;
  }
  // Three points around bone 0: one in the middle at 70 and one to either side at 50, set apart by
  // side.
  const float offsets[3][3] = {{0.0f, -side, 50.0f}, {0.0f, 0.0f, 70.0f}, {0.0f, side, 50.0f}};
  for (const auto& offset : offsets) {
    float at[3];
    if (p.Bone(0, at, offset[0], offset[1], offset[2]))
      PlayerFx().SpawnParticlePaced(32288, at, p.o.Angle, p.o.Light, 3, 1.0f);
  }
}

void SetGlowSparks(const PlayerPass& p, int level, int highest, bool level15) {
  OBJECT& o = p.o;
  // The sparks are white whatever the set's colour; the previous light returns when the function
  // ends.
  PlayerLightOverride white(o, kWhiteLight);
  const uint32_t frame = CharacterNeighbours().MainSceneFrameCounter();
  auto particle = [&] { PlayerFx().SpawnParticlePaced(32131, o.Position, o.Angle, o.Light, 0, 0.19f); };
  auto twoJoints = [&] {
    p.Joint(32131, 18, 20.0f, 0, 0, -1);
    p.Joint(32131, 18, 20.0f, 0, 1, -1);
  };
  if (level == 10) {
    particle();
  } else if (level == 11) {
    if (RandomBelow(8) == 0)
      PlayerFx().SpawnJointPaced(32131, o.Position, o.Position, o.Angle, 0, &o, 10.0f);
    else
      particle();
  } else if (level == 12) {
    // At level 12, frames 0, 6 and 12 give the joints, while 3, 9 and 15 give a particle if the
    // highest glow level is at least 13.
    if (frame % 6 == 0)
      twoJoints();
    else if (frame % 3 == 0 && highest >= 13)
      particle();
  } else if (level <= 14 || level15) {
    // These two tests are independent: frame 6 gives the joint pair, frame 4 the particle with its
    // joint, and frame 12 both.
    if (frame % 6 == 0) twoJoints();
    if (frame % 4 == 0) {
      particle();
      p.Joint(32132, 7, 20.0f, 40, 1, -1);
    }
  }
}

// Has three layers: sprites on the hands in the boots' tint, particles in the set colour, and
// occasional white sparks. The hands need no set level, while the other two start at level 10.
void ArmourSetGlow(const PlayerPass& p) {
  ICharacterTypeEffectServices& services = CharacterTypeEffectServices();
  OBJECT& o = p.o;
  const _PART_t& boots = p.c.BodyPart[5];
  float colour[3] = {};
  ItemTintRuleB(boots.Type, o.Alpha, 0.5f, colour, 0);
  if (!p.Buff(kPlayerHiddenBuff))
    for (int k = 0; k < 2; ++k) p.AtHandBones(k, [&](const float at[3]) { p.Sprite(32002, at, 1.3f, colour); });

  const int level = FullSetLevel;
  const int highest = services.HighestSetGlowLevel();
  const bool level15 = services.Level15SetGlowOn();
  // The index within the item group is the key for custom colours. Boots below MODEL_ITEM get -1
  // and no lookup.
  const int itemIndex = boots.Type >= MODEL_ITEM ? (boots.Type - MODEL_ITEM) % 512 : -1;
  const uint8_t* custom = itemIndex >= 0 ? services.FindSetColour(itemIndex) : nullptr;
  const float* builtIn = BuiltInSetColour(boots.Type);
  if ((builtIn != nullptr || custom != nullptr) && level >= 10 && highest >= 10) {
    float glow[3] = {};
    // A custom colour wins over the built-in one. Its bytes are scaled to 0..1, so 128 becomes
    // about 0.5.
    if (custom != nullptr)
      SetVector(glow, custom[0] / 255.0f, custom[1] / 255.0f, custom[2] / 255.0f);
    else
      CopyVector(builtIn, glow);
    // The override ends with this block, so the sparks below save and restore the object's normal
    // light, not the glow colour.
    PlayerLightOverride lit(o, glow);
    SetGlowParticles(p, level, highest, level15);
  }
  // The sparks need no set colour. With the one-in-twenty draw, the joint pair of level 13 appears
  // about once in 120 frames.
  if (level >= 10 && RandomBelow(20) == 0) SetGlowSparks(p, level, highest, level15);
}

}  // namespace

// timer[0] is the interval and timer[1] the last start, with zero meaning not started. With an
// interval of 3000, a first call at 10000 stores the time and returns false, and calls return
// false until 13000.
bool IsTimerElapsed(double timer[2]) {
  const double now = client::WorldTimeMs;
  if (timer[1] == 0.0) {
    timer[1] = now;
    return false;
  }
  if (now - timer[1] < timer[0]) return false;
  // Restarts from the present moment, so time lost to a late call is not made up: an interval due
  // at 13000 but seen at 14500 next ends at 17500.
  timer[1] = now;
  return true;
}

void RenderPlayerEffects(CHARACTER& character, OBJECT& object, assets::BMD& model, bool fullSet) {
  const PlayerPass p{character, object, model};
  ClassStepGlow(p);
  if (!SkillActionEffects(p)) return;
  PlayerBuffEffects(p);
  // In these worlds the buff effects above still show, but the helper effect and the set glow do
  // not.
  if (IsChaosCastleWorld(CurrentWorld())) return;
  PlayerHelperEffect(p);
  if (!fullSet || !CharacterTypeEffectServices().IsRenderSetOn()) return;
  // Any one of the crowd marks is enough to leave out the set glow; the steps before it are not
  // affected.
  if (character.CrowdFarPlayer || character.CrowdHideSet || character.CrowdHideGlow) return;
  ArmourSetGlow(p);
}

}  // namespace qx::world
