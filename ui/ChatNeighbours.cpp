#include "ui/ChatNeighbours.h"

namespace qx::ui {

ChatNeighbourHooks& GetChatNeighbourHooks() {
  static ChatNeighbourHooks hooks;
  return hooks;
}

void ResetChatNeighbourHooks() { GetChatNeighbourHooks() = ChatNeighbourHooks{}; }

}  // namespace qx::ui
