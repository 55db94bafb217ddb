// The "ServerSelect" HTML panel of the login scene: while it is switched on
// it draws the server selection and login windows and takes their mouse
// input. Once per frame it picks its view (the room list while the server
// selection window shows, else the login view), keeps its own group and
// room selection, takes the one clicked "data-key" value and the arrow and
// Enter keys and acts on them through the classic windows' operations, and
// pushes "ServerSelectData" to the document when its key changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/login/ServerSelectModel.h"

namespace qx::scenes {

inline constexpr const char* kServerSelectDocument = "ServerSelect";
inline constexpr const char* kServerSelectModel = "ServerSelectData";
// A connection in progress stops blocking new choices after this long.
inline constexpr uint32_t kServerConnectTimeoutMs = 8000;
inline constexpr uint32_t kCaretPhaseMs = 530;

// The per-frame entry: loginScene is true while the login scene is current.
void UpdateServerSelectDocument(bool loginScene);
// The document's click handler: a left click on a login field focuses it at
// once and selects its text, unless its press already did; any other
// non-empty value is kept for the next frame.
void ServerSelectClickHandler(const std::string& id, const std::string& value, int button);
// The document's press handler: a left press on a login field focuses it and
// selects its text as it lands, so letters typed while it is held go there.
void ServerSelectPressHandler(const std::string& id, const std::string& value, int button);

// Every (group, room) pair: groups by ascending sort key, rooms in list order.
std::vector<ServerRoomPair> CollectAllRooms();
// The distinct groups of the pairs in order of first appearance.
std::vector<CServerGroup*> GroupsOfRooms(const std::vector<ServerRoomPair>& pairs);
// The pairs of the group at groupIndex (all pairs when the index is not valid).
std::vector<ServerRoomPair> FilterRoomsByGroup(const std::vector<CServerGroup*>& groups,
                                               const std::vector<ServerRoomPair>& pairs, int groupIndex);
// Sends the choice of rooms[index] (an open room), opens popup 99 for a full
// one; ignored while a connection is in progress.
void ConnectToServerRoom(const std::vector<ServerRoomPair>& rooms, int index);

// The leading signed decimal number of a text (0 without digits).
int LeadingNumber(const std::string& text);
// The addresses of the operator's web site ([WEB] of config.ini).
enum class WebPage { kHome, kAuthentication, kRegistration, kRules };
std::string WebPageAddress(WebPage page);

// ---- Read by tests ----
struct ServerSelectPanelState {
  bool active = false;
  bool documentOpen = false;
  bool wasVisible = false;
  int selectedRoomCode = -1;
  int selectedGroupKey = -1;
  std::string signature;
  std::string pendingEvent;
  bool showPassword = false;
  bool profilesOpen = false;
  uint32_t connectStartTick = 0;
  // The login field the held press focused; its release leaves it as it is.
  std::string pressedField;
};
ServerSelectPanelState& GetServerSelectPanelState();
// Back to the start of a run.
void ResetServerSelectPanel();

}  // namespace qx::scenes
