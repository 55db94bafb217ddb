#include "framework/DropDownLayer.h"

#include "framework/ComboBox.h"
#include "framework/Control.h"
#include "framework/FrameworkMouse.h"
#include "framework/FrameworkPictures.h"
#include "framework/InteractiveControl.h"
#include "text/LayoutCheck.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/UIControl.h"

namespace qx::framework {

namespace {


struct DropDownSlot {
  SFComboBox* dropDownOwner = nullptr;
  SFInteractiveControl* dropDownHost = nullptr;
  std::function<void()> dropDownOnClose;
  bool dropDownPressInside = false;
  // The owner a pending press began on; the draw step keeps the press for
  // it, so a drag that began on its list outlives the frame.
  const SFComboBox* pressOwner = nullptr;
};

DropDownSlot& Slot() {
  static DropDownSlot slot;
  return slot;
}

}  // namespace

void OpenDropDown(SFComboBox* owner, SFInteractiveControl* host, std::function<void()> onClose) {
  if (owner == nullptr || host == nullptr) return;
  DropDownSlot& slot = Slot();
  if (owner != slot.pressOwner) {
    slot.dropDownPressInside = false;
    slot.pressOwner = nullptr;
  }
  slot.dropDownOwner = owner;
  slot.dropDownHost = host;
  slot.dropDownOnClose = std::move(onClose);
}

void CloseOpenDropDown() {
  DropDownSlot& slot = Slot();
  slot.dropDownOwner = nullptr;
  slot.dropDownHost = nullptr;
  slot.dropDownOnClose = nullptr;
  slot.dropDownPressInside = false;
  slot.pressOwner = nullptr;
}

void CloseDropDownOf(const SFComboBox* owner) {
  if (owner == nullptr || owner == Slot().dropDownOwner) CloseOpenDropDown();
}

SFComboBox* GetDropDownOwner() { return Slot().dropDownOwner; }
SFInteractiveControl* GetDropDownHost() { return Slot().dropDownHost; }

void RenderOpenDropDown() {
  SFInteractiveControl* host = Slot().dropDownHost;
  if (host == nullptr || !host->IsVisible()) return;
  // The open list lies over its host's windows: a window of its own to the layout check.
  qx::text::LayoutWindowScope layout(qx::text::LayoutCheckOn() ? qx::text::LayoutWindowName() + "/drop-down"
                                                               : std::string());
  host->Render();
}

bool UpdateOpenDropDown() {
  DropDownSlot& slot = Slot();
  if (slot.dropDownHost == nullptr || slot.dropDownOwner == nullptr) {
    slot.dropDownPressInside = false;
    slot.pressOwner = nullptr;
    return false;
  }
  SFInteractiveControl* host = slot.dropDownHost;
  if (!host->IsVisible() || !host->IsEnabled()) {
    CloseOpenDropDown();
    return false;
  }
  const bool taken = host->Update();
  // An entry was picked: the list closed itself and took the click (the
  // selection callback may even have destroyed the combo box and its host).
  if (slot.dropDownOwner == nullptr) return taken;
  bool keep = taken || IsMouseOverControl(host);
  if (keep) {
    if (AnyMouseButtonPressed()) {
      slot.dropDownPressInside = true;
      slot.pressOwner = slot.dropDownOwner;
    }
  } else if (slot.dropDownPressInside) {
    keep = true;  // a drag that began on the list keeps the mouse
  } else {
    // The combo box handles a click on itself (it toggles the list).
    if (IsMouseOverControl(slot.dropDownOwner)) return false;
    if (ui::IsKeyNone(ui::kKeyLeftButton) && ui::IsKeyNone(kKeyRightButton)) return false;
    // A button pressed, held or released off both: the list closes and the
    // click goes on to whatever lies below.
    std::function<void()> onClose = std::move(slot.dropDownOnClose);
    CloseOpenDropDown();
    if (onClose) onClose();
    return false;
  }
  if (AnyMouseButtonReleased() || !AnyMouseButtonHeld()) {
    slot.dropDownPressInside = false;
    slot.pressOwner = nullptr;
  }
  return true;
}

bool HostDropDownMouseStep(bool hostShownAndEnabled) {
  if (!hostShownAndEnabled) {
    CloseOpenDropDown();
    return false;
  }
  return UpdateOpenDropDown();
}

void HostDropDownDrawBegin() {
  LoadFrameworkPictures();
  DropDownSlot& slot = Slot();
  slot.dropDownOwner = nullptr;
  slot.dropDownHost = nullptr;
  slot.dropDownOnClose = nullptr;
}

void HostDropDownDrawEnd() { RenderOpenDropDown(); }

bool IsMouseOverControl(const SFControl* control) {
  if (control == nullptr || !control->IsVisible()) return false;
  if (control->GetWidth() <= 0 || control->GetHeight() <= 0) return false;
  int x = 0;
  int y = 0;
  control->GetAbsolutePosition(x, y);
  return ui::CheckMouseInRectEx(x, y, control->GetWidth(), control->GetHeight(), 1) != 0;
}

bool AnyMouseButtonHeld() { return MouseLeftHeld() || MouseRightHeld() || MouseMiddleHeld(); }
bool AnyMouseButtonPressed() { return MouseLeftPressed() || MouseRightPressed() || MouseMiddlePressed(); }
bool AnyMouseButtonReleased() { return MouseLeftReleased() || MouseRightReleased() || MouseMiddleReleased(); }

}  // namespace qx::framework
