/*
 * Turns the damage and death frames into changes of the character in view, the bars, the effects
 * and the floating numbers. Both damage answers first pass through ReadHit, which resolves the
 * target and updates life and bars, then through HitReaction and the hunting log. They differ in
 * how they draw the number. A death clears the key's mark first, then starts the fall or throw on
 * the victim's object and removes its health bar and target frame. World and window work goes
 * through WorldPopulationServices, and handlers return 1 even when they drop a frame.
 */
#include "answers/DamageAnswers.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/Preferences.h"
#include "assets/CharacterAttribute.h"
#include "answers/AnswerReader.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "net/LoginFlowState.h"
#include "answers/WorldEntryGuard.h"
#include "answers/WorldPopulationServices.h"
#include "platform/ClientLogWrite.h"
#include "platform/PlatformServices.h"
#include "platform/Random.h"
#include "platform/ServiceShortcuts.h"
#include "platform/TextConversion.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/HeadingHelpers.h"
#include "world/fx/DamagePoints.h"
#include "ui/events/MatchFactory.h"

namespace qx::network {

using world::CHARACTER;
using world::OBJECT;

int g_iLastAttackerIndex = world::kNoCharacter;
int g_iTargetFrameKey = -1;

void IWorldPopulationServices::LocalTime(int& hour, int& minute) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own struct, so the result does not depend on the shared buffer
  // that localtime uses.
  localtime_r(&now, &local);
  hour = local.tm_hour;
  minute = local.tm_min;
}

void IWorldPopulationServices::ResetMatchForHeroDeath() {
  if (ui::events::CSBaseMatch* match = ui::events::CurrentMatch()) match->ClearMatchInfo();
}

