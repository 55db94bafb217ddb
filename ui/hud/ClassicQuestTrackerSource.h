// The quest tracker's quests from the classic quests: every quest the server
// reports as running (state 1 of its quest states) is tracked, with the
// requirements of the hero's class as its objectives (monsters killed by the
// server's counters, items held in the inventory). A quest whose objectives
// are all met is ready to hand in. Classic quests belong to no world.
#pragma once

#include <string>
#include <vector>

#include "ui/hud/QuestTracker.h"

namespace qx::ui::hud {

class ClassicQuestTrackerSource final : public IQuestTrackerSource {
 public:
  std::vector<TrackedQuest> GetTrackedQuests(int max, int world) override;
};

// Registers the source in the tracker's slot (the boot does, at start-up).
void RegisterClassicQuestTracker();

}  // namespace qx::ui::hud
