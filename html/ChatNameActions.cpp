/*
 * Carries out what is picked for a name in the chat: whisper, party invite or ignore. Each
 * function works straight on the client's input box, chat log or party state and returns quietly
 * when the object it needs is absent.
 */
#include "html/ChatNameActions.h"

#include <strings.h>

#include "app/Preferences.h"
#include "net/SocialState.h"
#include "net/requests/PartyGuildRequests.h"
#include "platform/ServiceShortcuts.h"
#include "text/GlobalText.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {

namespace {

using qx::client::SelectLanguageText;

constexpr int kWhisperInputMode = 4;
constexpr int kNotLeaderText = 257;
constexpr int kPlayerKind = 1;

void AddChatLogLine(const std::string& text, int type) {
  if (qx::ui::CNewUIChatLogWindow* log = qx::ui::GetChatLogWindow()) log->AddText("", text, type, 0, nullptr);
}

// Compares without regard to case.
bool SameName(const char* a, const std::string& b) { return strcasecmp(a, b.c_str()) == 0; }

}  // namespace

void WhisperToName(const std::string& name) {
  qx::ui::CNewUIChatInputBox* input = qx::ui::GetChatInputBox();
  if (input == nullptr) return;
  input->SetWhisperTarget(name);
  if (!input->IsVisible()) {
    qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance();
    // The window system opens the box only if this very box is registered under that id; otherwise
    // the box is shown and opened directly.
    if (system != nullptr && system->GetWindow(qx::ui::kChatInputWindowId) == input) {
      system->Show(qx::ui::kChatInputWindowId);
    } else {
      input->Show(true);
      input->OpenInput();
    }
    qx::client::platform::RestoreImeConversion();
  }
  // Set last, and also when the box was already visible, so an open box switches to whispering
  // too.
  input->SetInputMode(kWhisperInputMode);
}

void InvitePartyByName(const std::string& name) {
  const qx::world::CHARACTER* hero = qx::world::Hero;
  if (hero == nullptr) return;
  // The first party member is taken as the leader; without a party anyone may invite.
  if (qx::network::g_nPartyCount > 0 && !SameName(qx::network::g_PartyMembers[0].name, hero->Name)) {
    AddChatLogLine(qx::text::GetGlobalText(kNotLeaderText), qx::ui::TYPE_ERROR_MESSAGE);
    return;
  }
  for (int i = 0; i < qx::world::kMaxCharacters; ++i) {
    const qx::world::CHARACTER* c = qx::world::GetCharacter(i);
    // Skipping the hero keeps a player from inviting himself. The invite needs the Key of a loaded
    // character, hence the search instead of sending the name.
    if (c == nullptr || c == hero || !c->IsLive() || c->GetKind() != kPlayerKind || !SameName(c->Name, name)) continue;
    qx::network::SendRequestPartyInvite(c->Key);
    return;
  }
  AddChatLogLine(SelectLanguageText("O personagem precisa estar perto de você para o convite de party.",
                              "The character must be near you to be invited to a party.",
                              "El personaje debe estar cerca de ti para invitarlo a la party."),
           qx::ui::TYPE_ERROR_MESSAGE);
}

void IgnoreChatName(const std::string& name) {
  qx::ui::CNewUIChatInputBox* input = qx::ui::GetChatInputBox();
  // No line is written when the list did not take the name.
  if (input == nullptr || !input->AddBlockedName(name)) return;
  AddChatLogLine(std::string(SelectLanguageText("Mensagens ocultadas: ", "Messages hidden: ", "Mensajes ocultos: ")) + name,
           qx::ui::TYPE_SYSTEM_MESSAGE);
}

}  // namespace qxrml
