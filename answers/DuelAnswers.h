// The duel answers (head 0xAA): the start, the invitation, the end, the
// score, life and shield of both fighters, the four watchable channels, a
// watcher's join, the watcher list, the final result and the refill between
// rounds. They write the duel manager; the duel windows, the boxes and the
// countdown go through the services below.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kDuelAnswerHead = 0xAA;
inline constexpr int kDuelStartedText = 912;
inline constexpr int kDuelRefusedText = 913;
inline constexpr int kDuelLevelText = 2704;
inline constexpr int kDuelBusyText = 1811;
inline constexpr int kDuelEndedText = 914;
inline constexpr int kDuelResultText = 2689;
inline constexpr int kDuelStartSound = 141;
inline constexpr int kDuelInviteSound = 140;

// What the duel answers ask of the windows and boxes.
class IDuelAnswerServices {
 public:
  virtual ~IDuelAnswerServices() = default;
  // The duel window (id 49).
  virtual void ShowDuelWindow(bool /*visible*/) {}
  // The duel watch window (id 62).
  virtual void CloseDuelWatchWindow() {}
  // Whether a window that blocks a duel invitation (trade, shops, vault, mix) is open.
  virtual bool ExchangeWindowOpen() { return false; }
  virtual void RaiseDuelInviteBox(int /*key*/, const std::string& /*name*/) {}
  virtual void RaiseDuelCreateErrorBox() {}
  virtual void RaiseDuelWatchErrorBox() {}
  virtual void RaiseDuelResultBox(const std::string& /*first*/, const std::string& /*second*/) {}
};
IDuelAnswerServices& DuelAnswerServices();
// Null restores the idle services; the slot does not own them.
void SetDuelAnswerServices(IDuelAnswerServices* services);
bool DuelAnswerServicesRegistered();

// Sub-codes 0x01 to 0x0D; a frame shorter than its layout changes nothing.
int ReceiveDuelStartResult(const uint8_t* packet, int size, bool enciphered);
// Dropped while any message box is open; refused at once while an exchange window is open.
int ReceiveDuelInvite(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelEnd(const uint8_t* packet, int size, bool enciphered);
// Keys that match neither side change nothing.
int ReceiveDuelScore(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelLife(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelChannelList(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelWatchJoin(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelWatcherAdd(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelWatcherClear(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelWatcherRemove(const uint8_t* packet, int size, bool enciphered);
// At most 10 names, and only those that lie inside the frame.
int ReceiveDuelWatcherList(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveDuelRefill(const uint8_t* packet, int size, bool enciphered);

std::span<const AnswerRoute> DuelAnswerRoutes();

}  // namespace qx::network
