// The test of a custom data key condition against the frame's key state
// (pressed this frame, released this frame, held).
#pragma once

#include "app/ClientCustomData.h"

namespace qx::ui::menupanels {

// False when not enabled or a modifier is not down; with key 0, whether any
// modifier is asked; otherwise the key by the trigger.
bool IsHotKeyConditionMet(const client::HotKeyCondition& condition);

}  // namespace qx::ui::menupanels
