/*
 * Builds the list of rooms that can be switched to from the selected one, and writes the selection
 * back once a switch has completed. The HUD pulls the selected name and the rooms through the
 * registered hooks, and a completed switch hands the chosen entry back. Both directions share the
 * server list manager's selection, so the name stored by one switch decides which group the next
 * list comes from.
 */
#include "scenes/login/SwitchRooms.h"

#include <algorithm>
#include <cstdio>

#include "app/ClientCustomData.h"
#include "scenes/login/ServerListManager.h"

namespace qx::scenes {

namespace {

constexpr int kHiddenServerCode = 19;
constexpr size_t kDisplayNameBytes = 254, kSwitchNameBytes = 255;

// A selected group name matches every room of that group, whatever its number, so the caller
// compares the number again before it leaves a room out.
bool IsCurrentRoom(const CServerGroup& group, const CServerInfo& room, const std::string& name, int number) {
  return (room.number == number && room.displayName == name) || group.name == name;
}

}  // namespace

int CollectSwitchRoomsOf(CServerListManager& servers, bool groupNames, std::vector<ui::hud::SwitchRoom>& rooms,
                         int max) {
  rooms.clear();
  const std::string name = servers.GetSelectServerName();
  const int number = servers.GetSelectServerNumber();
  if (name.empty() || max <= 0) return 0;
  servers.BeginGroups();
  CServerGroup* group = nullptr;
  while (servers.NextGroup(group)) {
    const bool holds = std::any_of(group->servers.begin(), group->servers.end(),
                                   [&](const auto& room) { return IsCurrentRoom(*group, *room, name, number); });
    if (!holds) continue;
    for (const auto& room : group->servers) {
      // The limit cuts in list order, before the sort: with max 2 and eligible rooms numbered 3,
      // 1, 2 the result is 1, 3.
      if (static_cast<int>(rooms.size()) >= max) break;
      if (room->number == number && IsCurrentRoom(*group, *room, name, number)) continue;
      if (room->code == kHiddenServerCode) continue;
      ui::hud::SwitchRoom entry;
      entry.serverCode = room->code;
      entry.roomNumber = room->number;
      entry.load = room->load;
      entry.roomType = room->type;
      if (groupNames) {
        char display[300];
        std::snprintf(display, sizeof display, "%s-%d", group->name.c_str(), room->number);
        entry.displayName = display;
        entry.switchName = group->name;
      } else {
        entry.displayName = room->displayName;
        entry.switchName = room->displayName;
      }
      // The limits count bytes; taking the minimum keeps resize from padding a shorter name with
      // zero bytes.
      entry.displayName.resize(std::min(entry.displayName.size(), kDisplayNameBytes));
      entry.switchName.resize(std::min(entry.switchName.size(), kSwitchNameBytes));
      rooms.push_back(std::move(entry));
    }
    // Later groups are not tried, even when this one had no other room to offer.
    break;
  }
  std::stable_sort(rooms.begin(), rooms.end(),
                   [](const ui::hud::SwitchRoom& a, const ui::hud::SwitchRoom& b) { return a.roomNumber < b.roomNumber; });
  return static_cast<int>(rooms.size());
}

void CompleteRoomSwitchSelection(bool ok) {
  ui::hud::SwitchRoom room;
  if (!ui::hud::CompleteRoomSwitch(ok, room)) return;
  CServerListManager& servers = CServerListManager::GetInstance();
  // The switch name is the group's under group names; a list that records
  // room names (its name switch off) keeps recording the room's own name,
  // or the room button would name the group after the switch.
  const std::string& name = servers.NameSwitch() ? room.switchName : room.displayName;
  // The PvP kind and first group are passed back as they stand, so a switch changes just the name,
  // number and room type.
  servers.SetSelectServerInfo(name, room.roomNumber, servers.GetSelectServerPvpKind(), room.roomType,
                              servers.GetSelectFirstGroup());
}

void RegisterRoomSwitchHooks() {
  ui::hud::RoomSwitchHooks& hooks = ui::hud::GetRoomSwitchHooks();
  hooks.selectedServerName = [] { return CServerListManager::GetInstance().GetSelectServerName(); };
  hooks.collectRooms = [](std::vector<ui::hud::SwitchRoom>& rooms, int max) {
    return CollectSwitchRoomsOf(CServerListManager::GetInstance(), client::GetClientCustomData().FeatureByte(22) != 0,
                                rooms, max);
  };
}

}  // namespace qx::scenes
