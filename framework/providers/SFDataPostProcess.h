// Live editing of the post-process settings for a script window: the
// settings as last applied and an edited copy, every edit previewed, then
// saved (applied and written to the settings file) or reverted.
#pragma once

#include <cstdint>
#include <string>

#include "framework/providers/PostProcessConfig.h"

namespace qx::framework {

class SFDataPostProcess {
 public:
  // Loads at once: both records equal, not dirty, version 1.
  SFDataPostProcess();
  virtual ~SFDataPostProcess() = default;
  SFDataPostProcess(const SFDataPostProcess&) = delete;
  SFDataPostProcess& operator=(const SFDataPostProcess&) = delete;

  static SFDataPostProcess& Instance();

  void Reload();
  // False (nothing changes) for a name not among the settings of its kind;
  // a parameter that is not finite is refused the same way, and one outside
  // the settings file's range is held to it.
  bool SetSwitch(const std::string& name, bool value);
  bool SetParameter(const std::string& name, float value);
  bool SetDebugMode(const std::string& name, int value);
  // The preset the edit is named by (EffectPreset: -1 none, 0..4), which the
  // settings file keeps beside the values; false (nothing changes) outside
  // that range.
  bool SetPreset(int preset);
  void Revert();
  // False when the write failed: the edit stays, still dirty and previewed.
  bool Save();

  const PostProcessSettings& GetEditedSettings() const { return edited_; }
  const PostProcessSettings& GetAppliedSettings() const { return applied_; }
  bool IsDirty() const { return dirty_; }
  uint32_t GetVersion() const { return version_; }

 private:
  void Load();
  void EnsureLoaded();
  void Preview();

  PostProcessSettings applied_;
  PostProcessSettings edited_;
  bool loaded_ = false;
  bool dirty_ = false;
  // Construction's load brings it to 1.
  uint32_t version_ = 0;
};

}  // namespace qx::framework
