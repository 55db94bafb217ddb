#include "ui/social/TextInputWindow.h"

#include <array>
#include <string>

#include "app/UiFonts.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/TextInputBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui::social {

namespace {

constexpr int kTextInputOkText = 228;
constexpr int kTextInputCancelText = 229;
constexpr int kTextInputReadBytes = 256;
constexpr uint32_t kTextInputWindowFlags = kWindowTitleBar | kWindowDarkPanel | kWindowDragByTitle;

}  // namespace

CUITextInputWindow::CUITextInputWindow() { hasTextInput_ = true; }

CUITextInputWindow::~CUITextInputWindow() = default;

void CUITextInputWindow::Init(const char* caption, uint32_t owner) {
  CUIBaseWindow::Init(caption, 0);
  owner_ = owner;
  SetSize(150, 100);
  SetLimitSize(150, 100, 0, 0);
  SetOptionFlags(kTextInputWindowFlags);
  box_ = std::make_unique<CUITextInputBox>();
  box_->InitOnMainWindow(80, 14, kTextInputNameCharacters, 0);
  box_->SetFont(client::UiFontNormal);
  box_->SetTextColor(255, 255, 230, 210);
  box_->SetBackColor(0, 0, 0, 0);
  box_->SetTextLimit(kTextInputNameCharacters);
  box_->SetState(kTextBoxStateNormal);
  for (CUIButton* button : {&ok_, &cancel_}) {
    button->SetParentID(id_);
    button->SetSize(50, 20);
  }
  ok_.SetInfo(kTextInputOkButton, text::GetGlobalText(kTextInputOkText).c_str());
  ok_.SetArrangeType(0, 18, 40);
  cancel_.SetInfo(kTextInputCancelButton, text::GetGlobalText(kTextInputCancelText).c_str());
  cancel_.SetArrangeType(0, 73, 40);
}

void CUITextInputWindow::Relayout() {
  if (box_ != nullptr) {
    box_->SetPosition(GetClientLeft(30), GetClientTop(14));
    box_->GiveFocus(false);
  }
  ok_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  cancel_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  // The key that opened the window must not answer it.
  GetKeyStateTable()[client::platform::VK_RETURN] = kKeyNone;
}

void CUITextInputWindow::RenderSub() {
  RenderFilledBox(static_cast<float>(GetClientLeft(29)), static_cast<float>(GetClientTop(13)), 82, 16, 0, 0, 0, 255);
  if (box_ != nullptr) {
    // Moved with the window while it is dragged.
    box_->SetPosition(GetClientLeft(30), GetClientTop(14));
    box_->Render();
  }
  ok_.Render();
  cancel_.Render();
}

void CUITextInputWindow::DoActionSub(int messageOnly) {
  ok_.DoAction(messageOnly);
  cancel_.DoAction(messageOnly);
  if (messageOnly == 1 || box_ == nullptr) return;
  // Escape closes the box as Cancel does, and goes no further (the window
  // that opened the box stays).
  if (IsKeyPress(client::platform::VK_ESCAPE)) {
    GetKeyStateTable()[client::platform::VK_ESCAPE] = kKeyNone;
    CloseByEscape();
    return;
  }
  box_->DoMouseAction();
  if (box_->HaveFocus() && IsKeyPress(client::platform::VK_RETURN)) {
    Submit();
    // The Enter that answered does not open the chat input as well.
    GetKeyStateTable()[client::platform::VK_RETURN] = kKeyNone;
  }
}

bool CUITextInputWindow::TextInputHasFocus() const { return box_ != nullptr && !closing_ && box_->HaveFocus(); }

int CUITextInputWindow::HandleMessage() {
  switch (current_.id) {
    case kUIMessageButtonClick:
      if (current_.param1 == kTextInputOkButton) Submit();
      if (current_.param1 == kTextInputCancelButton) {
        ClientLogWrite("[FRIEND] name box closed by Cancel\r\n");
        Close();
      }
      return 1;
    case kWindowMessageFocus:
      if (box_ != nullptr) box_->GiveFocus(false);
      return 1;
    case kUIMessageEnter:
      Submit();
      return 1;
    default: return 0;
  }
}

void CUITextInputWindow::SetText(const std::string& text) {
  if (box_ == nullptr) return;
  box_->SetText(text.c_str());
  box_->GiveFocus(false);
}

std::string CUITextInputWindow::Text() const {
  std::array<char, kTextInputReadBytes> text{};
  if (box_ != nullptr) box_->GetText(text.data(), kTextInputReadBytes);
  return text.data();
}

void CUITextInputWindow::Submit() {
  if (closing_) return;
  const std::string text = Text();
  if (box_ != nullptr) box_->SetText("");
  if (text.empty()) return;
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager != nullptr && manager->IsWindowId(owner_)) {
    manager->PostEnteredText(id_, text);
    CUIWindowMgr::SendToWindow(owner_, kWindowMessageTextEntered, static_cast<int>(id_), 0);
  }
  Close();
}

void CUITextInputWindow::CloseByEscape() {
  if (closing_) return;
  ClientLogWrite("[FRIEND] name box closed by Escape\r\n");
  Close();
}

void CUITextInputWindow::Close() {
  if (closing_) return;
  closing_ = true;
  if (box_ != nullptr) box_->SetState(kTextBoxStateHidden);
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->SendUIMessage(kManagerMessageClose, static_cast<int>(id_), 0);
}

namespace {

CUITextInputWindow* AddFriendInputWindow() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager == nullptr || manager->AddFriendInputId() == 0) return nullptr;
  return dynamic_cast<CUITextInputWindow*>(manager->FindWindow(manager->AddFriendInputId()));
}

}  // namespace

bool AddFriendInputWaitsForName() { return AddFriendInputWindow() != nullptr; }

void GiveAddFriendInputName(const std::string& name) {
  if (CUITextInputWindow* window = AddFriendInputWindow()) window->SetText(name.substr(0, kTextInputNameCharacters));
}

}  // namespace qx::ui::social
