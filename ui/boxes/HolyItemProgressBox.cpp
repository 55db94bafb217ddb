/*
 * Shows a timed progress bar while the hero takes or saves the holy item, and talks to the NPC
 * once it is full. Each Update compares the clock with the bar's time and checks that the hero is
 * undisturbed, then posts at most one outcome event to the box. The callback for that event either
 * sends the talk request or drops the pending talk, and both post the close. Two flags keep this
 * to one outcome: one stops Update from posting again, the other stops a callback from acting
 * twice.
 */
#include "ui/boxes/HolyItemProgressBox.h"

#include <memory>

#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "graphics/VirtualScreen.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::ui {

namespace {

constexpr int kHolyItemClickSound = 25;
constexpr float kHolyItemDepth = 3.0f;
constexpr uint32_t kHolyItemLineColour = 0xFFFFFFFFu;
constexpr int kHolyItemBoxX = 205;
constexpr int kHolyItemBoxY = 100;
constexpr int kHolyItemBoxWidth = 230;
constexpr int kHolyItemBoxHeight = 117;
// A holy-item action stops while the hero holds one of these.
constexpr int kHolyItemBlockingBuffs[] = {57, 61, 65, 72};

// Both ends belong to the span: {76, 76} is the one action 76, and {0, 14} covers fifteen actions.
struct ActionSpan {
  int first, last;
};
// The actions a hero may be in and go on with the holy item.
constexpr ActionSpan kHolyItemCalmActions[] = {{0, 14},    {76, 76},   {78, 78},   {80, 80},  {122, 125},
                                               {142, 142}, {230, 230}, {261, 261}, {274, 277}};

bool IsHolyItemCalmAction(int action) {
  for (const ActionSpan& span : kHolyItemCalmActions)
    if (action >= span.first && action <= span.last) return true;
  return false;
}

bool TempleWindowOpen() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // A missing UI system counts as a closed window, which breaks the bar off.
  return system != nullptr && system->IsVisible(kTempleSystemWindowId);
}

