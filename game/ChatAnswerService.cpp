/*
 * Passes the network layer's chat answers on to notices, head bubbles, the chat input's block list
 * and the guild data. The service object holds no state. The one thing kept here is the login
 * message hook, a plain function pointer, and login messages are dropped while it is null.
 */
#include "game/ChatAnswerService.h"

#include <cstring>
#include <string_view>

#include "framework/providers/SFDataGuildInfo.h"
#include "game/Notices.h"
#include "ui/social/GuildInfoWindow.h"
#include "ui/ChatInputBox.h"
#include "ui/overhead/HeadChat.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

LoginMessageShower g_loginMessageShower = nullptr;

}  // namespace

void SetLoginMessageShower(LoginMessageShower shower) { g_loginMessageShower = shower; }

void ChatAnswerService::ShowLoginMessage(const std::string& text) {
  if (g_loginMessageShower != nullptr) g_loginMessageShower(text);
}

void ChatAnswerService::CreateNotice(const std::string& text, int style) { game::CreateNotice(text.c_str(), style); }

// The count is narrowed to int, so it must fit that range.
void ChatAnswerService::SetNoticeDisplayFrames(int64_t frames) { SetNoticeClear(static_cast<int>(frames)); }

bool ChatAnswerService::IsBlocked(const std::string& name) {
  ui::CNewUIChatInputBox* input = ui::GetChatInputBox();
  // Without an input box there is no list to ask, so nobody counts as blocked.
  return input != nullptr && input->LeavesOutLinesOf(name);
}

namespace {

// Colour type 0 is the speaker's own colour class; others are given.
int BubbleColour(int colourType) { return colourType == 0 ? -1 : colourType; }

}  // namespace

void ChatAnswerService::AddHeadChatByName(const std::string& name, const std::string& text, int colourType) {
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || !c->IsLive()) continue;
    if (c->Object.Kind != ui::overhead::kPlateKindPlayer && c->Object.Kind != ui::overhead::kPlateKindMonster) continue;
    // The name may fill its whole array with no terminator, so its length is bounded by the array
    // size. The match is exact, including case.
    if (name != std::string_view(c->Name, strnlen(c->Name, sizeof c->Name))) continue;
    ui::overhead::CGMHeadChat::GetInstance()->AddChat(name.c_str(), text.c_str(), c, ui::overhead::kHeadChatBubble,
                                                      BubbleColour(colourType));
    // The first live player or monster in index order gets the bubble; later ones with the same
    // name get none.
    return;
  }
}

void ChatAnswerService::AddHeadChat(const std::string& name, const std::string& text, int characterIndex,
                                    int colourType) {
  ui::overhead::CGMHeadChat::GetInstance()->AddChat(name.c_str(), text.c_str(), world::GetCharacter(characterIndex),
                                                    ui::overhead::kHeadChatBubble, BubbleColour(colourType));
}

void ChatAnswerService::StoreGuildNotice(const std::string& text) {
  framework::SFDataGuildInfo::Instance().AddNotice(text);
  // The provider has stored the notice by now, so it is kept even when no window exists to show
  // it.
  if (ui::social::CNewUIGuildInfoWindow* window = ui::social::GetGuildInfoWindow()) window->AddNotice(text);
}

}  // namespace qx::game