namespace {

// The markers are negative so that they cannot be mistaken for a real amount. The chaos castle
// answer continues the row downwards from -3 for other outcomes.
constexpr int kMissMarker = -1;
constexpr int kHitMarker = -2;
constexpr int kNeverReactingClass = 275;
constexpr int kCastleFallSound = 96;

int Rand() { return client::Rand(); }

bool IsHero(const CHARACTER* c) { return c != nullptr && c == world::Hero; }

// The first damage steps both damage answers share: the hero's numbers and
// bars. Null when the target is not in view.
struct Hit {
  CHARACTER* target = nullptr;
  // The low 15 bits of the wire key. The top bit travels apart as the reaction flag, so wire
  // 0x8123 gives key 0x0123 with reaction set.
  int key = 0;
  bool reaction = false;
  int damage = 0;
  int shieldDamage = 0;
  uint8_t flags = 0;
};

// Reads up to byte 21, so it needs the 22 bytes of kDamageMinSize. The amounts are filled in even
// when the target is null, and callers must test the target before using the hit.
Hit ReadHit(const AnswerReader& reader, const char* answer) {
  Hit hit;
  const uint16_t wire = reader.U16BE(3);
  hit.key = wire & 0x7FFF;
  hit.reaction = (wire & 0x8000) != 0;
  hit.target = CharacterInView(hit.key, answer);
  hit.damage = static_cast<int32_t>(reader.U32BE(5));
  hit.shieldDamage = static_cast<int32_t>(reader.U32BE(9));
  hit.flags = reader.U8(21);
  // Leaving here keeps bars and hero values untouched for a target that is not in view.
  if (hit.target == nullptr) return hit;
  IWorldPopulationServices& s = WorldPopulationServices();
  if (IsHero(hit.target)) {
    if (assets::CharacterAttr != nullptr) {
      // Life and shield are the totals from the frame, not the old values less the damage, so a
      // missed frame does not leave a lasting error.
      assets::CharacterAttr->life = reader.U32BE(13);
      assets::CharacterAttr->shield = reader.U32BE(17);
      ClientLogWrite("[DAMAGE] the hero takes %d: life %u\r\n", static_cast<int>(hit.damage), assets::CharacterAttr->life);
    }
    s.UpdateHeroBar();
    s.OnHeroHit();
  } else {
    ClientLogWrite("[DAMAGE] key %d takes %d\r\n", hit.key, static_cast<int>(hit.damage));
    // Other characters get no life total from this frame, so a monster's bar is lowered by the
    // damage itself. A hit of 0 leaves it alone.
    if (hit.damage > 0 && hit.target->Object.Kind == 2) s.ApplyMonsterBarDamage(hit.key, hit.damage);
  }
  return hit;
}

// The hit reaction; the hero under buff 4 or 140 may guard instead. True
// when the branch without the reaction flag ran.
bool HitReaction(const Hit& hit) {
  IWorldPopulationServices& s = WorldPopulationServices();
  CHARACTER& target = *hit.target;
  if (hit.reaction) {
    s.PlayHitReaction(target, hit.damage);
    return false;
  }
  if (IsHero(&target)) {
    OBJECT& hero = target.Object;
    if ((hero.Buffs.HasBuff(4) || hero.Buffs.HasBuff(140)) && hero.Type == world::MODEL_PLAYER) {
      // The frame does not name the attacker. It is taken from the last noted attack, so the
      // action answer must have been handled before this one.
      const CHARACTER* attacker = world::GetCharacter(g_iLastAttackerIndex);
      if (attacker != nullptr) {
        const float heading = world::CalcHeadingAngle(attacker->Object.Position, hero.Position);
        // The guard effect appears only when the attacker's facing is less than 10 degrees off the
        // heading between the two. It is turned by 180 degrees to face back along that heading.
        if (world::AngleDistance(heading, attacker->Object.Angle[2]) < 10.0f) {
          const float angle[3] = {0.0f, 0.0f, heading + 180.0f};
          s.SpawnEffect({assets::MODEL_MAGIC_CAPSULE2, 0, hero.Position, angle, nullptr, 1.0f, &hero});
        }
      }
    }
    return true;
  }
  // Without the flag, a target other than the hero reacts to about half of its hits, and the class
  // excluded here to none of them.
  if (target.MonsterIndex != kNeverReactingClass && (Rand() & 1) == 0) s.PlayHitReaction(target, hit.damage);
  return true;
}

void AddHuntingDamage(const Hit& hit) {
  if (IsHero(hit.target) || hit.target->Object.Kind != 2) return;
  if (hit.damage <= 0 && hit.shieldDamage <= 0) return;
  // Added in 64 bits, since two large 32-bit amounts could overflow an int. A negative shield
  // value counts as 0 and does not lower the sum.
  const int64_t sum = static_cast<int64_t>(hit.damage) + (hit.shieldDamage > 0 ? hit.shieldDamage : 0);
  WorldPopulationServices().AddHuntingDamage(static_cast<uint64_t>(sum));
}

bool SameLanguage(const std::string& code, const char* wanted) {
  // Equal length is checked first, so the loop can index both strings. Case is ignored: "ENG"
  // matches "Eng", but "English" does not.
  if (code.size() != std::char_traits<char>::length(wanted)) return false;
  for (size_t i = 0; i < code.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(code[i])) != std::tolower(static_cast<unsigned char>(wanted[i]))) {
      return false;
    }
  }
  return true;
}

