// The classic quests: a table of 200 quests given by NPCs (Quest.bmd of the
// language folder, 200 records of 744 bytes, each scrambled with the 3-byte
// record mask), the state of every quest in two bits as the server sends it
// (0 none, 1 running, 2 completed, 3 available; quest n in bits 2 × (n mod 4)
// of byte n / 4), the five kill counters and five extra values of the
// server. CSQuest picks the current quest for the hero's class, checks its
// item and kill requirements and its conditions (completed quests, level
// range, money), chooses the NPC text and fills the dialogue buffers the
// quest NPC window draws.
//
// Nothing is ever written past the 50 state bytes: counts and indices from
// messages and from the file are clamped, a quest index of 200 or more
// changes nothing, the text search never steps below quest 0, and base
// classes 8 and up (which the class flags do not cover) have no entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {

inline constexpr int kClassicQuestCount = 200;
inline constexpr int kQuestStateBytes = 50;
inline constexpr size_t kQuestRecordSize = 744;
inline constexpr int kQuestRequirementSlots = 16;
inline constexpr int kQuestConditionSlots = 15;
inline constexpr int kQuestClassFlags = 8;
inline constexpr int kQuestKillSlots = 5;
inline constexpr int kQuestExtraValues = 5;
inline constexpr uint8_t kQuestClassUnset = 255;
inline constexpr uint8_t kQuestStateConditionFailed = 5;
inline constexpr int kQuestDialogLines = 7;
inline constexpr int kQuestDialogAnswers = 10;
inline constexpr int kQuestDialogWidth = 38;

struct QuestRequirement {
  uint8_t kind = 0;  // 1 items, 2 monster kills
  uint16_t type = 0;  // item group (kind 1) or monster type (kind 2)
  uint8_t itemIndex = 0;
  uint8_t itemLevel = 0;
  uint8_t count = 0;
  uint8_t link = 0;
  std::array<uint8_t, kQuestClassFlags> classFlags{};
  // Dialogue indices: 0 offer, 1 requirement not met, 2 requirement met, 3 completed.
  std::array<uint16_t, 4> texts{};
};

struct QuestCondition {
  uint8_t link = 0;  // 255: every entry
  uint16_t quest = 0xFFFF;  // must be completed; 0xFFFF none
  uint16_t minLevel = 0;
  uint16_t maxLevel = 0;
  uint32_t money = 0;
  uint16_t text = 0;  // shown when the condition fails
};

struct QuestRecord {
  int requirementCount = 0;  // clamped to 0..16
  int conditionCount = 0;    // clamped to 0..15
  uint16_t npcType = 0;
  std::string name;
  std::array<QuestRequirement, kQuestRequirementSlots> requirements{};
  std::array<QuestCondition, kQuestConditionSlots> conditions{};
};

// One requirement of a quest for the hero's class and how far the hero got:
// the monsters killed (the server's counters) or the items held.
struct QuestObjectiveProgress {
  uint8_t kind = 0;    // 1 items, 2 monster kills
  int type = 0;        // the item type (group × 512 + index) or the monster type
  int have = 0;
  int need = 0;
  int level = 0;       // the item level an item entry asks for
};

// What the quest NPC window draws: the dialogue index, its text wrapped into
// at most 7 lines and its answers as "n) text", one line each.
struct QuestDialog {
  int index = 0;
  int lineCount = 0;
  char lines[kQuestDialogLines][kQuestDialogWidth] = {};
  int answerCount = 0;
  char answers[kQuestDialogAnswers][kQuestDialogWidth] = {};
};

// What the quests ask of higher floors: the inventory's items, the accept
// request, the hero control's NPC-229 talk flag and the quest window's
// dialogue selection. The default counts no item and sends nothing.
class IClassicQuestServices {
 public:
  virtual ~IClassicQuestServices() = default;
  // Items of the type in the hero's inventory whose level (bits 3..6) is level.
  virtual int CountInventoryItems(int itemType, int itemLevel);
  // The accept request: head 0xA2 with the quest index and 1.
  virtual void SendQuestAccept(int quest);
  virtual void ClearNpc229Talk() {}
  // Whether the hero's last NPC talk was with NPC type 229.
  virtual bool TalkedToNpc229() { return false; }
  virtual void ClearDialogueSelection() {}
};
IClassicQuestServices& ClassicQuestServices();
// Registers the neighbours; null restores the default. The slot does not own them.
void SetClassicQuestServices(IClassicQuestServices* neighbours);
// True while services other than the default are registered.
bool ClassicQuestServicesRegistered();

