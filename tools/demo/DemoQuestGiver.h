// The demo server's quest giver "Lia" (kQuestGiver): a talk opens her
// dialogue (0xF9 0x01); asking for her tasks lists the sample quest "A carta
// perdida" (0xF6 0x0A); choosing it sends its first step (0xF6 0x0B), whose
// story and question the progress window shows; answering yes sends the
// accepted step, which puts the quest in the hero's quest book, and no ends
// the step (0xF6 0x0D result 1). Asked for the hero's quest list (0xF6
// 0x0A), she names the accepted quest's step as the one current quest
// (0xF6 0x1A); the quest book's detail request for the accepted step is
// answered with its requirement (five wolves, two hunted) and its rewards
// (0xF6 0x1B). The valley hunt counts the hero's kills of the valley's
// monster in the join world (one of three at the start): each kill up to the
// third sends its detail again with the new count. One state per connection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/PeerFrameTypes.h"
#include "tools/writers/QuestDataWriter.h"

namespace qx::demo {

class DemoQuestGiver {
 public:
  explicit DemoQuestGiver(std::function<void(const std::string&)> log);
  // A talk to her, or a quest-system request (head 0xF6).
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body);
  bool Accepted() const { return accepted_; }
  // A kill of a monster of that type in that world: the valley hunt's new detail, or nothing.
  std::vector<test::Bytes> CountKill(uint16_t type, int world);
  int HuntKills() const { return huntKills_; }

 private:
  test::Bytes HuntDetail(uint32_t key) const;

  std::function<void(const std::string&)> log_;
  bool accepted_ = false;
  int huntKills_ = 1;
};

// 0xF9/0x01: the NPC's number at 4, the contribution points at 8.
test::Bytes MakeNpcDialogueOpenFrame(int npcType, uint32_t points);
// 0xF6/0x0A: count at 6, quest keys from 8.
test::Bytes MakeNpcQuestListFrame(const std::vector<uint32_t>& keys);
// 0xF6/0x0B: the quest key at 4.
test::Bytes MakeQuestStateFrame(uint32_t key);
// 0xF6/0x0D: the quest key at 4, the result at 8.
test::Bytes MakeQuestResultFrame(uint32_t key, uint8_t result);
// One entry of a quest detail: its kind, index and amount (and, for a
// requirement, how far the hero got).
struct DemoQuestDetailEntry {
  uint32_t kind = 0;
  uint16_t index = 0;
  uint32_t amount = 0;
  uint16_t current = 0;
};
// 0xF6/0x1B: the key at 4, the counts at 8 and 9, the random pick at 10,
// five requirements of 24 bytes from 11 and five rewards of 22 bytes after them.
test::Bytes MakeQuestDetailFrame(uint32_t key, const std::vector<DemoQuestDetailEntry>& requirements,
                                 const std::vector<DemoQuestDetailEntry>& rewards);

}  // namespace qx::demo
