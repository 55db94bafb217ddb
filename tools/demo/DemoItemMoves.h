// The demo server's copy of the sample hero's items and its answers to the
// item-move request (0x24): a move into a free place of the hero's grids or
// an empty equipment slot is accepted, anything else refused; each is logged.
// A use (0x26) of a healing or mana potion fills the hero's life or mana and
// takes one potion off its pile; any other use is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ItemAnswerWriter.h"

namespace qx::demo {

class DemoItemMoves {
 public:
  explicit DemoItemMoves(std::function<void(const std::string&)> log);
  // The enciphered answer to a move request body [0x24, source kind, target
  // kind, source, target (high byte first), 12 item bytes].
  std::vector<test::Bytes> Answer(const test::Bytes& body, uint8_t& serial);
  // The answers to a use request body [0x26, position, target, option]:
  // the new life (0x26) or mana (0x27) and the pile's new count (0x2A), or
  // its removal (0x28) for the last potion; a refused use only ends the
  // client's wait (0x26 with 0xFD).
  std::vector<test::Bytes> AnswerUse(const test::Bytes& body);
  // The item at a wire position, or null.
  const test::ItemBytes12* At(int position) const;

 private:
  bool TargetFree(int target, int source, int type) const;

  std::function<void(const std::string&)> log_;
  std::map<int, test::ItemBytes12> items_;  // by wire position
  // The hero's life and mana as the join answers gave them (both full).
  uint32_t life_ = 110, mana_ = 40;
};

}  // namespace qx::demo
