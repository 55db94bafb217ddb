#include "ui/MessageBoxManager.h"

#include <algorithm>
#include <utility>

#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "ui/NewUIManager.h"
#include "ui/ScriptWindowManager.h"
#include "ui/TextFieldFocus.h"
#include "ui/TextInputEditControl.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

const MsgBoxPicture kMsgBoxPictures[17] = {
    {31327, "Interface\\newui_msgbox_top.tga"},
    {31328, "Interface\\newui_msgbox_middle.tga"},
    {31329, "Interface\\newui_msgbox_bottom.tga"},
    {31330, "Interface\\newui_msgbox_back.jpg"},
    {31338, "Interface\\newui_Message_Line.tga"},
    {31339, "Interface\\newui_Message_03.tga"},
    {31340, "Interface\\newui_separate_line.jpg"},
    {31331, "Interface\\newui_button_ok.tga"},
    {31332, "Interface\\newui_button_cancel.tga"},
    {31333, "Interface\\newui_button_close.tga"},
    {31334, "Interface\\newui_btn_empty.tga"},
    {31335, "Interface\\newui_btn_empty_small.tga"},
    {31336, "Interface\\newui_btn_empty_big.tga"},
    {31337, "Interface\\newui_btn_empty_very_small.tga"},
    {31341, "Interface\\newui_Bar_switch01.jpg"},
    {31342, "Interface\\newui_Bar_switch02.jpg"},
    {31343, "Interface\\newui_DuelWindow.tga"},
};

namespace {

// The order in which Release gives the pictures back.
constexpr int32_t kMsgBoxPictureReleaseOrder[17] = {31343, 31342, 31341, 31327, 31328, 31329,
                                                    31330, 31338, 31339, 31340, 31331, 31332,
                                                    31333, 31334, 31335, 31336, 31337};

constexpr int kVirtualKeyEscape = 27;
constexpr int kVirtualKeyEnter = 13;
constexpr int kVirtualKeyY = 89;

enum MouseState { kMouseOutside = 0, kMouseOver = 1, kMouseLeftDown = 2, kMouseRightDown = 3 };

}  // namespace

CNewUIMessageBoxMng& CNewUIMessageBoxMng::GetInstance() {
  static CNewUIMessageBoxMng manager;
  return manager;
}

CNewUIMessageBoxMng::~CNewUIMessageBoxMng() {
  // At process exit the window manager and the texture table may already be
  // gone, so only what the manager itself owns is let go here.
  queue_.clear();
  open_.clear();
  openers_.clear();
  owned_.reset();
  keyboardBefore_ = nullptr;
  windowManager_ = nullptr;
}

bool CNewUIMessageBoxMng::Create(CNewUIObjManager* windowManager) {
  if (windowManager == nullptr) return false;
  windowManager_ = windowManager;
  windowManager_->AddUIObj(kMessageBoxWindowId, this);
  // The window system's teardown hides every window it holds, this one too;
  // made again, the manager shows (and raises) the boxes that open.
  Show(true);
  leftPress_.Forget();
  if (!owned_) owned_ = std::make_unique<std::list<std::unique_ptr<CNewUIMessageBoxBase>>>();
  LoadImages();
  return true;
}

