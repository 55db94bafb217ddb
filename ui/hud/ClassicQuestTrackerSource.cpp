/*
 * Turns the quests in the running state into tracker rows, scanning quest numbers upward until the
 * caller's limit is reached, so the lower numbers win when more are running. Rows are built afresh
 * on each call, and only the registered source object lasts between calls.
 */
#include "ui/hud/ClassicQuestTrackerSource.h"

#include <algorithm>
#include <cstring>

#include "assets/GameDataTables.h"
#include "world/character/ItemAttributes.h"
#include "world/session/ClassicQuests.h"

namespace qx::ui::hud {

namespace {

constexpr int kRunningState = 1;

std::string ObjectiveText(const world::QuestObjectiveProgress& line) {
  if (line.kind == 2) {
    const char* name = assets::GetMonsterName(line.type);
    return name != nullptr ? name : std::string();
  }
  const world::ITEM_ATTRIBUTE& item = world::CGMItemMng::GetInstance().GetItemAttribute(line.type);
  // strnlen stops at the end of the array, so a name that fills it without a terminator is still
  // read within bounds.
  return std::string(item.Name, strnlen(item.Name, sizeof item.Name));
}

}  // namespace

std::vector<TrackedQuest> ClassicQuestTrackerSource::GetTrackedQuests(int max, int /*world*/) {
  std::vector<TrackedQuest> out;
  const world::CSQuest& quests = world::CSQuest::Instance();
  for (int quest = 0; quest < world::kClassicQuestCount && static_cast<int>(out.size()) < max; ++quest) {
    if (quests.GetQuestState(quest) != kRunningState) continue;
    TrackedQuest tracked;
    tracked.id = quest;
    tracked.name = quests.Record(quest).name;
    for (const world::QuestObjectiveProgress& line : quests.GetQuestProgress(quest)) {
      if (tracked.objectives.size() >= 5) break;
      // The clamp comes before the unsigned cast, since a count of -1 would otherwise turn into a
      // huge number.
      tracked.objectives.push_back({ObjectiveText(line), static_cast<uint64_t>(std::max(0, line.have)),
                                    static_cast<uint64_t>(std::max(0, line.need))});
    }
    // all_of is true for an empty list, so the first test keeps a quest without objectives from
    // counting as done.
    tracked.done = !tracked.objectives.empty() &&
                   std::all_of(tracked.objectives.begin(), tracked.objectives.end(),
                               [](const TrackedObjective& o) { return o.current >= o.target; });
    out.push_back(std::move(tracked));
  }
  return out;
}

void RegisterClassicQuestTracker() {
  static ClassicQuestTrackerSource source;
  SetQuestTrackerSource(&source);
}

}  // namespace qx::ui::hud
