/*
 * Carries out the friend window's and letters' actions, mostly as requests to the server. Sending
 * filters, checks and converts the text first, and opening looks for a shown or kept letter before
 * asking the server.
 */
#include "ui/social/LetterActions.h"

#include "net/requests/FriendLetterRoomRequests.h"
#include "text/CharacterBoundaryCut.h"
#include "text/GlobalText.h"
#include "ui/ChatWordFilter.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/social/LetterStore.h"

namespace qx::ui::social {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kPhotoActionBase = 120;

LetterTextReplay& Replay() {
  static LetterTextReplay replay = nullptr;
  return replay;
}

}  // namespace

void SetLetterTextReplay(LetterTextReplay replay) { Replay() = replay; }

void OpenFriendWindow() {
  SocialWindowSet& windows = GetSocialWindows();
  if (windows.FriendSystemMode() == kFriendSystemOff) network::SendRequestFriendList();
  if (windows.TakeFirstFriendWindowOpening()) network::SendFriendSystemState(0);
}

// Turns a blank line into a line feed and a space, so "a\r\n\r\nb" becomes "a\n b", and any other
// carriage return into a line feed. The cut comes last, so the limit applies to the converted
// UTF-8 text.
std::string LetterWireText(const std::string& typed) {
  std::string text;
  for (size_t i = 0; i < typed.size(); ++i) {
    if (typed.compare(i, 4, "\r\n\r\n") == 0) {
      text += "\n ";
      i += 3;
    } else {
      text += typed[i] == '\r' ? '\n' : typed[i];
    }
  }
  return text::CutAtCharacterBoundaryOf(text, kLetterTextLimit, 65001);
}

uint8_t LetterPoseByte(float zoom, int angle) {
  // Zoom 0.8 to 1.1 gives steps 0 to 3, which fill the top two bits; the angle in units of 6 fills
  // the lower six. Zoom 1.0 and angle 90 give 2 and 15, so the byte is 143.
  const int step = (static_cast<int>(zoom * 100.0f + 0.5f) - 80 + 5) / 10;
  return static_cast<uint8_t>((step & 0x03) << 6 | ((angle / 6) & 0x3F));
}

bool SendLetter(LetterWriteWindow& window) {
  // Blocks a second send while the first is pending; the flag is set only after all checks pass.
  if (window.sending) return false;
  // The replacement is written into the window itself, so the player sees it even if a later check
  // stops the letter.
  if (ContainsFilteredWord(window.subject, false)) window.subject = text::GetGlobalText(kLetterFilteredText);
  if (ContainsFilteredWord(window.text, false)) window.text = text::GetGlobalText(kLetterFilteredText);
  if (window.recipient.empty()) {
    CreateCommonMessageBox(text::GetGlobalText(kLetterMissingRecipientText), kWhite);
    return false;
  }
  if (window.subject.empty()) {
    CreateCommonMessageBox(text::GetGlobalText(kLetterMissingSubjectText), kWhite);
    return false;
  }
  const std::string text = LetterWireText(window.text);
  if (text.empty()) return false;
  window.sending = true;
  network::SendRequestLetterSend(static_cast<uint32_t>(window.id), window.recipient.c_str(), window.subject.c_str(),
                                 LetterPoseByte(window.zoom, window.angle),
                                 static_cast<uint8_t>(window.action - kPhotoActionBase), static_cast<int>(text.size()),
                                 text.c_str());
  return true;
}

void OpenLetter(uint16_t id) {
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) {
    if (const uint32_t shown = manager->FindLetterWindow(id); shown != 0) {
      manager->SendUIMessage(kManagerMessageActivate, static_cast<int>(shown), 0);
      return;
    }
  }
  SocialWindowSet& windows = GetSocialWindows();
  if (const LetterReadWindow* open = windows.FindLetterWindow(id)) {
    windows.SetCurrentWindowId(open->id);
    return;
  }
  const std::vector<uint8_t>* kept = GetLetterList().FindLetterText(id);
  if (kept != nullptr && Replay() != nullptr) {
    // The replay gets its own copy, so it does not depend on the list's stored bytes while it
    // runs.
    const std::vector<uint8_t> packet = *kept;
    Replay()(packet);
    return;
  }
  network::SendRequestLetterRead(id);
}

void DeleteLetters(const std::vector<uint16_t>& ids) {
  for (const uint16_t id : ids) network::SendRequestLetterDelete(id);
}

}  // namespace qx::ui::social
