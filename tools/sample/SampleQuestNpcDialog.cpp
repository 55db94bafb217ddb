/*
 * Builds the quest NPC dialog's page as one text and writes it into the sample folder. The page is
 * bound to QuestNpcDialogData, which supplies NpcName and Quests, and clicks go back through
 * OnSelectQuest, with the quest's Id, and OnClose.
 */
#include "tools/sample/SampleQuestNpcDialog.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The rml delimiter is needed because the markup itself holds a bracket followed by a quote, as in
// OnClose()", which would end a plain raw string. State 1 gives a row the class active and 2 the
// class ready; other states keep the plain look.
std::string SampleQuestNpcDialogText() {
  return R"rml(<rml>
<head>
<title>QuestNpcDialog</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#quest_npc { position: absolute; left: 36%; top: 22%; width: 28%; padding: 8px; pointer-events: auto;
  background-color: #1c1812e8; border: 1px #c8a24a; border-radius: 4px; color: #ffffff; font-size: 14px; }
#quest_npc_name { font-weight: bold; color: #ffd678; text-align: center; margin-bottom: 6px; }
.quest { padding: 4px 6px; margin-top: 3px; background-color: #3a3226; }
.quest.active { color: #e6e6e6; }
.quest.ready { color: #78eb6e; }
#quest_npc_close { margin-top: 6px; text-align: center; color: #b4b4b4; }
</style>
</head>
<body data-model="QuestNpcDialogData">
<div id="quest_npc">
  <div id="quest_npc_name">{{NpcName}}</div>
  <div class="quest" data-for="q : Quests" data-class-active="q.State == 1" data-class-ready="q.State == 2"
    data-event-click="OnSelectQuest(q.Id)">{{q.Text}}</div>
  <div id="quest_npc_close" data-event-click="OnClose()">X</div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleQuestNpcDialog(const std::filesystem::path& root) {
  const std::string text = SampleQuestNpcDialogText();
  test::WriteFileUnder(root, "Data/UI/QuestNpcDialog.rml", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace qx::sample
