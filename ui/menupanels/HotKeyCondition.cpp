/*
 * Tests the asked modifiers first and then the main key by its trigger, on the key state of the
 * current frame.
 */
#include "ui/menupanels/HotKeyCondition.h"

#include "ui/kit/KeyStates.h"

namespace qx::ui::menupanels {

namespace {

constexpr int kHotKeyCtrl = 17, kHotKeyAlt = 18, kHotKeyShift = 16;

// A key counts as down in the frame it is pressed and in the frames it is held.
bool HotKeyDown(int vk) { return IsKeyPress(vk) || IsKeyRepeat(vk); }

}  // namespace

bool IsHotKeyConditionMet(const client::HotKeyCondition& condition) {
  if (condition.enabled == 0) return false;
  // The order is that of the bits: modifiers 5 asks for Ctrl and Shift. Modifiers that are held
  // but not asked for do not block.
  constexpr int kModifierKeys[] = {kHotKeyCtrl, kHotKeyAlt, kHotKeyShift};
  for (int bit = 0; bit < 3; ++bit)
    if ((condition.modifiers & (1u << bit)) != 0 && !HotKeyDown(kModifierKeys[bit])) return false;
  if (condition.key == 0) return condition.modifiers != 0;
  const int key = condition.key;
  switch (condition.trigger) {
    case 1: return IsKeyPress(key);
    case 2: return IsKeyRelease(key);
    case 3: return IsKeyRepeat(key);
    default: return HotKeyDown(key);
  }
}

}  // namespace qx::ui::menupanels
