// The item hot keys' use of the inventory: the pressed key's item, and the
// automatic HP potion.
#include <algorithm>
#include <iterator>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/ChatLogWindow.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/ItemHotKey.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {

namespace item_hot_key_use_detail {

// Indexed by slot number, so the order must match the slots. The same value is tested as a key
// code and printed as a letter in the log.
constexpr int kKeys[CNewUIItemHotKey::kMaxSlots] = {'Q', 'W', 'E', 'R', 'T'};
// Order of preference, not of position: with type 7168 at position 0 and type 7171 at position 90,
// the item at 90 is drunk first.
constexpr int kAutoHpOrder[] = {7171, 7170, 7169, 7168, 7206, 7207, 7208, 7238, 7262};
constexpr double kAutoHpEveryMs = 500.0;
constexpr double kAutoHpWarningEveryMs = 15000.0;
constexpr int kBuffBlockedText = 2530;
constexpr uint32_t kBuffBlockedColour = 0xFF001EFF;
// The main grid and the extension grids.
constexpr int kInventoryIndices = 192;

bool CarriesScrollBuff() {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return false;
  for (const int buff : {50, 51, 52, 53, 54})
    if (hero->Object.Buffs.HasBuff(buff)) return true;
  return false;
}

// Without a language service the code falls back to "Por", and a code other than "Eng" or "Spn"
// gets the Portuguese text too.
const char* AutoHpWarning() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  const std::string code = language != nullptr ? language->LanguageCode() : std::string("Por");
  if (code == "Eng") return "Auto HP: no HP potion in the inventory.";
  if (code == "Spn") return "Auto HP: sin poción de HP en el inventario.";
  return "Auto HP: sem poção de HP na mochila.";
}

// The inventory position of the first item of the type, any level; -1 none.
int FindAnyLevel(int type) {
  network::IInventoryWindows& inventory = network::InventoryWindows();
  for (int position = 0; position < kInventoryIndices; ++position) {
    const assets::ITEM* item = inventory.FindItem(position);
    if (item != nullptr && item->Type == type) return position;
  }
  return -1;
}

}  // namespace item_hot_key_use_detail

using namespace item_hot_key_use_detail;

bool CNewUIItemHotKey::UseByClick(int hudLook) {
  const float side = hudLook == 6 ? CurrentHudMetrics().itemSlotSize : 20.0f;
  for (int i = 0; i < slotCount_; ++i) {
    // The hit area starts on a whole pixel: a slot at 41.7 is tested from 41.
    const float x = static_cast<float>(static_cast<int>(slots_[i].x));
    const float y = static_cast<float>(static_cast<int>(slots_[i].y));
    if (client::RightButtonPressed == 0 || !CheckMouseIn(x, y, side, side)) continue;
    // Cleared before the item lookup, so a press on an empty slot is spent as well: the remaining
    // slots then fail the test above and the call returns false.
    client::RightButtonPressed = 0;
    const int position = GetHotKeyItem(i, false);
    if (position < 0) continue;
    network::SendRequestUseItem(position, 0);
    ClientLogWrite("[HUD] item slot %d click uses inventory item %d\r\n", i, position);
    return true;
  }
  return false;
}

bool CNewUIItemHotKey::UseHotKey(int hudLook) {
  // Letters typed into a text field are text, not item keys.
  if (HotKeyNeighbours().TextFieldHasFocus()) return true;
  // Must come before the lookup below, or slot T could still hold the item of the previous
  // character.
  LoadSettings();
  int slot = -1;
  for (int i = 0; i < kMaxSlots && slot < 0; ++i) {
    // Index 3 is R and index 4 is T. The loop stops at the first pressed key, so with Q and W
    // pressed in one frame only Q counts, even when its slot finds no item.
    if (i == 3 && (hudLook == 1 || hudLook == 2)) continue;
    if (i == 4 && slotCount_ <= 4) continue;
    if (IsKeyPress(kKeys[i])) slot = i;
  }
  if (slot < 0) return true;
  const int position = GetHotKeyItem(slot, false);
  if (position < 0) return true;
  const assets::ITEM* item = network::InventoryWindows().FindItem(position);
  // Types 7246 to 7250 are refused while the hero carries one of the buffs 50 to 54. The key still
  // counts as handled, hence false, and no request goes out.
  if (item != nullptr && item->Type >= 7246 && item->Type <= 7250 && CarriesScrollBuff()) {
    CreateCommonMessageBox(text::GetGlobalText(kBuffBlockedText), kBuffBlockedColour);
    return false;
  }
  network::SendRequestUseItem(position, 0);
  ClientLogWrite("[HUD] item key %c uses inventory item %d\r\n", static_cast<char>(kKeys[slot]), position);
  return false;
}

void UpdateAutoHp(AutoHpState& state, bool on, double nowMs) {
  const world::CHARACTER* hero = world::Hero;
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (!on || hero == nullptr || a == nullptr || hero->DieTimer.current > 0.0) return;
  // A gap of exactly 500 ms is enough. The start value of -1e18 lets the first potion through at
  // once.
  if (a->life == 0 || a->life >= a->life_max || nowMs - state.lastPotionMs < kAutoHpEveryMs) return;
  for (const int type : kAutoHpOrder) {
    const int position = FindAnyLevel(type);
    if (position < 0) continue;
    network::SendRequestUseItem(position, 0);
    // Stamped only when a request goes out. Life does not change here, so this gap is what stops a
    // request on every frame while the hero stays hurt.
    state.lastPotionMs = nowMs;
    return;
  }
  // Reached only when no listed type was found. Exactly 15000 ms after the last warning is still
  // silent, and the stamp is set even if there is no chat window to write to.
  if (nowMs - state.lastWarningMs <= kAutoHpWarningEveryMs) return;
  state.lastWarningMs = nowMs;
  if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText("", AutoHpWarning(), 3, 0, nullptr);
}

}  // namespace qx::ui::hud
