#include "ui/NetworkWindowRegistration.h"

#include <string>

#include "net/NetworkWindowHooks.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIReconnect.h"
#include "ui/UIWindowMgr.h"

namespace qx::ui {

void RegisterNetworkWindowHooks() {
  network::NetworkWindowHooks& hooks = network::GetNetworkWindowHooks();
  hooks.addSystemLine = [](const std::string& text) {
    if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText("", text, TYPE_SYSTEM_MESSAGE, 0, nullptr);
  };
  hooks.gameLinkLost = [] { GetReconnectWindow()->OnConnectionLost(); };
  hooks.chatRooms = []() -> const std::map<int, network::ChatRoomConnection>* {
    const CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
    return manager != nullptr ? &manager->ChatRooms() : nullptr;
  };
}

}  // namespace qx::ui
