// The demo server's copy of the sample hero's items and its answers to the
// item-move request (0x24): a move into a free place of the hero's grids or
// an empty equipment slot is accepted, anything else refused; each is logged.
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
  // The item at a wire position, or null.
  const test::ItemBytes12* At(int position) const;

 private:
  bool TargetFree(int target, int source, int type) const;

  std::function<void(const std::string&)> log_;
  std::map<int, test::ItemBytes12> items_;  // by wire position
};

}  // namespace qx::demo
