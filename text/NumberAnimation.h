// Numbers in window texts that roll to their new value: while a window is
// drawn, a number of a text that mentions zen or that the number formatter
// produced in the last 2 seconds is shown easing from its previous value to
// the new one over 2.5 seconds. Tooltips, boxed texts and text input boxes
// are left alone.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace qx::text {

// The window being drawn; the window manager sets it around each window's
// drawing and puts the previous one back (null outside window drawing).
void SetCurrentDrawWindow(const void* window);
const void* GetCurrentDrawWindow();

// Raised by the text input box while it draws its text.
extern int InputBoxDrawDepth;
// Raised by the boxed-text and tooltip drawing while they draw.
extern int BoxedTextDrawDepth;

struct NumberAnimationState {
  double from = 0.0;
  double target = 0.0;
  uint32_t startTick = 0;
  uint32_t lastSeenTick = 0;
  bool initialised = false;
};

// Every displayed number by its key (the inventory's money keeps its own keys here).
std::unordered_map<std::string, NumberAnimationState>& GetNumberAnimationRegistry();

// A number text the grouped-number formatter produced (4 characters or more
// are kept, at most 64, the oldest replaced).
void RegisterRecentNumber(const char* numberText);
// Forgets the recent numbers, the registry and the pruning time (tests).
void ResetNumberAnimation();

// The text, or a copy with each eligible number at its in-between value.
std::string ApplyNumberAnimation(const char* text, int x, int y, int width);
bool HasAnimatableNumber(const char* text);
std::string AnimateNumbersInText(const std::string& keyPrefix, const std::string& text);
// Digits of |value| with separator after every third digit from the right.
std::string FormatWithGroupSeparator(int64_t value, char separator);

}  // namespace qx::text
