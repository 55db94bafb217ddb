#include "ui/NetworkWindowRegistration.h"

#include <string>

#include "net/ChatConnectionRegistry.h"
#include "net/NetworkWindowHooks.h"
#include "ui/ChatLogWindow.h"
#include "ui/ReconnectSession.h"

namespace qx::ui {

void RegisterNetworkWindowHooks() {
  network::NetworkWindowHooks& hooks = network::GetNetworkWindowHooks();
  hooks.addSystemLine = [](const std::string& text) {
    if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText("", text, TYPE_SYSTEM_MESSAGE, 0, nullptr);
  };
  hooks.gameLinkLost = [] { GetReconnectSession().OnConnectionLost(); };
  // The room links own their records; a closed room leaves no copy behind.
  hooks.chatRooms = []() -> const std::map<int, network::ChatRoomConnection>* {
    return &network::CChatConnectionRegistry::Instance().Rooms();
  };
}

}  // namespace qx::ui
