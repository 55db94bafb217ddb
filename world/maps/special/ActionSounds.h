// The sounds of a special world monster by its action: a walk sound (one of
// two) on one ticking frame in 15 while it walks, each action's sound once
// per action (the latch in the object's sub-type), the latch cleared while
// it rests in action 0 or 1.
#pragma once

namespace qx::world {

class OBJECT;

struct ActionSoundRow {
  int model;
  int walk;  // the first of the two walk sounds
  int action3, action4, action6, action8, action9;  // 0: no sound
};

void PlayActionSounds(OBJECT& object, const ActionSoundRow& row);

// The row of the model in the table, or null.
template <typename Table>
const ActionSoundRow* FindActionSoundRow(const Table& table, int model) {
  for (const ActionSoundRow& row : table)
    if (row.model == model) return &row;
  return nullptr;
}

}  // namespace qx::world
