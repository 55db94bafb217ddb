/*
 * Empties both connection maps together, after which Empty() answers true.
 */
#include "ui/ClassicSocialWindows.h"

namespace qx::ui {

void ChatRoomConnections::Reset() {
  byRoom_.clear();
  byConnection_.clear();
}

}  // namespace qx::ui
