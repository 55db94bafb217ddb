// The six skill slots of the helper settings window (three attack skills,
// three buffs) with their pickers: the hero's usable skills as columns of
// boxes to the left of the window, built when the window opens. Slots hold
// positions in the hero's skill list, -1 when empty.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace qx::ui::hud {

inline constexpr int kPickerAttack = 1, kPickerBuff = 2;
inline constexpr int kPickerBoxWidth = 32, kPickerBoxHeight = 38;

struct HelperPickerEntry {
  int index = -1;  // position in the hero's skill list
  int x = 0, y = 0;
};

class HelperSkillPicker {
 public:
  static constexpr int kSlots = 6;

  HelperSkillPicker() { slots_.fill(-1); }

  // Fills the attack or buff list from the hero's skills, placed in columns
  // left of the window's x around y 200.
  void BuildList(int kind, int windowX);
  void ClearLists() {
    attack_.clear();
    buff_.clear();
  }
  const std::vector<HelperPickerEntry>& List(int kind) const { return kind == kPickerBuff ? buff_ : attack_; }
  // The list of the open picker's kind.
  const std::vector<HelperPickerEntry>& OpenList() const { return List(kind_); }

  int Slot(int slot) const { return slots_[static_cast<size_t>(slot)]; }
  void SetSlot(int slot, int index) { slots_[static_cast<size_t>(slot)] = index; }
  // The first slot whose picker is open, -1 none.
  int OpenSlot() const;
  bool AnyOpen() const { return OpenSlot() >= 0; }
  int OpenKind() const { return kind_; }
  int Highlighted() const { return highlighted_; }
  // A press on the slot's box: opens its picker (closing the others) or
  // closes it when it was open.
  void PressSlot(int slot);
  void CloseAll() { open_.fill(false); }
  // Puts the picked skill into the open slot; a skill another slot holds is
  // refused with its box. Every picker closes.
  void AssignPickedSkill(int index);

  // The tooltip over a slot or picker box.
  bool tooltipShown = false;
  int tooltipSkill = -1;
  int tooltipX = 0, tooltipY = 0;

 private:
  std::array<int, kSlots> slots_{};
  std::array<bool, kSlots> open_{};
  std::vector<HelperPickerEntry> attack_, buff_;
  int kind_ = kPickerAttack;
  int highlighted_ = -1;
};

// The skill's id is a dark-spirit command and the hero has no dark spirit.
bool IsHiddenPetCommand(int skillId);

}  // namespace qx::ui::hud