int HolyItemInterrupted(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* progress = dynamic_cast<CCursedTempleProgressMsgBox*>(box);
  // TakeOutcome stands last because it uses up the outcome; a box of another type must not get
  // that far.
  if (progress == nullptr || !progress->TakeOutcome()) return kMsgBoxGoOn;
  ClientLogWrite("[TEMPLE] holy-item bar broken off\r\n");
  audio::PlaySoundEffect(kHolyItemClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  // No talk request went out on this path, so the pending mark is cleared at once, while a full
  // bar starts the talk timeout instead.
  world::GetCursedTemple().SetTalkPending(false);
  return kMsgBoxGoOn;
}

int HolyItemCompleted(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* progress = dynamic_cast<CCursedTempleProgressMsgBox*>(box);
  if (progress == nullptr || !progress->TakeOutcome()) return kMsgBoxGoOn;
  ClientLogWrite("[TEMPLE] holy-item bar full: talk to NPC %d\r\n", progress->NpcKey());
  // The key was stored by RaiseHolyItemBox after the box was made. The request is sent before the
  // close is posted, while the box still holds the key.
  network::SendRequestTalkNpc(progress->NpcKey());
  audio::PlaySoundEffect(kHolyItemClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  world::GetCursedTemple().StartTalkTimeout();
  return kMsgBoxGoOn;
}

bool LayOutHolyItemBox(CCursedTempleProgressMsgBox* box, int text) {
  // The null test must come first, as Initialize is called on the same pointer. The text is added
  // only to a box that was set up.
  if (box == nullptr || !box->Initialize(kHolyItemActionMs, kHolyItemDepth)) return false;
  box->AddMsg(text::GetGlobalText(text), kHolyItemLineColour, 0);
  return true;
}

template <typename TLayout>
bool RaiseHolyItemBox(int npcKey) {
  std::unique_ptr<TLayout> layout;
  CCursedTempleProgressMsgBox* box = nullptr;
  if (!CreateMessageBox(layout, &box) || box == nullptr) return false;
  // The layouts know only their text, not the NPC, so the key is handed over once the box exists.
  box->SetNpcKey(npcKey);
  // Where the box is, in window pixels (the end-to-end runs look at it).
  ClientLogWrite("[TEMPLE] holy-item bar for NPC %d at %d,%d size %d,%d\r\n", npcKey,
                 static_cast<int>(client::graphics::ScaleToWindowX(static_cast<float>(box->X()))),
                 static_cast<int>(client::graphics::ScaleToWindowY(static_cast<float>(box->Y()))),
                 static_cast<int>(client::graphics::ScaleToWindowX(static_cast<float>(box->Width()))),
                 static_cast<int>(client::graphics::ScaleToWindowY(static_cast<float>(box->Height()))));
  return true;
}

}  // namespace

// A missing hero or a closed temple window counts as a disturbance too. With the window open and
// no blocking buff, action 14 lets the bar go on, while 15 lies outside the spans and breaks it
// off.
bool HolyItemActionUndisturbed(const world::CHARACTER* hero, bool templeWindowOpen) {
  if (hero == nullptr || !templeWindowOpen) return false;
  for (const int buff : kHolyItemBlockingBuffs)
    if (hero->Object.Buffs.HasBuff(buff)) return false;
  return IsHolyItemCalmAction(hero->Object.CurrentAction);
}

bool CCursedTempleProgressMsgBox::Initialize(uint32_t durationMs, float depth) {
  Create(kHolyItemBoxX, kHolyItemBoxY, kHolyItemBoxWidth, kHolyItemBoxHeight, depth);
  AddCallback(HolyItemInterrupted, kMsgBoxEventProgressEnd);
  AddCallback(HolyItemCompleted, kMsgBoxEventHolyItemDone);
  // The time runs from this set-up and not from the first frame drawn.
  SetTimes(client::GetClientTickCount(), durationMs);
  SetMousePassThrough(true);
  return true;
}

bool CCursedTempleProgressMsgBox::Update() {
  // Stands before the early return, so the item hot keys are still updated while the box waits for
  // its close.
  if (GetItemBoxHooks().updateItemHotKeys != nullptr) GetItemBoxHooks().updateItemHotKeys();
  // The box can be updated again before the posted event is dealt with; without this flag each
  // such update would post another outcome.
  if (outcomePosted_) return true;
  // Time running out and a disturbance can meet in one frame: the full bar wins.
  uint32_t outcome = 0;
  if (IsComplete(client::GetClientTickCount())) outcome = kMsgBoxEventHolyItemDone;
  else if (!HolyItemActionUndisturbed(world::Hero, TempleWindowOpen())) outcome = kMsgBoxEventProgressEnd;
  // Zero means the bar is neither full nor disturbed, and the box waits for the next update.
  if (outcome != 0) {
    outcomePosted_ = true;
    CNewUIMessageBoxMng::GetInstance().PostMsg(this, outcome);
  }
  return true;
}

// True for the first caller only. Both callbacks share the flag, so a bar that was completed
// cannot also be broken off, nor the talk request be sent twice.
bool CCursedTempleProgressMsgBox::TakeOutcome() {
  if (outcomeTaken_) return false;
  outcomeTaken_ = true;
  return true;
}

bool CCursedTempleHolicItemGetLayout::SetLayout() { return LayOutHolyItemBox(GetMsgBox(), kHolyItemTakeText); }
bool CCursedTempleHolicItemSaveLayout::SetLayout() { return LayOutHolyItemBox(GetMsgBox(), kHolyItemSaveText); }

bool RaiseHolyItemProgress(HolyItemAction action, int npcKey) {
  // Any action other than kTake raises the saving box; the two differ only in their text.
  return action == HolyItemAction::kTake ? RaiseHolyItemBox<CCursedTempleHolicItemGetLayout>(npcKey)
                                         : RaiseHolyItemBox<CCursedTempleHolicItemSaveLayout>(npcKey);
}

}  // namespace qx::ui
