// The typed text the client keeps between windows: the two global classic
// text boxes the boot owns (the one-line input and the second box, which
// takes a character's name and the deletion code), and their reset when a
// window starts a fresh line of text or the hero walks away from an NPC.
//
// On Windows a reset also emptied the native edit input's ten text slots;
// every window here types into the classic boxes, so there are no slots and
// the reset leaves nothing of them to keep.
#pragma once

namespace qx::ui {

class CUITextInputBox;

// The boot registers both boxes (either may be null) and clears them at shutdown.
void SetGlobalTextInputBoxes(CUITextInputBox* first, CUITextInputBox* second);

// In the classic input mode, empties the text of both global boxes.
void ResetTextInputBuffers();

}  // namespace qx::ui
