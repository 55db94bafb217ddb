#include "ui/social/NewUIFriendWindow.h"

#include <memory>

#include "audio/AudioService.h"
#include "platform/VirtualKeys.h"
#include "text/LayoutCheck.h"
#include "ui/InterfaceNames.h"
#include "ui/FriendMenu.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/UIControl.h"
#include "ui/social/FriendList.h"
#include "ui/social/LetterStore.h"

namespace qx::ui::social {

namespace {

ICommunityDocument*& CommunityFace() {
  static ICommunityDocument* face = nullptr;
  return face;
}

}  // namespace

void SetCommunityDocument(ICommunityDocument* document) { CommunityFace() = document; }

CNewUIFriendWindow::~CNewUIFriendWindow() {
  CUIWindowMgr::Destroy();
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIFriendWindow::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kFriendWindowId, this);
  CUIWindowMgr::Destroy();
  CUIWindowMgr::Create();
  CUIWindowMgr::GetInstance()->Reset();
  GetFriendList().Clear();
  GetLetterList().Clear();
  GetFriendMenu().Reset();
  Show(false);
  return true;
}

void CNewUIFriendWindow::ResetSocialData() {
  if (CUIWindowMgr* windows = CUIWindowMgr::GetInstance()) windows->Reset();
  GetFriendList().Clear();
  GetLetterList().Clear();
  GetFriendMenu().Reset();
}

bool CNewUIFriendWindow::IsRaised() const {
  const CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
  return windows != nullptr && windows->AsksQuestion();
}

uint64_t CNewUIFriendWindow::RaisedStamp() const {
  const CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
  return windows != nullptr ? windows->QuestionStamp() : 0;
}

bool CNewUIFriendWindow::IsPointerOnRaised() const {
  const CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
  return windows != nullptr && IsRaised() && windows->PointerOnBox();
}

bool CNewUIFriendWindow::UpdateRaisedPartMouse() {
  if (ICommunityDocument* face = CommunityFace(); face != nullptr && face->PanelOn()) return true;
  if (!IsPointerOnRaised()) return true;
  UpdateMouseEvent();
  return false;
}

bool CNewUIFriendWindow::Update() {
  CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
  if (windows == nullptr) return true;
  windows->HandleQueuedMessages();
  // A window opened over them (the bag, the sheet) moves them clear, while
  // they are drawn: a question or a letter must stay in sight.
  if (IsVisible()) windows->KeepClearOfInterfaceWindows();
  return true;
}

bool CNewUIFriendWindow::Render() {
  if (ICommunityDocument* face = CommunityFace(); face != nullptr && face->UpdateCommunityDocument()) return true;
  if (CUIWindowMgr* windows = CUIWindowMgr::GetInstance())
    windows->RenderAll(IsRaised() ? CUIWindowMgr::Drawn::kAllButBoxes : CUIWindowMgr::Drawn::kAll);
  return true;
}

void CNewUIFriendWindow::RenderRaisedPart() {
  if (ICommunityDocument* face = CommunityFace(); face != nullptr && face->PanelOn()) return;
  CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
  if (windows == nullptr) return;
  text::LayoutWindowScope layout(text::LayoutCheckOn() ? GetLayoutPanelName(static_cast<int>(kFriendWindowId)) : std::string());
  windows->RenderAll(CUIWindowMgr::Drawn::kBoxes);
}

bool CNewUIFriendWindow::UpdateMouseEvent() {
  if (ICommunityDocument* face = CommunityFace(); face != nullptr && face->PanelOn()) return true;
  CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
  if (windows == nullptr) return true;
  const uint32_t ownerBefore = MouseOwnerControlId;
  windows->Update();
  // An old control found under the mouse or holding it takes the mouse
  // whether or not the friend window is open (a question may stand alone).
  const bool controlsTookMouse = CapturedControlId != 0 || (MouseOwnerControlId != 0 && MouseOwnerControlId != ownerBefore);
  CUIBaseWindow* friendWindow = windows->FriendWindowId() != 0 ? windows->FindWindow(windows->FriendWindowId()) : nullptr;
  if (friendWindow == nullptr) return !controlsTookMouse;
  ClampWindowToScreen(*friendWindow, true, true);
  const bool over = CheckMouseIn(static_cast<float>(friendWindow->GetX()), static_cast<float>(friendWindow->GetY()),
                                 static_cast<float>(friendWindow->GetWidth()), static_cast<float>(friendWindow->GetHeight()));
  return !(over || controlsTookMouse);
}

bool CNewUIFriendWindow::UpdateKeyEvent() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr || !system->IsVisible(kFriendWindowId)) return true;
  if (!IsKeyPress(client::platform::VK_ESCAPE)) {
    // Keys typed into an old window's input box are text, not hot keys.
    const CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
    return windows == nullptr || !windows->TextInputHasFocus();
  }
  // Escape closes what lies on top: a box the window raised first, then a
  // letter in front of it; the friend window stays under them.
  if (CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
      windows != nullptr && (windows->EscapeClosesTopBox() || windows->EscapeClosesFrontLetter())) {
    GetKeyStateTable()[client::platform::VK_ESCAPE] = kKeyNone;
    return false;
  }
  // Open with nothing on the screen (a question to a hero below the friends'
  // level brought it up, and the friend window itself never opened): the
  // Escape belongs to what the player sees, and the empty window goes quietly.
  if (CUIWindowMgr* windows = CUIWindowMgr::GetInstance(); windows != nullptr && !windows->ShowsAnyWindow()) {
    system->Hide(kFriendWindowId);
    return true;
  }
  system->Hide(kFriendWindowId);
  audio::PlaySoundEffect(kWindowSound);
  return false;
}

void RegisterFriendWindow() {
  SetWindowMaker(kFriendWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIFriendWindow>();
    created = window->Create(manager);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::social
