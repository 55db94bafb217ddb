/*
 * Decodes the quest table and keeps the server's quest states and kill counters beside it, then
 * works out what a quest NPC says to the hero. Server input sets the current quest;
 * UpdateCurrentQuest reads its state, checks requirements or conditions and leaves a text index in
 * currentText_, which BuildQuestDialog turns into wrapped lines and answers. SelectText and
 * UpdateCurrentQuest call each other to step back to an earlier quest when the current one has no
 * entry for the class. Inventory counts and requests go through the registered services.
 */
#include "world/session/ClassicQuests.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "text/GlobalText.h"
#include "text/TextWrap.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

// Byte offsets within a decoded record. The name fills bytes 6 to 38, so requirements start at 39;
// 16 of them at 24 bytes end at 423, and the conditions follow from 425.
constexpr int kRequirementsAt = 39;
constexpr int kRequirementSize = 24;
constexpr int kConditionsAt = 425;
constexpr int kConditionSize = 20;
constexpr int kNameSize = 33;
constexpr int kNoAnswerText = 609;
constexpr uint16_t kNoQuest = 0xFFFF;
constexpr uint8_t kEveryEntry = 255;

IClassicQuestServices g_defaultServices;
// Never null, so callers use the services without a test.
IClassicQuestServices* g_neighbours = &g_defaultServices;

// Both readers build little-endian values byte by byte, because many fields sit at odd offsets
// where a direct wider read could be misaligned.
uint16_t U16At(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32At(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

QuestRecord ReadRecord(const uint8_t* r) {
  QuestRecord record;
  // The count is read as signed, so 0xFFFF is -1 and becomes 0 instead of 16.
  record.requirementCount = std::clamp<int>(static_cast<int16_t>(U16At(r)), 0, kQuestRequirementSlots);
  record.conditionCount = std::clamp<int>(static_cast<int16_t>(U16At(r + 2)), 0, kQuestConditionSlots);
  record.npcType = U16At(r + 4);
  const char* name = reinterpret_cast<const char*>(r + 6);
  // Takes at most 32 bytes and needs no terminator in the file.
  record.name.assign(name, strnlen(name, kNameSize - 1));
  // Every slot is decoded whatever the count says; the loops that use a record stop at
  // requirementCount.
  for (int i = 0; i < kQuestRequirementSlots; ++i) {
    const uint8_t* e = r + kRequirementsAt + kRequirementSize * i;
    QuestRequirement& q = record.requirements[static_cast<size_t>(i)];
    q.kind = e[0];
    q.type = U16At(e + 1);
    q.itemIndex = e[3];
    q.itemLevel = e[4];
    q.count = e[5];
    q.link = e[6];
    std::copy_n(e + 7, kQuestClassFlags, q.classFlags.begin());
    for (size_t t = 0; t < q.texts.size(); ++t) q.texts[t] = U16At(e + 15 + 2 * t);
  }
  for (int i = 0; i < kQuestConditionSlots; ++i) {
    const uint8_t* c = r + kConditionsAt + kConditionSize * i;
    QuestCondition& q = record.conditions[static_cast<size_t>(i)];
    q.link = c[0];
    q.quest = U16At(c + 1);
    q.minLevel = U16At(c + 3);
    q.maxLevel = U16At(c + 5);
    q.money = U32At(c + 11);
    q.text = U16At(c + 15);
  }
  return record;
}

}  // namespace

int IClassicQuestServices::CountInventoryItems(int, int) { return 0; }
void IClassicQuestServices::SendQuestAccept(int) {}

IClassicQuestServices& ClassicQuestServices() { return *g_neighbours; }
void SetClassicQuestServices(IClassicQuestServices* neighbours) {
  g_neighbours = neighbours != nullptr ? neighbours : &g_defaultServices;
}
bool ClassicQuestServicesRegistered() { return g_neighbours != &g_defaultServices; }

CSQuest& CSQuest::Instance() {
  static CSQuest quests;
  return quests;
}

// ---- Loading and server input ----

bool CSQuest::LoadQuestFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!client::data::ReadDataFile(path, bytes)) {
    ClientLogWrite("%s - Arquivo não encontrado.\r\n", path.c_str());
    return false;
  }
  if (!ParseQuestFile(bytes.data(), bytes.size())) {
    ClientLogWrite("[Quest] %s holds %zu bytes of the %zu of its %d quests: the quests stay without entries\r\n",
                   path.c_str(), bytes.size(), kQuestRecordSize * static_cast<size_t>(kClassicQuestCount),
                   kClassicQuestCount);
    return false;
  }
  // The table has no checksum: counts beyond their slots tell a damaged file.
  int outOfRange = 0;
  // ReadRecord has already clamped the counts in the table, so the raw ones must be decoded again
  // from the file bytes. A bad count is logged but does not fail the load.
  std::vector<uint8_t> record(kQuestRecordSize);
  for (int i = 0; i < kClassicQuestCount; ++i) {
    std::memcpy(record.data(), bytes.data() + kQuestRecordSize * static_cast<size_t>(i), kQuestRecordSize);
    client::ApplyXorMask3(record.data(), record.size());
    const int requirements = static_cast<int16_t>(U16At(record.data()));
    const int conditions = static_cast<int16_t>(U16At(record.data() + 2));
    if (requirements < 0 || requirements > kQuestRequirementSlots || conditions < 0 || conditions > kQuestConditionSlots)
      ++outOfRange;
  }
  if (outOfRange > 0)
    ClientLogWrite("[Quest] %s: %d of %d quests count requirements or conditions beyond their slots: the file may be damaged\r\n",
                   path.c_str(), outOfRange, kClassicQuestCount);
  return true;
}

