// The switch to another room (sub-server) of the same server group, asked
// for from the look-6 top bar: the rooms offered, the pick and its
// confirmation box, the request, the server's result and the change of
// server that completes it. A switch counts as pending for 20 s after its
// request; an older one counts as none wherever it is tested.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::ui::hud {

inline constexpr int kMaxSwitchRooms = 20;
inline constexpr uint32_t kRoomSwitchPendingMs = 20000;
// The notices are formatted into buffers of this many bytes (terminator included).
inline constexpr size_t kRoomNoticeBytes = 160;
// The room name when the server list names none.
inline constexpr const char* kDefaultRoomName = "QX Varnel";

// A room the top bar's list offers.
struct SwitchRoom {
  int32_t serverCode = 0;
  int32_t roomNumber = 0;
  int32_t load = 0;
  uint8_t roomType = 0;
  std::string displayName;  // shown in the list, at most 254 bytes
  std::string switchName;   // the selected server's name after the switch, at most 255 bytes
};

// What the switch reads of the server list, which lives above this floor;
// the boot registers both. Empty: no selected server and no rooms.
struct RoomSwitchHooks {
  std::function<std::string()> selectedServerName;
  std::function<int(std::vector<SwitchRoom>& rooms, int max)> collectRooms;
};
RoomSwitchHooks& GetRoomSwitchHooks();

struct RoomSwitchState {
  bool roomListOpen = false;
  bool chosen = false;
  uint32_t pendingTick = 0;  // the tick of the request; 0 none
  SwitchRoom chosenRoom;
};
RoomSwitchState& GetRoomSwitchState();
// Back to idle, the hooks kept (scene changes and tests).
void ResetRoomSwitch();

// A request less than 20 s old; an older one is cleared.
bool IsRoomSwitchPending();
// The chosen room's display name while one is chosen, else "".
std::string GetChosenRoomName();
// The selected server's name, or kDefaultRoomName.
std::string GetCurrentRoomName();
// The other rooms of the current room's group (up to max), through the hook.
int CollectSwitchRooms(std::vector<SwitchRoom>& rooms, int max);

// A row of the list was picked: with a switch in progress only the
// "already in progress" notice; else the room is chosen and the
// confirmation box opens.
void ChooseSwitchRoom(const SwitchRoom& room);
// The confirmation "Trocar para a sala %s?": OK or Enter requests the
// switch, Cancel or Esc closes it. False when no box could be made.
bool CreateRoomSwitchMsgBox();
// Sends the request for the chosen room unless one less than 20 s old waits.
void RequestRoomSwitch();
// The server's result (0 accepted, 1..5 refusals, any other a failure).
void ShowRoomSwitchResult(int code, int seconds);
// The change of server arrived (ok: it named a server). True when the
// switch completes with the server list's selection to become `selected`;
// false when no switch was pending, the pending one went stale, or nothing
// was chosen.
bool CompleteRoomSwitch(bool ok, SwitchRoom& selected);

// The text to the chat log as a system notice, or an error.
void AddChatNotice(const std::string& text, bool isError);
// before + name + after in kRoomNoticeBytes - 1 bytes at most: the name is
// cut first, never inside a UTF-8 sequence; fixed texts are cut last.
std::string FormatRoomNotice(const char* before, const std::string& name, const char* after);

}  // namespace qx::ui::hud
