// What the HUD reads of the quest system without knowing its records: the
// pinned quests for the tracker with their next objective, whether a quest
// waits to be turned in, opening the quest book on a quest, and which
// monsters count for the character's quests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/hud/QuestTracker.h"
#include "ui/hud/ClassicQuestTrackerSource.h"
#include "ui/quest/QuestSystemState.h"

namespace qx::ui::quest {

// One tracked quest as the tracker reads it; zero-filled before it is written.
struct QuestTrackerEntry {
  int32_t questId = 0;
  std::array<char, 48> name{};
  uint8_t category = 0;  // 0 for categories 5 and above
  uint8_t ready = 0;     // state 2, or every objective finished
  int32_t nextCurrent = 0, nextRequired = 0;
  int32_t finishedObjectives = 0;
  int32_t objectiveCount = 0;
  uint16_t world = 0;
  uint8_t repeatKind = 0;
  std::array<std::array<char, 32>, kMaxQuestObjectives> objectiveText{};
  std::array<int32_t, kMaxQuestObjectives> current{};
  std::array<int32_t, kMaxQuestObjectives> required{};
};

// The pinned quests in state active or ready, in list order, of the world
// or of no world (every world when it is negative); at most max.
int GetTrackedQuests(QuestTrackerEntry* out, int max, int world);
// True while some quest of the list is ready to be turned in.
bool HasReadyQuest();
// Selects the quest in the quest window and asks the server for it: its
// detail when the window is open, else the quest book, whose list then
// opens the window on it.
void OpenQuestSystemAt(int32_t questId);
// True when some target rule of the world (or of every world) names the
// monster type, or a level at most the monster's.
bool IsQuestTargetMonster(int monsterType, int monsterLevel, int world);

// The tracker's source: the quest system's pinned quests first, then the
// classic quests the server reports as running in the slots left. Classic
// quests have no quest book: they are tracked under negative ids, and a
// click on one selects nothing.
class QuestSystemTrackerSource final : public hud::IQuestTrackerSource {
 public:
  std::vector<hud::TrackedQuest> GetTrackedQuests(int max, int world) override;
  void SelectQuest(int questId) override;
  // The quest system's own category colours and tags.
  hud::QuestCategoryColor GetQuestCategoryColor(int category) override;
  std::string GetQuestCategoryLabel(int category, int kind) override;

 private:
  hud::ClassicQuestTrackerSource classic_;
};

// Registers the source in the tracker's slot (the boot does, at start-up).
void RegisterQuestSystemTracker();

}  // namespace qx::ui::quest
