// The options window's HTML look: the settings document lives above this
// floor, so the HTML host fills these hooks. Until it does (or while its
// panel is off) the window draws the panel or the tabbed look.
#pragma once

#include <functional>

namespace qx::ui {

class CNewUIOptionWindow;

struct OptionSettingsDocumentHooks {
  // The HTML panel "Settings" is on.
  std::function<bool()> enabled;
  // One frame of the document for the window.
  std::function<void(CNewUIOptionWindow&)> update;
};

OptionSettingsDocumentHooks& GetOptionSettingsDocumentHooks();

}  // namespace qx::ui
