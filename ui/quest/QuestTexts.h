// The quest system's vocabulary in the client's three languages: category
// names, short names and tags, repeat labels, the list's state badges, world
// names, category colours, grouped numbers and the text of a reward, whole
// or as the label and value of a detail row.
#pragma once

#include <cstdint>
#include <string>

#include "ui/quest/QuestSystemState.h"

namespace qx::ui::quest {

struct QuestColour {
  uint8_t red = 0, green = 0, blue = 0;
};

// The category's colour; categories 5 and above take the main quests' one.
QuestColour GetQuestCategoryColor(int category);
// The category filter's name ("Main Quest"), its short name ("Main") and its
// tag ("[Main]"); categories 5 and above read as Main.
std::string GetQuestCategoryName(int category);
std::string GetQuestCategoryShortName(int category);
std::string GetQuestCategoryTag(int category);
// The daily, weekly and monthly tags; the category's tag for the others.
std::string GetQuestTag(int category, int repeatKind);
// The tag a points quest shows instead in the list.
std::string GetQuestPointsTag();
// The repeat kind's label; a points quest's label replaces it.
std::string GetQuestRepeatLabel(int repeatKind, bool pointsQuest);
// The list's badge of a ready or new quest; empty for the other states.
std::string GetQuestStateBadge(int state);
// The world's display name, "General" for no world or a world without one.
std::string GetQuestWorldName(int world);
// The decimal with a full stop between groups of three; negatives read 0.
std::string FormatQuestNumber(int64_t value);
// The reward's whole text.
std::string FormatQuestReward(const QuestReward& reward);
// The label and the value of the reward's detail row; no label for the
// rewards that read as one text.
void FormatQuestRewardRow(const QuestReward& reward, std::string& label, std::string& value);

}  // namespace qx::ui::quest
