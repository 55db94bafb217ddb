/*
 * Sets up the quest book's give-up question and carries out its OK. The layout hangs one callback
 * on the OK event; that callback looks the selected quest up at the moment of the press, sends the
 * request, writes a log line, clicks and closes. So a selection that changes while the box is open
 * is the one given up.
 */
#include "ui/boxes/QuestGiveUpMsgBox.h"

#include <memory>

#include "audio/AudioService.h"
#include "net/requests/QuestPetRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/MyQuestInfoWindow.h"
#include "ui/NewUISystem.h"

namespace qx::ui {

namespace {

constexpr int kQuestGiveUpSound = 25;
constexpr float kQuestGiveUpDepth = 3.0f;
constexpr uint32_t kQuestGiveUpColour = 0xFFFFFFFFu;

int QuestGiveUpOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const uint32_t quest = SelectedQuestBookQuest();
  network::SendRequestQuestGiveUp(quest);
  ClientLogWrite("[QUEST] give-up of quest %u asked\r\n", quest);
  audio::PlaySoundEffect(kQuestGiveUpSound);
  return PostMsgBoxClose(box);
}

}  // namespace

uint32_t SelectedQuestBookQuest() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The lookup yields 0 for no UI system, no window or a window of another type alike.
  if (system == nullptr) return 0;
  auto* book = dynamic_cast<CNewUIMyQuestInfoWindow*>(system->GetWindow(kMyQuestWindowId));
  return book != nullptr ? book->GetSelectedQuestKey() : 0;
}

bool CQuestGiveUpMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr ||
      !box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(kQuestGiveUpText), kQuestGiveUpColour, 0,
                       kQuestGiveUpDepth))
    return false;
  box->AddCallback(QuestGiveUpOnOk, kMsgBoxEventOk);
  return true;
}

bool RaiseQuestGiveUpBox() {
  std::unique_ptr<CQuestGiveUpMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
