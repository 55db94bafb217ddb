/*
 * Drains a classic control's queued messages first, then settles which control gets the pointer,
 * and last runs that control's own mouse routine. The shared ids carry the arbitration between
 * controls: the first one under an unowned pointer claims it, unless a different control holds the
 * capture. Arrange and resize messages place a control against its parent's client area, and the
 * parent is looked up by id at each use, so a vanished parent leaves the control as it was.
 */
#include "ui/kit/UIControl.h"

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/UIBaseWindow.h"

namespace qx::ui {

uint32_t ControlIdCounter = 0;
uint32_t MouseOwnerControlId = 0;
uint32_t CapturedControlId = 0;
uint32_t FocusedControlId = 0;
uint8_t MouseOverInterface = 0;

namespace {
// The client clock's time until which the input stays held; 0: not held.
double ClassicInputHoldUntil = 0.0;
}  // namespace

void HoldClassicInput() { ClassicInputHoldUntil = client::GetClockSource().NowMs() + kClassicInputHoldMs; }

// Expires lazily: the first query at or past the deadline zeroes it, and later queries return
// without reading the clock. A hold taken at 1000 ms answers true below 1125 and false from there
// on.
bool ClassicInputHeld() {
  if (ClassicInputHoldUntil == 0.0) return false;
  if (client::GetClockSource().NowMs() < ClassicInputHoldUntil) return true;
  ClassicInputHoldUntil = 0.0;
  return false;
}

void ClearClassicInputHold() { ClassicInputHoldUntil = 0.0; }

void CUIMessage::SendUIMessage(int id, int param1, int param2) { queue_.push_back({id, param1, param2}); }

void CUIMessage::PopMessage() {
  if (queue_.empty()) return;
  current_ = queue_.front();
  queue_.pop_front();
}

// With y 100 and height 20, mode 2 covers 80 up to but not including 100, while the other modes
// cover 100 up to 120.
int CheckMouseInRectEx(int x, int y, int width, int height, int mode) {
  const float mx = client::PointerX;
  const float my = client::PointerY;
  if (!(static_cast<float>(x) <= mx && mx < static_cast<float>(x + width))) return 0;
  if (mode == 2) return static_cast<float>(y - height) <= my && my < static_cast<float>(y) ? 1 : 0;
  return static_cast<float>(y) <= my && my < static_cast<float>(y + height) ? 1 : 0;
}

CUIControl::CUIControl() : id_(++ControlIdCounter) {}

// Messages already waiting are handled before this one, because DoAction drains the whole queue
// from the front; the mouse part is skipped.
void CUIControl::SendUIMessageDirect(int id, int param1, int param2) {
  SendUIMessage(id, param1, param2);
  DoAction(1);
}

int CUIControl::DoAction(int messageOnly) {
  // A message that a handler sends to its own control is handled in this same loop, so a handler
  // must not re-send without end. A nonzero result from HandleMessage suppresses the default
  // arrange and resize.
  while (!queue_.empty()) {
    PopMessage();
    if (HandleMessage() == 0) DefaultHandleMessage();
  }
  DoActionSub(messageOnly);
  if (messageOnly == 1) return 0;

  if (CheckMouseInRectEx(x_, y_, width_, height_, rectMode_) == 1) {
    if (MouseOwnerControlId == 0) {
      if (CapturedControlId != 0 && CapturedControlId != id_) return 0;
      MouseOwnerControlId = id_;
    }
    // In state 0 a control that neither owns nor captured the mouse stops here. In another state,
    // or with the pointer outside the rectangle, DoMouseAction still runs, which lets a drag
    // continue off the control.
    if (state_ == 0) {
      if (MouseOwnerControlId != id_ && CapturedControlId != id_) return 0;
      if (client::LeftButtonDown != 0) {
        CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
        uint32_t topId = id_;
        bool found = true;
        // Climbs to the topmost window, since that is the one to bring forward. A broken parent
        // chain clears found and no message is sent.
        if (parentId_ != 0) {
          CUIControl* window = manager != nullptr ? manager->FindWindow(parentId_) : nullptr;
          found = window != nullptr;
          while (window != nullptr) {
            topId = window->GetID();
            if (window->GetParentID() == 0) break;
            window = manager->FindWindow(window->GetParentID());
            found = window != nullptr;
          }
        }
        if (found && manager != nullptr && manager->HasWindow(topId))
          manager->SendUIMessage(kUIMessageBringForward, static_cast<int>(topId), 0);
      }
    }
  }
  return DoMouseAction();
}

void CUIControl::DefaultHandleMessage() {
  const int id = current_.id;
  if (id != kUIMessageArrange && id != kUIMessageResize) return;
  if (parentId_ == 0) return;
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  const CUIBaseWindow* parent = manager != nullptr ? manager->FindWindow(parentId_) : nullptr;
  if (parent == nullptr) return;
  if (id == kUIMessageArrange) {
    const int ax = arrangeX_;
    const int ay = arrangeY_;
    switch (arrangeType_) {
      case 0: x_ = parent->GetClientLeft(ax); y_ = parent->GetClientTop(ay); break;
      // Right and bottom anchors measure inward. A plain window at x 50, 213 wide, with offset 10
      // gives 41 + 203 = 244.
      case 1: x_ = parent->GetClientLeft(-ax) + parent->GetClientWidth(); y_ = parent->GetClientTop(ay); break;
      case 2: x_ = parent->GetClientLeft(ax); y_ = parent->GetClientTop(-ay) + parent->GetClientHeight(); break;
      case 3:
        x_ = parent->GetClientLeft(-ax) + parent->GetClientWidth();
        y_ = parent->GetClientTop(-ay) + parent->GetClientHeight();
        break;
      default: break;
    }
    return;
  }
  ApplyResizeRule(*parent);
}

bool CUIControl::ApplyResizeRuleToParent() {
  if (parentId_ == 0) return false;
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  const CUIBaseWindow* parent = manager != nullptr ? manager->FindWindow(parentId_) : nullptr;
  if (parent == nullptr) return false;
  ApplyResizeRule(*parent);
  return true;
}

void CUIControl::ApplyResizeRule(const CUIBaseWindow& window) {
  const CUIBaseWindow* parent = &window;
  const int rw = resizeWidth_;
  const int rh = resizeHeight_;
  switch (resizeType_) {
    // Two zeros under type 0 mean "keep the present size"; the other types add the values to the
    // client size, so negative ones leave a margin.
    case 0:
      if (rw != 0 || rh != 0) SetSize(rw, rh);
      break;
    case 1: SetSize(parent->GetClientWidth() + rw, rh); break;
    case 2: SetSize(rw, parent->GetClientHeight() + rh); break;
    case 3: SetSize(parent->GetClientWidth() + rw, parent->GetClientHeight() + rh); break;
    default: break;
  }
}

}  // namespace qx::ui
