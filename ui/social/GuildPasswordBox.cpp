#include "ui/social/GuildPasswordBox.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "audio/AudioService.h"
#include "net/requests/PartyGuildRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/CommonMessageBox.h"
#include "ui/social/GuildSelection.h"

namespace qx::ui::social {

namespace {

constexpr int kGuildPasswordSound = 25;
constexpr uint32_t kGuildPasswordColour = 0xFFFFFFFFu;
constexpr int kGuildPasswordBytes = 20;

// A password the 20-byte field cannot hold keeps the box open; an empty one,
// or a member out of the list, writes text 401 to the chat log, sends nothing
// and closes the box.
int GuildBreakPasswordTyped(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const std::string typed = ReadTypedText(box);
  if (typed.size() > static_cast<size_t>(kGuildPasswordBytes)) return kMsgBoxGoOn;
  // The member's name as it was when the box about it opened.
  const std::string name = SelectedGuildMemberName();
  if (!typed.empty() && !name.empty()) {
    uint8_t entry[network::kGuildMemberEntryBytes] = {};
    std::memcpy(entry, name.data(), std::min(name.size(), sizeof entry));
    network::SendRequestGuildMemberText(entry, typed);
  } else if (CNewUIChatLogWindow* chat = GetChatLogWindow()) {
    chat->AddText("", text::GetGlobalText(kGuildPasswordNoMemberText), TYPE_ERROR_MESSAGE, 0, nullptr);
  }
  audio::PlaySoundEffect(kGuildPasswordSound);
  return PostMsgBoxClose(box);
}

int GuildBreakPasswordCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  return MsgBoxCloseCallback(box, payload);
}

}  // namespace

bool CGuildBreakPasswordMsgBoxLayout::SetLayout() {
  CNewUITextInputMsgBox* box = GetMsgBox();
  // Password mode, 20 characters, max(20 / 10, 1) x 50 units wide.
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, 0, 100, 12, kGuildPasswordBytes, 1)) return false;
  box->AddMsg(text::GetGlobalText(kGuildPasswordPromptText), kGuildPasswordColour, 0);
  box->AddMsg(text::GetGlobalText(kGuildPasswordHintText), kGuildPasswordColour, 0);
  box->AddCallback(GuildBreakPasswordTyped, kMsgBoxEventOk);
  box->AddCallback(GuildBreakPasswordTyped, kMsgBoxEventEnter);
  box->AddCallback(GuildBreakPasswordCancel, kMsgBoxEventCancel);
  return true;
}

bool RaiseGuildBreakPasswordBox() {
  std::unique_ptr<CGuildBreakPasswordMsgBoxLayout> layout;
  if (!CreateMessageBox(layout)) return false;
  ClientLogWrite("[GUILD] guild password asked\r\n");
  return true;
}

}  // namespace qx::ui::social
