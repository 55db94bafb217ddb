// The demo server's mixer: a second NPC whose talk opens the mix window
// (the NPC answer of the chaos mix), the mix box's copy on the server side
// with the item moves into it, inside it and back out, and the mix request:
// the sample recipe (the shield with the hero's jewels) takes its cost from
// the hero's money (the new money goes to the client) and gives the shield
// one level higher in cell 0; a hero whose money does not cover the cost is
// refused (result 2) and any other box fails (result 0), both keeping the box.
// A third NPC, the lucky trader, answers its talk with the lucky trade menu
// (NPC kind 38), whose windows leave through the same mix exit.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/demo/DemoItemMoves.h"

namespace qx::demo {

class DemoMixAnswers {
 public:
  DemoMixAnswers(DemoItemMoves& items, std::function<void(const std::string&)> log);
  // A talk to the mixer or the lucky trader, an item move that names a mix box, a mix or a mix exit.
  bool Takes(const test::Bytes& body) const;
  std::vector<test::Bytes> Answer(const test::Bytes& body, uint8_t& serial);
  const std::map<int, test::ItemBytes12>& Box() const { return box_; }

 private:
  std::vector<test::Bytes> Move(const test::Bytes& body, uint8_t& serial);
  std::vector<test::Bytes> Mix();

  DemoItemMoves& items_;
  std::function<void(const std::string&)> log_;
  std::map<int, test::ItemBytes12> box_;  // by cell
};

}  // namespace qx::demo
