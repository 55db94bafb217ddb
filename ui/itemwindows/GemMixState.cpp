/*
 * Keeps one gem mix or unmix selection in a single shared state, checks it against the inventory
 * and sends it to the server. A check has to come before SendGemMixRequest: it sets the fee, the
 * progress and the error, and the send stops at a non-zero error or when a request is already out.
 * CheckGemMix does not clear an old error, so after it fails nothing is sent until ResetGemMix or
 * ClearGemMixState runs.
 */
#include "ui/itemwindows/GemMixState.h"

#include "assets/InventoryItem.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/SocialInviteRequests.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/MixListBoxes.h"
#include "world/items/GemTable.h"

namespace qx::ui {

namespace {

constexpr int kMixFeePerGem = 50000;
constexpr int kUnmixFee = 1000000;
constexpr int kBagPositions = 192;
// The split names the bundle by its bag position + 12, where the other item
// requests add 22.
constexpr int kSplitPositionOffset = 12;

GemMixState g_gemMix;

void PostLine(int text) {
  if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText("", text::GetGlobalText(text), TYPE_ERROR_MESSAGE, 0, nullptr);
}

// Every item of the active grids with its position, in position order.
template <typename Visit>
void WalkInventory(Visit visit) {
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory == nullptr) return;
  for (int position = 0; position <= kLastInventoryPos; ++position) {
    // Ending the walk here relies on grid indexes rising with the position: the first position
    // past the active grids means the rest are past them too.
    if (GetInventoryCtrlIndexOfPos(position) >= inventory->GetNumberOfInventoryCtrls()) return;
    if (const assets::ITEM* item = inventory->FindItemAt(position); item != nullptr && item->Type >= 0)
      visit(position, *item);
  }
}

}  // namespace

GemMixState& GetGemMixState() { return g_gemMix; }

void ClearGemMixState() { g_gemMix = GemMixState{}; }

void EndGemMix() {
  ClearGemMixState();
  network::SendRequestCloseWindow();
}

// Mode, bundle size, position, level and fee stay as they were; ClearGemMixState is the call that
// returns them to their defaults.
void ResetGemMix() {
  g_gemMix.sent = 0;
  g_gemMix.error = 0;
  g_gemMix.selectedGem = -1;
}

int GetGemMixSelectedLevel() { return g_gemMix.selectedLevel; }

bool CheckGemMix() {
  GemMixState& s = g_gemMix;
  s.progress = 0;
  s.counted = 0;
  if (s.mode == 0) {
    bool enough = false;
    WalkInventory([&](int, const assets::ITEM& item) {
      // The walk cannot be stopped from inside the visitor, so once enough gems are found the
      // remaining items are passed over and counted stays at requiredCount.
      if (enough || world::GetGemBundleIndex(item.Type, world::kGemSinglesOnly, false) != s.selectedGem) return;
      ++s.counted;
      if (s.counted == s.requiredCount) enough = true;
    });
    if (enough) {
      s.progress = 100;
      // A bundle of 20 gems costs 20 * 50000 = 1000000 zen.
      s.fee = s.requiredCount * kMixFeePerGem;
      return true;
    }
    // The -1 test catches a bundle size that was not chosen: with no gem counted, 0 < -1 is false
    // and the unexpected error would be reported instead.
    s.error = s.counted < s.requiredCount || s.requiredCount == -1 ? kGemMixTooFewGems : kGemMixUnexpected;
    return false;
  }
  if (s.mode == 1) {
    CNewUIMyInventory* inventory = GetMyInventory();
    if (s.selectedPosition < 0 || s.selectedPosition >= kBagPositions || inventory == nullptr) {
      s.error = kGemMixNoBundle;
      return false;
    }
    const assets::ITEM* item = inventory->FindItemAt(s.selectedPosition);
    if (item == nullptr || world::GetGemBundleIndex(item->Type, world::kGemBundlesOnly, false) == -1) {
      s.error = kGemMixNoBundle;
      s.progress = 0;
      return false;
    }
    ++s.counted;
    s.progress = 100;
    s.fee = kUnmixFee;
    return true;
  }
  s.error = kGemMixUnexpected;
  return false;
}

bool TryGemMix() {
  if (CheckGemMix()) return true;
  if (g_gemMix.error == kGemMixTooFewGems) PostLine(1817);
  else if (g_gemMix.error == kGemMixNoBundle) PostLine(1818);
  // The reset wipes the error, so the chat line has to be picked before it.
  ResetGemMix();
  return false;
}

bool SelectUnmixBundle(int position, int level) {
  g_gemMix.selectedPosition = position;
  g_gemMix.selectedLevel = level;
  return TryGemMix();
}

void SendGemMixRequest() {
  GemMixState& s = g_gemMix;
  if (s.sent == 1 || s.error != 0) return;
  s.sent = 1;
  if (s.mode == 0) {
    network::SendRequestJewelMix(s.selectedGem, s.requiredCount);
  } else if (s.mode == 1) {
    // The stored position itself is shifted, 20 becoming 32, and no longer names the bag slot
    // afterwards; while sent is 1 a second call cannot shift it again. Checked positions end at
    // 191, so the sum is at most 203 and fits the byte.
    s.selectedPosition += kSplitPositionOffset;
    // Halving gives a single gem and its bundle the same number: 4 / 2 and 5 / 2 are both 2.
    network::SendRequestJewelUnmix(static_cast<uint8_t>(s.selectedGem / 2), static_cast<uint8_t>(s.selectedLevel),
                                   static_cast<uint8_t>(s.selectedPosition));
  }
}

bool FillUnmixList(CUIUnmixgemList& list) {
  list.Clear();
  bool found = false;
  WalkInventory([&](int position, const assets::ITEM& item) {
    if (world::GetGemBundleIndex(item.Type, world::kGemBundlesOnly, false) == -1) return;
    // Position and level are the pair SelectUnmixBundle takes when a row is chosen.
    list.AddText(static_cast<unsigned>(position), item.ItemLevel());
    found = true;
  });
  return found;
}

}  // namespace qx::ui
