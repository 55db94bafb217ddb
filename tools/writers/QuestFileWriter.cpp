/*
 * Lays out the classic quest table at fixed offsets and masks it record by record. WriteQuestFile
 * walks the 200 indices in order, has WriteRecord fill a zeroed record for each quest it finds,
 * and leaves the others zero before masking. Put16 and Put32 store numbers low byte first and
 * expect the caller to keep the offset inside the record. SampleQuests supplies rows for the same
 * writer.
 */
#include "tools/writers/QuestFileWriter.h"

#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/QuestDataWriter.h"

#include <algorithm>

namespace qx::test {

namespace {

void Put16(std::vector<uint8_t>& out, size_t at, uint16_t value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> WriteRecord(const QuestRow& row) {
  std::vector<uint8_t> r(744, 0);
  // Rows beyond the 16 and 15 slots are not written, which keeps requirements from running into
  // the conditions and conditions within the record: the last requirement ends at 39 + 24 × 16 =
  // 423, the last condition at 425 + 20 × 15 = 725.
  const size_t requirements = std::min<size_t>(row.requirements.size(), 16);
  const size_t conditions = std::min<size_t>(row.conditions.size(), 15);
  // An override replaces just the stored count; the rows written are still those the list holds.
  Put16(r, 0, static_cast<uint16_t>(row.requirementCount.value_or(static_cast<int16_t>(requirements))));
  Put16(r, 2, static_cast<uint16_t>(row.conditionCount.value_or(static_cast<int16_t>(conditions))));
  Put16(r, 4, row.npcType);
  // A name of 33 bytes or more fills the field up to offset 39 and has no terminating zero.
  for (size_t i = 0; i < row.name.size() && i < 33; ++i) r[6 + i] = static_cast<uint8_t>(row.name[i]);
  for (size_t i = 0; i < requirements; ++i) {
    const QuestRequirementRow& q = row.requirements[i];
    const size_t at = 39 + 24 * i;
    r[at] = q.kind;
    Put16(r, at + 1, q.type);
    r[at + 3] = q.itemIndex;
    r[at + 4] = q.itemLevel;
    r[at + 5] = q.count;
    r[at + 6] = q.link;
    std::copy(q.classFlags.begin(), q.classFlags.end(), r.begin() + static_cast<std::ptrdiff_t>(at + 7));
    for (size_t t = 0; t < 4; ++t) Put16(r, at + 15 + 2 * t, q.texts[t]);
  }
  for (size_t i = 0; i < conditions; ++i) {
    const QuestConditionRow& c = row.conditions[i];
    const size_t at = 425 + 20 * i;
    r[at] = c.link;
    Put16(r, at + 1, c.quest);
    Put16(r, at + 3, c.minLevel);
    Put16(r, at + 5, c.maxLevel);
    Put32(r, at + 7, 0xA5A5A5A5u);  // not read
    Put32(r, at + 11, c.money);
    Put16(r, at + 15, c.text);
  }
  return r;
}

}  // namespace

std::vector<uint8_t> WriteQuestFile(const std::map<int, QuestRow>& quests, const std::array<uint8_t, 3>& mask) {
  std::vector<uint8_t> file;
  file.reserve(kQuestFileSize);
  for (int i = 0; i < 200; ++i) {
    // Keys outside 0..199 are never looked up, so such quests do not reach the file.
    const auto found = quests.find(i);
    std::vector<uint8_t> record = found != quests.end() ? WriteRecord(found->second) : std::vector<uint8_t>(744, 0);
    // Restarting the mask per record equals one running mask here, since 744 is a multiple of 3.
    for (size_t k = 0; k < record.size(); ++k) record[k] ^= mask[k % 3];
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

QuestRequirementRow MakeQuestRequirement(uint8_t kind, uint16_t type, uint8_t count, std::array<uint8_t, 8> classFlags,
                                         std::array<uint16_t, 4> texts, uint8_t itemIndex) {
  QuestRequirementRow r;
  r.kind = kind;
  r.type = type;
  r.itemIndex = itemIndex;
  r.count = count;
  r.classFlags = classFlags;
  r.texts = texts;
  return r;
}

std::map<int, QuestRow> SampleQuests() {
  QuestRow first;
  first.npcType = kSampleQuestElder.type;
  first.name = kSampleWolvesQuestName;
  QuestRequirementRow kills;
  kills.kind = 2;
  kills.type = 2;
  kills.count = 5;
  kills.classFlags = {1, 1, 1, 1, 1, 1, 1, 1};
  // The same text number serves the not met and met cases; offer and completed use 0.
  kills.texts = {0, 1, 1, 0};
  first.requirements = {kills};
  QuestConditionRow level;
  level.minLevel = 1;
  level.text = 1;
  first.conditions = {level};
  return {{0, first}};
}

}  // namespace qx::test
