// The community document over the client: the friend and letter requests,
// the chat input line's block list and whisper name, window 1 and the
// friend menu.
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "html/CommunityDocument.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "ui/ChatInputBox.h"
#include "ui/FriendMenu.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {


// Each callback looks up its client object when it is called and captures nothing. The set can
// therefore be built before the hero, the window system or the chat input box exists, and it holds
// no pointer that could go stale.
CommunityServices ClientCommunityServices() {
  using qx::ui::GetChatInputBox;
  CommunityServices s;
  s.now = [] { return qx::client::GetClientTickCount(); };
  // With no hero the name is empty, which is how the services report that case; otherwise the text
  // is copied into the returned string.
  s.heroName = [] { return std::string(qx::world::Hero != nullptr ? qx::world::Hero->Name : ""); };
  s.playSound = [](int sound) { qx::audio::PlaySoundEffect(sound); };
  s.hideWindow = [] {
    if (qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance())
      system->Hide(qx::ui::social::kFriendWindowId);
  };
  s.clearNewLetter = [] { qx::ui::GetFriendMenu().SetNewLetter(false); };
  s.setWhisperName = [](const std::string& name) {
    if (qx::ui::CNewUIChatInputBox* input = GetChatInputBox()) input->SetWhisperTarget(name);
  };
  // Without an input box the list reads as empty, and the three callbacks below return false: a
  // name counts as not blocked, a block as not listed afterwards, an unblock as not found.
  s.blockedNames = [] {
    qx::ui::CNewUIChatInputBox* input = GetChatInputBox();
    return input != nullptr ? input->BlockList().GetNames() : std::vector<std::string>{};
  };
  s.isBlocked = [](const std::string& name) {
    const qx::ui::CNewUIChatInputBox* input = GetChatInputBox();
    return input != nullptr && input->IsBlockedName(name);
  };
  s.block = [](const std::string& name) {
    qx::ui::CNewUIChatInputBox* input = GetChatInputBox();
    return input != nullptr && input->AddBlockedName(name);
  };
  s.unblock = [](const std::string& name) {
    qx::ui::CNewUIChatInputBox* input = GetChatInputBox();
    return input != nullptr && input->UnblockName(name);
  };
  s.sendAddFriend = [](const char* name) { qx::network::SendRequestAddFriend(name); };
  s.sendDeleteFriend = [](const char* name) { qx::network::SendRequestDeleteFriend(name); };
  s.sendLetterRead = [](uint16_t id) { qx::network::SendRequestLetterRead(id); };
  s.sendLetterDelete = [](uint16_t id) { qx::network::SendRequestLetterDelete(id); };
  s.clickPosition = [](float& x, float& y) { GetLastClickPosition(x, y); };
  return s;
}

CommunityDocument& ClientCommunityDocument() {
  // Built on the first call, whichever function makes it, and kept until exit. The panel calls and
  // services are fixed at that moment.
  static CommunityDocument document(HostPanelCalls(), ClientCommunityServices());
  return document;
}

void UpdateCommunityPanel() { ClientCommunityDocument().CloseIfStale(); }

void RegisterCommunityDocument() {
  // The address handed over stays valid until exit because the document is a function static.
  qx::ui::social::SetCommunityDocument(&ClientCommunityDocument());
}

}  // namespace qxrml
