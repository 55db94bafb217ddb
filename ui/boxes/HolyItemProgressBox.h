// The temple event's holy-item progress box: while the hero takes the holy
// item from its statue or brings it to his side's storage, a bar runs for
// ten seconds above the text; when it is full the hero talks to that NPC,
// and a disturbance on the way (a held buff, an action outside the calm
// ones, the temple window closing) cancels it. Exactly one of the two
// outcomes runs.
#pragma once

#include <cstdint>

#include "ui/ItemMessageBoxes.h"
#include "ui/MessageBoxFactory.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::ui {

inline constexpr uint32_t kMsgBoxEventHolyItemDone = 0x0F21;
inline constexpr uint32_t kHolyItemActionMs = 10000;
inline constexpr int kHolyItemTakeText = 2417;
inline constexpr int kHolyItemSaveText = 2418;
inline constexpr unsigned kTempleSystemWindowId = 31;

// The hero may go on with a holy-item action: none of the buffs 57, 61, 65
// and 72, an action among the calm ones, and the temple window open. No hero
// counts as disturbed.
bool HolyItemActionUndisturbed(const world::CHARACTER* hero, bool templeWindowOpen);

class CCursedTempleProgressMsgBox : public CProgressMsgBox {
 public:
  // 230 x 117 at (205, 100), both outcome callbacks, the time from now, the
  // mouse passing through.
  bool Initialize(uint32_t durationMs, float depth);
  void SetNpcKey(int key) { npcKey_ = key; }
  int NpcKey() const { return npcKey_; }
  // The potion keys; then completion once the time is up, else
  // interruption when the hero is disturbed; nothing after an outcome.
  bool Update() override;
  bool OutcomePosted() const { return outcomePosted_; }
  // Taken by the outcome callback that runs; false when one ran already.
  bool TakeOutcome();

 private:
  int npcKey_ = 0;
  bool outcomePosted_ = false;
  bool outcomeTaken_ = false;
};

class CCursedTempleHolicItemGetLayout : public TMsgBoxLayout<CCursedTempleProgressMsgBox> {
 public:
  bool SetLayout() override;
};
class CCursedTempleHolicItemSaveLayout : public TMsgBoxLayout<CCursedTempleProgressMsgBox> {
 public:
  bool SetLayout() override;
};

enum class HolyItemAction { kTake, kSave };
// Raises the action's box and gives it the NPC key; false when none was made.
bool RaiseHolyItemProgress(HolyItemAction action, int npcKey);

}  // namespace qx::ui
