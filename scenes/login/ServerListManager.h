// The game servers the player can choose: the group definitions of
// "Data\Local\ServerList.bmd", the groups and rooms rebuilt from each list
// the connect server sends, and the room chosen (the selected server).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace qx::scenes {

inline constexpr int kServerListHeaderBytes = 53;
inline constexpr int kServerListMaxText = 1023;
inline constexpr int kRoomsPerGroup = 20;
inline constexpr int kDefinedRoomSlots = 15;

// One record of the file.
struct ServerGroupDefinition {
  std::string name;  // at most 31 characters
  uint8_t columnKind = 0;
  uint8_t sortKey = 0;
  std::array<uint8_t, kDefinedRoomSlots> roomTypes{};
  std::string description;  // at most 1023 characters
};

using ServerGroupDefinitions = std::map<uint16_t, ServerGroupDefinition>;

// Reads the records of an unscrambled-on-the-fly file image until the first
// incomplete one; the first record of a group index wins. A text longer
// than 1023 bytes keeps its first 1023 and the rest is skipped. Returns the
// records read; `readBytes`, when given, gets how many bytes the records
// took (less than the size when the last record is cut short).
int ParseServerList(const std::vector<uint8_t>& bytes, ServerGroupDefinitions& out, size_t* readBytes = nullptr);

class CServerInfo {
 public:
  virtual ~CServerInfo() = default;
  int position = 0;
  int number = 0;
  int code = 0;
  int load = 0;
  uint8_t type = 0;
  std::string displayName;  // at most 254 characters
};

class CServerGroup {
 public:
  virtual ~CServerGroup() = default;
  int GetServerCount() const { return serverCount; }
  void BeginServers() { serverCursor = 0; }
  bool NextServer(CServerInfo*& room);
  CServerInfo* FindServerByPosition(int position);

  int sortKey = 0;
  int columnKind = 0;
  int buttonIndex = -1;
  int groupIndex = 0;
  int serverCount = 0;
  bool allPvp = true;
  std::array<uint8_t, kRoomsPerGroup> slotTypes{};
  std::string name;
  std::string description;  // at most 255 characters
  std::vector<std::unique_ptr<CServerInfo>> servers;
  size_t serverCursor = 0;
};

class CServerListManager {
 public:
  static CServerListManager& GetInstance();
  virtual ~CServerListManager() = default;

  // Reads "Data\Local\ServerList.bmd"; a missing file ends the client with a
  // message, a file without a whole record or with a cut last one is logged.
  void LoadServerList();
  void Clear();
  // One room of a received list: sorted into group code / 20, dropped without a definition.
  void InsertServer(int code, int load, const std::string& name);
  void AddServer(CServerGroup& group, int code, int load, const std::string& name);

  int GetGroupCount() const { return static_cast<int>(groups_.size()); }
  // Rooms of the lists since the last Clear whose group the file does not define.
  int DroppedRoomCount() const { return droppedRooms_; }
  void BeginGroups();
  bool NextGroup(CServerGroup*& group);
  CServerGroup* FindGroupByButton(int index);

  void SetSelectServerInfo(const std::string& name, int number, int kind, uint8_t type, uint8_t firstGroup);
  const std::string& GetSelectServerName() const { return selectName_; }
  int GetSelectServerNumber() const { return selectNumber_; }
  uint8_t GetSelectServerType() const { return selectType_; }
  int GetSelectServerPvpKind() const { return selectPvpKind_; }
  uint8_t GetSelectFirstGroup() const { return selectFirstGroup_; }
  bool IsSelectServerNonPvp() const { return (selectType_ & 1) != 0; }

  // The client custom data's name switch: room names carry type and state.
  void SetNameSwitch(bool on) {
    nameSwitch_ = on;
    ++revision_;
  }
  bool NameSwitch() const { return nameSwitch_; }

  const ServerGroupDefinitions& Definitions() const { return definitions_; }
  // Replaces the definitions (tests and tools; the client loads them once).
  void SetDefinitions(ServerGroupDefinitions definitions) {
    definitions_ = std::move(definitions);
    ++revision_;
  }
  // Moves with every change of the groups, their rooms, the definitions or
  // the selection (wrapping at 2^32): what shows the list stands while it stays.
  uint32_t Revision() const { return revision_; }
  // Back to the state of a new manager (tests).
  void ResetForTest();

 private:
  CServerListManager() = default;

  std::map<int, std::unique_ptr<CServerGroup>> groups_;
  std::map<int, std::unique_ptr<CServerGroup>>::iterator groupCursor_ = groups_.end();
  std::string selectName_;
  int selectNumber_ = -1;
  int selectPvpKind_ = 0;
  uint8_t selectType_ = 0;
  uint8_t selectFirstGroup_ = 0;
  ServerGroupDefinitions definitions_;
  bool nameSwitch_ = false;
  int droppedRooms_ = 0;
  uint32_t revision_ = 0;
  // The group indexes whose dropped rooms were logged (once each a run).
  std::set<int> loggedUndefinedGroups_;
};

}  // namespace qx::scenes