class CSQuest {
 public:
  virtual ~CSQuest() = default;
  static CSQuest& Instance();

  // ---- Loading and server input ----
  // Reads the table; false (the table zeroed or partly read) when the file
  // is missing ("%s - Arquivo não encontrado." in the log), shorter than
  // 200 records or short.
  bool LoadQuestFile(const std::string& path);
  bool ParseQuestFile(const uint8_t* data, size_t size);
  // Head 0xA0: count quests' states from bytes (available bytes at most),
  // with the hero's class byte (-1: none).
  void SetQuestStates(const uint8_t* bytes, size_t available, int count, int classByte);
  // Heads 0xA1 and 0xA2: the whole state byte of the quest is replaced.
  void SetQuestState(int quest, uint8_t stateByte);
  void SetExtraValue(int index, uint8_t value);
  uint8_t GetExtraValue(int index) const;
  // Head 0xA4: five pairs of (monster id, kill count).
  void SetKillCounts(const std::array<int32_t, 2 * kQuestKillSlots>& values);
  int GetKillCount(int monsterId) const;
  void Reset();

  // ---- Queries ----
  int GetQuestState(int quest) const;
  bool IsClassUnset() const { return heroClass_ == kQuestClassUnset; }
  uint8_t HeroClass() const { return heroClass_; }
  int CurrentQuest() const { return currentQuest_; }
  int HighestQuest() const { return highestQuest_; }
  int CurrentState() const { return currentState_; }
  int CurrentText() const { return currentText_; }
  uint32_t MoneyNeeded() const { return moneyNeeded_; }
  bool Quest3Complete() const { return quest3Complete_; }
  const std::string& GetCurrentQuestName() const { return table_[currentQuest_].name; }
  // Whether the current quest has an entry for the hero's class: without one
  // its NPC has nothing of it to say to him (his plain talk).
  bool CurrentQuestSpeaksToClass() const { return EntryForClass(table_[currentQuest_]) != nullptr; }
  const std::string& GetHighestQuestName() const { return table_[highestQuest_].name; }
  std::string GetQuestNpcName(int quest) const;
  const QuestRecord& Record(int quest) const { return table_[ClampQuest(quest)]; }
  bool IsRequirementMet();
  // The requirements of the quest that apply to the hero's class, in file
  // order; none while the class is unset.
  std::vector<QuestObjectiveProgress> GetQuestProgress(int quest) const;
  int CountMissingQuestItems(int itemType, int count, int itemLevel) const;

  // ---- Actions of the quest windows ----
  int Update() { return UpdateCurrentQuest(255); }
  int UpdateCurrentQuest(int state);
  void SelectQuest(int quest);
  void ShowQuestProgress(int quest);
  // True when a condition failed (its text is built); false when the accept request went out.
  bool AcceptCurrentQuest();
  void BuildQuestDialog(int dialogIndex);
  const QuestDialog& Dialog() const { return dialog_; }

 private:
  static int ClampQuest(int quest) { return quest < 0 ? 0 : (quest >= kClassicQuestCount ? kClassicQuestCount - 1 : quest); }
  const QuestRequirement* EntryForClass(const QuestRecord& record) const;
  bool AppliesToClass(const QuestRequirement& entry) const;
  bool KillsDone(const QuestRequirement& entry) const;
  int SelectText(int textIndex);
  bool CheckConditions(const QuestRecord& record, bool moneyTest);
  void EvaluateQuest3();
  static int HeroLevel();
  static uint64_t HeroMoney();

  uint8_t heroClass_ = kQuestClassUnset;
  std::array<uint8_t, kQuestExtraValues> extraValues_{};
  std::array<QuestRecord, kClassicQuestCount> table_{};
  std::array<uint8_t, kQuestStateBytes> states_{};
  int currentQuest_ = 0;
  int highestQuest_ = 0;
  int currentState_ = 0;
  int currentText_ = 0;
  uint32_t moneyNeeded_ = 0;
  bool classRefresh_ = false;
  bool quest3Complete_ = false;
  std::array<int32_t, kQuestKillSlots> monsterIds_{-1, -1, -1, -1, -1};
  std::array<int32_t, kQuestKillSlots> killCounts_{-1, -1, -1, -1, -1};
  QuestDialog dialog_;
};

}  // namespace qx::world
