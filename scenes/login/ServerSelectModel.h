// The "ServerSelectData" model of the "ServerSelect" document: the server
// list view (groups, rooms with their states, loads and texts, the ping,
// the remember switch and the connecting state) and the login view (the
// account and the hidden password, focus, caret, Caps Lock, saved
// accounts), in three languages, with the comparison key that decides
// whether the document needs the model again. The key keeps only the
// password's length and hash.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/RmlData.h"

namespace qx::scenes {

class CServerGroup;
class CServerInfo;

struct ServerRoomPair {
  CServerGroup* group = nullptr;
  CServerInfo* room = nullptr;
};

// Room states by load: below 100 open, 100..127 full, 128 and more closed.
enum ServerRoomState { kRoomOpen = 0, kRoomFull = 1, kRoomClosed = 2 };
int ServerRoomStateOf(int load);
// 0 below 80 ms (also while not measured), 1 for 80..149, 2 from 150.
int PingStateOf(int pingMs);

// What one frame of the panel knows (language 0 Portuguese, 1 English, 2 Spanish).
struct ServerSelectInputs {
  int language = 0;
  bool visible = false;
  bool locked = false;
  bool loginOpen = false;
  bool remember = false;
  std::vector<CServerGroup*> groups;
  int groupIndex = -1;
  std::vector<ServerRoomPair> rooms;
  int selectedIndex = -1;
  int recommendedIndex = -1;
  int pingMs = -1;
  bool connecting = false;
  bool showPassword = false;
  bool profilesOpen = false;
  std::string serverName;
  // The login window (narrow texts as the boxes hold them).
  std::string account;
  std::string password;
  int focusedBox = -1;  // 0 account, 1 password, -1 none
  bool focusedSelected = false;  // the focused box's text is selected
  std::vector<std::string> savedAccounts;
  bool saveAccountOn = false;
  bool savedLoginSwitch = false;
  bool caretOn = false;
  bool capsLock = false;
};

struct ServerSelectModel {
  qxrml::Data data;
  std::string signature;
};

ServerSelectModel BuildServerSelectData(const ServerSelectInputs& in);
// The model's signature alone (what BuildServerSelectData signs the model
// with): a document showing the model of an equal signature needs no new one.
std::string ServerSelectSignature(const ServerSelectInputs& in);
// Whether the caret shows at the time: it blinks in phases of phaseMs while
// a box of the open login window has the focus, and is off otherwise, so the
// list alone keeps its model (and its picture) between two blinks nobody sees.
bool ServerSelectCaretOn(const ServerSelectInputs& in, uint32_t nowMs, uint32_t phaseMs);

}  // namespace qx::scenes
