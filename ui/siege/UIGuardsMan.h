// The castle guard's siege registration helpers (`CUIGuardsMan`): the
// registration marks the hero carries (item 14/21 at level 3) and whether
// the hero may register his guild for the siege.
#pragma once

namespace qx::ui {

inline constexpr int kRegistrationMarkType = 14 * 512 + 21;
inline constexpr int kRegistrationMarkLevel = 3;
inline constexpr int kSiegeRegisterMinLevel = 200;

class CUIGuardsMan {
 public:
  // The durability bytes of every registration mark in the active grids, summed.
  int CountRegistrationMarks() const;
  // The inventory position of the first registration mark (grids in order,
  // each grid's items in list order); -1 when the hero carries none.
  int FindRegistrationMark() const;
  // The hero is his guild's master (status 128) and at least level 200.
  bool CanRegisterSiege() const;
};

CUIGuardsMan& GetUIGuardsMan();

}  // namespace qx::ui
