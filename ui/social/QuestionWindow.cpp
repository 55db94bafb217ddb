#include "ui/social/QuestionWindow.h"

#include <string>

#include "net/requests/FriendLetterRoomRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextWidthWrap.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"

namespace qx::ui::social {

namespace {

constexpr int kQuestionCaptionText = 991;
constexpr int kNoticeCaptionText = 228;
constexpr int kQuestionOkText = 1037;
constexpr int kQuestionCancelText = 1038;
constexpr int kQuestionRowWidth = 125;
constexpr int kQuestionRowBytes = 256;
constexpr uint32_t kQuestionWindowFlags = kWindowTitleBar | kWindowDarkPanel | kWindowDragByTitle;

}  // namespace

CUIQuestionWindow::CUIQuestionWindow(int variant) : variant_(variant) {}

void CUIQuestionWindow::Init(const char* text, uint32_t owner) {
  const int caption = variant_ == kQuestionOneButton ? kNoticeCaptionText : kQuestionCaptionText;
  CUIBaseWindow::Init(text::GetGlobalText(caption).c_str(), 0);
  owner_ = static_cast<int32_t>(owner);
  std::array<char, 2 * kQuestionRowBytes> lines{};
  const int wrapped = text != nullptr ? text::CutText(text, lines.data(), kQuestionRowWidth, 2, kQuestionRowBytes, 0, 0) : 0;
  rows_[0] = lines.data();
  rows_[1] = lines.data() + kQuestionRowBytes;
  // Without a text measure nothing wraps; the question still shows on one row.
  if (wrapped == 0 && text != nullptr) rows_[0] = std::string(text).substr(0, kQuestionRowBytes - 1);
  SetSize(150, 100);
  SetLimitSize(150, 100, 0, 0);
  SetOptionFlags(kQuestionWindowFlags);
  for (CUIButton* button : {&ok_, &cancel_}) {
    button->SetParentID(id_);
    button->SetSize(50, 20);
  }
  if (variant_ == kQuestionOneButton) {
    ok_.SetInfo(kQuestionOkButton, text::GetGlobalText(kNoticeCaptionText).c_str());
    ok_.SetArrangeType(0, 45, 40);
  } else {
    ok_.SetInfo(kQuestionOkButton, text::GetGlobalText(kQuestionOkText).c_str());
    ok_.SetArrangeType(0, 18, 40);
    cancel_.SetInfo(kQuestionCancelButton, text::GetGlobalText(kQuestionCancelText).c_str());
    cancel_.SetArrangeType(0, 73, 40);
  }
}

void CUIQuestionWindow::Relayout() {
  ok_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  cancel_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
}

void CUIQuestionWindow::RenderSub() {
  shownKeys_.Drawn();
  IKitTextRenderer& text = KitText();
  text.SetTextColor(0xFFFFFFFFu);
  text.RenderText(GetClientLeft(5), GetClientTop(8), rows_[0].c_str(), 0, 0, 0);
  if (!rows_[1].empty()) text.RenderText(GetClientLeft(5), GetClientTop(8) + 14, rows_[1].c_str(), 0, 0, 0);
  ok_.Render();
  if (variant_ == kQuestionTwoButtons) cancel_.Render();
}

void CUIQuestionWindow::DoActionSub(int messageOnly) {
  ok_.DoAction(messageOnly);
  if (variant_ == kQuestionTwoButtons) cancel_.DoAction(messageOnly);
  const CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager != nullptr && manager->GetFrontWindow() == id_ && shownKeys_.Pressed(client::platform::VK_RETURN)) {
    Answer(true);
    // The Enter that answered does not open the chat input as well.
    GetKeyStateTable()[client::platform::VK_RETURN] = kKeyNone;
  }
}

int CUIQuestionWindow::HandleMessage() {
  if (current_.id != kUIMessageButtonClick) return 0;
  if (current_.param1 == kQuestionOkButton) Answer(true);
  if (current_.param1 == kQuestionCancelButton && variant_ == kQuestionTwoButtons) Answer(false);
  return 1;
}

void CUIQuestionWindow::AnswerByEscape() {
  if (answered_) return;
  ClientLogWrite("[FRIEND] box %u closed by Escape\r\n", static_cast<unsigned>(id_));
  Answer(variant_ == kQuestionOneButton);
}

void CUIQuestionWindow::Answer(bool yes) {
  if (answered_) return;
  answered_ = true;
  const uint8_t answer = yes ? 1 : 0;
  if (owner_ == kFriendRequestOwner) {
    network::SendFriendRequestAnswer(answer, requester_.c_str());
    ClientLogWrite("[FRIEND] friend request of %s answered %d\r\n", requester_.c_str(), answer);
  } else {
    CUIWindowMgr::SendToWindow(static_cast<uint32_t>(owner_), kWindowMessageQuestionAnswered, static_cast<int>(id_), answer);
  }
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->SendUIMessage(kManagerMessageClose, static_cast<int>(id_), 0);
}

}  // namespace qx::ui::social
