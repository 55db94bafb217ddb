// What the options window reads and saves of the post-processing settings:
// the settings service lives above this floor, so the boot fills these
// hooks. Until it does the window's post-processing items change nothing.
#pragma once

#include <functional>

#include "graphics/postprocess/PostProcessSettings.h"

namespace qx::ui {

// The options window's working copy of the post-processing settings.
using OptionPostProcessSettings = client::graphics::PostProcessSettings;

struct OptionPostProcessHooks {
  // The current settings; false when there are none to read.
  std::function<bool(OptionPostProcessSettings&)> read;
  // Saves the record to its file and makes it the current settings.
  std::function<void(const OptionPostProcessSettings&)> save;
  // Makes the record current for a preview, saving nothing.
  std::function<void(const OptionPostProcessSettings&)> preview;
};

OptionPostProcessHooks& GetOptionPostProcessHooks();

}  // namespace qx::ui
