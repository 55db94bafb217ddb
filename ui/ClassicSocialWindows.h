// The classic UI manager, the map-name banner and the chat-room connection
// registry of the older social windows.
#pragma once

#include <map>

#include "ui/UIManager.h"
#include "ui/UIMapName.h"

namespace qx::ui {

// Chat-server connections of the chat-room windows, by connection id.
class ChatRoomConnections {
 public:
  // Removes every registered connection.
  void Reset();
  bool Empty() const { return byRoom_.empty() && byConnection_.empty(); }

 private:
  std::map<int, int> byRoom_;
  std::map<int, int> byConnection_;
};

}  // namespace qx::ui
