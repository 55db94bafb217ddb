// The quest NPC's short HTML dialog: when the server lists an NPC's quests
// and the "QuestNpcDialog" panel is on, the dialog shows the NPC's name and
// the quests it offers or expects; choosing one closes it and opens the quest
// window on that quest. It closes by itself when the hero walks away.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/RmlData.h"

namespace qxrml {

inline constexpr char kQuestNpcDialogDocument[] = "QuestNpcDialog";
inline constexpr char kQuestNpcDialogModel[] = "QuestNpcDialogData";

// What the dialog keeps between frames; the quest system's reset leaves it.
struct QuestNpcDialogState {
  int32_t selection = 0;  // the quest chosen, handled on the next frame
  uint8_t close = 0;      // the document asked to be closed
  int32_t originX = -1, originY = -1;  // the hero's cell when it opened
};
QuestNpcDialogState& GetQuestNpcDialogState();

// The document's numbering of the categories: Main 1, Event 2, Dungeon 3,
// Guild 4, Daily 5; categories of 5 and above count as Main.
int GetQuestNpcDialogType(int category);
// "NpcName" and "Quests" (every listed quest not completed), texts as UTF-8
// text values, never markup.
Data BuildQuestNpcDialogData();
// Opens the dialog on the NPC's list; false (nothing opened) when the panel
// is off, no quest is left to show or the document does not open.
bool OpenQuestNpcDialog();
// "OnSelectQuest" (the quest id first) and "OnClose".
void OnQuestNpcDialogEvent(const std::string& event, const std::vector<Data>& arguments);
// Each HTML pass: a choice opens the quest window on it; a close, a walk of
// more than two cells or the quest window opening otherwise closes the dialog.
void UpdateQuestNpcDialog();
// Closes the document (the quest system's reset).
void CloseQuestNpcDialog();

// Gives the quest system the dialog.
void RegisterQuestNpcDialog();

}  // namespace qxrml
