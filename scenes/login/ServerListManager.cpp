/*
 * Reads the group definitions from the data file and builds the groups and rooms of the server
 * list from them. LoadServerList must run before InsertServer, since a room whose group has no
 * definition is dropped. InsertServer creates a group when its first room arrives, and AddServer
 * fills it in order of arrival. The manager owns the groups and they own their rooms, so the
 * pointers handed out die with Clear. Changes to the list, the definitions or the selection raise
 * revision_.
 */
#include "scenes/login/ServerListManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/DataFileHelpers.h"
#include "app/ExitPaths.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "text/GlobalText.h"

namespace qx::scenes {

namespace {

constexpr char kServerListPath[] = "Data\\Local\\ServerList.bmd";
constexpr size_t kNameField = 32;
constexpr size_t kGroupDescriptionLimit = 255;
constexpr size_t kDisplayNameLimit = 254;
constexpr size_t kSelectNameLimit = 255;

// Low byte first, whatever the byte order of the machine.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Bounded by size, so a field without a terminator is read in full and not beyond.
std::string TextUpToNul(const uint8_t* p, size_t size) {
  size_t length = 0;
  while (length < size && p[length] != 0) ++length;
  return std::string(reinterpret_cast<const char*>(p), length);
}

std::string Cut(std::string text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

}  // namespace

// Each record is a fixed header followed by a text of the length stated in it. Both are decoded in
// copies, so the input stays as it was. Returns the number of whole records; readBytes gets the
// end of the last one.
int ParseServerList(const std::vector<uint8_t>& bytes, ServerGroupDefinitions& out, size_t* readBytes) {
  int records = 0;
  size_t at = 0;
  while (at + kServerListHeaderBytes <= bytes.size()) {
    uint8_t header[kServerListHeaderBytes];
    std::memcpy(header, bytes.data() + at, kServerListHeaderBytes);
    client::ApplyXorMask3(header, kServerListHeaderBytes);
    at += kServerListHeaderBytes;
    // The length is a signed 16-bit value: 0xFFFF reads as -1 and is clamped to no text.
    const int declared = static_cast<int16_t>(ReadU16(header + 51));
    const size_t length = static_cast<size_t>(std::clamp(declared, 0, kServerListMaxText));
    // A text cut short ends the parsing; readBytes still points behind the previous record, which
    // lets LoadServerList notice the rest.
    if (at + length > bytes.size()) break;
    std::vector<uint8_t> text(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length));
    client::ApplyXorMask3(text.data(), text.size());
    // A declared length of 1100 keeps 1023 bytes and skips the other 77.
    at += length;
    // What lies beyond the 1023 kept bytes belongs to this text, not to the next record.
    if (declared > kServerListMaxText) at += static_cast<size_t>(declared - kServerListMaxText);

    ServerGroupDefinition definition;
    // Overwrites the last byte of the name field, so a name has at most 31 bytes.
    header[2 + kNameField - 1] = 0;
    definition.name = TextUpToNul(header + 2, kNameField);
    definition.columnKind = header[34];
    definition.sortKey = header[35];
    std::copy_n(header + 36, kDefinedRoomSlots, definition.roomTypes.begin());
    definition.description = TextUpToNul(text.data(), text.size());
    // emplace keeps the first definition of a group number; a repeated one is ignored but still
    // counted as a record.
    out.emplace(ReadU16(header), std::move(definition));
    ++records;
    // The skip above may have moved past the end of the data.
    if (readBytes != nullptr) *readBytes = std::min(at, bytes.size());
  }
  if (readBytes != nullptr && records == 0) *readBytes = 0;
  return records;
}

// Continues from serverCursor and doesn't rewind at the end, so further calls keep returning false
// until the cursor is set back, as AddServer does.
bool CServerGroup::NextServer(CServerInfo*& room) {
  if (serverCursor >= servers.size()) {
    room = nullptr;
    return false;
  }
  room = servers[serverCursor++].get();
  return true;
}

// Positions count from 0 in the order the rooms were added.
CServerInfo* CServerGroup::FindServerByPosition(int position) {
  for (const auto& room : servers)
    if (room->position == position) return room.get();
  return nullptr;
}

CServerListManager& CServerListManager::GetInstance() {
  static CServerListManager manager;
  return manager;
}

void CServerListManager::ResetForTest() {
  groups_.clear();
  // Clearing the groups invalidates the old iterator; at the end, NextGroup simply returns false.
  groupCursor_ = groups_.end();
  selectName_.clear();
  selectNumber_ = -1;
  selectPvpKind_ = 0;
  selectType_ = 0;
  selectFirstGroup_ = 0;
  definitions_.clear();
  nameSwitch_ = false;
  droppedRooms_ = 0;
  loggedUndefinedGroups_.clear();
  // Counted on rather than reset, so that a revision remembered earlier doesn't match by chance.
  ++revision_;
}

// Without the file it asks the client to quit and leaves the definitions untouched. Loading again
// adds only groups not yet defined, because ParseServerList doesn't replace entries.
void CServerListManager::LoadServerList() {
  client::data::DataFileReader reader;
  if (!reader.Open(kServerListPath)) {
    client::RequestQuitWithMessageW(u"Data\\Local\\ServerList.bmd - arquivo não encontrado.\n", u"", 0, 1);
    return;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  // A result of zero or less ends the loop, so a read error looks like the end of the file and
  // shows up only as a short record.
  for (int got = reader.Read(chunk, sizeof chunk); got > 0; got = reader.Read(chunk, sizeof chunk))
    bytes.insert(bytes.end(), chunk, chunk + got);
  size_t read = 0;
  ++revision_;
  const int records = ParseServerList(bytes, definitions_, &read);
  if (records == 0) {
    ClientLogWrite("[ServerList] Data\\Local\\ServerList.bmd holds no whole group record (%zu bytes): no room can be listed\r\n",
                   bytes.size());
  } else if (read < bytes.size()) {
    ClientLogWrite("[ServerList] Data\\Local\\ServerList.bmd: the record after the first %d is cut short (%zu of %zu bytes read)\r\n",
                   records, read, bytes.size());
  }
}

// Empties the list for a new one but keeps the definitions, the selected name and number, and the
// record of groups already logged.
void CServerListManager::Clear() {
  groups_.clear();
  groupCursor_ = groups_.end();
  selectFirstGroup_ = 0;
  droppedRooms_ = 0;
  ++revision_;
}

void CServerListManager::InsertServer(int code, int load, const std::string& name) {
  ++revision_;
  // The code holds both group and slot: with 20 rooms per group, code 45 would be slot 5 of group
  // 2, shown as number 6.
  const int g = code / kRoomsPerGroup;
  // The groups are keyed by sort key, so finding one by its index takes a walk.
  for (auto& [key, group] : groups_)
    if (group->groupIndex == g) {
      AddServer(*group, code, load, name);
      // Adding a room rewinds the shared cursor, so inserting during a NextGroup walk would start
      // that walk over.
      groupCursor_ = groups_.begin();
      return;
    }
  const auto definition = definitions_.find(static_cast<uint16_t>(g));
  if (definition == definitions_.end()) {
    ++droppedRooms_;
    // insert reports whether the group is new to the set, so each undefined group is logged once
    // while droppedRooms_ counts every room.
    if (loggedUndefinedGroups_.insert(g).second)
      ClientLogWrite("[ServerList] rooms of group %d dropped: Data\\Local\\ServerList.bmd does not define it\r\n", g);
    return;
  }
  auto group = std::make_unique<CServerGroup>();
  group->name = definition->second.name;
  group->description = Cut(definition->second.description, kGroupDescriptionLimit);
  group->sortKey = definition->second.sortKey;
  group->columnKind = definition->second.columnKind;
  group->groupIndex = g;
  for (int i = 0; i < kDefinedRoomSlots; ++i) {
    group->slotTypes[static_cast<size_t>(i)] = definition->second.roomTypes[static_cast<size_t>(i)];
    // One slot with bit 0 set is enough, even if no room of that slot is ever listed.
    if ((definition->second.roomTypes[static_cast<size_t>(i)] & 1) != 0) group->allPvp = false;
  }
  // A second group of the same sort key is never listed, and its rooms are dropped.
  const auto [slot, inserted] = groups_.emplace(group->sortKey, std::move(group));
  if (!inserted) return;
  // Goes through slot because the local pointer has been moved from.
  AddServer(*slot->second, code, load, name);
  groupCursor_ = groups_.begin();
}

void CServerListManager::AddServer(CServerGroup& group, int code, int load, const std::string& name) {
  ++revision_;
  auto room = std::make_unique<CServerInfo>();
  room->position = group.serverCount;
  room->code = code;
  room->load = load;
  room->number = code % kRoomsPerGroup + 1;
  room->type = group.slotTypes[static_cast<size_t>(code % kRoomsPerGroup)];
  // Loads up to 99 are open, 100 to 127 full, 128 and more closed. The text becomes part of the
  // name here, so a changed load shows only when the room is added again.
  const std::string state = text::GetGlobalText(load < 100 ? 562 : load < 128 ? 561 : 560);
  char display[512];
  // A name sent with the room is used without a state text; with the switch on, or no name sent,
  // the group's name is used and the state appended.
  if (!nameSwitch_ && !name.empty()) {
    std::snprintf(display, sizeof display, "%s-%d", name.c_str(), room->number);
  } else {
    const char* format = room->type == 1   ? "%s-%d(Sem PvP) %s"
                         : room->type == 2 ? "%s-%d(Gold PVP) %s"
                         : room->type == 3 ? "%s-%d(Gold) %s"
                                           : "%s-%d %s";
    std::snprintf(display, sizeof display, format, group.name.c_str(), room->number, state.c_str());
  }
  room->displayName = Cut(display, kDisplayNameLimit);
  group.servers.push_back(std::move(room));
  ++group.serverCount;
  // The next NextServer walk starts at the first room again.
  group.serverCursor = 0;
}

void CServerListManager::BeginGroups() { groupCursor_ = groups_.begin(); }

// The cursor moves on before returning, so the group handed out is already behind it; BeginGroups
// is needed for another walk.
bool CServerListManager::NextGroup(CServerGroup*& group) {
  if (groupCursor_ == groups_.end()) {
    group = nullptr;
    return false;
  }
  group = groupCursor_->second.get();
  ++groupCursor_;
  return true;
}

CServerGroup* CServerListManager::FindGroupByButton(int index) {
  for (auto& [key, group] : groups_)
    if (group->buttonIndex == index) return group.get();
  return nullptr;
}

void CServerListManager::SetSelectServerInfo(const std::string& name, int number, int kind, uint8_t type,
                                             uint8_t firstGroup) {
  selectName_ = Cut(name, kSelectNameLimit);
  selectNumber_ = number;
  selectPvpKind_ = kind;
  selectType_ = type;
  selectFirstGroup_ = firstGroup;
  ++revision_;
}

}  // namespace qx::scenes