void CNewUIMessageBoxMng::LoadImages() {
  for (const MsgBoxPicture& picture : kMsgBoxPictures)
    assets::LoadBitmap(picture.file, picture.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
}

void CNewUIMessageBoxMng::Release() {
  // With no box left the keys follow the main window again: the field of a
  // box that went with the manager (or the window it gave them back to, as
  // it went) holds none of them.
  SetOwnerHandle(nullptr);
  if (windowManager_ == nullptr && !owned_ && open_.empty() && queue_.empty()) return;
  for (int32_t index : kMsgBoxPictureReleaseOrder) assets::DeleteBitmap(index, false);
  queue_.clear();
  open_.clear();
  openers_.clear();
  owned_.reset();
  keyboardBefore_ = nullptr;
  if (windowManager_ != nullptr) windowManager_->RemoveUIObj(this);
  windowManager_ = nullptr;
  mouseState_ = 0;
  leftPress_.Forget();
  drawnTop_ = nullptr;
  SetOwnerHandle(nullptr);
}

void CNewUIMessageBoxMng::Adopt(CNewUIMessageBoxBase* box) {
  // A new box may take a closed one's address: the next draw shows it anew.
  drawnTop_ = nullptr;
  // A box raised by another box's answer belongs to that box's window.
  const INewUIBase* opener = GetUIWindowInScope();
  if (opener == this) opener = open_.empty() ? nullptr : OpenerOf(open_.front());
  // A box that opens over the windows takes the input: the keyboard leaves
  // the field of the window below (the box's own input takes it next). A box
  // queued behind an open one waits for it and changes nothing yet.
  if (open_.empty()) {
    const ui::TextInputEditControl* focused = ui::TextInputEditControl::Focused();
    keyboardBefore_ = focused != nullptr ? focused->EditHandle() : nullptr;
    ReleaseClassicTextFocus();
    ReleaseScriptTextFocus();
  }
  owned_->emplace_back(box);
  open_.push_back(box);
  openers_[box] = opener;
  openedStamp_ = NextOpeningStamp();
}

const INewUIBase* CNewUIMessageBoxMng::OpenerOf(const CNewUIMessageBoxBase* box) const {
  const auto found = openers_.find(box);
  return found == openers_.end() ? nullptr : found->second;
}

void CNewUIMessageBoxMng::ReturnKeyboardTaken() {
  // The text box the first box took the keyboard from gets it back, when it
  // is still there to be seen.
  ui::TextInputEditControl* before = ui::TextInputEditControl::FromHandle(keyboardBefore_);
  keyboardBefore_ = nullptr;
  if (before != nullptr && before->IsVisible() && ui::TextInputEditControl::Focused() == nullptr)
    before->Focus();
}

void CNewUIMessageBoxMng::PostMsg(CNewUIMessageBoxBase* box, uint32_t eventId) {
  auto event = std::make_unique<MsgBoxEvent>();
  event->box = box;
  event->id = eventId;
  queue_.push_back(std::move(event));
}

void CNewUIMessageBoxMng::PostMsg(CNewUIMessageBoxBase* box, uint32_t eventId, const sprig::xstreambuf& payload) {
  PostMsg(box, eventId);
  sprig::xstreambuf& copy = queue_.back()->payload;
  copy = payload;
}

void CNewUIMessageBoxMng::DropEventsOf(const CNewUIMessageBoxBase* box) {
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                              [box](const std::unique_ptr<MsgBoxEvent>& e) { return e->box == box; }),
               queue_.end());
}

void CNewUIMessageBoxMng::DeleteBox(CNewUIMessageBoxBase* box) {
  open_.erase(std::remove(open_.begin(), open_.end(), box), open_.end());
  openers_.erase(box);
  // A later box may be given the freed address; its predecessor's queued
  // events must never reach it.
  DropEventsOf(box);
  if (owned_)
    owned_->remove_if([box](const std::unique_ptr<CNewUIMessageBoxBase>& owned) { return owned.get() == box; });
  if (open_.empty()) ReturnKeyboardTaken();
}

void CNewUIMessageBoxMng::PopMsgBox() {
  if (CNewUIMessageBoxBase* top = GetTopBox()) DeleteBox(top);
}

void CNewUIMessageBoxMng::DeleteAllMsgBoxes() {
  std::vector<CNewUIMessageBoxBase*> boxes;
  if (owned_)
    for (const auto& owned : *owned_) boxes.push_back(owned.get());
  for (CNewUIMessageBoxBase* box : boxes) DropEventsOf(box);
  open_.clear();
  openers_.clear();
  if (owned_) owned_->clear();
  keyboardBefore_ = nullptr;
}

void CNewUIMessageBoxMng::DiscardMsgBox(CNewUIMessageBoxBase* box) {
  if (box != nullptr) DeleteBox(box);
}

bool CNewUIMessageBoxMng::CloseIsQueuedFor(const CNewUIMessageBoxBase* box) const {
  return std::any_of(queue_.begin(), queue_.end(), [box](const std::unique_ptr<MsgBoxEvent>& e) {
    return e->box == box && e->id == kMsgBoxEventClose;
  });
}

bool CNewUIMessageBoxMng::Render() {
  CNewUIMessageBoxBase* top = GetTopBox();
  if (top == nullptr) return true;
  if (top != drawnTop_) {
    drawnTop_ = top;
    shownKeys_.Reset();
  }
  shownKeys_.Drawn();
  return top->Render();
}

bool CNewUIMessageBoxMng::Update() {
  leftPress_.Update();
  CNewUIMessageBoxBase* top = GetTopBox();
  if (top == nullptr) {
    // With no box open the keys follow the main window again.
    SetOwnerHandle(nullptr);
    return true;
  }
  const bool result = top->Update();
  while (!queue_.empty()) {
    top = GetTopBox();
    std::unique_ptr<MsgBoxEvent> event = std::move(queue_.front());
    queue_.pop_front();
    if (top == nullptr || event->box != top) continue;
    // A box that has asked to close gives no further answers before it goes.
    if (event->id != kMsgBoxEventClose && CloseIsQueuedFor(top)) continue;
    MsgBoxCallback callback = top->FindCallback(event->id);
    // Escape closes what opened: a box that gives Escape nothing of its own
    // takes it as its cancel button.
    if (callback == nullptr && event->id == kMsgBoxEventEscape) callback = top->FindCallback(kMsgBoxEventCancel);
    if (callback != nullptr) {
      const int answer = callback(top, &event->payload);
      if (answer == 1 || answer == 2) return result;
      if (answer == kMsgBoxFlush) {
        queue_.clear();
        return result;
      }
    }
    if (event->id == kMsgBoxEventClose && GetTopBox() == event->box) {
      DeleteBox(event->box);
      queue_.clear();
      return result;
    }
  }
  return result;
}

