// The game-packet dispatcher: checks every frame of the game link and hands
// it to the answer handler of its head code and sub-code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::network {

// Dispatches one plain frame (C1 or C2); enciphered tells whether it arrived
// enciphered with the expected serial. 1, or 0 when the frame or the answer
// is malformed.
int DispatchGamePacket(int head, const uint8_t* frame, int size, bool enciphered);

// Makes DispatchGamePacket and DispatchChatServerPacket the receive path's
// dispatchers (the boot's wiring; tests that drive the receive path too).
void RegisterReceivePathDispatchers();

// Takes every frame in place of the answer handlers; empty puts them back.
using GamePacketHandler = std::function<int(int head, const uint8_t* frame, int size, bool enciphered)>;
void SetGamePacketHandler(GamePacketHandler handler);

// Route tables indexed by head code. DispatchGamePacket runs the game's own
// tables through one of these; tests build one over tables of their own.
class GamePacketRouter {
 public:
  explicit GamePacketRouter(std::initializer_list<std::span<const AnswerRoute>> tables);

  // The frame checks, the route of (head, sub-code), its minimum size and
  // the handler's result; unknown heads and sub-codes give 1.
  int Dispatch(int head, const uint8_t* frame, int size, bool enciphered) const;
  // The row for head and sub-code (kAnyCode: a head without one); rows of
  // the exact sub-code before kAnyCode rows, each in table order. Null when none.
  const AnswerRoute* Find(uint8_t head, int sub) const;

 private:
  std::array<std::vector<AnswerRoute>, 256> byHead_;
};

}  // namespace qx::network
