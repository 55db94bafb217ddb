// The demo server's elder (kQuestElder), who gives the classic quest of the
// sample's quest table: a talk to him answers with the state of his quest
// group (head 0xA1: quest 0 and its state byte), which opens the client's
// classic quest window on the hunt of the valley's wolves the hero has begun.
// A hero whose class the table gives no objective in it is told the quest is
// not his (state none): the window shows the elder's plain talk, the
// dialogue's first page, with no objective to list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

class DemoQuestElder {
 public:
  explicit DemoQuestElder(std::function<void(const std::string&)> log);
  // A talk to him.
  static bool Takes(const test::Bytes& body);
  // The talk of a hero of that base class.
  std::vector<test::Bytes> Answer(const test::Bytes& body, int heroBaseClass);

 private:
  std::function<void(const std::string&)> log_;
};

// 0xA1: the quest at 3, the state byte of its group of four at 4.
test::Bytes MakeQuestGroupStateFrame(uint8_t quest, uint8_t stateByte);

}  // namespace qx::demo
