// The server list's side of the top bar's room switch: the other rooms of
// the current room's group, and the selection that a completed switch leaves.
#pragma once

#include <vector>

#include "ui/hud/RoomSwitch.h"

namespace qx::scenes {

class CServerListManager;

// Fills up to max rooms of the first group holding the selected room (the
// entry of the selected number and name, or any entry of a group of that
// name), every other entry but server code 19, sorted by room number; with
// groupNames the rooms are named "%s-%d" of the group's name and number and
// switch under the group's name. 0 without a selected name or such a group.
int CollectSwitchRoomsOf(CServerListManager& servers, bool groupNames, std::vector<ui::hud::SwitchRoom>& rooms,
                         int max);

// The change of server arrived: a pending switch completes, and when ok
// the chosen room becomes the server list's selection.
void CompleteRoomSwitchSelection(bool ok);

// Registers the server list's hooks of the room switch (the boot).
void RegisterRoomSwitchHooks();

}  // namespace qx::scenes
