// The lines of an item tooltip that name the character classes allowed to
// use an item: a half line, then for each class whose requirement byte is
// set the class's name at that evolution stage, in the plain colour when it
// is the hero's class at a stage the hero has reached, else in colour 5.
#pragma once

#include <array>

#include "world/character/ItemAttributes.h"

namespace qx::ui {

inline constexpr int kRequirementClasses = 7;

// The name texts of each base class for requirement values 1, 2 and 3
// (0: that class has no name for the value).
const std::array<std::array<int, 3>, kRequirementClasses>& ClassRequirementTexts();

// Appends the lines to the tooltip line store from line on and returns the
// next free line; heroClass and heroStage are the hero's base class and
// evolution stage. Only the half line when every class may use the item.
int AppendClassRequirementLines(const world::ITEM_ATTRIBUTE& attribute, int line, int heroClass, int heroStage);

}  // namespace qx::ui
