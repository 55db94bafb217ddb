/*
 * Keeps three quests in quests_ and builds list, detail and progress frames from its current
 * entries. Answer changes a quest's state or pin, while CountKill and CountSmithTalk raise the
 * objectives of quest 301 as long as its state is 1. State 0 is offered, 1 running and 3
 * completed, and a change made on one path shows in the next frame of another.
 */
#include "tools/demo/DemoQuestBook.h"

#include "tools/demo/DemoWorld.h"

namespace qx::demo {

namespace {

// Flag of a list that opens a window; 0 updates the list without one.
constexpr uint8_t kListOpens = 0x01;

test::QuestEntryFields DemoBookQuest(int32_t id, uint8_t category, uint8_t state, uint8_t pinned, uint8_t repeat,
                                     uint16_t world, std::string name, std::vector<test::QuestObjectiveFields> goals) {
  test::QuestEntryFields quest;
  quest.questId = id;
  quest.category = category;
  quest.state = state;
  quest.pinned = pinned;
  quest.repeatKind = repeat;
  quest.world = world;
  quest.name = std::move(name);
  quest.objectives = std::move(goals);
  return quest;
}

}  // namespace

DemoQuestBook::DemoQuestBook(std::function<void(const std::string&)> log, bool createdHero) : log_(std::move(log)) {
  quests_.push_back(DemoBookQuest(kDemoPinnedQuest, 0, 1, 1, 0, kJoinWorld, kDemoPinnedQuestName,
                                  {{"Monstros do vale", 1, 3}, {"Falar com o ferreiro", 0, 1}}));
  quests_.push_back(DemoBookQuest(302, 1, 0, 0, 0, kJoinWorld, "A cripta esquecida", {{"Entrar na cripta", 0, 1}}));
  quests_.push_back(DemoBookQuest(303, 2, 1, 0, 1, 0xFFFF, "Ervas do dia", {{"Ervas colhidas", 2, 5}}));
  // The sample counts above, such as 1 of 3 and 2 of 5, are reset for a new hero; states and pins
  // stay, so quest 301 is running from the start and can count at once.
  if (createdHero)
    for (test::QuestEntryFields& quest : quests_)
      for (test::QuestObjectiveFields& goal : quest.objectives) goal.current = 0;
}

bool DemoQuestBook::Takes(const test::Bytes& body) {
  return body.size() >= 2 && body[0] == 0xF3 && body[1] == test::kQuestActionRequestSub;
}

test::Bytes DemoQuestBook::ListFrame(uint8_t flags) const { return test::MakeQuestListFrame(flags, quests_); }

bool DemoQuestBook::TakesTalk(const test::Bytes& body) {
  // The key is sent high byte first: bytes 0x01 0x02 give 258.
  return body.size() == 3 && body[0] == 0x30 && (body[1] << 8 | body[2]) == kQuestMaster.key;
}

std::vector<test::Bytes> DemoQuestBook::AnswerTalk() {
  std::vector<test::QuestEntryFields> his;
  // Works on a copy, so leaving out completed quests does not remove them from the book.
  for (const test::QuestEntryFields& quest : quests_)
    if (quest.state != 3) his.push_back(quest);
  log_("talk to the quest master: his " + std::to_string(his.size()) + " quests listed");
  return {test::MakeQuestListFrame(kListOpens, his, 1, kQuestMaster.type)};
}

std::vector<test::Bytes> DemoQuestBook::EntryFrames() const {
  return {ListFrame(0), test::MakeQuestTargetsFrame({{.monsterType = kMonsterType, .world = kJoinWorld, .minLevel = 0, .kind = 1, .reserved = 0}})};
}

std::vector<test::Bytes> DemoQuestBook::CountKill(uint16_t type, int world) {
  std::vector<test::Bytes> progress;
  if (type != kMonsterType) return progress;
  for (test::QuestEntryFields& quest : quests_) {
    // The quest is chosen by its id, not by its pin, so unpinning it does not stop the count.
    if (quest.state != 1 || quest.world != world || quest.questId != kDemoPinnedQuest || quest.objectives.empty())
      continue;
    test::QuestObjectiveFields& goal = quest.objectives.front();
    // A full objective sends nothing more: from 1 of 3, two kills send 2 and 3, and a third kill
    // is skipped here.
    if (goal.current >= goal.required) continue;
    ++goal.current;
    log_("quest " + std::to_string(quest.questId) + ": " + goal.text + " " + std::to_string(goal.current) + "/" +
         std::to_string(goal.required));
    progress.push_back(test::MakeQuestProgressFrame(quest.questId, quest.state, 0, goal.current, goal.required));
  }
  return progress;
}

std::vector<test::Bytes> DemoQuestBook::CountSmithTalk() {
  constexpr uint8_t kTalkGoal = 1;
  test::QuestEntryFields* quest = Find(kDemoPinnedQuest);
  if (quest == nullptr || quest->state != 1 || quest->objectives.size() <= kTalkGoal) return {};
  test::QuestObjectiveFields& goal = quest->objectives[kTalkGoal];
  if (goal.current >= goal.required) return {};
  ++goal.current;
  log_("quest " + std::to_string(quest->questId) + ": " + goal.text + " " + std::to_string(goal.current) + "/" +
       std::to_string(goal.required));
  return {test::MakeQuestProgressFrame(quest->questId, quest->state, kTalkGoal, goal.current, goal.required)};
}

// The pointer leads into quests_, which grows only in the constructor, so it stays valid while a
// request is handled. Null means the id is not in the book.
test::QuestEntryFields* DemoQuestBook::Find(int32_t questId) {
  for (test::QuestEntryFields& quest : quests_)
    if (quest.questId == questId) return &quest;
  return nullptr;
}

test::Bytes DemoQuestBook::DetailFrame(const test::QuestEntryFields& quest) const {
  test::QuestDetailFields detail;
  detail.questId = quest.questId;
  detail.state = quest.state;
  detail.category = quest.category;
  detail.world = quest.world;
  detail.name = quest.name;
  detail.requirementText = quest.state == 0 ? "Nível 10 ou mais" : "";
  detail.objectives = quest.objectives;
  detail.rewards.resize(2);
  detail.rewards[0].type = 3;  // zen
  detail.rewards[0].value1 = 25000;
  detail.rewards[1].type = 5;  // an item: group 14, index 13
  detail.rewards[1].value1 = 14;
  detail.rewards[1].value2 = 13;
  detail.rewards[1].count = 1;
  detail.description = "Os monstros do vale atacam as caravanas. Afaste-os e volte ao ferreiro.";
  detail.note = "Missão do vale";
  return test::MakeQuestDetailFrame(detail);
}

std::vector<test::Bytes> DemoQuestBook::Answer(const test::Bytes& body) {
  uint8_t action = 0;
  int32_t value = 0;
  if (!test::ReadQuestActionRequest(body, action, value)) {
    log_("a malformed quest action: ignored");
    return {};
  }
  // Actions 0 and 6 need no quest, so they are handled before value is looked up as a quest id.
  if (action == 0) return {ListFrame(kListOpens)};
  if (action == 6) {
    log_("a quest action 6: the NPC's list is left");
    return {};
  }
  test::QuestEntryFields* quest = Find(value);
  if (quest == nullptr) {
    log_("a quest action for quest " + std::to_string(value) + ", not in the book: ignored");
    return {};
  }
  switch (action) {
    case 1: return {DetailFrame(*quest)};
    // Objectives keep their counts through these changes: a quest dropped at 2 of 3 and accepted
    // again goes on from 2. Completing or dropping it also clears the pin.
    case 2: quest->state = 1; break;
    case 3: quest->state = 3; quest->pinned = 0; break;
    case 4: quest->state = 0; quest->pinned = 0; break;
    case 5: quest->pinned = quest->pinned != 0 ? 0 : 1; break;
    default: return {};
  }
  // The quest was changed in place, so both frames carry the new state.
  return {ListFrame(0), DetailFrame(*quest)};
}

}  // namespace qx::demo
