// The display name of an item type at a level, as the mix lists, the quest
// texts, the script windows' item tables and the pick-up and drop notices
// show it: the item table's name with " +level", or for a fixed set of types
// a name chosen by level, built from the skill or monster name table, or one
// of the built-in event names.
#pragma once

#include <string>

namespace qx::ui {

inline constexpr int kEventNameCount = 10;
inline constexpr int kEventNameSize = 100;

// The name of the type (group * 512 + index) at a level 0..15 (bits 3..6 of
// the item's level field); empty for the levels a special type has no name for.
std::string FormatItemName(int itemType, unsigned level);

// A numbered text shown as it is, never as a format: each "%%" reads as one
// "%", and at most 99 characters are kept.
std::string CopyNumberedText(const std::string& source);

// The mix recipes' condition texts name their items with FormatItemName.
void RegisterMixItemNames();

// The built-in event names that item 14/12 at level 2 shows.
const char* EventItemName(int index);

}  // namespace qx::ui
