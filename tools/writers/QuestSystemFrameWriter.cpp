/*
 * Builds the quest system's answer frames and decodes its action request. The three C2 builders
 * write a zero size, then the fields, and end in FinishQuestC2, which takes the bytes out of the
 * writer and stores the real size. The progress frame has a fixed length and writes its size
 * directly. Fixed-width texts go through WriteQuestText, while the detail's long texts are
 * appended raw behind their stored lengths.
 */
#include "tools/writers/QuestSystemFrameWriter.h"

#include <algorithm>

#include "tools/writers/ByteWriter.h"

namespace qx::test {

namespace {

void WriteQuestText(ByteWriter& w, const std::string& text, size_t width) {
  // A text that fills the width has no terminating zero, so a reader must stop at the width.
  const std::string kept = text.substr(0, width);
  w.Bytes(kept).Fill(0, width - kept.size());
}

Bytes FinishQuestC2(ByteWriter& w) {
  Bytes frame = w.Take();
  // The size is high byte first in 16 bits. A quest list has 13 bytes ahead of its 259-byte
  // records, so 252 records (65281 bytes) still fit and 253 do not.
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size());
  return frame;
}

}  // namespace

Bytes MakeQuestListFrame(uint8_t flags, const std::vector<QuestEntryFields>& quests, uint8_t npcMode, uint16_t npcType,
                         uint8_t maxQuests, int activeQuests, int recordCount) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xC8).U8(flags).U8(npcMode).U16(npcType).U8(maxQuests);
  w.U8(static_cast<uint8_t>(activeQuests >= 0 ? activeQuests : static_cast<int>(quests.size())));
  w.U16(static_cast<uint16_t>(recordCount >= 0 ? recordCount : static_cast<int>(quests.size())));
  for (const QuestEntryFields& q : quests) {
    w.U32(static_cast<uint32_t>(q.questId)).U8(q.category).U8(q.state).U8(q.pinned).U8(q.repeatKind).U16(q.world);
    w.U8(static_cast<uint8_t>(q.objectiveCount >= 0 ? q.objectiveCount : std::min<int>(5, static_cast<int>(q.objectives.size()))));
    // All five slots are written even when unused, with zeros and blank text, because the record
    // has a fixed size. The current values come first as a block, then the required ones, and the
    // texts after the name.
    for (size_t i = 0; i < 5; ++i) w.U32(static_cast<uint32_t>(i < q.objectives.size() ? q.objectives[i].current : 0));
    for (size_t i = 0; i < 5; ++i) w.U32(static_cast<uint32_t>(i < q.objectives.size() ? q.objectives[i].required : 0));
    WriteQuestText(w, q.name, 48);
    for (size_t i = 0; i < 5; ++i) WriteQuestText(w, i < q.objectives.size() ? q.objectives[i].text : "", 32);
  }
  return FinishQuestC2(w);
}

Bytes MakeQuestDetailFrame(const QuestDetailFields& d) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xD0).U32(static_cast<uint32_t>(d.questId)).U8(d.state).U8(d.atQuestNpc);
  w.U8(d.canAccept).U8(d.category).U16(d.world).U8(d.turnInAtNpc);
  WriteQuestText(w, d.name, 48);
  WriteQuestText(w, d.requirementText, 64);
  // Unlike the list, the detail frame has no cap of five: every objective and reward given is
  // written.
  w.U8(static_cast<uint8_t>(d.objectiveCount >= 0 ? d.objectiveCount : static_cast<int>(d.objectives.size())));
  w.U8(static_cast<uint8_t>(d.rewardCount >= 0 ? d.rewardCount : static_cast<int>(d.rewards.size())));
  w.U16(static_cast<uint16_t>(d.description.size())).U16(static_cast<uint16_t>(d.note.size()));
  w.U16(static_cast<uint16_t>(d.alert.size()));
  for (const QuestObjectiveFields& o : d.objectives) {
    WriteQuestText(w, o.text, 40);
    w.U32(static_cast<uint32_t>(o.current)).U32(static_cast<uint32_t>(o.required)).U8(0);
  }
  for (const QuestRewardFields& r : d.rewards) {
    w.U8(r.type).U32(static_cast<uint32_t>(r.value1)).U32(static_cast<uint32_t>(r.value2));
    w.U32(static_cast<uint32_t>(r.level)).Fill(0, 12).U32(static_cast<uint32_t>(r.excellent));
    w.U32(static_cast<uint32_t>(r.count)).U32(static_cast<uint32_t>(r.days));
    WriteQuestText(w, r.customText, 48);
  }
  // These texts carry no terminator, so their order must match the three lengths above. With one
  // 49-byte objective and one 85-byte reward they start at 136 + 49 + 85 = 270.
  w.Bytes(d.description).Bytes(d.note).Bytes(d.alert);
  return FinishQuestC2(w);
}

Bytes MakeQuestProgressFrame(int32_t questId, uint8_t state, uint8_t index, int32_t current, int32_t required) {
  ByteWriter w;
  w.U8(0xC1).U8(18).U8(0xF3).U8(0xD1).U32(static_cast<uint32_t>(questId)).U8(state).U8(index);
  w.U32(static_cast<uint32_t>(current)).U32(static_cast<uint32_t>(required));
  return w.Take();
}

Bytes MakeQuestTargetsFrame(const std::vector<QuestTargetRuleFields>& rules) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xD2).U16(static_cast<uint16_t>(rules.size()));
  for (const QuestTargetRuleFields& r : rules) w.U16(r.monsterType).U16(r.world).U16(r.minLevel).U8(r.kind).U8(r.reserved);
  return FinishQuestC2(w);
}

bool ReadQuestActionRequest(const Bytes& body, uint8_t& action, int32_t& value) {
  // The length is tested first, so the indexing stays in bounds; on false, action and value are
  // left untouched.
  if (body.size() != 7 || body[0] != 0xF3 || body[1] != kQuestActionRequestSub) return false;
  action = body[2];
  // Low byte first: 2A 00 00 00 gives 42 and four FF bytes give -1. The casts to unsigned keep a
  // high top byte from being shifted into the sign of an int.
  value = static_cast<int32_t>(static_cast<uint32_t>(body[3]) | static_cast<uint32_t>(body[4]) << 8 |
                               static_cast<uint32_t>(body[5]) << 16 | static_cast<uint32_t>(body[6]) << 24);
  return true;
}

}  // namespace qx::test
