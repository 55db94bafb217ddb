// The pictures the kit draws that no load call of the client fills: the
// large panel frames and the 20-unit corner frame, from files of ours. The
// login-flow message window's dialog, input field and buttons are the
// start-up load's.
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
};

// Loads each picture of the list that is not loaded yet; a missing one is
// skipped with one log line. Returns how many are loaded afterwards.
int LoadKitPictures();

}  // namespace qx::ui
