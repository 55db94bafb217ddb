/*
 * Carries a room switch from the pick to the change of server on one shared state: the chosen room
 * and the tick of its request. ChooseSwitchRoom stores the pick and opens the box, whose OK calls
 * RequestRoomSwitch to send the room's code and set the tick. ShowRoomSwitchResult then keeps or
 * clears that state by the server's code, and CompleteRoomSwitch hands the chosen room over while
 * the request is fresh. The room list and the selected server's name come from hooks registered
 * elsewhere.
 */
#include "ui/hud/RoomSwitch.h"

#include <memory>

#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "graphics/VirtualScreen.h"
#include "net/requests/RoomSwitchRequest.h"
#include "platform/ClientLogWrite.h"
#include "ui/ChatLine.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"
#include "ui/MessageBoxManager.h"
#include "ui/hud/HotKeyNeighbours.h"

namespace qx::ui::hud {

namespace {

constexpr int kRoomClickSound = 25;
constexpr uint32_t kBoxTextColor = 0xFFFFFFFFu;
constexpr const char* kAlreadySwitching = "Já existe uma troca de sala em andamento.";

// Bytes after the first of a UTF-8 sequence have the top bits 10: ã is C3 A3, and A3 & C0 gives
// 80.
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The longest head of the text of at most `bytes` bytes that ends on a character boundary.
std::string CutAtCharacter(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte dropped; while it continues a character, the cut moves back to
  // that character's start. "aã" is 3 bytes: cut at 2 it meets A3, steps back to C3 and gives "a".
  size_t end = bytes;
  while (end > 0 && IsContinuationByte(static_cast<unsigned char>(text[end]))) --end;
  return text.substr(0, end);
}

// The close waits in the queue, so the answer must not flush it.
int CloseBox(CNewUIMessageBoxBase* box) {
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

int RoomSwitchBoxOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  RequestRoomSwitch();
  audio::PlaySoundEffect(kRoomClickSound);
  return CloseBox(box);
}

int RoomSwitchBoxCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) { return CloseBox(box); }

// The question takes its name from the chosen room, so the pick must be stored before the layout
// runs. The callbacks are added after Initialize succeeds.
class CRoomSwitchMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (box == nullptr) return false;
    const std::string text = FormatRoomNotice("Trocar para a sala ", GetChosenRoomName(), "?");
    if (!box->Initialize(kCommonBoxOkCancel, text, kBoxTextColor, 0, 3.0f)) return false;
    box->AddCallback(RoomSwitchBoxOk, kMsgBoxEventOk);
    box->AddCallback(RoomSwitchBoxOk, kMsgBoxEventEnter);
    box->AddCallback(RoomSwitchBoxCancel, kMsgBoxEventCancel);
    box->AddCallback(RoomSwitchBoxCancel, kMsgBoxEventEscape);
    return true;
  }
};

uint32_t Now() { return client::GetClientTickCount(); }

// Unsigned subtraction keeps the age right when the tick counter wraps: asked at FFFFFFF0 and
// tested at 10 (hex), it is 32 ms. An age of exactly kRoomSwitchPendingMs still counts as pending.
bool IsStale(uint32_t tick) { return Now() - tick > kRoomSwitchPendingMs; }

// chosenRoom keeps its old content, so a reader must test chosen first, as GetChosenRoomName does.
void ClearSwitch(RoomSwitchState& s) {
  s.pendingTick = 0;
  s.chosen = false;
}

}  // namespace

RoomSwitchHooks& GetRoomSwitchHooks() {
  static RoomSwitchHooks hooks;
  return hooks;
}

RoomSwitchState& GetRoomSwitchState() {
  static RoomSwitchState state;
  return state;
}

// The hooks live in a static of their own, which is why they outlast this.
void ResetRoomSwitch() { GetRoomSwitchState() = RoomSwitchState{}; }

bool IsRoomSwitchPending() {
  RoomSwitchState& s = GetRoomSwitchState();
  if (s.pendingTick == 0) return false;
  if (!IsStale(s.pendingTick)) return true;
  s.pendingTick = 0;
  return false;
}

std::string GetChosenRoomName() {
  const RoomSwitchState& s = GetRoomSwitchState();
  return s.chosen ? s.chosenRoom.displayName : std::string();
}

std::string GetCurrentRoomName() {
  const RoomSwitchHooks& hooks = GetRoomSwitchHooks();
  std::string name = hooks.selectedServerName ? hooks.selectedServerName() : std::string();
  return name.empty() ? std::string(kDefaultRoomName) : name;
}

int CollectSwitchRooms(std::vector<SwitchRoom>& rooms, int max) {
  rooms.clear();
  const RoomSwitchHooks& hooks = GetRoomSwitchHooks();
  if (!hooks.collectRooms || max <= 0) return 0;
  // The hook's returned count is not used; the list's own size is, cut to the limit in case the
  // hook adds more. A max of 50 still gives at most 20 rooms.
  hooks.collectRooms(rooms, std::min(max, kMaxSwitchRooms));
  if (rooms.size() > static_cast<size_t>(std::min(max, kMaxSwitchRooms)))
    rooms.resize(static_cast<size_t>(std::min(max, kMaxSwitchRooms)));
  return static_cast<int>(rooms.size());
}