bool CSQuest::ParseQuestFile(const uint8_t* data, size_t size) {
  // The size test comes before the clearing, so input under 200 * 744 = 148,800 bytes leaves the
  // present table untouched. Bytes beyond that are ignored.
  if (size < kQuestRecordSize * kClassicQuestCount) return false;
  table_ = {};
  std::vector<uint8_t> record(kQuestRecordSize);
  for (int i = 0; i < kClassicQuestCount; ++i) {
    // The mask is applied in place, so each record is copied to a scratch buffer first; the
    // caller's bytes stay scrambled, and LoadQuestFile relies on that for its second pass.
    std::memcpy(record.data(), data + kQuestRecordSize * static_cast<size_t>(i), kQuestRecordSize);
    client::ApplyXorMask3(record.data(), record.size());
    table_[static_cast<size_t>(i)] = ReadRecord(record.data());
  }
  return true;
}

void CSQuest::SetQuestStates(const uint8_t* bytes, size_t available, int count, int classByte) {
  if (classByte != -1) {
    // The class from the message serves the search below; the flag makes the next
    // UpdateCurrentQuest take the class from the hero's record instead.
    classRefresh_ = true;
    ClassicQuestServices().ClearNpc229Talk();
    heroClass_ = static_cast<uint8_t>(CCharacterManager::GetBaseClass(classByte));
  }
  count = std::clamp(count, 0, kClassicQuestCount);
  states_.fill(0);
  // Four quests share a byte: count 5 needs 2 bytes, while count 200 gives 51 and is capped at 50.
  // States not covered by the message stay 0 from the fill above.
  const size_t wanted = std::min<size_t>(static_cast<size_t>(count / 4 + 1), states_.size());
  if (bytes != nullptr) std::copy_n(bytes, std::min(wanted, available), states_.begin());
  int first = 0;
  bool quest3Finished = false;
  // Classes 3, 4 and 6 begin their search at quest 4. Class 1 begins at 0 and must have completed
  // quest 3 to get past it; the remaining classes pass over quest 3 whatever its state.
  if (heroClass_ == 3 || heroClass_ == 4 || heroClass_ == 6) {
    first = 4;
  } else if (heroClass_ != 1) {
    quest3Finished = true;
  }
  // Stops at the first quest not completed. For class 0 with quests 0 to 2 completed, 3 untouched
  // and 4 running, the result is 4.
  int quest = first;
  while (quest < count && (GetQuestState(quest) == 2 || (quest3Finished && quest == 3))) ++quest;
  // With all 200 completed the last quest stays current: there is no record after it.
  currentQuest_ = highestQuest_ = std::min(quest, kClassicQuestCount - 1);
  EvaluateQuest3();
}

