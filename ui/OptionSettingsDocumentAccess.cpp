/*
 * Keeps one hooks record, built on first call and shared afterwards.
 */
#include "ui/OptionSettingsDocumentAccess.h"

namespace qx::ui {

OptionSettingsDocumentHooks& GetOptionSettingsDocumentHooks() {
  static OptionSettingsDocumentHooks hooks;
  return hooks;
}

}  // namespace qx::ui