void ChooseSwitchRoom(const SwitchRoom& room) {
  if (IsRoomSwitchPending()) {
    AddChatNotice(kAlreadySwitching, true);
    return;
  }
  RoomSwitchState& s = GetRoomSwitchState();
  // Stored before the log line below, whose last argument creates the box that shows this room's
  // name.
  s.chosen = true;
  s.chosenRoom = room;
  ClientLogWrite("[ROOM] room %d chosen: %s\r\n", static_cast<int>(room.serverCode),
                 CreateRoomSwitchMsgBox() ? "confirmation asked" : "no confirmation box");
}

bool CreateRoomSwitchMsgBox() {
  std::unique_ptr<CRoomSwitchMsgBoxLayout> layout;
  CNewUICommonMessageBox* box = nullptr;
  if (!CreateMessageBox(layout, &box)) return false;
  if (box != nullptr) {
    // Where its OK stands on the window, for a player's click (and a road's).
    const CNewUIMessageBoxButton& ok = box->OkButton();
    ClientLogWrite("[ROOM] confirmation's OK at %d,%d size %d,%d\r\n",
                   static_cast<int>(client::graphics::ScaleToWindowX(ok.X())),
                   static_cast<int>(client::graphics::ScaleToWindowY(ok.Y())),
                   static_cast<int>(client::graphics::ScaleToWindowX(ok.Width())),
                   static_cast<int>(client::graphics::ScaleToWindowY(ok.Height())));
  }
  return true;
}

void RequestRoomSwitch() {
  RoomSwitchState& s = GetRoomSwitchState();
  // Both tests come before the send, so a second OK within the pending time sends nothing and
  // leaves the first tick in place.
  if (!s.chosen) return;
  if (IsRoomSwitchPending()) return;
  network::SendRoomSwitchRequest(static_cast<uint16_t>(s.chosenRoom.serverCode));
  // A tick of 0 would read as no request.
  s.pendingTick = std::max<uint32_t>(1, Now());
  ClientLogWrite("[ROOM] switch to room %d asked\r\n", static_cast<int>(s.chosenRoom.serverCode));
}

void ShowRoomSwitchResult(int code, int seconds) {
  RoomSwitchState& s = GetRoomSwitchState();
  // Accepted is not yet switched: the choice and the tick stay, because CompleteRoomSwitch needs
  // both when the change of server arrives.
  if (code == 0) {
    AddChatNotice(FormatRoomNotice("Trocando para a sala ", GetChosenRoomName(), "..."), false);
    return;
  }
  std::string text;
  switch (code) {
    case 1: text = "Não é possível trocar de sala agora (feche as janelas, troca, loja ou duelo)."; break;
    case 2: text = "Sala inválida ou indisponível."; break;
    case 3:
      text = "Aguarde " + std::to_string(seconds) + " segundo(s) para trocar de sala novamente.";
      break;
    case 4: text = "Não é possível trocar de sala neste mapa ou durante um evento."; break;
    case 5: text = "Jogador PK não pode trocar de sala."; break;
    default: text = "Não foi possível trocar de sala."; break;
  }
  AddChatNotice(text, true);
  // A refusal ends the switch at once, so the player can pick again without waiting for the
  // request to go stale.
  ClearSwitch(s);
}

bool CompleteRoomSwitch(bool ok, SwitchRoom& selected) {
  RoomSwitchState& s = GetRoomSwitchState();
  if (s.pendingTick == 0) return false;
  if (IsStale(s.pendingTick)) {
    s.pendingTick = 0;
    return false;
  }
  // Past the tests above the switch ends here either way. With ok false, selected is left
  // untouched and the state is still cleared.
  if (!s.chosen) return false;
  const bool switched = ok;
  if (switched) {
    selected = s.chosenRoom;
    ClientLogWrite("[ROOM] switched to %s\r\n", s.chosenRoom.switchName.c_str());
  }
  ClearSwitch(s);
  return switched;
}

void AddChatNotice(const std::string& text, bool isError) {
  HotKeyNeighbours().AddChatLine(text, isError ? TYPE_ERROR_MESSAGE : TYPE_SYSTEM_MESSAGE);
}

std::string FormatRoomNotice(const char* before, const std::string& name, const char* after) {
  constexpr size_t kLimit = kRoomNoticeBytes - 1;
  const std::string head = before != nullptr ? before : "", tail = after != nullptr ? after : "";
  const size_t fixed = head.size() + tail.size();
  // The fixed texts alone fill the notice, so the name is dropped. Otherwise it gets the rest:
  // "Trocar para a sala " and "?" take 20 of 159 bytes, which leaves 139 for the name.
  if (fixed >= kLimit) return CutAtCharacter(head + tail, kLimit);
  return head + CutAtCharacter(name, kLimit - fixed) + tail;
}

}  // namespace qx::ui::hud
