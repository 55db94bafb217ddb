/*
 * Edits a copy of the post-process settings and shows each accepted edit at once. The setters
 * change the edited copy and end in Preview, which applies it under the preview tag. Revert and a
 * successful Save make both copies equal again and apply them under the other tag.
 */
#include "framework/providers/SFDataPostProcess.h"

#include <algorithm>
#include <cmath>

namespace qx::framework {

namespace {

constexpr int kPostProcessPreviewTag = 1;
constexpr int kPostProcessAppliedTag = 0;

}  // namespace

SFDataPostProcess::SFDataPostProcess() { Load(); }

SFDataPostProcess& SFDataPostProcess::Instance() {
  static SFDataPostProcess instance;
  return instance;
}

// Fills both copies from the config service, so a Reload drops an unsaved edit. The forced reload
// has to come before GetConfig for the copy to reflect it.
void SFDataPostProcess::Load() {
  IPostProcessConfigService& config = PostProcessConfig();
  config.ForceReload();
  applied_ = config.GetConfig();
  ++version_;
  loaded_ = true;
  dirty_ = false;
  edited_ = applied_;
}

void SFDataPostProcess::EnsureLoaded() {
  if (!loaded_) Load();
}

void SFDataPostProcess::Reload() { Load(); }

void SFDataPostProcess::Preview() {
  // Worked out afresh on each edit, so setting a value back to its applied one clears the mark
  // again.
  dirty_ = !PostProcessEditablesEqual(edited_, applied_) || edited_.EffectPreset != applied_.EffectPreset;
  PostProcessConfig().Apply(edited_, kPostProcessPreviewTag);
  ++version_;
}

bool SFDataPostProcess::SetSwitch(const std::string& name, bool value) {
  EnsureLoaded();
  bool* field = PostProcessSwitchNamed(edited_, name);
  if (field == nullptr) return false;
  *field = value;
  Preview();
  return true;
}

bool SFDataPostProcess::SetParameter(const std::string& name, float value) {
  EnsureLoaded();
  // Clamping would not stop a NaN, since each comparison with it is false.
  if (!std::isfinite(value)) return false;
  float* field = PostProcessParameterNamed(edited_, name);
  if (field == nullptr) return false;
  // Held to the range the settings file's load keeps, so a saved value is
  // read back as it was saved.
  if (const client::graphics::PostProcessField* range = client::graphics::FindPostProcessField(name.c_str()))
    value = std::clamp(value, range->minimum, range->maximum);
  *field = value;
  Preview();
  return true;
}

// A mode outside 0..3 is held to that range, so 7 is stored as 3; SetPreset refuses such a value
// instead.
bool SFDataPostProcess::SetDebugMode(const std::string& name, int value) {
  EnsureLoaded();
  int* field = PostProcessDebugModeNamed(edited_, name);
  if (field == nullptr) return false;
  *field = value < 0 ? 0 : (value > 3 ? 3 : value);
  Preview();
  return true;
}

bool SFDataPostProcess::SetPreset(int preset) {
  EnsureLoaded();
  if (preset < -1 || preset > 4) return false;
  edited_.EffectPreset = preset;
  Preview();
  return true;
}

void SFDataPostProcess::Revert() {
  EnsureLoaded();
  edited_ = applied_;
  dirty_ = false;
  IPostProcessConfigService& config = PostProcessConfig();
  config.Apply(edited_, kPostProcessAppliedTag);
  config.ResetReloadTimer();
  ++version_;
}

bool SFDataPostProcess::Save() {
  EnsureLoaded();
  IPostProcessConfigService& config = PostProcessConfig();
  // Nothing held here changes before the write has succeeded, so after a failure Revert can still
  // return to the earlier applied settings.
  if (!config.Save(edited_)) return false;
  dirty_ = false;
  applied_ = edited_;
  config.Apply(edited_, kPostProcessAppliedTag);
  config.ResetReloadTimer();
  ++version_;
  return true;
}

}  // namespace qx::framework
