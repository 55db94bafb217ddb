/*
 * Takes the server's answers about the hero apart at fixed byte offsets and writes the values to
 * assets::CharacterAttr, to g_MasterLevel and, for kills, PK levels and revival, to CHARACTER
 * objects. A handler checks the packet and the state it needs, stores the fields, and then asks
 * the services for the sounds, effects, windows and hunting totals that follow from them. Normal
 * and master experience are kept apart, and IsHeroMasterMode decides which set a shared answer
 * changes. Order matters where a gain is the difference between old and new values, and in
 * ReceiveRevival, which rebuilds the hero before the world around it.
 */
#include "answers/HeroVitalsAnswers.h"

#include <string>

#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "answers/AnswerReader.h"
#include "answers/DamageAnswers.h"
#include "answers/HeroStateAnswers.h"
#include "answers/HeroStateServices.h"
#include "assets/ModelIdsBases.h"
#include "net/LoginFlowState.h"
#include "platform/ClientLogWrite.h"
#include "answers/ViewportAnswers.h"
#include "answers/WorldPopulationServices.h"
#include "answers/WorldEntryGuard.h"
#include "text/ExpFloat.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItemSteps.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"

namespace qx::network {

using assets::CharacterAttribute;
using world::CHARACTER;

// Starts as zeros and is filled by the master answers. In master mode ReceiveExperience,
// ReceiveCharacterStats and ReceiveRevival write its experience too, so a change to how experience
// is stored has to cover both this and the hero's own fields.
MasterLevelValues g_MasterLevel;

// The null test comes first, so this can be asked before the hero's attributes exist; the answer
// is then false.
bool IsHeroMasterMode() { return assets::CharacterAttr != nullptr && assets::CharacterAttr->IsMasterLevel(); }

namespace {

constexpr int kExperienceText = 486;
constexpr int kMasterExperienceText = 1750;
constexpr int kLevelMessageText = 3606;
constexpr int kLevelUpSound = 152;
// The Object.Kind that counts for the hunting totals in ReceiveExperience. The hero itself gets
// kind 1 in ReceiveRevival, so its own death is not counted.
constexpr uint8_t kExperienceMonsterKind = 2;

void AddVitalsChatLine(const std::string& sender, const std::string& line, int type = ui::TYPE_SYSTEM_MESSAGE) {
  // Without a chat window the line is dropped, which spares the callers a test of their own.
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText(sender, line, type, 0, nullptr);
}

std::string ExperienceText(uint64_t gain, bool master) {
  return text::FormatTextArgs(text::GetGlobalText(master ? kMasterExperienceText : kExperienceText),
                              {static_cast<int64_t>(gain)});
}

// The gain as a floating number when [HUD] ExpFloat is on, else as a chat line.
void ShowGain(uint64_t gain, bool master) {
  if (text::IsExpFloatEnabled()) {
    text::AddExpFloat(static_cast<int64_t>(gain), master);
  } else {
    AddVitalsChatLine("", ExperienceText(gain, master));
  }
}

void RefreshHeroDisplays() {
  client::RefreshMainWindowTitle();
  HeroStateServices().UpdateMoveAvailability();
  WorldPopulationServices().UpdateHeroBar();
}

// The three experience values of an answer, to the master values in master
// mode and to the hero's own otherwise.
void StoreExperienceTriple(const AnswerReader& reader, int offset) {
  // Dereferences CharacterAttr without a test, as the other Store helpers do, so a caller must
  // have passed VitalsHeroPresent first.
  CharacterAttribute& hero = *assets::CharacterAttr;
  // These are big-endian, unlike the levels, points and vitals in the same answers: the bytes 00
  // 00 00 00 00 00 01 00 give 256.
  const uint64_t experience = reader.U64BE(offset);
  const uint64_t base = reader.U64BE(offset + 8);
  const uint64_t next = reader.U64BE(offset + 16);
  // The mode is read from the hero's attributes as they stand now, which is why
  // ReceiveCharacterStats stores the new level before it calls this.
  if (IsHeroMasterMode()) {
    g_MasterLevel.experience = experience;
    g_MasterLevel.baseExperience = base;
    g_MasterLevel.nextExperience = next;
  } else {
    hero.experience = experience;
    hero.base_experience = base;
    hero.next_experience = next;
  }
}

void StoreFourShortValues(const AnswerReader& reader, int offset) {
  CharacterAttribute& hero = *assets::CharacterAttr;
  // The cast turns the bytes FF FF into -1 for the two add values, while the two minus values
  // below take the same bytes as 65535.
  hero.add_point = static_cast<int16_t>(reader.U16LE(offset));
  hero.max_add_point = static_cast<int16_t>(reader.U16LE(offset + 2));
  hero.minus_point = reader.U16LE(offset + 4);
  hero.max_minus_point = reader.U16LE(offset + 6);
}

// Maxima at offset (life, mana, shield, AG), the current values set to them.
void StoreFilledMaxima(const AnswerReader& reader, int offset) {
  // Reads 16 bytes. Both level-up answers pass offset 12, so the block ends at byte 27 and their
  // experience values follow at 28.
  CharacterAttribute& hero = *assets::CharacterAttr;
  hero.life = hero.life_max = reader.U32LE(offset);
  hero.mana = hero.mana_max = reader.U32LE(offset + 4);
  hero.shield = hero.shield_max = reader.U32LE(offset + 8);
  hero.skill_mana = hero.skill_mana_max = reader.U32LE(offset + 12);
}

// Spawns one effect at the hero's place and angle, with the hero's object as its owner. Without an
// entered hero nothing is spawned, so a level up can be handled before the hero stands in the
// world.
void SpawnVitalsEffectOnHero(int type, int subType, float scale, bool joint) {
  CHARACTER* hero = EnteredHero();
  if (hero == nullptr) return;
  world::OBJECT& o = hero->Object;
  const EffectSpawn spawn{type, subType, o.Position, o.Angle, nullptr, scale, &o};
  if (joint) WorldPopulationServices().SpawnJoint(spawn);
  else WorldPopulationServices().SpawnEffect(spawn);
}

void SpawnMasterLevelUpJoints() {
  // One joint of subtype 45 and nineteen of subtype 46 make twenty. Both level-up handlers share
  // this burst.
  SpawnVitalsEffectOnHero(assets::BITMAP_FLARE, 45, 80.0f, true);
  for (int i = 0; i < 19; ++i) SpawnVitalsEffectOnHero(assets::BITMAP_FLARE, 46, 80.0f, true);
}

// Guards the CharacterAttr dereferences in the handlers and the Store helpers; a handler that
// writes hero fields has to ask this first.
bool VitalsHeroPresent() { return assets::CharacterAttr != nullptr; }

// The death state of a killed character (the hero's life becomes 0).
void SetKilledCharacterDead(CHARACTER& character) {
  // The comparison is by address, so the hero's life drops to 0 only when the killed character is
  // the hero's own object. Any other character just gets the die action.
  if (&character == world::Hero && assets::CharacterAttr != nullptr) assets::CharacterAttr->life = 0;
  world::SetCharacterDieAction(character);
}

// Both ends belong to the range: 45 and 50 are inside 45 to 50, 51 is not.
bool InWorldRange(int world, int first, int last) { return world >= first && world <= last; }

// Worlds for which ReceiveRevival puts the hero's equipment on a second time after loading, on the
// way in as well as on the way out.
bool IsEquipmentReloadWorld(int world) { return world::IsChaosCastleWorld(world) || world == 190; }

}  // namespace

// Byte 3 selects the meaning: 0xFF sets the current life and shield, 0xFE their maxima, 0xFD
// releases the wait for a used item, and 22 to 252 name a potion's position. The three special
// values must be tested before the range, because they also satisfy what >= 22. Lower values
// change nothing, but the hero bar is still updated.
int ReceiveLifeShield(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveLifeShield");
  if (!AnswerHoldsLayout(reader, 12, "ReceiveLifeShield") || !VitalsHeroPresent()) return 1;
  CharacterAttribute& hero = *assets::CharacterAttr;
  const uint8_t what = reader.U8(3);
  if (what == 0xFF) {
    hero.life = reader.U32LE(4);
    hero.shield = reader.U32LE(8);
  } else if (what == 0xFE) {
    hero.life_max = reader.U32LE(4);
    hero.shield_max = reader.U32LE(8);
  } else if (what == 0xFD) {
    HeroStateServices().ReleaseUseItemWait();
  } else if (what >= 22) {
    // Positions in the answer start at 22 and the service counts from 0: a value of 30 uses the
    // potion at 8.
    HeroStateServices().UsePotionAt(what - 22);
  }
  WorldPopulationServices().UpdateHeroBar();
  return 1;
}

// Uses the same layout as ReceiveLifeShield, but knows only the selectors 0xFF for current values
// and 0xFE for maxima. Any other selector leaves the hero unchanged.
int ReceiveManaAg(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveManaAg");
  if (!AnswerHoldsLayout(reader, 12, "ReceiveManaAg") || !VitalsHeroPresent()) return 1;
  CharacterAttribute& hero = *assets::CharacterAttr;
  const uint8_t what = reader.U8(3);
  if (what == 0xFF) {
    hero.mana = reader.U32LE(4);
    hero.skill_mana = reader.U32LE(8);
  } else if (what == 0xFE) {
    hero.mana_max = reader.U32LE(4);
    hero.skill_mana_max = reader.U32LE(8);
  }
  return 1;
}

// Handles a kill: marks the death, shows the damage, counts the hunt and adds the experience. Both
// the hero's own kills and those of others arrive here, told apart by the top bit of the key.
int ReceiveExperience(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveExperience")) return 1;
  const AnswerReader reader(packet, size, "ReceiveExperience");
  if (!AnswerHoldsLayout(reader, 17, "ReceiveExperience") || !VitalsHeroPresent()) return 1;
  // The low 15 bits are the killed character's key and a clear top bit means the hero made the
  // kill. 0x0123 is key 291 killed by the hero; 0x8123 is the same key killed by someone else.
  const uint16_t wire = reader.U16BE(3);
  const int key = wire & 0x7FFF;
  const bool heroKill = (wire & 0x8000) == 0;
  const int index = world::FindCharacterIndex(key);
  CHARACTER* killed = CharacterInView(key, "ReceiveExperience");
  if (killed == nullptr) return 1;
  const uint64_t gain = reader.U64BE(5);
  const int damage = static_cast<int>(reader.U32BE(13));
  if (heroKill) {
    CHARACTER& self = *world::Hero;
    // For the hero's own kill the target is not put into its die action here; the kill is only
    // noted on the hero with its damage and index. In the other branch the death takes effect at
    // once.
    self.KillState = 2;
    // Only the low 16 bits are kept, so a damage of 70000 is noted as 4464. The damage number and
    // the hunting total below use the full value.
    self.LastDamage = damage & 0xFFFF;
    self.LastKillIndex = static_cast<int16_t>(index);
  } else {
    SetKilledCharacterDead(*killed);
  }
  ShowDamageNumberFromFlags(packet, size, key, killed->Object, damage);
  killed->Movement = 0;
  // Both halves of the timer get the same value, so no step shows between the previous and the
  // current one.
  killed->DieTimer.current = 1.0;
  killed->DieTimer.previous = 1.0;
  if (killed->Object.Kind == kExperienceMonsterKind) {
    // Damage counts only for the hero's own blow, while the kill itself is counted for both kinds
    // of answer.
    if (heroKill && damage != 0) WorldPopulationServices().AddHuntingDamage(static_cast<uint32_t>(damage));
    HeroStateServices().AddHuntingKill();
  }
  CharacterAttribute& hero = *assets::CharacterAttr;
  const bool master = IsHeroMasterMode();
  // The reference binds to one of the two counters, so the display and the addition below work on
  // the same one.
  uint64_t& experience = master ? g_MasterLevel.experience : hero.experience;
  // Must run before the addition, since it is handed the total without the gain: with 1000 and a
  // gain of 50 it gets 1000 and 50, and then 1050 is stored.
  HeroStateServices().ShowExperienceGain(experience, gain, master);
  experience += gain;
  // A kill without experience has had its death, damage and count handled by now; only the gain
  // text and the hunting experience are left out.
  if (gain == 0) return 1;
  ShowGain(gain, master);
  HeroStateServices().AddHuntingExperience(gain);
  return 1;
}

// Stores the new level, points and refilled vitals, then works out two gains: the one shown to the
// player and the one added to the hunting log.
int ReceiveLevelUp(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveLevelUp");
  if (!AnswerHoldsLayout(reader, 60, "ReceiveLevelUp") || !VitalsHeroPresent()) return 1;
  CharacterAttribute& hero = *assets::CharacterAttr;
  hero.level = reader.U16LE(4);
  hero.level_up_point = static_cast<int32_t>(reader.U32LE(8));
  StoreFilledMaxima(reader, 12);
  StoreFourShortValues(reader, 52);

  // The shown gain is what was still missing to the old next level, so it has to be taken before
  // the three experience fields are overwritten. With 900 of 1000 it is 100. The comparison keeps
  // the unsigned subtraction from wrapping when the hero is already past the mark.
  const uint64_t stepGain = hero.next_experience > hero.experience ? hero.next_experience - hero.experience : 0;
  ShowGain(stepGain, false);
  const uint64_t oldExperience = hero.experience;
  hero.experience = reader.U64BE(28);
  // The log gets the true difference: from 900 to 1030 it is 130. If the new total is below the
  // old one, the shown gain stands in for it.
  const uint64_t loggedGain = hero.experience >= oldExperience ? hero.experience - oldExperience : stepGain;
  hero.base_experience = reader.U64BE(36);
  hero.next_experience = reader.U64BE(44);

  if (IsHeroMasterMode()) {
    SpawnMasterLevelUpJoints();
  } else {
    // A normal level up draws fifteen flare joints and one magic effect, in place of the twenty
    // joints of master mode.
    for (int i = 0; i < 15; ++i) SpawnVitalsEffectOnHero(assets::BITMAP_FLARE, 0, 40.0f, true);
    SpawnVitalsEffectOnHero(assets::BITMAP_MAGIC + 1, 0, 1.0f, false);
  }
  WorldPopulationServices().PlaySound(kLevelUpSound);
  IHeroStateServices& services = HeroStateServices();
  const int messageLevel = services.LevelMessageLevel();
  // A message level of 0 means no message. The test is for equality, so an answer that jumps past
  // that level does not open the box.
  if (messageLevel != 0 && hero.level == messageLevel) services.ShowMessageBox(text::GetGlobalText(kLevelMessageText));
  RefreshHeroDisplays();
  services.AddHuntingExperience(loggedGain);
  services.AddHuntingLevel();
  return 1;
}

// Replaces the hero's whole set of statistics. The four short values fill bytes 68 to 75 and the
// experience triple bytes 76 to 99, which gives the minimum of 100 bytes.
int ReceiveCharacterStats(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveCharacterStats");
  if (!AnswerHoldsLayout(reader, 100, "ReceiveCharacterStats") || !VitalsHeroPresent()) return 1;
  CharacterAttribute& hero = *assets::CharacterAttr;
  hero.level = reader.U16LE(4);
  hero.reset = static_cast<int32_t>(reader.U32LE(8));
  hero.level_up_point = static_cast<int32_t>(reader.U32LE(12));
  hero.strength = reader.U32LE(16);
  hero.dexterity = reader.U32LE(20);
  hero.vitality = reader.U32LE(24);
  hero.energy = reader.U32LE(28);
  hero.charisma = reader.U32LE(32);
  hero.life = reader.U32LE(36);
  hero.life_max = reader.U32LE(40);
  hero.mana = reader.U32LE(44);
  hero.mana_max = reader.U32LE(48);
  hero.skill_mana = reader.U32LE(52);
  hero.skill_mana_max = reader.U32LE(56);
  hero.shield = reader.U32LE(60);
  hero.shield_max = reader.U32LE(64);
  StoreFourShortValues(reader, 68);
  StoreExperienceTriple(reader, 76);
  RefreshHeroDisplays();
  return 1;
}

// Fills the hero from one long run of 32-bit values, using tables of pointers whose order is the
// packet's order. Moving, adding or removing a table entry shifts each value after it to a
// different field.
int ReceiveCalCharacter(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveCalCharacter");
  if (!AnswerHoldsLayout(reader, 172, "ReceiveCalCharacter") || !VitalsHeroPresent()) return 1;
  CharacterAttribute& hero = *assets::CharacterAttr;
  uint32_t* const vitals[] = {&hero.life,       &hero.life_max,       &hero.mana,   &hero.mana_max,
                              &hero.skill_mana, &hero.skill_mana_max, &hero.shield, &hero.shield_max};
  // Each current value is followed by its maximum: i = 3 reads byte 16 into mana_max. The block
  // covers bytes 4 to 35.
  for (int i = 0; i < 8; ++i) *vitals[i] = reader.U32LE(4 + 4 * i);
  uint32_t* const bonuses[] = {&hero.add_strength, &hero.add_dexterity, &hero.add_vitality, &hero.add_energy,
                               &hero.add_charisma};
  // The five bonuses cover bytes 36 to 55. Each is also copied to server_add_values, which keeps
  // the server's figure apart from the working field.
  for (int i = 0; i < 5; ++i) {
    *bonuses[i] = reader.U32LE(36 + 4 * i);
    hero.server_add_values[i] = *bonuses[i];
  }
  // The server's values in record order: eight, one, five, then thirteen
  // after the two speeds.
  int32_t* const serverValues[] = {
      &hero.physical_damage_min,      &hero.physical_damage_max,      &hero.magic_damage_base_min,
      &hero.magic_damage_base_max,    &hero.curse_damage_base_min,    &hero.curse_damage_base_max,
      &hero.physical_damage_increase, &hero.physical_damage_decrease, &hero.magic_damage_increase,
      &hero.magic_damage_decrease,    &hero.curse_damage_increase,    &hero.curse_damage_decrease,
      &hero.magic_damage_rate,        &hero.curse_damage_rate,        &hero.pvm_damage_rate,
      &hero.pvp_damage_rate,          &hero.defense_total,            &hero.pvm_defense_rate,
      &hero.pvp_defense_rate,         &hero.further_server_values[0], &hero.further_server_values[1],
      &hero.further_server_values[2], &hero.further_server_values[3], &hero.pet_stat_min,
      &hero.pet_stat_max,             &hero.pet_stat_c,               &hero.pet_stat_d};
  // The first run covers bytes 56 to 111 and ends with table entry 13, curse_damage_rate, at byte
  // 108.
  for (int i = 0; i < 14; ++i) *serverValues[i] = static_cast<int32_t>(reader.U32LE(56 + 4 * i));
  hero.attack_speed = reader.U32LE(112);
  hero.magic_speed = reader.U32LE(116);
  // The two speeds at 112 and 116 are not in the table, so entry 14, pvm_damage_rate, is read from
  // byte 120, and entry 26 from 168, the last four of the 172 bytes.
  for (int i = 0; i < 13; ++i) *serverValues[14 + i] = static_cast<int32_t>(reader.U32LE(120 + 4 * i));
  hero.server_values_flag = 1;
  RefreshHeroDisplays();
  return 1;
}

// Unlike a level up, this sets only the maxima and leaves the current life, mana, shield and AG as
// they are.
int Receive_Master_Level_Exp(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "Receive_Master_Level_Exp");
  if (!AnswerHoldsLayout(reader, 48, "Receive_Master_Level_Exp") || !VitalsHeroPresent()) return 1;
  CharacterAttribute& hero = *assets::CharacterAttr;
  g_MasterLevel.level = reader.U16LE(4);
  g_MasterLevel.points = reader.U16LE(6);
  hero.life_max = reader.U32LE(8);
  hero.mana_max = reader.U32LE(12);
  hero.shield_max = reader.U32LE(16);
  hero.skill_mana_max = reader.U32LE(20);
  g_MasterLevel.experience = reader.U64BE(24);
  g_MasterLevel.baseExperience = reader.U64BE(32);
  g_MasterLevel.nextExperience = reader.U64BE(40);
  WorldPopulationServices().UpdateHeroBar();
  return 1;
}

