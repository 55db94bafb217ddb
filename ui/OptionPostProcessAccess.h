// What the options window reads and saves of the post-processing settings:
// the settings live above this floor, so the boot fills these hooks. Until
// it does the window's post-processing switches change nothing.
#pragma once

#include <functional>

namespace qx::ui {

// The switches of the post-processing settings the "Efeitos" page shows.
struct OptionPostProcessSwitches {
  bool postProcess = false;
  bool ssao = false;
  bool bloom = false;
  bool sharpen = false;
  bool toneMapping = false;
  bool colorGrade = false;
  bool operator==(const OptionPostProcessSwitches&) const = default;
};

struct OptionPostProcessHooks {
  // The current settings' switches; false when there are none to read.
  std::function<bool(OptionPostProcessSwitches&)> read;
  // Writes the switches into the settings, saves them to their file and applies them.
  std::function<void(const OptionPostProcessSwitches&)> save;
};

OptionPostProcessHooks& GetOptionPostProcessHooks();

}  // namespace qx::ui
