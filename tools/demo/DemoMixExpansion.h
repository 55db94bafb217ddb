// The demo server's craftsman: his talk opens the mix expansion (NPC window
// kind 40) and lists two recipes; a recipe request answers that recipe's
// rate, cost and materials, the item moves into and out of the 120-slot box
// are kept on the server side, and a mix of the first recipe (one shield and
// at least one jewel) takes the recipe's cost from the hero's zen and refills
// the box with the shield one level higher; any other box, or a hero short of
// the cost, keeps what it holds.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/demo/DemoItemMoves.h"
#include "tools/writers/ItemAnswerWriter.h"

namespace qx::demo {

class DemoMixExpansion {
 public:
  DemoMixExpansion(DemoItemMoves& items, std::function<void(const std::string&)> log);
  // A talk to the craftsman, a recipe or mix request (4F 10 / 4F 11), an
  // item move into or out of the box (storage kind 23) or the window's close.
  bool Takes(const test::Bytes& body) const;
  std::vector<test::Bytes> Answer(const test::Bytes& body, uint8_t& serial);

 private:
  std::vector<test::Bytes> Move(const test::Bytes& body, uint8_t& serial);
  std::vector<test::Bytes> Mix();
  test::Bytes BoxFrame() const;

  DemoItemMoves& items_;
  std::function<void(const std::string&)> log_;
  std::map<int, test::ItemBytes12> box_;  // by slot
  int recipe_ = -1;
  bool open_ = false;
};

}  // namespace qx::demo
