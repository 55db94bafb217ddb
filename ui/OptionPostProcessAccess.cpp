/*
 * Holds one function-local static record, so callers share the same hooks.
 */
#include "ui/OptionPostProcessAccess.h"

namespace qx::ui {

OptionPostProcessHooks& GetOptionPostProcessHooks() {
  static OptionPostProcessHooks hooks;
  return hooks;
}

}  // namespace qx::ui
