// The quest system's answers (F3 C8/D0/D1/D2) over any bytes, each framed
// as received and handed to its handler: the list never grows
// past its cap, objective counts stay within five, the detail never holds
// more objectives or rewards than its head allows, and the target rules
// hold only rules of the two kinds.
//
// Input: byte 0 picks the answer (its low two bits) and the list's append
// flag (bit 2); the rest is the body after the sub-code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/quest/QuestHudServices.h"
#include "ui/quest/QuestSystemState.h"

QX_FUZZ_TARGET(FuzzQuestSystemAnswers)(const uint8_t* data, size_t size) {
  using namespace qx::ui::quest;
  if (size < 1) return 0;
  static const uint8_t kSubs[] = {0xC8, 0xD0, 0xD1, 0xD2};
  const uint8_t sub = kSubs[data[0] & 3];
  if ((data[0] & 4) == 0) GetQuestSystemState() = QuestSystemState{};
  std::vector<uint8_t> body{sub};
  body.insert(body.end(), data + 1, data + size);
  const bool c2 = sub != 0xD1;
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, c2, body.data(), body.size());
  const int length = static_cast<int>(frame.size());
  switch (sub) {
    case 0xC8: ReceiveQuestList(frame.data(), length); break;
    case 0xD0: ReceiveQuestDetail(frame.data(), length); break;
    case 0xD1: ReceiveQuestProgress(frame.data(), length); break;
    default: ReceiveQuestTargets(frame.data(), length); break;
  }
  const QuestSystemState& state = GetQuestSystemState();
  if (state.quests.size() > kMaxQuestListEntries) std::abort();
  for (const QuestEntry& quest : state.quests) {
    if (quest.objectiveCount > kMaxQuestObjectives || quest.name.back() != 0) std::abort();
    for (const auto& text : quest.objectiveText)
      if (text.back() != 0) std::abort();
  }
  if (state.objectives.size() > static_cast<size_t>(kMaxQuestObjectives)) std::abort();
  if (state.rewards.size() > static_cast<size_t>(kMaxQuestRewards)) std::abort();
  if (state.detailValid != 0 && (state.detail.name.back() != 0 || state.detail.requirementText.back() != 0)) std::abort();
  for (const QuestTargetRule& rule : state.targetRules)
    if (rule.kind != 1 && rule.kind != 2) std::abort();
  QuestTrackerEntry entries[5];
  if (GetTrackedQuests(entries, 5, -1) > 5) std::abort();
  std::vector<QuestListRow> rows;
  BuildQuestListRows(rows);
  for (const QuestListRow& row : rows)
    if (row.questIndex >= static_cast<int>(state.quests.size())) std::abort();
  return 0;
}