// Works like ReceiveLevelUp but on g_MasterLevel, without asking for the mode. The gain goes
// straight to the chat, whatever the floating number setting is.
int Receive_Master_LevelUp(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "Receive_Master_LevelUp");
  if (!AnswerHoldsLayout(reader, 52, "Receive_Master_LevelUp") || !VitalsHeroPresent()) return 1;
  g_MasterLevel.level = reader.U16LE(4);
  g_MasterLevel.points = reader.U16LE(6);
  StoreFilledMaxima(reader, 12);
  // Taken from the old values before they are replaced below: 5000 of 6000 shows 1000. If the
  // answer then brings 6200, the hunting log gets 1200.
  const uint64_t stepGain = g_MasterLevel.nextExperience > g_MasterLevel.experience
                                ? g_MasterLevel.nextExperience - g_MasterLevel.experience
                                : 0;
  AddVitalsChatLine("", ExperienceText(stepGain, true));
  const uint64_t oldExperience = g_MasterLevel.experience;
  g_MasterLevel.experience = reader.U64BE(28);
  const uint64_t loggedGain =
      g_MasterLevel.experience >= oldExperience ? g_MasterLevel.experience - oldExperience : stepGain;
  g_MasterLevel.baseExperience = reader.U64BE(36);
  g_MasterLevel.nextExperience = reader.U64BE(44);
  SpawnMasterLevelUpJoints();
  WorldPopulationServices().UpdateHeroBar();
  HeroStateServices().AddHuntingExperience(loggedGain);
  HeroStateServices().AddHuntingLevel();
  return 1;
}

