// Which text each special option of an item shows, as data: the skill
// options (a text filled with the skill's mana cost), the value options (a
// text filled with the option's value or its extra value), the fixed texts
// and the extra-zen percentages of the armour pieces.
#pragma once

namespace qx::ui {

// What an option's number fills its text with.
enum class OptionTextArgument { kSkillMana, kValue, kExtraValue, kNone };

struct OptionTextRow {
  int option;
  int text;  // global text number
  OptionTextArgument argument;
};

// The row of an option number; null for the options these rows do not list
// (the double-damage and extra-zen options have texts of their own).
const OptionTextRow* FindOptionTextRow(int option);

// The extra-zen percentage of a shield (index 0..16) or of a helm, armour,
// pants, gloves or boots (index 0..28); 0 for every other item.
int ExtraZenPercent(int itemType);

}  // namespace qx::ui