void CSQuest::SetQuestState(int quest, uint8_t stateByte) {
  if (quest < 0 || quest >= kClassicQuestCount) {
    ClientLogWrite("[QUEST] a state for quest %d, outside the %d quests: ignored\r\n", quest, kClassicQuestCount);
    return;
  }
  // The quest named becomes current even when it lies below the highest one, which never falls
  // here.
  currentQuest_ = quest;
  highestQuest_ = std::max(highestQuest_, quest);
  // The byte also holds the states of up to three neighbouring quests, so the caller must pass
  // their bits too: a byte for quest 5 replaces quests 4 to 7.
  states_[static_cast<size_t>(quest / 4)] = stateByte;
  EvaluateQuest3();
}

void CSQuest::SetExtraValue(int index, uint8_t value) {
  if (index >= 0 && index < kQuestExtraValues) extraValues_[static_cast<size_t>(index)] = value;
}

uint8_t CSQuest::GetExtraValue(int index) const {
  return index >= 0 && index < kQuestExtraValues ? extraValues_[static_cast<size_t>(index)] : 0;
}

void CSQuest::SetKillCounts(const std::array<int32_t, 2 * kQuestKillSlots>& values) {
  for (size_t i = 0; i < kQuestKillSlots; ++i) {
    // Ids and counts alternate in the input: values[0] is the first id and values[1] its count.
    monsterIds_[i] = values[2 * i];
    killCounts_[i] = values[2 * i + 1];
  }
}

// Returns the first slot with the id, or 0 when no slot has it.
int CSQuest::GetKillCount(int monsterId) const {
  for (size_t i = 0; i < kQuestKillSlots; ++i)
    if (monsterIds_[i] == monsterId) return killCounts_[i];
  return 0;
}

void CSQuest::Reset() {
  heroClass_ = kQuestClassUnset;
  currentQuest_ = highestQuest_ = 0;
  currentState_ = currentText_ = 0;
  states_.fill(0);
  extraValues_.fill(0);
  // An id of -1 marks an empty slot; requirement types are unsigned 16-bit values, so none can
  // match it. The loaded quest table is kept.
  monsterIds_.fill(-1);
  killCounts_.fill(-1);
  quest3Complete_ = false;
}

// ---- Queries ----

int CSQuest::GetQuestState(int quest) const {
  if (quest < 0 || quest >= kClassicQuestCount) return 0;
  // Quest 6 lies in byte 1 at shift 4, so a byte of 0x90 there gives state 1.
  return (states_[static_cast<size_t>(quest / 4)] >> (2 * (quest % 4))) & 3;
}

std::string CSQuest::GetQuestNpcName(int quest) const {
  // Record clamps the index, so a quest out of range yields the NPC of the first or last quest.
  const char* name = assets::GetMonsterName(Record(quest).npcType);
  return name != nullptr ? name : "";
}

bool CSQuest::AppliesToClass(const QuestRequirement& entry) const {
  // The range test must come first: an unset class is 255 and would index past the eight flags.
  return heroClass_ < kQuestClassFlags && entry.classFlags[heroClass_] != 0;
}

const QuestRequirement* CSQuest::EntryForClass(const QuestRecord& record) const {
  for (int i = 0; i < record.requirementCount; ++i)
    if (AppliesToClass(record.requirements[static_cast<size_t>(i)])) return &record.requirements[static_cast<size_t>(i)];
  return nullptr;
}

// A slot must name the monster even when the entry's count is 0; without one the kills are not
// done.
bool CSQuest::KillsDone(const QuestRequirement& entry) const {
  for (size_t i = 0; i < kQuestKillSlots; ++i)
    if (monsterIds_[i] == entry.type && killCounts_[i] >= entry.count) return true;
  return false;
}

// With 5 wanted and 3 held the result is 2; a surplus gives 0, never a negative number.
int CSQuest::CountMissingQuestItems(int itemType, int count, int itemLevel) const {
  const int found = ClassicQuestServices().CountInventoryItems(itemType, itemLevel);
  return found >= count ? 0 : count - found;
}

std::vector<QuestObjectiveProgress> CSQuest::GetQuestProgress(int quest) const {
  std::vector<QuestObjectiveProgress> out;
  if (quest < 0 || quest >= kClassicQuestCount) return out;
  const QuestRecord& record = table_[static_cast<size_t>(quest)];
  for (int i = 0; i < record.requirementCount; ++i) {
    const QuestRequirement& entry = record.requirements[static_cast<size_t>(i)];
    if (!AppliesToClass(entry) || (entry.kind != 1 && entry.kind != 2)) continue;
    QuestObjectiveProgress line;
    line.kind = entry.kind;
    line.need = entry.count;
    if (entry.kind == 1) {
      // Group and index combine into one item type: group 14, index 3 gives 14 * 512 + 3 = 7171.
      line.type = entry.type * 512 + entry.itemIndex;
      line.level = entry.itemLevel;
      line.have = ClassicQuestServices().CountInventoryItems(line.type, entry.itemLevel);
    } else {
      line.type = entry.type;
      line.have = std::max(0, GetKillCount(entry.type));
    }
    out.push_back(line);
  }
  return out;
}