bool CNewUIMessageBoxMng::UpdateMouseEvent() {
  // The mouse pass comes first in a frame and the update pass may not reach
  // the manager: both read the press (twice in a frame reads it once).
  leftPress_.Update();
  CNewUIMessageBoxBase* top = GetTopBox();
  if (top == nullptr) return true;
  const bool passThrough = top->IsMousePassThrough();
  const bool inside = CheckMouseIn(static_cast<float>(top->X()), static_cast<float>(top->Y()),
                                   static_cast<float>(top->Width()), static_cast<float>(top->Height()));
  // The machine follows each button from its press to its release: the held
  // state, not the press of one frame.
  const bool left = client::LeftButtonDown != 0;
  const bool right = client::RightButtonDown != 0;
  // A press whose frame also brought the pointer onto the box: the pointer
  // is where the button went down, so the press is the box's own.
  const bool pressedHere = client::LeftButtonPressed != 0 || client::RightButtonPressed != 0;
  switch (mouseState_) {
    case kMouseOutside:
      if (!inside || (left && client::LeftButtonPressed == 0)) return passThrough;
      PostMsg(top, kMsgBoxEventMouseEnter);
      mouseState_ = kMouseOver;
      if (!pressedHere) return passThrough;
      [[fallthrough]];
    case kMouseOver:
      if (!left && !inside) {
        mouseState_ = kMouseOutside;
        return passThrough;
      }
      if (left && inside) {
        PostMsg(top, kMsgBoxEventLeftPress);
        mouseState_ = kMouseLeftDown;
        return false;
      }
      if (!left && right && inside) {
        PostMsg(top, kMsgBoxEventRightPress);
        mouseState_ = kMouseRightDown;
        return false;
      }
      return passThrough;
    case kMouseLeftDown:
      if (!left) {
        mouseState_ = kMouseOutside;
        if (inside) {
          PostMsg(top, kMsgBoxEventLeftClick);
          return false;
        }
        return passThrough;
      }
      if (client::LeftButtonReleased != 0) mouseState_ = kMouseOutside;
      return passThrough;
    case kMouseRightDown:
      if (!right) {
        mouseState_ = kMouseOutside;
        if (inside) {
          PostMsg(top, kMsgBoxEventRightClick);
          return false;
        }
        return passThrough;
      }
      if (client::RightButtonReleased != 0) mouseState_ = kMouseOutside;
      return passThrough;
    default:
      mouseState_ = kMouseOutside;
      return passThrough;
  }
}

bool CNewUIMessageBoxMng::IsPointerOverBox() const {
  const CNewUIMessageBoxBase* top = GetTopBox();
  return top != nullptr && CheckMouseIn(static_cast<float>(top->X()), static_cast<float>(top->Y()),
                                        static_cast<float>(top->Width()), static_cast<float>(top->Height()));
}

namespace {

std::function<void()>& BoxItemHotKeys() {
  static std::function<void()> use;
  return use;
}

}  // namespace

void SetBoxItemHotKeys(std::function<void()> use) { BoxItemHotKeys() = std::move(use); }

bool CNewUIMessageBoxMng::UpdateKeyEvent() {
  CNewUIMessageBoxBase* top = GetTopBox();
  if (top == nullptr) return true;
  // Keys pressed before the player saw the box are not its answers: they go
  // on to what they were pressed for (the Enter that opens the chat).
  if (top != drawnTop_ || !shownKeys_.Shown()) return true;
  if (IsKeyPress(kVirtualKeyEscape)) PostMsg(top, kMsgBoxEventEscape);
  if (IsKeyPress(kVirtualKeyEnter)) PostMsg(top, kMsgBoxEventEnter);
  if (IsKeyPress(kVirtualKeyY)) PostMsg(top, kMsgBoxEventKeyY);
  if (open_.empty()) return true;
  // The box keeps every key from the windows, but the item keys still work.
  if (BoxItemHotKeys()) BoxItemHotKeys()();
  return false;
}

}  // namespace qx::ui
