// The demo hero's quest book of the quest system: three quests (the pinned
// "Caça no vale" with its objectives, which the HUD's tracker shows, one
// offered and one daily), sent after the world entry with the target rule
// of the valley's monsters; the quest actions (head F3, sub-code 0xCF) are
// answered: the book opens the quest window, a selection sends the
// quest's detail and rewards, accept, abandon and complete change the
// quest's state, and a pin toggles it. A kill of the valley's monster
// counts for the pinned quest's first objective and sends its progress; a
// talk to the smith counts for its second ("Falar com o ferreiro") the same
// way. A hero the account created has done none of it yet: his quests'
// objectives start at 0. A talk to the quest master answers
// with his list of the book's quests not yet completed, as an NPC's list.
// One state per connection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"
#include "tools/writers/QuestDataWriter.h"
#include "tools/writers/QuestSystemFrameWriter.h"

namespace qx::demo {

inline constexpr int32_t kDemoPinnedQuest = 301;
inline constexpr const char* kDemoPinnedQuestName = test::kSampleHuntQuestName;

class DemoQuestBook {
 public:
  // `createdHero`: the account created the hero (he is none of the sample's
  // characters), so nothing of his quests is done yet.
  explicit DemoQuestBook(std::function<void(const std::string&)> log, bool createdHero = false);
  // A quest action request.
  static bool Takes(const test::Bytes& body);
  // A talk to the quest master (kQuestMaster).
  static bool TakesTalk(const test::Bytes& body);
  // His list: the book's quests offered or running, as an NPC's list that opens the NPC quest dialog.
  std::vector<test::Bytes> AnswerTalk();
  // The list (no window opens) and the target rules, for the world entry.
  std::vector<test::Bytes> EntryFrames() const;
  std::vector<test::Bytes> Answer(const test::Bytes& body);
  // A kill of a monster of that type in that world: while the pinned quest
  // runs there and the monster is its target rule's (kMonsterType), its
  // first objective's progress, up to its count.
  std::vector<test::Bytes> CountKill(uint16_t type, int world);
  // A talk to the smith: while the pinned quest runs, its second
  // objective's progress, once (a talk after it is done sends nothing).
  std::vector<test::Bytes> CountSmithTalk();

 private:
  test::QuestEntryFields* Find(int32_t questId);
  test::Bytes ListFrame(uint8_t flags) const;
  test::Bytes DetailFrame(const test::QuestEntryFields& quest) const;

  std::function<void(const std::string&)> log_;
  std::vector<test::QuestEntryFields> quests_;
};

}  // namespace qx::demo
