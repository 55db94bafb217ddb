// The post-process settings the renderer applies, as the settings provider
// reads, previews and saves them: the service over the renderer's settings
// module (which loads and saves the settings file), its registry, and the
// editable settings by name. Tests register a recording service the same way.
#pragma once

#include <string>

#include "graphics/postprocess/PostProcessSettings.h"

namespace qx::framework {

// The one record of the renderer's settings module.
using PostProcessSettings = client::graphics::PostProcessSettings;

class IPostProcessConfigService {
 public:
  virtual ~IPostProcessConfigService() = default;
  // Reloads the settings now, past any reload throttle.
  virtual void ForceReload() = 0;
  // The current settings (loaded first when they were not yet).
  virtual PostProcessSettings GetConfig() = 0;
  // Makes the record the current settings; tag 1 for a preview, 0 otherwise.
  virtual void Apply(const PostProcessSettings& settings, int sourceTag) = 0;
  // Writes the record to the settings file; false when the write failed.
  virtual bool Save(const PostProcessSettings& settings) = 0;
  // Lets the next read take the file again.
  virtual void ResetReloadTimer() = 0;
};

// The registered service, or the built-in one over the renderer's settings.
IPostProcessConfigService& PostProcessConfig();
// Registers a service without owning it; null restores the built-in one.
void SetPostProcessConfigService(IPostProcessConfigService* service);

// The editable setting of that name (compared without regard to case), or
// null. The debug mode answers to "PostProcessDebugMode" and "DebugMode".
bool* PostProcessSwitchNamed(PostProcessSettings& settings, const std::string& name);
float* PostProcessParameterNamed(PostProcessSettings& settings, const std::string& name);
int* PostProcessDebugModeNamed(PostProcessSettings& settings, const std::string& name);
// True when every editable setting of the two records is the same.
bool PostProcessEditablesEqual(const PostProcessSettings& a, const PostProcessSettings& b);

}  // namespace qx::framework
