/*
 * Holds one shared set of hooks; a reset assigns over it in place, so references already taken
 * stay valid.
 */
#include "ui/kit/ClassicListNeighbours.h"

namespace qx::ui {

namespace {

ClassicListHooks& ClassicListHooksSlot() {
  static ClassicListHooks hooks;
  return hooks;
}

}  // namespace

ClassicListHooks& GetClassicListHooks() { return ClassicListHooksSlot(); }
void ResetClassicListHooks() { ClassicListHooksSlot() = ClassicListHooks{}; }

}  // namespace qx::ui
