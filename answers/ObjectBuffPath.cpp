/*
 * Applies and removes buffs on world objects. A change first passes the buff table's check, then
 * makes or removes the visual effects, then asks the special cases whether the id itself belongs
 * in the object's set; only if it does are the set changed and the hero's timer, texts and
 * recalculation run. One answer handler feeds this path for a character in view, the other for the
 * hero. No effect handles are kept: effects are found again by kind, type, owner and subtype, so
 * the numbers in the create and remove switches depend on each other.
 */
#include "answers/ObjectBuffPath.h"

#include <initializer_list>

#include "answers/AnswerReader.h"
#include "answers/WorldEntryGuard.h"
#include "answers/WorldPopulationServices.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"

namespace qx::network {

using world::CHARACTER;
using world::OBJECT;

namespace {

constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Compares addresses, so a copy of the hero's object does not count, and before a hero exists the
// result is false.
bool IsHeroObject(const OBJECT& object) { return world::Hero != nullptr && &world::Hero->Object == &object; }

// Models 1239 to 1243 show buffs 11 to 15 under other ids.
bool IsSpecialBuffModel(const OBJECT& object) { return object.Type >= 1239 && object.Type <= 1243; }

bool IsPlayerBody(const OBJECT& object) { return object.Type == world::MODEL_PLAYER; }

// Binds the services and one object for the length of a call. Both are held by reference, so an
// instance must not outlive the object it was built on.
struct Effects {
  IWorldPopulationServices& s;
  OBJECT& o;

