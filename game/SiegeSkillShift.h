// The siege skill switch of Shift: while the siege battle runs, a marked
// guild officer whose siege skill counter reaches what the siege HUD's
// selected skill asks holds Shift to make that skill the current one; on
// letting go the skill slot of before comes back.
#pragma once

namespace qx::game {

// The counter a siege skill needs: byte 60 of its skill record.
inline constexpr int kSiegeSkillCounterByte = 60;

// One frame of the switch; the hero control calls it while the battle runs.
void UpdateSiegeSkillShift();
// Brings the saved skill slot back and forgets it (the counter fell to 0).
void RestoreSiegeSavedSkillSlot();

}  // namespace qx::game
