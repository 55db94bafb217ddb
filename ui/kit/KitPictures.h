// The pictures the kit draws that no window loads: the large panel frames
// and the 20-unit corner frame come from files of ours, named here, as do
// the login-flow message window's dialog and input field. Its OK and cancel
// buttons keep their interface names; they are listed until the start-up
// loader that loads them exists (a loaded slot is left as it is).
#pragma once

#include <cstdint>

namespace qx::ui {

struct KitPicture {
  int32_t texture;
  const char* name;  // under "Data\", in the wrapped form of its extension
};

// Our own pictures for the indices no load call of the client fills.
inline constexpr KitPicture kKitOwnPictures[] = {
    {31923, "Interface\\Kit\\PanelFrame.tga"},
    {31924, "Interface\\Kit\\CornerFrame.tga"},
    {31929, "Interface\\Kit\\PanelFrameAlt.tga"},
    {31131, "Interface\\message_ok_b_all.tga"},
    {31132, "Interface\\loding_cancel_b_all.tga"},
    {31136, "Interface\\Kit\\MsgDialog.tga"},
    {31137, "Interface\\Kit\\MsgInputField.tga"},
};

// Loads each picture of the list that is not loaded yet; a missing one is
// skipped with one log line. Returns how many are loaded afterwards.
int LoadKitPictures();

}  // namespace qx::ui
