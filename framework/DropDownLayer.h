// The program-wide popup layer of the framework: one slot naming the combo
// box whose list is open, the control that shows the list and the action
// that closes it. Hosts empty the slot before they draw, an expanded combo
// box registers itself while it draws, and the host draws the registered
// list last and offers it the mouse first in the next frame, so an open list
// lies above every window of its host.
#pragma once

#include <functional>

namespace qx::framework {

class SFComboBox;
class SFControl;
class SFInteractiveControl;

// Stores the three (replacing earlier ones) when both pointers are set;
// otherwise nothing.
void OpenDropDown(SFComboBox* owner, SFInteractiveControl* host, std::function<void()> onClose);
// Empties the slot; the close action is dropped without being called.
void CloseOpenDropDown();
// Empties the slot when owner is null or the registered owner.
void CloseDropDownOf(const SFComboBox* owner);
// Draws the registered list when it is visible.
void RenderOpenDropDown();
// The layer's mouse step; true when the layer took the mouse. A press or
// release off both the list and its combo box closes the list and returns
// false, so the same click reaches what lies below.
bool UpdateOpenDropDown();

// The frame protocol of a host that serves the layer (the script window
// manager): the mouse step runs the layer before any window of the host
// while the host is shown and enabled (true: the mouse is taken and the
// host's mouse step ends), and empties the slot otherwise.
bool HostDropDownMouseStep(bool hostShownAndEnabled);
// The start of the host's draw step, before its windows: the framework's
// pictures are loaded the first time, then the slot is emptied (an expanded
// combo box registers itself again while it draws). A press that began on
// the list stays pending for the combo box that registers again, so the
// drag keeps the mouse until its release.
void HostDropDownDrawBegin();
// The end of the host's draw step, after its windows: the registered list.
void HostDropDownDrawEnd();

SFComboBox* GetDropDownOwner();
SFInteractiveControl* GetDropDownHost();

// False for a null or hidden control or an empty rectangle; otherwise
// whether the mouse lies in the control's absolute rectangle.
bool IsMouseOverControl(const SFControl* control);
// The held, pressed-this-frame and released-this-frame flags of the left,
// right and middle buttons.
bool AnyMouseButtonHeld();
bool AnyMouseButtonPressed();
bool AnyMouseButtonReleased();

}  // namespace qx::framework