  // A null light, position or angle falls back to the object's own. With owned false the spawn
  // carries a null owner, while the removals below pass the object as owner.
  void Make(EffectKind kind, int type, int subType, const float* light = nullptr, float scale = 1.0f,
            const float* position = nullptr, const float* angle = nullptr, bool owned = true) const {
    const EffectSpawn spawn{type, subType, position ? position : o.Position, angle ? angle : o.Angle,
                            light ? light : o.Light, scale, owned ? &o : nullptr};
    if (kind == EffectKind::Joint) s.SpawnJoint(spawn);
    else if (kind == EffectKind::Particle) s.SpawnParticle(spawn);
    else s.SpawnEffect(spawn);
  }
  void Effect(int type, int subType, const float* light = nullptr, float scale = 1.0f) const {
    Make(EffectKind::Effect, type, subType, light, scale);
  }
  // Effects of the same type, owner and subtype go first.
  void Replace(int type, int subType, const float* light = nullptr, float scale = 1.0f, int removeSubType = -2) const {
    // The default -2 stands for "same as subType". Other values go through unchanged: id 114
    // removes with -1 and then spawns subtype 0.
    Remove(type, removeSubType == -2 ? subType : removeSubType);
    Effect(type, subType, light, scale);
  }
  void Remove(int type, int subType) const { s.RemoveEffects(EffectKind::Effect, type, &o, subType); }
  void RemoveJoints(int type, int subType) const { s.RemoveEffects(EffectKind::Joint, type, &o, subType); }
  void RemoveParticles(int type, int subType) const { s.RemoveEffects(EffectKind::Particle, type, &o, subType); }
};

// Touches the set alone: no effect is removed, no timer stopped and no hero value recalculated for
// these ids.
void RemoveFromSet(OBJECT& object, std::initializer_list<int> ids) {
  for (int id : ids) object.Buffs.UnregisterBuff(id);
}

void Timer(IWorldPopulationServices& s, int id, int seconds, bool start) {
  if (start) s.RegisterBuffTime(id, seconds);
  else s.UnregisterBuffTime(id);
}

bool In(int id, std::initializer_list<int> ids) {
  for (int v : ids) {
    if (v == id) return true;
  }
  return false;
}

}  // namespace

// The id itself is skipped in the loop, so a buff already held is not dropped and added again.
// Members leave the set directly, without RemoveBuffEffect or EndHeroBuff being run for them.
void RegisterExclusiveBuff(OBJECT& object, int id) {
  for (int member : WorldPopulationServices().ExclusiveBuffGroup(id)) {
    if (member != id) object.Buffs.UnregisterBuff(member);
  }
  object.Buffs.RegisterBuff(id);
}

// On false the caller neither changes the set for this id nor runs the hero step. For example,
// registering 12 on model 1240 stores 25 here and returns false, so 12 itself is not inserted.
bool ApplyBuffSpecialCases(int id, OBJECT& object, bool registering) {
  const bool special = IsSpecialBuffModel(object);
  if (!registering) {
    if (id == 11 && special) {
      object.Buffs.UnregisterBuff(21);
      return false;
    }
    // Ending 12 also takes these ids out of the set. The list includes 25, the id under which the
    // special models hold 12.
    if (id == 12) RemoveFromSet(object, {55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 5, 25, 140});
    return true;
  }
  switch (id) {
    case 11: if (special) { object.Buffs.RegisterBuff(21); return false; } return true;
    case 12: if (special) { object.Buffs.RegisterBuff(25); return false; } return true;
    case 13: if (special) { object.Buffs.RegisterBuff(22); return false; } return true;
    // Both branches have already updated the set, so the answer is false either way, and
    // StartHeroBuff does not run for 14.
    case 14:
      if (special) object.Buffs.RegisterBuff(23);
      else RegisterExclusiveBuff(object, 14);
      return false;
    case 15:
      if (special) { object.Buffs.RegisterBuff(24); return false; }
      // 15, 16 and 17 push out 14 but leave their own insertion to the caller, unlike 14, which
      // clears its whole group here.
      object.Buffs.UnregisterBuff(14);
      return true;
    case 16:
    case 17:
      object.Buffs.UnregisterBuff(14);
      return true;
    default:
      return true;
  }
}

// Runs before the set changes and may run again for a buff already held. Replace and the HasEffect
// tests keep such a repeat from piling up copies; a bare Effect call adds one each time. Ids
// without a case have no visuals here.
void CreateBuffEffect(int id, OBJECT& object) {
  IWorldPopulationServices& s = WorldPopulationServices();
  const Effects e{s, object};
  switch (id) {
    case 4:
    case 140:
      if (!IsPlayerBody(object)) return;
      s.PlaySound(132);
      // The old joints go once, before the loop. The four new ones share type and subtype, so
      // removing inside the loop would leave only the last.
      e.RemoveJoints(440, 0);
      for (int i = 0; i < 4; ++i) e.Make(EffectKind::Joint, 440, 0, nullptr, 50.0f);
      return;
    case 7: e.Replace(32002, 2); return;
    case 8: case 135: case 136: e.Replace(32002, 1); return;
    case 34: {
      if (!IsPlayerBody(object)) return;
      static constexpr float kLight[3] = {0.3f, 0.3f, 0.8f};
      e.Replace(536, 0, kLight);
      e.Replace(511, 1, kLight);
      e.Replace(32279, 10, kLight);
      return;
    }
    case 57: {
      e.Replace(346, 1);
      // The second effect faces half a turn away from the first. It has its own subtype, so
      // replacing one leaves the other in place.
      const float turned[3] = {object.Angle[0], object.Angle[1], object.Angle[2] + 180.0f};
      e.Remove(346, 2);
      e.Make(EffectKind::Effect, 346, 2, nullptr, 1.0f, nullptr, turned);
      return;
    }
    case 58:
      e.Replace(32226, 0, kWhite);
      s.PlaySound(133);
      return;
    case 61: {
      e.Remove(32226, 5);
      float position[3] = {object.Position[0], object.Position[1], object.Position[2]};
      // The position is carried over between rounds, so each joint starts 10 lower than the one
      // before: from a third coordinate of 100 they start at 90, 80 and 70, turned by 90, 180 and
      // 270 degrees.
      for (const float turn : {90.0f, 180.0f, 270.0f}) {
        position[2] -= 10.0f;
        const float angle[3] = {object.Angle[0], object.Angle[1], object.Angle[2] + turn};
        e.Make(EffectKind::Joint, 440, 8, nullptr, 30.0f, position, angle);
      }
      return;
    }
    case 71: {
      static constexpr float kLight[3] = {0.9f, 0.6f, 0.1f};
      e.Make(EffectKind::Joint, 32131, 43, kLight, 50.0f);
      return;
    }
    case 72: {
      static constexpr float kLight[3] = {0.7f, 0.1f, 0.9f};
      e.Effect(336, 4, kLight);
      return;
    }
    case 73: e.Effect(336, 3, kWhite); return;
    case 74: if (!s.HasEffect(552, &object, 1)) e.Effect(552, 1); return;
    case 75: if (!s.HasEffect(551, &object, 1)) e.Effect(551, 1); return;
    case 76:
    case 77: {
      static constexpr float kRed[3] = {1.4f, 0.2f, 0.2f};
      static constexpr float kGreen[3] = {0.25f, 1.0f, 0.7f};
      // 76 uses subtype 1 in red and 77 subtype 2 in green. RemoveBuffEffect repeats this mapping,
      // so one can end while the other stays.
      const int sub = id == 76 ? 1 : 2;
      e.Effect(32119, sub, id == 76 ? kRed : kGreen, 0.5f);
      e.Effect(32376, sub, id == 76 ? kRed : kGreen, 1.0f);
      return;
    }
    case 81: {
      static constexpr float kLight[3] = {0.9f, 0.0f, 0.1f};
      // Gives seven effects in all: 32379 with subtypes 0 to 3, 32050 with 2 and 3 only, and one
      // 32380 after the loop. RemoveBuffEffect names the same set.
      for (int sub = 0; sub <= 3; ++sub) {
        e.Replace(32379, sub, kLight);
        if (sub >= 2) e.Replace(32050, sub, kWhite);
      }
      e.Replace(32380, 0, kLight);
      return;
    }
    case 83: e.Effect(32371, 2); return;
    case 84: e.Replace(32134, 0); return;
    case 85: e.Effect(341, 2); return;
    case 86: e.Make(EffectKind::Effect, 346, 0, nullptr, 1.0f, nullptr, nullptr, false); return;
    case 105:
      s.PlaySound(814);
      e.Effect(541, 2);
      e.Effect(543, 2);
      e.Effect(516, 1);
      return;
    case 113:
      // Cleared once ahead of the loops, which then spawn five rounds of three subtypes, 15
      // particles.
      e.RemoveParticles(32436, -1);
      for (int round = 0; round < 5; ++round) {
        for (int sub = 0; sub <= 2; ++sub) e.Make(EffectKind::Particle, 32436, sub);
      }
      return;
    case 114: e.Replace(672, 0, nullptr, 1.0f, -1); return;
    // 129, 130 and 131 share one type and differ only in subtype (1, 0 and 2), so replacing one
    // does not disturb the others.
    case 129: e.Replace(32431, 1, nullptr, 1.5f); return;
    case 130: e.Replace(32431, 0, nullptr, 1.5f); return;
    case 131: e.Replace(32431, 2, nullptr, 1.5f); return;
    default: return;
  }
}

// Must run while the set still holds the id, because the cases for 34 and 65 ask HasBuff before
// removing anything.
void RemoveBuffEffect(int id, OBJECT& object) {
  IWorldPopulationServices& s = WorldPopulationServices();
  const Effects e{s, object};
  switch (id) {
    case 2: case 3:
      e.RemoveJoints(440, 4);
      e.RemoveJoints(440, 9);
      return;
    case 4: case 140: if (IsPlayerBody(object)) e.RemoveJoints(440, 0); return;
    case 7: e.Remove(32002, 2); return;
    case 8: case 135: case 136: e.Remove(32002, 1); return;
    // Clears the visuals of other buffs too, matching ids that ApplyBuffSpecialCases drops with
    // 12: 32002 belongs to 7 and 8, 32226 to 58, and the joints to 2, 4 and 140. The joints go
    // without the player body test used for 4.
    case 12:
      e.Remove(32002, 2);
      e.Remove(32002, 1);
      e.Remove(32226, 0);
      e.RemoveJoints(440, 4);
      e.RemoveJoints(440, 9);
      e.RemoveJoints(440, 0);
      return;
    case 34: if (object.Buffs.HasBuff(34)) e.Remove(536, -1); return;
    case 58: e.Remove(32226, 0); return;
    case 61: e.Remove(32226, 5); return;
    case 65: if (object.Buffs.HasBuff(65)) e.Remove(537, -1); return;
    case 71: e.RemoveJoints(32131, 43); return;
    case 72: e.Remove(336, 4); return;
    case 73: e.Remove(336, 3); return;
    case 74: e.Remove(552, 1); return;
    case 75: e.Remove(551, 1); return;
    case 76: case 77: {
      const int sub = id == 76 ? 1 : 2;
      e.Remove(32119, sub);
      e.Remove(32376, sub);
      return;
    }
    case 81:
      for (int sub = 0; sub <= 3; ++sub) e.Remove(32379, sub);
      e.Remove(32050, 2);
      e.Remove(32050, 3);
      e.Remove(32380, -1);
      return;
    case 82: case 138: case 139: e.Remove(623, 0); return;
    case 113: e.RemoveParticles(32436, -1); return;
    case 114: e.Remove(672, -1); return;
    case 129: e.Remove(32431, 1); return;
    case 130: e.Remove(32431, 0); return;
    case 131: e.Remove(32431, 2); return;
    default: return;
  }
}

// Called once the id is in the set, and does nothing for objects other than the hero's. The order
// is list refresh, timer, text, recalculation.
void StartHeroBuff(int id, OBJECT& object, int seconds) {
  if (!IsHeroObject(object)) return;
  IWorldPopulationServices& s = WorldPopulationServices();
  using R = HeroRecalculation;
  s.RefreshHeroBuffList();
  // These ids get a timer whatever the seconds are, even 0. 92, 93 and 97 also have a case below
  // for their text, which is why the list in the default branch can omit them.
  if (In(id, {29, 30, 31, 40, 41, 42, 43, 87, 88, 99, 100, 101, 102, 103, 112, 113, 114, 119, 38, 39, 48, 49, 89,
              90, 121, 78, 79, 138, 139, 92, 93, 97})) {
    Timer(s, id, seconds, true);
  }
  switch (id) {
    case 35: case 44: Timer(s, id, seconds, true); s.RecalculateHero(R::RefreshDerivedC); break;
    case 36: case 46: case 80: Timer(s, id, seconds, true); s.RecalculateHero(R::CalculateDamage); break;
    case 37: case 45: Timer(s, id, seconds, true); s.RecalculateHero(R::RefreshDerivedA); break;
    case 47: case 82: Timer(s, id, seconds, true); s.RecalculateHero(R::RefreshDerivedB); break;
    case 50: case 51: case 52: case 53: case 54: Timer(s, id, seconds, true); s.RecalculateHero(R::Recalculate); break;
    case 91:
      Timer(s, id, seconds, true);
      s.SystemText(2591, -1);
      s.RecalculateHero(R::CalculateDamage);
      s.RecalculateHero(R::RefreshDerivedA);
      break;
    case 92: s.SystemText(2592, 500); break;
    case 93: s.SystemText(2593, 500); break;
    case 94: Timer(s, id, seconds, true); s.SystemText(2594, 30); s.RecalculateHero(R::CalculateDamage); break;
    case 95: Timer(s, id, seconds, true); s.SystemText(2595, 100); s.RecalculateHero(R::RefreshDerivedA); break;
    case 96: Timer(s, id, seconds, true); s.SystemText(2598, 15); s.RecalculateHero(R::RefreshDerivedC); break;
    case 97: s.SystemText(2599, 10); break;
    // 98 swaps two windows for two others and starts no timer, whatever the seconds. EndHeroBuff
    // makes the reverse swap.
    case 98:
      s.HideAllWindows();
      s.ShowWindow(53, false);
      s.ShowWindow(56, false);
      s.ShowWindow(63, true);
      s.ShowWindow(64, true);
      break;
    default:
      // Ids without a case get a timer only for a positive duration: id 60 with 30 seconds starts
      // one, with 0 it does not. The listed ids are left out because their timer was already
      // started above.
      if (!In(id, {29, 30, 31, 40, 41, 42, 43, 87, 88, 99, 100, 101, 102, 103, 112, 113, 114, 119, 38, 39, 48, 49,
                   89, 90, 121, 78, 79, 138, 139}) &&
          seconds > 0) {
        Timer(s, id, seconds, true);
      }
      break;
  }
}

void EndHeroBuff(int id, OBJECT& object) {
  if (!IsHeroObject(object)) return;
  IWorldPopulationServices& s = WorldPopulationServices();
  using R = HeroRecalculation;
  s.RefreshHeroBuffList();
  if (id == 98) {
    s.ShowWindow(63, false);
    s.ShowWindow(64, false);
    s.ShowWindow(53, true);
    s.ShowWindow(56, true);
  }
  // Reached for each id, even one such as 98 that had no timer started. The seconds argument is
  // ignored when stopping.
  Timer(s, id, 0, false);
  switch (id) {
    case 35: case 44: case 96: s.RecalculateHero(R::RefreshDerivedC); break;
    case 36: {
      // Only the low four bits of the class choose the recalculation: 0x13 gives 3 and
      // RefreshDerivedB, 0x01 gives 1 and CalculateDamage. Hero cannot be null here, as
      // IsHeroObject has already tested it.
      const int base = world::Hero->Class & 0x0F;
      s.RecalculateHero(base == 0 || base == 3 || base == 5 ? R::RefreshDerivedB : R::CalculateDamage);
      break;
    }
    case 37: case 45: case 95: s.RecalculateHero(R::RefreshDerivedA); break;
    case 46: case 80: case 94: s.RecalculateHero(R::CalculateDamage); break;
    case 47: case 82: case 138: case 139: s.RecalculateHero(R::RefreshDerivedB); break;
    case 50: case 51: case 52: case 53: case 54: s.RecalculateHero(R::Recalculate); break;
    case 91:
      s.RecalculateHero(R::CalculateDamage);
      s.RecalculateHero(R::RefreshDerivedA);
      break;
    default: break;
  }
}

// The effects are made even when the special cases then keep the id out of the set, so a buff
// stored under another id still shows.
void RegisterObjectBuff(int id, OBJECT* object, int seconds) {
  IWorldPopulationServices& s = WorldPopulationServices();
  if (object == nullptr || !s.IsBuffAccepted(id)) return;
  // In these worlds only the hero takes on buffs. Removal has no such test, so a buff already held
  // by someone else can still end.
  if (world::IsChaosCastleWorld(world::CurrentWorld()) && !IsHeroObject(*object)) return;
  CreateBuffEffect(id, *object);
  if (ApplyBuffSpecialCases(id, *object, true)) {
    object->Buffs.RegisterBuff(id);
    StartHeroBuff(id, *object, seconds);
  }
}

void UnregisterObjectBuff(int id, OBJECT* object) {
  IWorldPopulationServices& s = WorldPopulationServices();
  if (object == nullptr || !s.IsBuffAccepted(id)) return;
  // Effects go first, since some removals depend on the buff still being in the set.
  RemoveBuffEffect(id, *object);
  if (ApplyBuffSpecialCases(id, *object, false)) {
    object->Buffs.UnregisterBuff(id);
    EndHeroBuff(id, *object);
  }
}

// Byte 3 is the state, bytes 4 and 5 the character's key, high byte first, and byte 6 the buff id.
// State 1 starts the buff and other values end it.
int ReceiveBuffState(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveBuffState")) return 1;
  const AnswerReader reader(packet, size, "ReceiveBuffState");
  if (!reader.Has(3, 4)) return 1;
  CHARACTER* c = CharacterInView(reader.U16BE(4), "ReceiveBuffState");
  if (c == nullptr) return 1;
  const int id = reader.U8(6);
  // Ids 1 to 205 pass.
  if (id == 0 || id >= 206) return 1;
  IWorldPopulationServices& s = WorldPopulationServices();
  OBJECT& object = c->Object;
  if (reader.U8(3) == 1) {
    // A repeated start does not run the path again, so effects and timers are not doubled.
    if (object.Buffs.HasBuff(id)) {
      const int type = object.Type;
      if (type == 1179 || type == 1181 || type == 1189 || type == 1221 || type == 1235 || IsSpecialBuffModel(object)) {
        // Registering 26 is used here to clear the other members of its group. If 26 was not held
        // before, it is taken out again, so only the clearing remains.
        const bool held = object.Buffs.HasBuff(26);
        RegisterExclusiveBuff(object, 26);
        if (!held) object.Buffs.UnregisterBuff(26);
      }
      return 1;
    }
    // This answer carries no duration. With 0 seconds, StartHeroBuff's default branch starts no
    // timer.
    RegisterObjectBuff(id, &object, 0);
    if (id >= 14 && id <= 17) s.SetSiegeBuffCostume(*c, id);
    if (id == 28) {
      world::DeleteCharacterParts(*c);
      c->CostumeKind = 5;
    }
    return 1;
  }
  UnregisterObjectBuff(id, &object);
  if (id >= 14 && id <= 17) s.ClearSiegeBuffCostume(*c, id);
  if (id == 28) world::DeleteCharacterParts(*c);
  return 1;
}

// Byte 8 is zero to start and nonzero to end, the four bytes from 12 are the seconds, low byte
// first, and byte 16 is the id.
int ReceiveHeroBuff(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveHeroBuff")) return 1;
  const AnswerReader reader(packet, size, "ReceiveHeroBuff");
  const int id = reader.U8(16);
  if (id == 0 || id >= 206 || world::Hero == nullptr) return 1;
  IWorldPopulationServices& s = WorldPopulationServices();
  if (reader.U8(8) != 0) {
    UnregisterObjectBuff(id, &world::Hero->Object);
    return 1;
  }
  // Comes before the registration, whose hero step may recalculate, so that values kept for an
  // earlier run of this id are cleared first.
  s.ClearHeroBuffValues(id);
  // A count above 2147483647 turns negative in the cast, and StartHeroBuff's default branch then
  // starts no timer.
  RegisterObjectBuff(id, &world::Hero->Object, static_cast<int>(reader.U32LE(12)));
  if (id == 3) s.SystemText(1828, -1);
  return 1;
}

}  // namespace qx::network
