/*
 * Applies the server's skill packets to the hero's slot table and turns saved settings into window
 * calls. ReceiveSkillList edits slots, then runs RecountHeroSkills so that the counts and the
 * selected slot match the table again. ReceiveOptionData looks up each saved skill number in that
 * same table, so a hot key is restored only for a skill the table already holds when the options
 * arrive.
 */
#include "answers/SkillListAnswers.h"

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "answers/AnswerReader.h"
#include "answers/HeroStateServices.h"
#include "net/requests/GameOptionRequests.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

namespace {

constexpr int kListSkillSlots = assets::kHeroSkillSlots;
constexpr uint8_t kClearOneEntry = 0xFF;
constexpr uint8_t kSetOneEntry = 0xFE;
constexpr uint8_t kReplaceList = 0;
constexpr uint8_t kClearListed = 2;
constexpr int kPetCommandBaseClass = 4;
constexpr int kFirstPetCommand = 120;
constexpr int kOptionFirstGroup14Type = 7168;

// The number is the table index, so a negative number or one past the table's end counts as not of
// kind one.
bool IsKindOneSkill(int number) {
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  return number >= 0 && static_cast<size_t>(number) < table.size() && table[static_cast<size_t>(number)].IsMasterSkill();
}

// Skills 67 to 72 are never the selected one.
bool IsSelectableSkill(int number) { return number != 0 && (number < 67 || number > 72); }

}  // namespace

// The count is the last used slot plus one, gaps included: skills in slots 0 and 3 alone give a
// skill_number of 4.
void RecountHeroSkills() {
  assets::CharacterAttribute& hero = *assets::CharacterAttr;
  int used = 0;
  int kindOne = 0;
  for (int i = 0; i < kListSkillSlots; ++i) {
    // A number outside the slot range is wiped from the table itself, so the later steps see an
    // empty slot.
    if (hero.skills[i] < 0 || hero.skills[i] >= kListSkillSlots) hero.skills[i] = 0;
    if (hero.skills[i] == 0) continue;
    used = i + 1;
    if (IsKindOneSkill(hero.skills[i])) ++kindOne;
  }
  hero.skill_number = static_cast<uint8_t>(used);
  hero.skill_master_number = static_cast<uint8_t>(kindOne);
  if (world::Hero == nullptr) return;
  uint8_t& selected = world::Hero->CurrentSkillSlot;
  // An empty list lands here too, since every index is at or past a count of 0.
  if (selected >= hero.skill_number || hero.skill_number == 1 || hero.skills[selected] == 0) selected = 0;
  // The byte index wraps at 256, so a list without a usable entry among its
  // first 256 would leave an arbitrary index behind: keep 0 then.
  uint8_t step = selected;
  // The search starts at the current slot, so a usable selection stays put. With skill 68 in
  // selected slot 3, slot 4 empty and skill 10 in slot 5, the selection moves to 5.
  for (int tries = 0; tries < kListSkillSlots; ++tries) {
    if (IsSelectableSkill(hero.skills[step])) {
      selected = step;
      return;
    }
    ++step;
  }
  selected = 0;
}

// Byte 4 is either a marker (0xFF, 0xFE) or the entry count, so a list carries at most 253
// entries.
int ReceiveSkillList(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveSkillList");
  if (assets::CharacterAttr == nullptr || !AnswerHoldsLayout(reader, 6, "ReceiveSkillList")) return 1;
  int32_t* skills = assets::CharacterAttr->skills;
  const uint8_t what = reader.U8(4);
  if (what == kClearOneEntry) {
    if (!AnswerHoldsLayout(reader, 7, "ReceiveSkillList")) return 1;
    skills[reader.U8(6)] = 0;
  } else if (what == kSetOneEntry) {
    if (!AnswerHoldsLayout(reader, 9, "ReceiveSkillList")) return 1;
    const int number = reader.U16LE(7);
    if (number < kListSkillSlots) skills[reader.U8(6)] = number;
  } else {
    const uint8_t mode = reader.U8(5);
    const CountedList entries = reader.List(what, 6, 4);
    // Mode 0 wipes the table first, mode 2 empties the listed positions, and other modes write
    // over what is there.
    if (mode == kReplaceList) {
      for (int i = 0; i < kListSkillSlots; ++i) skills[i] = 0;
    }
    for (int i = 0; i < entries.count; ++i) {
      const int at = entries.RecordOffset(i);
      const int position = reader.U8(at);
      const int number = reader.U16LE(at + 1);
      if (mode == kClearListed) skills[position] = 0;
      else if (number < kListSkillSlots) skills[position] = number;
    }
    // Runs after the entries, so neither the wipe nor a listed entry can leave slots 120 to 123
    // without their own numbers.
    if ((assets::CharacterAttr->class_code & 0x0F) == kPetCommandBaseClass) {
      for (int i = 0; i < 4; ++i) skills[kFirstPetCommand + i] = kFirstPetCommand + i;
    }
  }
  RecountHeroSkills();
  HeroStateServices().CaptureHeroStatSnapshot();
  return 1;
}

int ReceiveOptionData(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveOptionData");
  if (!AnswerHoldsLayout(reader, 34, "ReceiveOptionData")) return 1;
  IGameOptionWindows& windows = GetGameOptionWindows();
  windows.ClearSkillHotKeys();
  for (int key = 0; key < 10; ++key) {
    const int number = reader.U16BE(4 + 2 * key);
    if (number == 0xFFFF || assets::CharacterAttr == nullptr) continue;
    // The first slot holding the number wins; a skill not in the table leaves its key cleared.
    for (int position = 0; position < kListSkillSlots; ++position) {
      if (assets::CharacterAttr->skills[position] != number) continue;
      windows.SetSkillHotKey(key, position);
      break;
    }
  }
  const uint8_t switches = reader.U8(24);
  // Bit i is switch i: 0x05 turns on switches 0 and 2.
  for (int i = 0; i < 7; ++i) windows.SetOptionSwitch(i, (switches >> i & 1) != 0);
  // The levels follow the hot keys' order (byte 30 is hot key 0), as the
  // option block is written when it is saved.
  static constexpr int kItemTypeOffsets[4] = {25, 26, 27, 29};
  // Byte 28 is missing from the offsets because it holds the chat settings read below.
  for (int slot = 0; slot < 4; ++slot) {
    windows.SetItemHotKey(slot, kOptionFirstGroup14Type + reader.U8(kItemTypeOffsets[slot]), reader.U8(30 + slot));
  }
  const uint8_t chat = reader.U8(28);
  // Byte 0x48 gives step 4, so 12 lines, and alpha 0.8; a low half above 10 also falls back to
  // 0.8.
  const int lineStep = chat >> 4;
  windows.SetChatLogLineCount(lineStep >= 1 && lineStep <= 5 ? 3 * lineStep : 3);
  const float alpha = static_cast<float>(chat & 15) / 10.0f;
  windows.SetChatLogAlpha(alpha > 1.0f ? 0.8f : alpha);
  return 1;
}

}  // namespace qx::network
