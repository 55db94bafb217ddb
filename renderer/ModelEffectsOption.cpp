/*
 * Keeps the graphics options in file-level state: an override, once set, is returned whole;
 * otherwise a fresh default is built on each call and the registered reader is asked again.
 */
#include "renderer/ModelEffectsOption.h"

namespace qx::client::graphics {

namespace {
bool g_overridden = false;
ModelEffectsOption g_option;
OptionWindowPresenceReader g_presence = nullptr;
}  // namespace

ModelEffectsOption GetModelEffectsOption() {
  if (g_overridden) return g_option;
  ModelEffectsOption option;
  // Without a reader the call is skipped and the window counts as absent.
  option.windowPresent = g_presence != nullptr && g_presence();
  return option;
}

void SetModelEffectsOption(const ModelEffectsOption& option) {
  g_option = option;
  g_overridden = true;
}

void ClearModelEffectsOption() { g_overridden = false; }

void SetOptionWindowPresenceReader(OptionWindowPresenceReader reader) { g_presence = reader; }

bool OptionWindowPresenceReaderRegistered() { return g_presence != nullptr; }

}  // namespace qx::client::graphics
