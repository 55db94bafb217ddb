// What the server selection tests share: group definitions and received
// rooms put straight into the server list manager, with the state texts
// the room names end with.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/login/ServerListManager.h"
#include "text/GlobalText.h"

namespace qx::scenes::serverseltest {

struct GroupSpec {
  uint16_t index = 0;
  std::string name;
  uint8_t columnKind = 0;
  uint8_t sortKey = 0;
  std::array<uint8_t, kDefinedRoomSlots> types{};
};

struct RoomSpec {
  int code = 0;
  int load = 0;
  std::string name;
};

inline void DefineGroups(const std::vector<GroupSpec>& specs) {
  ServerGroupDefinitions definitions;
  for (const GroupSpec& spec : specs) {
    ServerGroupDefinition definition;
    definition.name = spec.name;
    definition.columnKind = spec.columnKind;
    definition.sortKey = spec.sortKey;
    definition.roomTypes = spec.types;
    definitions.emplace(spec.index, definition);
  }
  CServerListManager::GetInstance().SetDefinitions(std::move(definitions));
}

// As a received list fills the manager.
inline void ReceiveRooms(const std::vector<RoomSpec>& rooms) {
  CServerListManager& servers = CServerListManager::GetInstance();
  servers.Clear();
  for (const RoomSpec& room : rooms) servers.InsertServer(room.code, room.load, room.name);
}

inline void SetRoomStateTexts() {
  text::MainTextTable().Replace(560, "Fechado");
  text::MainTextTable().Replace(561, "Cheio");
  text::MainTextTable().Replace(562, "Aberto");
}

inline CServerGroup* GroupNamed(const std::string& name) {
  CServerListManager& servers = CServerListManager::GetInstance();
  servers.BeginGroups();
  CServerGroup* group = nullptr;
  while (servers.NextGroup(group))
    if (group->name == name) return group;
  return nullptr;
}

}  // namespace qx::scenes::serverseltest
