/*
 * Installs three hooks that forward to the settings service. Each looks the service up when
 * called, so one registered later is used as well.
 */
#include "framework/providers/OptionPostProcessBridge.h"

#include "framework/providers/PostProcessConfig.h"
#include "ui/OptionPostProcessAccess.h"

namespace qx::framework {

void RegisterOptionPostProcessBridge() {
  ui::OptionPostProcessHooks& hooks = ui::GetOptionPostProcessHooks();
  hooks.read = [](ui::OptionPostProcessSettings& out) {
    out = PostProcessConfig().GetConfig();
    return true;
  };
  hooks.save = [](const ui::OptionPostProcessSettings& in) {
    IPostProcessConfigService& service = PostProcessConfig();
    service.Save(in);
    // Saving also makes the record current, with tag 0 to tell it from a preview.
    service.Apply(in, 0);
  };
  hooks.preview = [](const ui::OptionPostProcessSettings& in) { PostProcessConfig().Apply(in, 1); };
}

}  // namespace qx::framework
