// The graphics options the model capture and flush read (render level and
// effects switch of the option window). The option window does not hold
// them yet, so they live here; the window will write them when it does.
#pragma once

namespace qx::client::graphics {

struct ModelEffectsOption {
  bool windowPresent = false;  // the UI system and its option window exist
  int renderLevel = 1;
  bool effectsOn = true;
  bool renderSetOn = true;  // "#renderset": other players show their own armour
};

// The current options; windowPresent follows the UI system unless overridden.
ModelEffectsOption GetModelEffectsOption();
// Overrides the options (tests, and the option window until it holds them).
void SetModelEffectsOption(const ModelEffectsOption& option);
// Back to following the UI system with level 1 and effects on.
void ClearModelEffectsOption();

// Tells whether the UI system and its option window exist; the boot registers
// the window system's answer. Unset, there is no window.
using OptionWindowPresenceReader = bool (*)();
void SetOptionWindowPresenceReader(OptionWindowPresenceReader reader);
// True while a reader is registered.
bool OptionWindowPresenceReaderRegistered();

}  // namespace qx::client::graphics
