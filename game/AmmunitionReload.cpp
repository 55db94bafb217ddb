#include "game/AmmunitionReload.h"

#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "net/requests/ItemRequests.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qx::game {

namespace {

constexpr int kBowClass = 2;
constexpr int kArrowsKind = 10, kBoltsKind = 11, kSharedAmmunitionKind = 75;
constexpr int kSecondHandSlot = 1;
constexpr int kReloadedText = 250, kNoAmmunitionText = 251;
// The last lines of the chat log in which the out-of-ammunition line is not repeated.
constexpr int kRecentChatLines = 6;

void ChatLine(int text, int type) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow())
    chat->AddText("", text::GetGlobalText(text), type, 0, nullptr);
}

// The first inventory position that holds an item of the kind (any level); -1 when none.
int FindItemOfKind(ui::CNewUIMyInventory& inventory, int kind) {
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  for (int position = 0; position <= ui::kLastInventoryPos; ++position) {
    const assets::ITEM* item = inventory.FindItemAt(position);
    if (item != nullptr && item->Type >= 0 && items.GetItemKind(item->Type) == kind) return position;
  }
  return -1;
}

// Lifts the stack onto the cursor and asks the server to move it into the second hand.
bool MoveIntoSecondHand(ui::CNewUIMyInventory& inventory, int position) {
  ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  ui::CNewUIInventoryCtrl* grid = inventory.GetInventoryCtrl(ui::GetInventoryCtrlIndexOfPos(position));
  assets::ITEM* item = inventory.FindItemAt(position);
  // A move still waiting for its answer would leave the stack on the cursor with no request.
  if (windows == nullptr || grid == nullptr || item == nullptr || network::g_bItemMoveWait != 0) return false;
  if (!ui::CreatePickedItem(windows->GetItemMng(), windows->Get3DRenderMng(), grid, item)) return false;
  network::SendRequestItemMove(0, network::SwapPositionBytes(position + ui::kWirePositionOffset), item, 0,
                               network::SwapPositionBytes(kSecondHandSlot));
  inventory.DeleteItem(position);
  return true;
}

}  // namespace

void ReloadAmmunition() {
  const world::CHARACTER* hero = world::Hero;
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  if (hero == nullptr || attribute == nullptr || hero->GetBaseClass() != kBowClass) return;
  const int ranged = world::CCharacterManager::GetHeroRangedWeaponType();
  if (ranged != 1 && ranged != 2) return;
  ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  int position = -1;
  if (inventory != nullptr) {
    position = FindItemOfKind(*inventory, ranged == 1 ? kArrowsKind : kBoltsKind);
    if (position < 0) position = FindItemOfKind(*inventory, kSharedAmmunitionKind);
  }
  const bool handFree = attribute->equipment[kSecondHandSlot].Type < 0;
  if (position >= 0 && ui::GetPickedItem() == nullptr && handFree && MoveIntoSecondHand(*inventory, position)) {
    ChatLine(kReloadedText, ui::TYPE_SYSTEM_MESSAGE);
    return;
  }
  const ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow();
  if (chat != nullptr && chat->HasRecentText(text::GetGlobalText(kNoAmmunitionText), kRecentChatLines)) return;
  ChatLine(kNoAmmunitionText, ui::TYPE_ERROR_MESSAGE);
}

}  // namespace qx::game
