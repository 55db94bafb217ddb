/*
 * Shows an NPC's quest list as an HTML document and carries the player's choice back to the quest
 * system. RegisterQuestNpcDialog hands over the open and close functions; OpenQuestNpcDialog
 * builds the model from the quest state and notes the hero's cell. The document's events only set
 * flags in g_dialogState, and UpdateQuestNpcDialog acts on them in its next run, so the event
 * handler itself closes nothing.
 */
#include "html/QuestNpcDialog.h"

#include <cstdlib>
#include <cstring>

#include "assets/GameDataTables.h"
#include "html/RmlHost.h"
#include "html/RmlPanelCalls.h"
#include "html/RmlUtf8.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "ui/StubWindows.h"
#include "ui/quest/QuestSystemState.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {

namespace {

namespace quest = qx::ui::quest;

QuestNpcDialogState g_dialogState;
const std::vector<std::string> kDialogEvents = {"OnSelectQuest", "OnClose"};
// The hero may step this many cells away from where the dialog opened.
constexpr int kDialogReach = 2;

// A name may fill its whole array without a terminator, so strnlen stops at the width and the
// temporary string supplies the closing zero.
std::string DialogText(const char* text, size_t width) { return EnsureUtf8(std::string(text, strnlen(text, width)).c_str()); }

bool QuestWindowVisible() {
  const qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(quest::kQuestSystemWindowId);
}

}  // namespace

QuestNpcDialogState& GetQuestNpcDialogState() { return g_dialogState; }

int GetQuestNpcDialogType(int category) {
  // The two numberings differ, so a category cannot be passed on as it is: 2 becomes 5, while 0 or
  // 7 falls to 1.
  switch (category) {
    case 1: return 3;  // dungeon
    case 2: return 5;  // daily
    case 3: return 2;  // event
    case 4: return 4;  // guild
    default: return 1;  // main, and categories the document does not know
  }
}

Data BuildQuestNpcDialogData() {
  const quest::QuestSystemState& state = quest::GetQuestSystemState();
  Data data;
  data.MakeObject();
  const char* npc = qx::assets::GetMonsterName(state.npcType);
  data["NpcName"] = npc != nullptr ? EnsureUtf8(npc) : std::string();
  Data& quests = data["Quests"];
  quests.MakeArray();
  for (const quest::QuestEntry& entry : state.quests) {
    if (entry.state == quest::kQuestCompleted) continue;
    Data& row = quests.Append();
    row.MakeObject();
    row["Id"] = static_cast<int>(entry.questId);
    row["Text"] = DialogText(entry.name.data(), entry.name.size());
    // Only the active and ready states reach the document under their own numbers; every other
    // listed state is sent as 0.
    row["State"] = entry.state == quest::kQuestActive || entry.state == quest::kQuestReady ? static_cast<int>(entry.state) : 0;
    row["Type"] = GetQuestNpcDialogType(entry.category);
  }
  return data;
}

bool OpenQuestNpcDialog() {
  IRmlPanelCalls& calls = PanelCalls();
  if (!calls.IsPanelEnabled(kQuestNpcDialogDocument)) return false;
  const Data data = BuildQuestNpcDialogData();
  const Data* quests = data.Find("Quests");
  if (quests == nullptr || quests->array.empty()) return false;
  if (!calls.OpenDocumentWithEvents(kQuestNpcDialogDocument, kQuestNpcDialogModel, data, kDialogEvents,
                                    OnQuestNpcDialogEvent))
    return false;
  // Cleared only once the document is open: a choice or close left from an earlier dialog would
  // otherwise be carried out by the first update.
  g_dialogState.selection = 0;
  g_dialogState.close = 0;
  const qx::world::CHARACTER* hero = qx::world::Hero;
  // Without a hero the origin stays -1, which turns off the distance test in UpdateQuestNpcDialog.
  g_dialogState.originX = hero != nullptr ? hero->PositionX : -1;
  g_dialogState.originY = hero != nullptr ? hero->PositionY : -1;
  ClientLogWrite("[QUEST] NPC %d quest dialog open with %d quests\r\n", quest::GetQuestSystemState().npcType,
                     static_cast<int>(quests->array.size()));
  return true;
}

void OnQuestNpcDialogEvent(const std::string& event, const std::vector<Data>& arguments) {
  if (event == "OnSelectQuest") {
    // AsInt reads a text's leading number and truncates a double; arrays,
    // objects and null give 0, which chooses nothing.
    if (!arguments.empty()) g_dialogState.selection = arguments.front().AsInt();
  } else if (event == "OnClose") {
    g_dialogState.close = 1;
  }
}

void UpdateQuestNpcDialog() {
  IRmlPanelCalls& calls = PanelCalls();
  if (!calls.IsDocumentVisible(kQuestNpcDialogDocument)) return;
  quest::QuestSystemState& state = quest::GetQuestSystemState();
  if (g_dialogState.selection != 0) {
    const int32_t chosen = g_dialogState.selection;
    // Taken before it is acted on, so one choice sends one action. A choice also wins over a close
    // asked for in the same frame, since this branch returns before the close flag is looked at.
    g_dialogState.selection = 0;
    calls.CloseDocument(kQuestNpcDialogDocument);
    state.selectedQuest = chosen;
    state.listScroll = 0;
    state.detailScroll = 0;
    // The details held for the previously selected quest are dropped before the request for the
    // new one goes out.
    state.detailValid = 0;
    state.detailLines.clear();
    quest::SendQuestAction(quest::kQuestActionSelect, chosen);
    ClientLogWrite("[QUEST] NPC quest dialog: quest %d chosen\r\n", chosen);
    // The quest window's stand-in draws nothing: opening it would only hide the tracker.
    qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance();
    const qx::ui::CNewUIObj* window = system != nullptr ? system->GetWindow(quest::kQuestSystemWindowId) : nullptr;
    // A null system leaves window null as well, so the test ends before system is used. The
    // visibility check keeps Show from being called on a window that is already up.
    if (window != nullptr && dynamic_cast<const qx::ui::CNewUIStubWindow*>(window) == nullptr &&
        !system->IsVisible(quest::kQuestSystemWindowId))
      system->Show(quest::kQuestSystemWindowId);
    return;
  }
  const qx::world::CHARACTER* hero = qx::world::Hero;
  // Each axis is measured on its own, so the reach is a square: opened at (100, 100), the dialog
  // stays at (102, 102) and closes at (103, 100).
  const bool walkedAway = hero != nullptr && g_dialogState.originX >= 0 &&
                          (std::abs(hero->PositionX - g_dialogState.originX) > kDialogReach ||
                           std::abs(hero->PositionY - g_dialogState.originY) > kDialogReach);
  // Any one of the three reasons is enough to close: the document's own request, the distance or a
  // visible quest window.
  if (g_dialogState.close == 0 && !walkedAway && !QuestWindowVisible()) return;
  g_dialogState.close = 0;
  calls.CloseDocument(kQuestNpcDialogDocument);
}

void CloseQuestNpcDialog() { PanelCalls().CloseDocument(kQuestNpcDialogDocument); }

void RegisterQuestNpcDialog() {
  quest::SetQuestNpcDialogOpener(OpenQuestNpcDialog);
  quest::SetQuestNpcDialogCloser(CloseQuestNpcDialog);
}

}  // namespace qxrml