// Byte 4 is 1 when a skill was learned. The skill then joins the hero's list first, and its level
// and two float values go to the learned skills.
int Receive_Master_LevelGetSkill(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "Receive_Master_LevelGetSkill");
  if (!AnswerHoldsLayout(reader, 24, "Receive_Master_LevelGetSkill")) return 1;
  if (reader.U8(4) == 1) {
    const int number = static_cast<int>(reader.U32LE(8));
    IHeroStateServices& services = HeroStateServices();
    services.AddSkillToHeroList(number);
    services.UpdateLearnedSkill(number, reader.U8(12), AnswerFloat(reader, 16), AnswerFloat(reader, 20));
  }
  // Stored whatever byte 4 says, so the points left follow the server even when no skill was
  // added.
  g_MasterLevel.points = reader.U16LE(6);
  return 1;
}

// Replaces the whole skill tree.
int Receive_Master_LevelSkillTree(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "Receive_Master_LevelSkillTree");
  IHeroStateServices& services = HeroStateServices();
  // Clearing comes before the count is looked at, so an answer with no entries leaves an empty
  // tree instead of the old one.
  services.ClearLearnedSkills();
  services.ResetTreePoints();
  const auto declared = static_cast<int32_t>(reader.U32LE(8));
  if (declared <= 0) return 1;
  // Records start at byte 12 and take 12 bytes each: two single bytes, then floats at 4 and 8. The
  // loop follows the count the reader gives back, not the declared one.
  const CountedList entries = reader.List(declared, 12, 12);
  for (int i = 0; i < entries.count; ++i) {
    const int at = entries.RecordOffset(i);
    services.AddLearnedSkill(reader.U8(at), reader.U8(at + 1), AnswerFloat(reader, at + 4), AnswerFloat(reader, at + 8));
  }
  return 1;
}