// Builds the title and text in UTF-8 and widens both at the end. A language code other than Eng or
// Spn gets the Portuguese wording.
void NotifyHeroDeath(const CHARACTER& hero, int killerKey) {
  IWorldPopulationServices& s = WorldPopulationServices();
  const std::string& language = client::g_Preferences.LanguageCode;
  const bool english = SameLanguage(language, "Eng");
  const bool spanish = SameLanguage(language, "Spn");
  const std::string title = std::string(hero.Name) + (english ? " died" : spanish ? " murió" : " morreu");
  std::string text;
  const CHARACTER* killer = world::GetCharacter(world::FindCharacterIndex(killerKey & 0x7FFF));
  // The killer's line is left out when the killer is unknown, is the hero or has no name. The
  // place and time line is added regardless.
  if (killer != nullptr && !IsHero(killer) && killer->Name[0] != 0) {
    text += english ? "Killed by " : spanish ? "Asesinado por " : "Morto por ";
    text += killer->Name;
    text += "\n";
  }
  std::string world = s.WorldName();
  if (world.empty()) world = "QX Varnel";
  int hour = 0;
  int minute = 0;
  s.LocalTime(hour, minute);
  char line[160];
  // snprintf cuts an overlong world name to fit the 160 bytes, terminator included.
  std::snprintf(line, sizeof(line), "%s (%d, %d)  \xC2\xB7  %02d:%02d", world.c_str(), hero.PositionX, hero.PositionY,
                hour, minute);
  text += line;
  client::platform::GetNotificationService().ShowBalloon(client::platform::Utf8ToWide(title),
                                                          client::platform::Utf8ToWide(text), 1);
}

