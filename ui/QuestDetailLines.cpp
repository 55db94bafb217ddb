// The requirement and reward lines of a quest step, as the progress windows
// and the quest book list them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/GameDataTables.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/QuestMng.h"
#include "ui/kit/KitText.h"
#include "ui/tooltip/ItemNames.h"
#include "world/buffs/BuffStateSystem.h"
#include "world/items/ItemValueConversion.h"

namespace qx::ui {

namespace {

// Colours are packed 0xAABBGGRR, so red is the lowest byte: 0xFF1E1EFF is opaque with red 255,
// green 30 and blue 30.
constexpr uint32_t kQuestHeaderColour = 0xFF4DE6B3u, kQuestMetColour = 0xFF67BFDFu;
constexpr uint32_t kQuestUnmetColour = 0xFF1E1EFFu, kQuestRandomColour = 0xFFDF6767u;
constexpr size_t kQuestLineChars = 63;

// The limit counts bytes: a 70-byte text loses its last seven, and a shorter one passes through as
// it is.
std::string QuestLineText(std::string text) {
  if (text.size() > kQuestLineChars) text.resize(kQuestLineChars);
  return text;
}

std::string QuestText(int number) { return text::GetGlobalText(number); }

// Never gives null or an empty text, because the result goes straight into a %s of snprintf.
const char* QuestMonsterName(int type) {
  const char* name = assets::GetMonsterName(type);
  return name != nullptr && name[0] != '\0' ? name : "?";
}

// An index outside the table gives "?". The name is read up to 32 bytes at most, so a record that
// fills its field without a terminator does not run on into the next data.
std::string QuestSkillName(int skill) {
  const std::vector<assets::SKILL_ATTRIBUTE>& skills = assets::SkillAttributeTable();
  if (skill < 0 || static_cast<size_t>(skill) >= skills.size()) return "?";
  const assets::SKILL_ATTRIBUTE& record = skills[static_cast<size_t>(skill)];
  return std::string(record.Name(), strnlen(record.Name(), 32));
}

std::string QuestBuffName(int buff) {
  const world::BuffScriptLoader* buffs = world::GetBuffScriptLoader();
  return buffs != nullptr ? buffs->GetBuffInfo(buff).Name : std::string("?");
}

// The level sits in bits 3 to 6 of the second byte. For 0x2B, shifting right by 3 gives 5, and the
// mask keeps the result within 0 to 15.
std::string QuestItemName(const std::array<uint8_t, 12>& bytes) {
  const int type = world::GetItemTypeFromBytes(bytes.data());
  const unsigned level = (bytes[1] >> 3) & 0x0Fu;
  return FormatItemName(type, level);
}

// Scratch space shared by RequirementText and RewardText. Both return std::string, so the text is
// copied out before the next line overwrites it. Longer texts are cut by snprintf at 255
// characters.
char g_questLineBuffer[256];

// Lists the same types as the cases of RequirementText, and the two must change together. A type
// with a text there but absent here would get colour 0 in GetQuestDetailLines instead of the met
// or unmet colour.
bool IsKnownRequirementType(uint32_t type) {
  switch (type) {
    case 0: case 1: case 2: case 4: case 8: case 16: case 32: case 64: case 65: case 66: case 260:
    case 256: case 257: case 258: case 259: return true;
    default: return false;
  }
}

// The requirement's text and whether it is met; met stays as it was for a type of no text.
std::string RequirementText(const SQuestRequirement& r, uint32_t key, bool& met) {
  const unsigned current = r.current, needed = r.needed;
  // Only the displayed count is capped; the met tests use the raw one. With 12 of 10 the line
  // reads 10/10 and counts as met.
  const unsigned shown = std::min(current, needed);
  switch (r.type) {
    // Type 0 is what a default entry holds, so a step without requirements shows this text and is
    // met.
    case 0: met = true; return QuestText(1361);
    case 1:
      met = current >= needed;
      std::snprintf(g_questLineBuffer, sizeof g_questLineBuffer, "Mon.: %s x %u/%u", QuestMonsterName(r.index), shown,
                    needed);
      return g_questLineBuffer;
    case 2:
      met = current != 0;
      return "Skill: " + QuestSkillName(r.index);
    case 4:
      met = current >= needed;
      std::snprintf(g_questLineBuffer, sizeof g_questLineBuffer, "Item: %s x %u/%u", QuestItemName(r.itemBytes).c_str(),
                    shown, needed);
      return g_questLineBuffer;
    case 8:
      met = current >= needed;
      std::snprintf(g_questLineBuffer, sizeof g_questLineBuffer, "Level: %u %s", needed, QuestText(2812).c_str());
      return g_questLineBuffer;
    case 16:
      // Here only exactly 1 counts as met. The text depends on the whole key, for example 0x10009
      // is quest index 1 at step 9. With other keys the line is empty, but its met result still
      // counts.
      met = current == 1;
      return key == 0x10009 ? QuestText(2819) : key == 0x1000F ? QuestText(2820) : std::string();
    case 32:
      met = current != 0;
      return "Bonus: " + QuestBuffName(r.index);
    case 64: case 65: case 66: case 260: {
      met = current >= needed;
      const int text = r.type == 64 ? 3075 : r.type == 65 ? 3074 : r.type == 66 ? 3077 : 3079;
      return text::FormatTextArgs(QuestText(text), {static_cast<int>(r.index), shown, needed});
    }
    // These types have no count in their text: a current value other than 0 meets them, and needed
    // is not looked at.
    case 256: case 257: case 258: case 259: {
      met = current != 0;
      const int text = r.type == 256 ? 3078 : r.type == 257 ? 3076 : r.type == 258 ? 3080 : 3081;
      return text::FormatTextArgs(QuestText(text), {static_cast<int>(r.index)});
    }
    default: return {};
  }
}

// An unknown type gives an empty text, and the caller still adds a line for it, so the number of
// lines follows the counts in the detail.
std::string RewardText(const SQuestReward& r) {
  switch (r.type) {
    case 0: return QuestText(1361);
    case 1: std::snprintf(g_questLineBuffer, sizeof g_questLineBuffer, "Exp.: %u", r.amount); return g_questLineBuffer;
    case 2: std::snprintf(g_questLineBuffer, sizeof g_questLineBuffer, "Zen: %u", r.amount); return g_questLineBuffer;
    case 4:
      // The temporary string from QuestItemName lives until the end of this statement, which keeps
      // its c_str() valid while snprintf reads it.
      std::snprintf(g_questLineBuffer, sizeof g_questLineBuffer, "Item: %s x %u", QuestItemName(r.itemBytes).c_str(),
                    r.amount);
      return g_questLineBuffer;
    case 8:
      std::snprintf(g_questLineBuffer, sizeof g_questLineBuffer, "Bonus: %s x %u%s", QuestBuffName(r.index).c_str(),
                    r.amount, QuestText(2300).c_str());
      return g_questLineBuffer;
    case 16: return text::FormatTextArgs(QuestText(2994), {r.amount});
    default: return {};
  }
}

SQuestLine HeaderLine(std::string text) {
  return {kKitFontBold, kQuestHeaderColour, QuestLineText(std::move(text)), kQuestLineHeader, 0, 0};
}

}  // namespace

bool CQuestMng::GetQuestDetailLines(std::vector<SQuestLine>& lines, int capacity, uint32_t key) {
  lines.clear();
  auto found = details_.find(key);
  if (found == details_.end()) {
    // The new detail has zero counts, so the result is the requirement header alone and true. The
    // version rises only on this first call, as later calls find the entry.
    found = details_.emplace(key, SQuestDetail{}).first;
    ++version_;
  }
  const SQuestDetail& detail = found->second;
  const int requirementCount = std::min<int>(detail.requirementCount, kQuestDetailEntries);
  const int fixed = std::min<int>(detail.rewardCount, kQuestDetailEntries);
  // Fixed and random rewards share one array of five slots, so the random ones get what the fixed
  // ones leave: 3 fixed and 4 random give 3 and 2.
  const int random = std::min<int>(detail.randomRewardCount, kQuestDetailEntries - fixed);
  // The 3 reserves room for all three headers even when a reward group is empty. The largest
  // detail needs 5 + 5 + 3 = 13 lines, which is kQuestDetailLineCapacity. A caller can tell this
  // false from an unmet step because lines is empty.
  if (requirementCount + fixed + random + 3 > capacity) return false;

  bool allMet = true;
  lines.push_back(HeaderLine(QuestText(2809)));
  for (int i = 0; i < requirementCount; ++i) {
    const SQuestRequirement& r = detail.requirements[static_cast<size_t>(i)];
    bool met = true;  // a type of no text leaves the result as it was
    std::string text = RequirementText(r, key, met);
    if (!met) allMet = false;
    lines.push_back({kKitFontNormal, IsKnownRequirementType(r.type) ? (met ? kQuestMetColour : kQuestUnmetColour) : 0u,
                     QuestLineText(std::move(text)), kQuestLineRequirement, r.type, r.index});
  }
  if (fixed > 0) {
    lines.push_back(HeaderLine(QuestText(2810)));
    for (int i = 0; i < fixed; ++i) {
      const SQuestReward& r = detail.rewards[static_cast<size_t>(i)];
      lines.push_back({kKitFontNormal, kQuestMetColour, QuestLineText(RewardText(r)), kQuestLineReward, r.type, r.index});
    }
  }
  if (random > 0) {
    lines.push_back(HeaderLine(text::FormatTextArgs(QuestText(3082), {static_cast<int>(detail.randomPick)})));
    // Random rewards lie directly behind the fixed ones in the array, so the loop starts at fixed
    // instead of 0.
    for (int i = fixed; i < fixed + random; ++i) {
      const SQuestReward& r = detail.rewards[static_cast<size_t>(i)];
      lines.push_back(
          {kKitFontNormal, kQuestRandomColour, QuestLineText(RewardText(r)), kQuestLineReward, r.type, r.index});
    }
  }
  return allMet;
}

}  // namespace qx::ui
