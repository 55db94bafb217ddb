// The item types whose name is chosen by their level, as data: what each of
// the first levels shows (levels past a row's list show nothing).
#pragma once

#include <cstddef>

namespace qx::ui {

// What one level shows: the table name, a global text number, a global text
// number followed by the table name, or nothing.
struct LevelNamePick {
  enum Kind { kTableName, kText, kTextThenName, kNothing } kind = kNothing;
  int text = 0;
};

inline constexpr int kMostPickedLevels = 16;

struct LevelNameRow {
  int itemType;
  int levels;  // levels 0 .. levels - 1 are listed
  LevelNamePick picks[kMostPickedLevels];
};

const LevelNameRow* FindLevelNameRow(int itemType);

}  // namespace qx::ui