// Applies to any character in view; only the penalty time at the end belongs to the hero alone.
int ReceivePkLevel(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceivePkLevel")) return 1;
  const AnswerReader reader(packet, size, "ReceivePkLevel");
  if (!AnswerHoldsLayout(reader, 12, "ReceivePkLevel")) return 1;
  CHARACTER* c = CharacterInView(reader.U16BE(4), "ReceivePkLevel");
  if (c == nullptr) return 1;
  const uint8_t pk = reader.U8(6);
  c->PKLevel = pk;
  // Levels 6 and up get the other look; 5 still has the normal one.
  c->LookVariant = pk > 5 ? 1 : 0;
  const std::string name = c->Name;
  // A level outside 1 to 6 has been stored above but puts no line in the chat.
  switch (pk) {
    case 1:
    case 2: AddVitalsChatLine(name, text::GetGlobalText(487)); break;
    case 3: AddVitalsChatLine(name, text::GetGlobalText(488), ui::TYPE_ERROR_MESSAGE); break;
    case 4: AddVitalsChatLine(name, text::GetGlobalText(489)); break;
    case 5:
    case 6:
      // The number in the text counts from 1, so level 5 shows 1 and level 6 shows 2.
      AddVitalsChatLine(name,
                    text::FormatTextArgs("%s %d%s", {text::GetGlobalText(490), pk - 4, text::GetGlobalText(491)}),
                    ui::TYPE_ERROR_MESSAGE);
      break;
    default: break;
  }
  if (c == world::Hero && assets::CharacterAttr != nullptr) {
    const auto value = static_cast<int32_t>(reader.U32LE(8));
    // The value -1 stands for no penalty time and is stored as 0. Without this it would become
    // 4294967295 in the unsigned type.
    assets::CharacterAttr->penalty_time_pk = value == -1 ? 0u : static_cast<uint32_t>(value);
  }
  return 1;
}