// Reads the state left by the last update, so Update must have run for the current quest. Every
// entry for the class must be fulfilled, and a quest without such an entry counts as not met.
bool CSQuest::IsRequirementMet() {
  if (currentState_ != 1) return false;
  const QuestRecord& record = table_[static_cast<size_t>(currentQuest_)];
  bool any = false;
  for (int i = 0; i < record.requirementCount; ++i) {
    const QuestRequirement& entry = record.requirements[static_cast<size_t>(i)];
    if (!AppliesToClass(entry)) continue;
    any = true;
    if (entry.kind == 1 && CountMissingQuestItems(entry.type * 512 + entry.itemIndex, entry.count, entry.itemLevel) != 0)
      return false;
    if (entry.kind == 2 && !KillsDone(entry)) return false;
  }
  return any;
}

int CSQuest::HeroLevel() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0; }
uint64_t CSQuest::HeroMoney() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : 0; }

// Quest 3 occupies the top two bits of byte 0, so a first byte of 0x80 means completed. It must
// run after each change to the states.
void CSQuest::EvaluateQuest3() { quest3Complete_ = ((states_[0] >> 6) & 3) == 2; }

// ---- Actions ----

int CSQuest::UpdateCurrentQuest(int state) {
  if (classRefresh_) {
    classRefresh_ = false;
    heroClass_ = Hero != nullptr ? static_cast<uint8_t>(Hero->GetBaseClass()) : kQuestClassUnset;
  }
  // 255 asks for the stored state; another value is taken as given and does not alter the stored
  // one.
  currentState_ = state == 255 ? GetQuestState(currentQuest_) : state;
  // This reference stays on the quest the call began with, although SelectText may lower
  // currentQuest_ further down.
  const QuestRecord& record = table_[static_cast<size_t>(currentQuest_)];
  switch (currentState_) {
    case 1: {
      for (int i = 0; i < record.requirementCount; ++i) {
        const QuestRequirement& entry = record.requirements[static_cast<size_t>(i)];
        if (!AppliesToClass(entry)) continue;
        if (entry.kind == 1 &&
            CountMissingQuestItems(entry.type * 512 + entry.itemIndex, entry.count, entry.itemLevel) != 0) {
          // Missing items show the text of the first entry for the class, whereas missing kills
          // show the text of the very entry that failed.
          currentText_ = SelectText(1);
          return currentState_;
        }
        if (entry.kind == 2 && !KillsDone(entry)) {
          currentText_ = entry.texts[1];
          return currentState_;
        }
      }
      currentText_ = SelectText(2);
      // SelectText may have stepped back and run a nested update that changed currentState_, so
      // the running state is set again.
      currentState_ = 1;
      break;
    }
    case 2:
      currentText_ = SelectText(3);
      break;
    case 3:
      // Money is not tested for the offer, only on acceptance. On failure CheckConditions has
      // already set the condition's text and state 5, so the offer text must not replace it.
      if (CheckConditions(record, false)) currentText_ = SelectText(0);
      break;
    // State 0 picks no text: currentText_ keeps its earlier value.
    default:
      break;
  }
  return currentState_;
}

// Uses the first entry for the hero's class in the current quest. Without one it moves
// currentQuest_ down by one and updates again with that quest's own state, so the text returned
// may belong to another text slot than textIndex. Each step lowers the index, which ends the
// recursion at quest 0 at the latest.
int CSQuest::SelectText(int textIndex) {
  if (const QuestRequirement* entry = EntryForClass(table_[static_cast<size_t>(currentQuest_)]))
    return entry->texts[static_cast<size_t>(textIndex)];
  // No quest down to quest 0 has an entry for the class: nothing to show.
  if (currentQuest_ == 0) return 0;
  --currentQuest_;
  UpdateCurrentQuest(255);
  return currentText_;
}

