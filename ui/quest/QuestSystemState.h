// The character's quest book as the game server last sent it: the quest list,
// the detail of the selected quest, the objective progress and the rules of
// which monsters count for the quests, with the view fields of the quest
// window, the NPC quest dialog and the HUD; the four answers that fill it,
// the reset at character selection and the one quest action request.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace qx::ui::quest {

inline constexpr unsigned kQuestSystemWindowId = 127;
inline constexpr int kQuestEntryBytes = 259;
inline constexpr int kQuestListHeadBytes = 13;
inline constexpr int kQuestDetailHeadBytes = 136;
inline constexpr int kQuestObjectiveBytes = 49;
inline constexpr int kQuestRewardBytes = 85;
inline constexpr int kQuestProgressBytes = 18;
inline constexpr int kQuestTargetRuleBytes = 8;
inline constexpr int kMaxQuestObjectives = 5;
inline constexpr int kMaxQuestRewards = 10;
inline constexpr int kMaxQuestTargetRules = 1000;
// The quest counters are single bytes, so no server names more quests than
// this; appended lists stop growing here.
inline constexpr size_t kMaxQuestListEntries = 255;
inline constexpr uint16_t kNoQuestWorld = 0xFFFF;
inline constexpr int kQuestCategories = 5;

enum QuestCategory : uint8_t { kQuestMain = 0, kQuestDungeon = 1, kQuestDaily = 2, kQuestEvent = 3, kQuestGuild = 4 };
enum QuestRepeat : uint8_t { kRepeatOnce = 0, kRepeatDaily = 1, kRepeatWeekly = 2, kRepeatRepeatable = 3, kRepeatMonthly = 4 };
enum QuestStateValue : uint8_t { kQuestNew = 0, kQuestActive = 1, kQuestReady = 2, kQuestCompleted = 3 };

// The quest actions: the request's first data byte.
enum QuestAction : uint8_t {
  kQuestActionOpenBook = 0,
  kQuestActionSelect = 1,
  kQuestActionAccept = 2,
  kQuestActionComplete = 3,
  kQuestActionAbandon = 4,
  kQuestActionPin = 5,
  kQuestActionLeaveNpc = 6,
};

// One quest of the list; texts keep their wire widths, always terminated.
struct QuestEntry {
  int32_t questId = 0;
  uint8_t category = 0;
  uint8_t state = 0;
  uint8_t pinned = 0;
  uint8_t repeatKind = 0;  // the points-quest bit already cleared
  uint16_t world = kNoQuestWorld;
  uint8_t objectiveCount = 0;
  std::array<int32_t, kMaxQuestObjectives> current{};
  std::array<int32_t, kMaxQuestObjectives> required{};
  std::array<char, 48> name{};
  std::array<std::array<char, 32>, kMaxQuestObjectives> objectiveText{};

  bool ObjectiveFinished(int index) const { return current[static_cast<size_t>(index)] >= required[static_cast<size_t>(index)]; }
};

// The fixed head of a quest detail.
struct QuestDetail {
  int32_t questId = 0;
  uint8_t state = 0;
  uint8_t atQuestNpc = 0;
  uint8_t canAccept = 0;
  uint8_t category = 0;
  uint16_t world = 0;
  uint8_t turnInAtNpc = 0;
  std::array<char, 48> name{};
  std::array<char, 64> requirementText{};
  uint8_t objectiveCount = 0;
  uint8_t rewardCount = 0;
  uint16_t descriptionLength = 0, noteLength = 0, alertLength = 0;
};

struct QuestObjective {
  std::string text;  // up to 40 characters
  int32_t current = 0;
  int32_t required = 0;
};

struct QuestReward {
  uint8_t type = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t level = 0;
  int32_t excellent = 0;
  int32_t count = 0;
  int32_t days = 0;
  std::string customText;  // up to 48 characters; empty: the generated text
};

struct QuestTargetRule {
  uint16_t monsterType = 0;
  uint16_t world = kNoQuestWorld;
  uint16_t minLevel = 0;
  uint8_t kind = 0;  // 1 a monster type, 2 any monster of at least minLevel
};

// A row of the quest window's list: a quest, or the header of a world group.
struct QuestListRow {
  int32_t questIndex = -1;  // -1: the world's header
  uint16_t world = 0;
};

// A laid-out line of the detail pane.
struct QuestDetailLine {
  int32_t kind = 0;  // 0 text, 1 section header, 2 objective, 3 reward, 4 spacer
  std::string text;
  uint8_t red = 0, green = 0, blue = 0;
  uint8_t bold = 0;
  int32_t index = 0;
};

struct QuestSystemState {
  uint8_t npcMode = 0;
  int32_t npcType = 0;
  int32_t maxQuests = 30;
  int32_t activeQuests = 0;
  std::vector<QuestEntry> quests;
  std::vector<QuestTargetRule> targetRules;
  uint8_t detailValid = 0;
  QuestDetail detail;
  std::vector<QuestObjective> objectives;
  std::vector<QuestReward> rewards;
  std::string description, note, alert;
  std::vector<QuestDetailLine> detailLines;
  int32_t selectedQuest = 0;
  int32_t listScroll = 0;
  int32_t detailScroll = 0;
  std::array<uint8_t, kQuestCategories> categoryFilter{1, 1, 1, 1, 1};
  std::vector<uint16_t> collapsedWorlds;
  uint8_t detailDirty = 0;
  int32_t scrollDrag = 0;
  // Survives the reset: the server marks a points quest only in its lists.
  std::set<int32_t> pointsQuests;
};

QuestSystemState& GetQuestSystemState();

// The answers of head F3: the quest list (C8), a quest's detail (D0), one
// objective's progress (D1) and the target rules (D2). Each takes the frame
// from its framing byte and its size, and ignores a malformed one.
void ReceiveQuestList(const uint8_t* packet, int size);
void ReceiveQuestDetail(const uint8_t* packet, int size);
void ReceiveQuestProgress(const uint8_t* packet, int size);
void ReceiveQuestTargets(const uint8_t* packet, int size);

// Back to the start values at character selection; the points marks stay.
void ResetQuestSystem();

// Sends the quest action request; nothing changes here until the server answers.
void SendQuestAction(uint8_t action, int32_t value);

// True when the quest's category is shown by the category filter.
bool QuestPassesFilter(const QuestEntry& quest);
// The list rows for the current quests, filter and collapsed worlds: per
// world (in the order of its first shown quest) a header, then its ready,
// active and new quests in list order unless the world is collapsed.
void BuildQuestListRows(std::vector<QuestListRow>& rows);

// Called when the server asks to open an NPC's quests while the quest window
// is closed; true when the NPC dialog opened (the list then opens no window).
// The NPC dialog registers it; until then the list opens the quest window.
using QuestNpcDialogOpener = bool (*)();
void SetQuestNpcDialogOpener(QuestNpcDialogOpener opener);
// Called by the reset to close the NPC dialog's document.
using QuestNpcDialogCloser = void (*)();
void SetQuestNpcDialogCloser(QuestNpcDialogCloser closer);

}  // namespace qx::ui::quest