// Brings the hero back in steps that build on each other: pick the world, store the vitals,
// rebuild the hero's object, clear the surroundings, load the world if it changed, and finally
// reset the windows.
int ReceiveRevival(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveRevival")) return 1;
  const AnswerReader reader(packet, size, "ReceiveRevival");
  if (!VitalsHeroPresent()) return 1;
  IHeroStateServices& services = HeroStateServices();
  IWorldPopulationServices& population = WorldPopulationServices();
  CharacterAttribute& hero = *assets::CharacterAttr;
  CHARACTER& h = *world::Hero;
  const int x = reader.U8(4);
  const int y = reader.U8(5);
  // A world that cannot be loaded is not left for: the hero comes back in the one it is in.
  const int givenWorld = reader.U8(6);
  const int currentWorld = world::GetMapManager().WorldActive;
  // With world 7 given, world 3 active and 7 not enterable, newWorld is 3, and the loading block
  // below is skipped because nothing changed. The coordinates still come from the answer.
  const int newWorld =
      givenWorld == currentWorld || services.CanEnterWorld(givenWorld) ? givenWorld : currentWorld;
  const int direction = reader.U8(7);

  services.ReleaseInputHolds();
  h.Object.Live = 0;
  hero.life = reader.U32LE(8);
  hero.mana = reader.U32LE(12);
  hero.shield = reader.U32LE(16);
  hero.skill_mana = reader.U32LE(20);
  (IsHeroMasterMode() ? g_MasterLevel.experience : hero.experience) = reader.U64BE(24);
  // Gold is little-endian, although the experience just before it is big-endian.
  hero.SetGold(reader.U64LE(32));

  for (int i = 0; i < world::kMaxCharacters; ++i) world::GetCharacter(i)->Object.Live = 0;

  // These fields are carried across SetupCharacter and written back after it. A further field that
  // has to survive a revival needs both a copy here and a line below.
  const uint8_t guildStatus = h.GuildStatus;
  const uint8_t guildType = h.GuildType;
  const uint8_t guildRelationship = h.GuildRelationship;
  const uint8_t costume = h.CostumeKind;
  const uint8_t pkLevel = h.PKLevel;
  const int16_t guildIndex = h.GuildMarkIndex;
  // Direction 1 is 0 degrees and each step adds 45, so 3 gives 90 and 8 gives 315.
  world::SetupCharacter(h, assets::MODEL_PLAYER, x, y, static_cast<float>((direction - 1) * 45));
  h.GuildStatus = guildStatus;
  h.GuildType = guildType;
  h.GuildRelationship = guildRelationship;
  h.CostumeKind = costume;
  h.Key = g_wHeroKey;
  h.Class = hero.class_code;
  h.Skin = 0;
  h.PKLevel = pkLevel;
  h.GuildMarkIndex = guildIndex;
  h.Object.Kind = 1;
  // The equipment goes on after class, skin and kind are set, and before the standing action and
  // the effect that uses the object.
  world::ApplyHeroEquipment(h);
  world::SetCharacterStandAction(h);
  population.SpawnEffect({assets::BITMAP_MAGIC + 2, 0, h.Object.Position, h.Object.Angle, nullptr, 1.0f, &h.Object});

  world::ClearDroppedItems();
  world::ClearCharacters(g_wHeroKey);
  services.ClearShopTitles();

  world::CMapManager& maps = world::GetMapManager();
  // Kept before WorldActive is overwritten, since the tests below compare the world left with the
  // one entered.
  const int oldWorld = maps.WorldActive;
  // Runs only on leaving the range: going from 45 to 47 keeps the temple state, going from 45 to 0
  // resets it.
  if (InWorldRange(oldWorld, 45, 50) && !InWorldRange(newWorld, 45, 50)) {
    services.ResetCursedTemple();
    population.ShowWindow(31, false);
  }
  if (newWorld != oldWorld) {
    // The active world is switched before LoadWorld, so code that runs during loading already sees
    // the new number.
    maps.WorldActive = newWorld;
    services.LoadWorld(newWorld);
    if (IsEquipmentReloadWorld(oldWorld) || IsEquipmentReloadWorld(newWorld)) world::ApplyHeroEquipment(h);
    if (!world::IsChaosCastleWorld(newWorld)) {
      services.StopSound(153);
      services.StopSound(158);
    }
    if (!InWorldRange(newWorld, 69, 74)) {
      for (int sound = 902; sound <= 905; ++sound) services.StopSound(sound);
    }
    // The height must be read after LoadWorld, when the terrain belongs to the new world.
    h.Object.Position[2] = world::GetTerrainHeight(h.Object.Position[0], h.Object.Position[1]);
  }
  services.RefreshDarkSpirit();
  UpdateGuildRelationMark(h);

  g_HeroState.heroValueA = 0;
  services.StartMapNameBanner(newWorld);
  // The ground effect is removed before it may be spawned again, so a second revival in world 63
  // does not stack two of them on the hero.
  population.RemoveEffects(EffectKind::Effect, assets::BITMAP_OUR_INFLUENCE_GROUND, &h.Object, -1);
  if (newWorld == 63 && !services.SelectedServerFlag0()) {
    population.SpawnEffect({assets::BITMAP_OUR_INFLUENCE_GROUND, 0, h.Object.Position, h.Object.Angle, nullptr, 1.0f, &h.Object});
  }
  if (!InWorldRange(newWorld, 65, 68)) population.ShowWindow(67, false);
  if (!InWorldRange(newWorld, 69, 72)) population.ShowWindow(71, false);
  population.HideAllWindows();
  RefreshHeroDisplays();
  // Comes after the vitals and equipment are in place, so the snapshot holds the revived hero's
  // state.
  services.CaptureHeroStatSnapshot();
  ClientLogWrite("[HERO] back to life at %d,%d in world %d, life %u\r\n", x, y, newWorld, hero.life);
  return 1;
}

}  // namespace qx::network