bool IsDeathPositionWorld(int world) {
  switch (world) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 10:
    case 33: case 37: case 38: case 51: case 56: case 57:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The low four bits of the flags are the kind, the high four the combo and layer bits. Flags 0x53
// mean kind 3, combo and two layers, so the number is queued and not drawn yet.
void ShowDamageNumber(int key, OBJECT& object, int damage, uint8_t flags) {
  IWorldPopulationServices& s = WorldPopulationServices();
  const int kind = flags & 0x0F;
  const bool combo = (flags & 0x10) != 0;
  const bool lastCombo = (flags & 0x20) != 0;
  const bool twoLayer = (flags & 0x40) != 0;
  const bool threeLayer = (flags & 0x80) != 0;
  if (combo || lastCombo) {
    s.QueueComboNumber(damage, kind, twoLayer, lastCombo);
    // The queued numbers are shown only when the last hit of the combo arrives, at that hit's
    // object. Queueing must come first or the last number would be missing.
    if (lastCombo) s.ShowComboNumbers(key, object);
    return;
  }
  const bool onHero = key == g_wHeroKey;
  DamageNumber number;
  number.position = object.Position;
  number.damage = damage;
  number.kind = kind;
  number.onHero = onHero;
  const float size = world::fx::GetDamageStyle(kind, onHero, number.colour);
  // A three-layer number is at least 50 in size: a style size of 30 becomes 50, while 60 stays.
  number.size = threeLayer && size <= 50 ? 50 : size;
  number.twoLayer = twoLayer;
  number.threeLayer = threeLayer;
  s.ShowDamagePoints(number);
}

void ShowDamageNumberFromFlags(const uint8_t* packet, int size, int key, OBJECT& object, int damage) {
  if (damage <= 0) return;
  const AnswerReader reader(packet, size, "ShowDamageNumberFromFlags");
  // Byte 1 is the frame's own length. Byte 17 exists only from a length of 18 on, so a 17-byte
  // frame uses flags 0.
  uint8_t flags = reader.U8(1) < 18 ? 0 : reader.U8(17);
  // A combo hit from these answers also counts as the last one, so 0x10 becomes 0x30 and the
  // number is shown at once instead of waiting in the queue.
  if ((flags & 0x30) != 0) flags |= 0x20;
  ShowDamageNumber(key, object, damage, flags);
}

int ReceiveAttackDamage(const uint8_t* packet, int size, bool enciphered) {
  if (world::IsChaosCastleWorld(world::CurrentWorld())) return ReceiveChaosCastleDamage(packet, size, enciphered);
  if (!AnswerAfterWorldEntry("ReceiveAttackDamage")) return 1;
  const AnswerReader reader(packet, size, "ReceiveAttackDamage");
  const Hit hit = ReadHit(reader, "ReceiveAttackDamage");
  if (hit.target == nullptr) return 1;
  HitReaction(hit);
  OBJECT& object = hit.target->Object;
  ShowDamageNumber(hit.key, object, hit.damage, hit.flags);
  if (hit.shieldDamage > 0) {
    static constexpr float kShieldColour[3] = {0.8f, 1.0f, 0.0f};
    // Raised by 25 so that the shield number does not cover the damage number at the same spot.
    const float raised[3] = {object.Position[0], object.Position[1], object.Position[2] + 25.0f};
    WorldPopulationServices().CreateDamageNumber(raised, hit.shieldDamage, kShieldColour, 15.0f);
  }
  AddHuntingDamage(hit);
  hit.target->LastDamage = hit.damage;
  return 1;
}

int ReceiveChaosCastleDamage(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveChaosCastleDamage")) return 1;
  const AnswerReader reader(packet, size, "ReceiveChaosCastleDamage");
  const Hit hit = ReadHit(reader, "ReceiveChaosCastleDamage");
  if (hit.target == nullptr) return 1;
  AddHuntingDamage(hit);
  const bool onHero = IsHero(hit.target);
  const int64_t total = static_cast<int64_t>(hit.damage) + hit.shieldDamage;
  float colour[3];
  int value = kHitMarker;
  if (total <= 0) {
    const float grey = onHero ? 1.0f : 0.5f;
    colour[0] = colour[1] = colour[2] = grey;
    const int kind = hit.flags & 0x3F;
    // Kinds 7 to 10 map to the values -3 to -6, for example 4 - 8 = -4. Other kinds give the miss
    // marker.
    value = kind >= 7 && kind <= 10 ? 4 - kind : kMissMarker;
  } else if (total >= 1000) {
    colour[0] = 0.95f, colour[1] = 0.7f, colour[2] = 0.15f;
  } else {
    colour[0] = 1.0f, colour[1] = 0.0f, colour[2] = 0.0f;
  }
  // HitReaction stands first in the condition because it must run for every hit, whatever the
  // kind. Its result then lets kind 4 override the colour chosen above, but only for a hit without
  // the reaction flag.
  if (HitReaction(hit) && (hit.flags & 0x0F) == 4) colour[0] = 1.0f, colour[1] = 0.0f, colour[2] = 1.0f;
  WorldPopulationServices().CreateDamageNumber(hit.target->Object.Position, value, colour, 15.0f);
  hit.target->LastDamage = hit.damage;
  return 1;
}

// Picks the fall from the terrain attribute under the victim. With neither bit set, the event flag
// stays 0 and no fall is set up. The hero's match is reset in every case.
void PlayCastleDeathFall(CHARACTER& victim, OBJECT& o) {
  const float x = o.Position[0];
  const float y = o.Position[1];
  const uint16_t attribute = world::GetTerrainAttribute(x, y);
  o.EventFlag = 0;
  if (world::IsChaosCastleWorld(world::CurrentWorld()) && (attribute & 0x08) != 0) {
    victim.SpinTicks = 0;
    o.EventFlag = 1;
    o.Gravity = static_cast<float>(Rand() % 10 + 10);
    o.AnimationSpeed -= static_cast<float>(Rand() % 3 + 3);
    o.Direction[0] = 0.0f, o.Direction[1] = 0.0f, o.Direction[2] = 1.0f;
    // The start is saved after the direction and speed are set, while the position is still that
    // of the death.
    for (int i = 0; i < 3; ++i) o.StartPosition[i] = o.Position[i];
    WorldPopulationServices().PlaySound(kCastleFallSound);
  } else if ((attribute & 0x20) != 0) {
    victim.SpinTicks = 0;
    o.EventFlag = 1;
    o.Gravity = static_cast<float>(Rand() % 10 + 10);
    o.AnimationSpeed = static_cast<float>(Rand() % 20 + 20);
    // Looks 100 units to either side for terrain with bit 0x08 and turns the victim by 85 to 94
    // degrees, negative for the +x side. With no such terrain, the flight angle keeps its earlier
    // value.
    if ((world::GetTerrainAttribute(x + 100.0f, y) & 0x08) != 0) {
      o.FlightAngle[2] = -static_cast<float>(Rand() % 10 + 85);
    } else if ((world::GetTerrainAttribute(x - 100.0f, y) & 0x08) != 0) {
      o.FlightAngle[2] = static_cast<float>(Rand() % 10 + 85);
    }
    o.Angle[2] = o.FlightAngle[2];
    o.Direction[0] = static_cast<float>(Rand() % 6 + 8);
    o.Direction[1] = (Rand() & 1) != 0 ? 14.0f : 12.0f;
    o.Direction[2] = 5.0f;
    for (int i = 0; i < 3; ++i) o.StartPosition[i] = o.Position[i];
  }
  if (IsHero(&victim)) WorldPopulationServices().ResetMatchForHeroDeath();
}

int ReceiveDie(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveDie")) return 1;
  const AnswerReader reader(packet, size, "ReceiveDie");
  const int victimKey = reader.U16BE(3);
  const int skill = reader.U16BE(5);
  const int killerKey = reader.U16BE(7);
  const int mark = victimKey & 0x7FFF;
  // Done before the view lookup, so a victim that is out of view still gives up its mark. The
  // count is held at 0 or above.
  if (world::g_byCharacterKeyMark[mark] != 0) {
    world::g_byCharacterKeyMark[mark] = 0;
    if (world::g_iCharacterKeyMarkCount > 0) --world::g_iCharacterKeyMarkCount;
  }
  CHARACTER* victim = CharacterInView(victimKey, "ReceiveDie");
  if (victim == nullptr) return 1;
  IWorldPopulationServices& s = WorldPopulationServices();
  OBJECT& o = victim->Object;
  victim->DieTimer.current = 1.0;
  victim->DieTimer.previous = 1.0;
  victim->Movement = 0;
  // Keeps only the low byte, so skill 300 is stored as 44. The skill tests below use the full
  // number.
  victim->DeathKind = static_cast<uint8_t>(skill);
  if (IsHero(victim)) ClientLogWrite("[DAMAGE] the hero dies, killed by key %d\r\n", killerKey & 0x7FFF);
  // The desktop notice is for a player who is looking elsewhere, so it is skipped while the game
  // window is in front.
  if (IsHero(victim) && !client::platform::IsMainWindowForeground()) NotifyHeroDeath(*victim, killerKey);
  const int world = world::CurrentWorld();
  if (world::IsBloodCastleWorld(world) || world::IsChaosCastleWorld(world)) {
    PlayCastleDeathFall(*victim, o);
  } else {
    if (IsHero(victim) && IsDeathPositionWorld(world)) s.SaveDeathPosition(world, victim->PositionX, victim->PositionY);
    o.EventFlag = 0;
    // These two skills throw the body. The sideways direction stays 0, the second component is 40
    // to 54, and the animation speed is 1.0 to 1.4.
    if (skill == 40 || skill == 59) {
      o.EventFlag = 1;
      victim->SpinTicks = 0;
      o.StatusByte = 0;
      o.AnimationSpeed = static_cast<float>(Rand() % 5 + 10) * 0.1f;
      o.Direction[0] = 0.0f, o.Direction[1] = static_cast<float>(Rand() % 15 + 40), o.Direction[2] = 0.0f;
      for (int i = 0; i < 3; ++i) o.StartPosition[i] = o.Position[i];
      const CHARACTER* killer = world::GetCharacter(world::FindCharacterIndex(killerKey));
      if (killer != nullptr) {
        // Turns the victim along the heading between it and the killer and copies that angle to
        // the head, so that body and head agree. An unknown killer leaves both as they were.
        o.Angle[2] = world::CalcHeadingAngle(o.Position, killer->Object.Position);
        for (int i = 0; i < 3; ++i) o.HeadTurn[i] = o.Angle[i];
      }
    }
  }
  s.RemoveHealthBar(victimKey);
  if (victimKey == g_iTargetFrameKey) g_iTargetFrameKey = -1;
  return 1;
}

}  // namespace qx::network
