// The tooltip line of one special option of an item: the skill it grants
// with the skill's mana cost, a bonus with its value, a fixed text, the
// double-damage chance or the extra zen that the armour piece gives.
#pragma once

#include <string>

namespace qx::ui {

inline constexpr int kDoubleDamageOption = 0x7F00;
inline constexpr int kExtraZenOption = 92;

// The text of option number `option` of an item of type itemType (group *
// 512 + index) with its 16-bit value, its 32-bit extra value and, for a skill
// option, the mana cost of that skill. Empty for an option no text belongs
// to. Numbered texts are filled through the checked formatter with the one
// number each takes; fixed texts are never used as formats.
std::string GetItemOptionText(int itemType, int option, int value, int extraValue, int skillMana);

}  // namespace qx::ui
