// The skill tooltip shown while the pointer rests on one of the hero's
// skills: its name, damage or effect values from the hero's statistics and
// the master skill tree, range, costs, cool-down, requirements, element and
// linked-skill notes and the hint to hold Shift. The lines go into the
// tooltip line store; the HTML skill tooltip shows them when it can, else
// the classic box is drawn. While Shift is held the skill detail shows instead.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace qx::game {

// Offsets of the skill record this tooltip reads besides the skill
// manager's fields.
inline constexpr size_t kSkillRecordLinkKind = 65;    // 1: a value note, 2: a linked skill
inline constexpr size_t kSkillRecordLinkValue = 66;   // the value of a value note
inline constexpr size_t kSkillRecordDamageKind = 67;  // 2: the skill uses the physical damage range

// What the tooltip asks of the hero's state that the skill table does not hold.
struct SkillTooltipSources {
  // Shift is held (the key state table or the keyboard's modifier state).
  std::function<bool()> shiftHeld;
  // Shows the skill detail panel for the skill.
  std::function<void(int skill)> showDetail;
  // Offers the prepared lines to the HTML skill tooltip; true when it shows them.
  std::function<bool(int x, int y, int slot, int skill, int lineCount, int mana, int stamina)> offerDocument;
  // The attack bonus of the harmony options of the hand items.
  std::function<int()> harmonyBonus;
  std::function<bool()> heroInParty;
  // The quest system's first quest of the hero is completed.
  std::function<bool()> firstQuestDone;
  // "Eng", "Spn" or another language code.
  std::function<std::string()> languageCode;
};

SkillTooltipSources& GetSkillTooltipSources();

// Writes the tooltip of the skill in the hero's slot into the tooltip line
// store and returns the line count (0: nothing for that slot); mana and
// stamina get the costs shown.
int BuildSkillTooltipLines(int slot, int& mana, int& stamina);
// The whole tooltip above (x, y): the spirit's command tooltip for its four
// slots, the detail while Shift is held, else the lines, shown by the HTML
// document with placement 0 when it takes them or drawn in the classic box.
bool RenderSkillTooltip(int x, int y, int slot, int placement);
// Makes it the tooltip of the skill bar, the skill list and the helper.
void RegisterSkillTooltip();

}  // namespace qx::game
