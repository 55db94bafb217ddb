// The input method's switch when the hero joins a map: typed text starts in
// direct (non-IME) mode in the new world unless the client leaves the IME
// alone; what the modes were may be kept for the hero control to restore.
#pragma once

namespace qx::world {

// What SwitchImeOffOnJoin may keep of the modes it found.
inline constexpr unsigned kRememberImeConversion = 1;
inline constexpr unsigned kRememberImeSentence = 2;

// The modes the hero control sets back after it closed the IME itself.
struct ImeRestoreValues {
  unsigned conversion = 0;
  unsigned sentence = 0;
};
ImeRestoreValues& GetImeRestoreValues();

// 1: the client never changes the input method's modes.
void SetLeaveImeAlone(int value);
int LeaveImeAlone();

// False while the IME is left alone or both modes are already 0 (the saved
// conversion becomes 0); otherwise keeps the modes the remember bits ask
// for, sets both to 0 with turnOff (the saved conversion then 0, else the
// conversion found) and returns true. The join-map answer calls it with
// turnOff and nothing to remember.
bool SwitchImeOffOnJoin(bool turnOff, unsigned remember);
// The conversion mode the last switch left saved.
unsigned SavedImeConversion();

}  // namespace qx::world
