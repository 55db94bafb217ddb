/*
 * Builds the display name of an item from its type and level. FormatItemName tries the special
 * cases in a fixed order, and the first match decides, even when its result is empty. The helpers
 * fetch the parts from the item, skill, monster and text tables. RegisterMixItemNames hands the
 * same function to the mix recipes, so both give equal names.
 */
#include "ui/tooltip/ItemNames.h"

#include <cstring>
#include <vector>

#include "assets/GameDataTables.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/tooltip/ItemNameTable.h"
#include "world/character/ItemAttributes.h"
#include "world/items/GemTable.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

namespace {

constexpr int kFireworks = 14 * 512 + 12;  // its level 2 names one of the event names
constexpr int kEventBox = 14 * 512 + 11;
constexpr int kSummonOrb = 12 * 512 + 11;
constexpr int kTransformRing = 13 * 512 + 10;
// The orb's level counts up from this skill: level 3 names skill 33.
constexpr int kFirstSummonSkill = 30;
constexpr int kLongestCopiedText = 99;

constexpr char kEventNames[kEventNameCount][kEventNameSize] = {
    "Festival Lantern", "Harvest Moon Cake", "Winter Star",   "Spring Blossom",   "Summer Sun Charm",
    "Autumn Leaf",      "New Year Lantern",  "Heart of Love", "Guardian's Token", "Anniversary Gift",
};

// The summoned monster of a transformation ring by level; 0 past the list.
constexpr int kRingMonsters[] = {2, 7, 14, 8, 9, 41};

// The length is bounded by the array, so a name that fills it without a terminator is not read
// past its end.
std::string TableName(int itemType) {
  const world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(itemType);
  return std::string(a.Name, strnlen(a.Name, sizeof a.Name));
}

std::string Text(int number) { return text::GetGlobalText(number); }

std::string WithLevel(const std::string& name, int level) { return text::FormatTextArgs("%s +%d", {name, level}); }

std::string Joined(const std::string& a, const std::string& b) { return a + " " + b; }


// A number outside the skill table gives an empty name, so the orb's name is then just a space and
// its suffix text.
std::string SkillName(int skill) {
  const std::vector<assets::SKILL_ATTRIBUTE>& skills = assets::SkillAttributeTable();
  if (skill < 0 || skill >= static_cast<int>(skills.size())) return {};
  return std::string(skills[skill].Name(), strnlen(skills[skill].Name(), assets::kSkillRecordSize));
}

// Every filled row of the monster name table is looked at, so the last row of
// the ring's monster names it; rows without a name were never filled.
std::string TransformRingName(unsigned level) {
  // Level 2 gives monster 14. Levels from 6 on give 0, which is still looked up in the rows below.
  const int monster = level < std::size(kRingMonsters) ? kRingMonsters[level] : 0;
  const assets::MonsterNames& names = assets::MonsterNameTable();
  std::string name;
  for (const assets::MONSTER_NAME_ENTRY& row : names.Rows) {
    if (row.Type == monster && row.Name[0] != '\0') name = Joined(std::string(row.Name, strnlen(row.Name, sizeof row.Name)), Text(103));
  }
  return name;
}

// Levels 8 to 12 show as +1 to +5, so level 10 reads "+3"; 13 to 15 each have a text of their own.
std::string EventBoxName(unsigned level) {
  if (level >= 8 && level <= 12) return WithLevel(Text(115), static_cast<int>(level) - 7);
  static constexpr int kCopied[] = {117, 1650, 1651};
  if (level >= 13 && level <= 15) return CopyNumberedText(Text(kCopied[level - 13]));
  return {};
}

std::string FireworksEventName() {
  // The durability column of this item's table row serves as the index of the event name. Being
  // unsigned, it needs just the upper bound test.
  const unsigned index = world::CGMItemMng::GetInstance().GetItemAttribute(kFireworks).Durability;
  return index < kEventNameCount ? kEventNames[index] : std::string();
}

// A level past the row's list gives an empty name and does not fall back to the table name.
std::string PickedName(const LevelNameRow& row, int itemType, unsigned level) {
  if (level >= static_cast<unsigned>(row.levels)) return {};
  const LevelNamePick& pick = row.picks[level];
  switch (pick.kind) {
    case LevelNamePick::kTableName: return TableName(itemType);
    case LevelNamePick::kText: return Text(pick.text);
    case LevelNamePick::kTextThenName: return Joined(Text(pick.text), TableName(itemType));
    case LevelNamePick::kNothing: break;
  }
  return {};
}

// Both ends are included; a type number is group * 512 + index.
bool InRange(int type, int group, int first, int last) { return type >= group * 512 + first && type <= group * 512 + last; }

// Types that show their table name at every level.
bool ShowsBareName(int type) {
  return type == 14 * 512 + 25 || type == 14 * 512 + 26 || InRange(type, 12, 32, 35) || InRange(type, 14, 45, 50) ||
         InRange(type, 12, 60, 65) || InRange(type, 12, 70, 74) || InRange(type, 12, 100, 129);
}

}  // namespace

// A pair is copied once and its second sign skipped: "50%%" becomes "50%", while a lone sign
// stays. The limit counts the characters written, not those read.
std::string CopyNumberedText(const std::string& source) {
  std::string out;
  for (size_t i = 0; i < source.size() && out.size() < kLongestCopiedText; ++i) {
    out.push_back(source[i]);
    if (source[i] == '%' && i + 1 < source.size() && source[i + 1] == '%') ++i;
  }
  return out;
}

const char* EventItemName(int index) {
  return index >= 0 && index < kEventNameCount ? kEventNames[index] : "";
}

std::string FormatItemName(int itemType, unsigned level) {
  // The mask keeps 0 to 15, so a level of 16 reads as 0.
  level &= 15u;
  // This test and the next must stay ahead of the row lookup: both types also have rows, whose
  // lists end at levels 1 and 7, and the lookup would return an empty name for the levels handled
  // here.
  if (itemType == kFireworks && level == 2) return FireworksEventName();
  if (itemType == kEventBox && level >= 8) return EventBoxName(level);
  if (const LevelNameRow* row = FindLevelNameRow(itemType)) return PickedName(*row, itemType, level);
  if (itemType == 13 * 512 + 19) return Text(809);
  if (itemType == kSummonOrb) return Joined(SkillName(kFirstSummonSkill + static_cast<int>(level)), Text(102));
  if (ShowsBareName(itemType)) return TableName(itemType);
  if (itemType == kTransformRing) return TransformRingName(level);
  // Bundles count from one, so level 0 already shows "+1".
  if (world::GetGemBundleIndex(itemType, world::kGemBundlesOnly, false) >= 0) {
    return WithLevel(TableName(itemType), static_cast<int>(level) + 1);
  }
  if (itemType == 14 * 512 + 7) return Text(level == 0 ? 1413 : 1414);
  const std::string name = TableName(itemType);
  return level == 0 ? name : WithLevel(name, static_cast<int>(level));
}

void RegisterMixItemNames() {
  // Negative levels become 0 first; otherwise -1 would turn into 15 under the mask in
  // FormatItemName. The lambda captures nothing, so it depends on no object's lifetime.
  world::SetMixItemNameFormatter(
      [](int type, int level) { return FormatItemName(type, static_cast<unsigned>(level < 0 ? 0 : level)); });
}

}  // namespace qx::ui
