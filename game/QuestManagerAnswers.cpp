// The quest answers of the quest and pet services: what the readers hand
// over goes to the quest manager as it is.
#include "game/PetAnswerServices.h"

#include <algorithm>

#include "ui/MyQuestInfoWindow.h"
#include "ui/NPCDialogueWindow.h"
#include "ui/NewUISystem.h"
#include "ui/QuestProgressWindow.h"

namespace qx::game {

// The inputs are built by position, so the order of the values must match the fields of the ui
// types. A requirement carries the current progress between value and item bytes; a reward has no
// such value, which is why the two lists differ.
ui::QuestDetailInput QuestDetailInputOf(const network::QuestDetail& detail) {
  ui::QuestDetailInput input;
  input.key = detail.entry;
  for (const network::QuestDetailEntry& entry : detail.requirements)
    input.requirements.push_back({entry.kind, entry.index, entry.value, entry.current, entry.itemBytes});
  for (const network::QuestDetailEntry& entry : detail.rewards)
    input.rewards.push_back({entry.kind, entry.index, entry.value, entry.itemBytes});
  input.randomRewardCount = detail.randomRewardCount;
  input.randomPick = detail.randomPick;
  return input;
}

void PetAnswerServices::SetNpcQuestList(const std::vector<uint32_t>& entries) {
  ui::CQuestMng::Instance().SetPendingQuestList(entries);
}

void PetAnswerServices::SetQuestState(uint32_t entry) { ui::CQuestMng::Instance().SetQuestState(entry); }

void PetAnswerServices::StoreQuestDetail(const network::QuestDetail& detail) {
  ui::CQuestMng::Instance().SetQuestDetail(QuestDetailInputOf(detail));
}

void PetAnswerServices::SetQuestFlag(uint32_t entry, int flag) {
  // The flag is clamped before it is narrowed to a byte: 300 becomes 255 and -1 becomes 0. A bare
  // cast would turn 300 into 44 and 256 into 0.
  ui::CQuestMng::Instance().SetQuestFlag(entry, static_cast<uint8_t>(std::clamp(flag, 0, 255)));
}

void PetAnswerServices::RemoveQuestEntry(uint32_t entry) { ui::CQuestMng::Instance().RemoveCurrentQuest(entry); }

void PetAnswerServices::SetCurrentQuestList(const std::vector<uint32_t>& entries) {
  ui::CQuestMng::Instance().SetCurrentQuestList(entries);
}

void PetAnswerServices::SetDialogueNpc(int npcType) { ui::CQuestMng::Instance().SetNpc(npcType); }

void PetAnswerServices::RefreshQuestInfoWindow() {
  if (ui::CNewUIMyQuestInfoWindow* book = ui::GetMyQuestInfoWindow()) book->ShowSelectedQuestDetail();
}

bool PetAnswerServices::IsWindowVisible(int id) {
  const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  // A negative id is turned away before the cast, because -1 as unsigned would become a huge
  // window id. No window system also counts as not visible.
  return windows != nullptr && id >= 0 && windows->IsVisible(static_cast<unsigned>(id));
}

void PetAnswerServices::SetAnswerList(const std::vector<uint32_t>& entries) {
  // The list is dropped when there is no dialogue window; nothing here keeps it for a later one.
  if (ui::CNewUINPCDialogue* dialogue = ui::GetNpcDialogueWindow()) dialogue->SetQuestList(entries);
}

void PetAnswerServices::EnableQuestProgressButton() {
  // The two progress windows are tried in this order, and only the first visible one has its
  // complete button switched off. With neither visible nothing changes.
  for (unsigned id : {static_cast<unsigned>(ui::kQuestProgressWindow), static_cast<unsigned>(ui::kQuestProgressByEtcWindow)}) {
    if (!IsWindowVisible(static_cast<int>(id))) continue;
    if (ui::CNewUIQuestProgress* progress = ui::GetQuestProgressWindow(id)) progress->SetCompleteButtonEnabled(false);
    // Ends the search at the visible window even if its object was not found, so the second window
    // is not touched.
    return;
  }
}

void PetAnswerServices::SetDialogueNpcValue(uint32_t value) {
  if (ui::CNewUINPCDialogue* dialogue = ui::GetNpcDialogueWindow()) dialogue->SetContribution(value);
}

}  // namespace qx::game
