/*
 * Answers the HUD's questions from the shared quest state and supplies the tracker with its
 * source. The free GetTrackedQuests copies matching quests into fixed-size entries; the source
 * turns those into strings and offers the slots left to the classic tracker. The state is read
 * afresh on each call, so a new packet shows at the next one. OpenQuestSystemAt writes only the
 * selection and scroll, then leaves the rest to the server's answer.
 */
#include "ui/quest/QuestHudServices.h"

#include <algorithm>
#include <cstring>

#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "ui/quest/QuestTexts.h"

namespace qx::ui::quest {

namespace {

bool TrackedInWorld(const QuestEntry& quest, int world) {
  return world < 0 || quest.world == kNoQuestWorld || quest.world == world;
}

// The length is bounded by the field's width, so a field without a zero byte is still read only to
// its end.
std::string TrackerText(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

}  // namespace

int GetTrackedQuests(QuestTrackerEntry* out, int max, int world) {
  int written = 0;
  for (const QuestEntry& quest : GetQuestSystemState().quests) {
    if (written >= max) break;
    if (quest.pinned == 0 || (quest.state != kQuestActive && quest.state != kQuestReady)) continue;
    if (!TrackedInWorld(quest, world)) continue;
    QuestTrackerEntry& entry = out[written++];
    // The caller's array may hold older data; clearing the entry keeps unused objective slots and
    // the counters at zero.
    entry = QuestTrackerEntry{};
    entry.questId = quest.questId;
    entry.name = quest.name;
    entry.category = quest.category < kQuestCategories ? quest.category : 0;
    entry.objectiveCount = quest.objectiveCount;
    entry.world = quest.world;
    entry.repeatKind = quest.repeatKind;
    const int shown = std::min<int>(quest.objectiveCount, kMaxQuestObjectives);
    bool nextFound = false;
    for (int j = 0; j < shown; ++j) {
      const size_t at = static_cast<size_t>(j);
      entry.objectiveText[at] = quest.objectiveText[at];
      entry.current[at] = quest.current[at];
      entry.required[at] = quest.required[at];
      // The first unfinished objective in list order becomes the next one. With progress 5/5, 2/3,
      // 0/1 that is 2/3; when all are finished it stays 0/0.
      if (quest.ObjectiveFinished(j)) {
        ++entry.finishedObjectives;
      } else if (!nextFound) {
        nextFound = true;
        entry.nextCurrent = quest.current[at];
        entry.nextRequired = quest.required[at];
      }
    }
    // A quest without objectives counts as ready at once, since 0 >= 0.
    entry.ready = quest.state == kQuestReady || entry.finishedObjectives >= entry.objectiveCount ? 1 : 0;
  }
  return written;
}

bool HasReadyQuest() {
  const std::vector<QuestEntry>& quests = GetQuestSystemState().quests;
  return std::any_of(quests.begin(), quests.end(), [](const QuestEntry& quest) { return quest.state == kQuestReady; });
}

void OpenQuestSystemAt(int32_t questId) {
  QuestSystemState& state = GetQuestSystemState();
  // The selection is set before the request goes out, because ReceiveQuestList keeps a selected
  // quest that is in the list and asks for its detail.
  state.selectedQuest = questId;
  state.detailScroll = 0;
  const CNewUISystem* system = CNewUISystem::GetInstance();
  const bool open = system != nullptr && system->IsVisible(kQuestSystemWindowId);
  ClientLogWrite("[QUEST] quest %d chosen; asking for its %s\r\n", questId, open ? "detail" : "quest book");
  if (open)
    SendQuestAction(kQuestActionSelect, questId);
  else
    SendQuestAction(kQuestActionOpenBook, 0);
}

bool IsQuestTargetMonster(int monsterType, int monsterLevel, int world) {
  // 0xFFFF is the wildcard in the rules, so the upper bound keeps a caller's value from matching
  // it as if it were a real type or world.
  if (monsterType < 0 || monsterType > 0xFFFE || world < 0 || world > 0xFFFE || monsterLevel < 0) return false;
  for (const QuestTargetRule& rule : GetQuestSystemState().targetRules) {
    if (rule.world != kNoQuestWorld && rule.world != world) continue;
    if (rule.kind == 1 && rule.monsterType == monsterType) return true;
    if (rule.kind == 2 && rule.minLevel <= monsterLevel) return true;
  }
  return false;
}

std::vector<hud::TrackedQuest> QuestSystemTrackerSource::GetTrackedQuests(int max, int world) {
  std::vector<hud::TrackedQuest> out;
  if (max <= 0) return out;
  std::vector<QuestTrackerEntry> entries(static_cast<size_t>(max));
  // The namespace is spelled out because the member of the same name hides the free function here.
  const int count = quest::GetTrackedQuests(entries.data(), max, world);
  for (int i = 0; i < count; ++i) {
    const QuestTrackerEntry& entry = entries[static_cast<size_t>(i)];
    hud::TrackedQuest tracked;
    tracked.id = entry.questId;
    tracked.name = TrackerText(entry.name.data(), entry.name.size());
    tracked.category = entry.category;
    tracked.kind = entry.repeatKind;
    for (int j = 0; j < std::min(entry.objectiveCount, kMaxQuestObjectives); ++j) {
      const size_t at = static_cast<size_t>(j);
      // Negative counters become 0 before the unsigned cast, which would turn -1 into a huge
      // number.
      tracked.objectives.push_back({TrackerText(entry.objectiveText[at].data(), entry.objectiveText[at].size()),
                                    static_cast<uint64_t>(std::max(0, entry.current[at])),
                                    static_cast<uint64_t>(std::max(0, entry.required[at]))});
    }
    tracked.done = entry.ready != 0;
    out.push_back(std::move(tracked));
  }
  const int left = max - static_cast<int>(out.size());
  if (left > 0) {
    for (hud::TrackedQuest& tracked : classic_.GetTrackedQuests(left, world)) {
      // Id 0 becomes -1 and 5 becomes -6, so even a classic id of 0 ends up negative and
      // SelectQuest ignores it.
      tracked.id = -1 - tracked.id;
      out.push_back(std::move(tracked));
    }
  }
  return out;
}

void QuestSystemTrackerSource::SelectQuest(int questId) {
  if (questId > 0) OpenQuestSystemAt(questId);
}

hud::QuestCategoryColor QuestSystemTrackerSource::GetQuestCategoryColor(int category) {
  const QuestColour colour = quest::GetQuestCategoryColor(category);
  return {colour.red, colour.green, colour.blue};
}

std::string QuestSystemTrackerSource::GetQuestCategoryLabel(int category, int kind) {
  return GetQuestTag(category, kind);
}

void RegisterQuestSystemTracker() {
  // The tracker gets a bare pointer, so the source is static and outlives this call.
  static QuestSystemTrackerSource source;
  hud::SetQuestTrackerSource(&source);
}

}  // namespace qx::ui::quest