// Tests the conditions linked to each entry for the class, in file order, and stops at the first
// failure. A quest with no entry for the class passes.
bool CSQuest::CheckConditions(const QuestRecord& record, bool moneyTest) {
  const int level = HeroLevel();
  for (int i = 0; i < record.requirementCount; ++i) {
    const QuestRequirement& entry = record.requirements[static_cast<size_t>(i)];
    if (!AppliesToClass(entry)) continue;
    for (int k = 0; k < record.conditionCount; ++k) {
      const QuestCondition& c = record.conditions[static_cast<size_t>(k)];
      if (c.link != entry.link && c.link != kEveryEntry) continue;
      // Noted before the tests and also when moneyTest is false, so the amount is known before the
      // player accepts. Without a money condition the earlier amount remains.
      if (c.money != 0) moneyNeeded_ = c.money;
      // Each limit has a value that switches it off: 0xFFFF for the quest, 0 for levels and money.
      // Both level bounds are inclusive, so 20 to 40 admits level 40.
      const bool failed = (c.quest != kNoQuest && GetQuestState(c.quest) != 2) ||
                          (c.minLevel != 0 && level < c.minLevel) || (c.maxLevel != 0 && level > c.maxLevel) ||
                          (moneyTest && c.money != 0 && HeroMoney() < c.money);
      if (failed) {
        currentText_ = c.text;
        currentState_ = kQuestStateConditionFailed;
        return false;
      }
    }
  }
  return true;
}

void CSQuest::SelectQuest(int quest) {
  // An index out of range keeps the current quest, and the dialogue is still rebuilt.
  if (quest != -1 && quest >= 0 && quest < kClassicQuestCount) currentQuest_ = quest;
  ClassicQuestServices().ClearDialogueSelection();
  Update();
  BuildQuestDialog(currentText_);
}

void CSQuest::ShowQuestProgress(int quest) {
  if (quest != -1 && quest >= 0 && quest < kClassicQuestCount) currentQuest_ = quest;
  const int saved = currentQuest_;
  // The highest quest is made current just for the update and the dialogue. Restoring the index
  // also undoes steps back made by SelectText, but currentState_, currentText_ and the dialogue
  // stay those of the highest quest.
  currentQuest_ = highestQuest_;
  Update();
  BuildQuestDialog(currentText_);
  currentQuest_ = saved;
}

bool CSQuest::AcceptCurrentQuest() {
  if (CheckConditions(table_[static_cast<size_t>(currentQuest_)], true)) {
    // The stored state is not changed here; it changes when SetQuestState or SetQuestStates is
    // called.
    ClassicQuestServices().SendQuestAccept(currentQuest_);
    return false;
  }
  BuildQuestDialog(currentText_);
  return true;
}

void CSQuest::BuildQuestDialog(int dialogIndex) {
  // Clearing first matters because answerLine appends at answerCount, and old lines would
  // otherwise show behind a shorter page.
  dialog_ = QuestDialog{};
  dialog_.index = dialogIndex;
  const assets::DialogRecord* page =
      dialogIndex >= 0 && dialogIndex < assets::kDialogPages && assets::DialogTable() != nullptr
          ? &assets::DialogTable()[dialogIndex]
          : nullptr;
  const auto answerLine = [this](int number, const std::string& text) {
    char line[128] = {};
    // Cuts the numbered answer at 127 characters; wrapping then gets room for one line.
    std::snprintf(line, sizeof line, "%d) %s", number, text.c_str());
    text::WrapTextLines(line, dialog_.answers[dialog_.answerCount], 1, kQuestDialogWidth);
    ++dialog_.answerCount;
  };
  if (page != nullptr) {
    const std::string body(page->Text, strnlen(page->Text, sizeof page->Text));
    dialog_.lineCount = text::WrapTextLines(body.c_str(), &dialog_.lines[0][0], kQuestDialogLines, kQuestDialogWidth);
    // The page's own count is clamped so that answerLine cannot run past the ten answer buffers.
    const int answers = std::clamp(page->AnswerCount, 0, kQuestDialogAnswers);
    for (int i = 0; i < answers; ++i)
      answerLine(i + 1, std::string(page->Answers[i], strnlen(page->Answers[i], sizeof page->Answers[i])));
  }
  // A missing page or one without answers still gets one numbered choice.
  if (dialog_.answerCount == 0) answerLine(1, text::GetGlobalText(kNoAnswerText));
}

}  // namespace qx::world
