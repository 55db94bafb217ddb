/*
 * Prices the recovery of the hero's pet or mount and asks the server for it. RequestPetRecover
 * runs GetPetRecoverStatus again instead of taking a price from its caller, so the decision rests
 * on the durability and gold of that moment. The price itself comes from a hook shared by the
 * whole program.
 */
#include "ui/npc/PetRecovery.h"

#include "assets/CharacterAttribute.h"
#include "net/requests/ItemRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/shop/ShopItemServices.h"
#include "world/items/ItemSystemServices.h"

namespace qx::ui {

namespace {

constexpr int kPetPosition = 8, kMountPosition = 1;
constexpr int kPetType = 13 * 512 + 4, kMountType = 13 * 512 + 5;
constexpr uint8_t kPetItemKind = 9;
constexpr int kNoPetText = 1229, kNoRecoveryText = 1230, kShortOfMoneyText = 1231, kCostText = 1232;
// The trainer is an NPC: the repair request's NPC form.
constexpr uint8_t kRepairAtNpc = 0;

PetRepairPrice& PriceHook() {
  // Built on first use, so the hook can be set at any point of start-up.
  static PetRepairPrice price;
  return price;
}

// The result points into the hero's own equipment and is not the caller's to keep. A pet passes by
// type or by Kind3, a mount by its exact type only.
const assets::ITEM* RecoverablePet(int kind) {
  if (assets::CharacterAttr == nullptr) return nullptr;
  const assets::ITEM& item = assets::CharacterAttr->equipment[kind == kPetRecoverPet ? kPetPosition : kMountPosition];
  if (kind == kPetRecoverPet && (item.Type == kPetType || item.Kind3 == kPetItemKind)) return &item;
  if (kind == kPetRecoverMount && item.Type == kMountType) return &item;
  return nullptr;
}

}  // namespace

void SetPetRepairPriceHook(PetRepairPrice price) { PriceHook() = std::move(price); }

int64_t GetPetRecoverStatus(int kind, std::string& text) {
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->SetRepairMode(false);
  if (kind != kPetRecoverPet && kind != kPetRecoverMount) return 0;
  const assets::ITEM* item = RecoverablePet(kind);
  if (item == nullptr) {
    text = text::FormatTextArgs(text::GetGlobalText(kNoPetText), {});
    return -1;
  }
  const int maximum = world::GetItemTextHelpers().GetItemMaxDurability(*item);
  // Full durability or an unset hook gives 0 without calling the hook, as calling an empty
  // std::function throws.
  const int64_t cost = item->Durability >= maximum || !PriceHook() ? 0 : PriceHook()(*item, item->Durability, maximum);
  // A negative price ends here too, so it can't be mistaken for the -1 of a missing pet.
  if (cost <= 0) {
    text = text::FormatTextArgs(text::GetGlobalText(kNoRecoveryText), {});
    return 0;
  }
  const int64_t money = static_cast<int64_t>(assets::CharacterAttr->gold);
  const bool shortOfMoney = money < cost;
  // With a cost of 5000 and 3200 gold the line names the missing 1800, yet 5000 is returned.
  const std::string amount = FormatGroupedNumber(shortOfMoney ? cost - money : cost);
  text = text::FormatTextArgs(text::GetGlobalText(shortOfMoney ? kShortOfMoneyText : kCostText), {amount});
  return cost;
}

void RequestPetRecover(int kind) {
  std::string status;
  const int64_t cost = GetPetRecoverStatus(kind, status);
  // Gold equal to the cost is enough.
  if (cost < 0 || assets::CharacterAttr == nullptr || cost > static_cast<int64_t>(assets::CharacterAttr->gold)) return;
  network::SendRequestRepair(static_cast<uint8_t>(kind == kPetRecoverPet ? kPetPosition : kMountPosition),
                             kRepairAtNpc);
  ClientLogWrite("[NPC] pet recovery %d asked at cost %lld\r\n", kind, static_cast<long long>(cost));
}

}  // namespace qx::ui
