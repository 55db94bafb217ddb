/*
 * Holds one slot for each game service that the item rules call, and answers a built-in default
 * object while nothing is registered. The setters store a bare pointer and the getters read it on
 * each call, so a registered service must outlive its registration. A few default methods do real
 * work by forwarding to free functions for durability, gems, pets and object set-up. Small fixed
 * rules for prices and number text stand beside them.
 */
#include "world/items/ItemSystemServices.h"

#include <algorithm>

#include "assets/CharacterAttribute.h"
#include "world/character/ItemAttributes.h"
#include "world/items/GemTable.h"
#include "world/items/ItemDurability.h"
#include "world/items/HeroItemOptions.h"
#include "world/object/ObjectDefaults.h"
#include "world/pets/PetStatus.h"

namespace qx::world {

namespace {

template <typename Service>
struct ItemServiceSlot {
  // The fallback is a Service object held by value, so each interface must stay
  // default-constructible, without pure virtual methods.
  Service null;
  Service* current = nullptr;
  Service& Get() { return current != nullptr ? *current : null; }
};

ItemServiceSlot<IItemSetOptions> g_setOptions;
ItemServiceSlot<ISocketItemManager> g_socketItems;
ItemServiceSlot<IJewelHarmonyInfo> g_harmony;
ItemServiceSlot<IItemAddOptionTable> g_addOptions;
ItemServiceSlot<IItemPartServices> g_parts;
ItemServiceSlot<IItemTextHelpers> g_textHelpers;
ItemServiceSlot<IObjectDefaults> g_objectDefaults;

}  // namespace

int IItemTextHelpers::GetItemMaxDurability(const assets::ITEM& item) {
  // The world:: qualifier is needed: inside the class the plain name finds this method, not the
  // free function.
  return world::GetItemMaxDurability(item, CGMItemMng::GetInstance().GetItemAttribute(item.Type), item.ItemLevel());
}

void SetItemSetOptions(IItemSetOptions* service) { g_setOptions.current = service; }
void SetSocketItemManager(ISocketItemManager* service) { g_socketItems.current = service; }
void SetJewelHarmonyInfo(IJewelHarmonyInfo* service) { g_harmony.current = service; }
void SetItemAddOptionTable(IItemAddOptionTable* service) { g_addOptions.current = service; }
void SetItemPartServices(IItemPartServices* service) { g_parts.current = service; }
bool ItemPartServicesRegistered() { return g_parts.current != nullptr; }
void SetItemTextHelpers(IItemTextHelpers* service) { g_textHelpers.current = service; }
void SetObjectDefaults(IObjectDefaults* service) { g_objectDefaults.current = service; }

IItemSetOptions& GetItemSetOptions() { return g_setOptions.Get(); }
ISocketItemManager& GetSocketItemManager() { return g_socketItems.Get(); }
IJewelHarmonyInfo& GetJewelHarmonyInfo() { return g_harmony.Get(); }
IItemAddOptionTable& GetItemAddOptionTable() { return g_addOptions.Get(); }
IItemPartServices& GetItemPartServices() { return g_parts.Get(); }
IItemTextHelpers& GetItemTextHelpers() { return g_textHelpers.Get(); }
void IObjectDefaults::SetupObjectDefaults(OBJECT& object) { world::SetupObjectDefaults(object); }

IObjectDefaults& GetObjectDefaults() { return g_objectDefaults.Get(); }

bool IsZeroPriceItem(int itemType) {
  if (itemType < 0) return false;
  const int group = itemType / 512;
  const int index = itemType % 512;
  // In group 7 this covers types 3646 to 3656, as 7 × 512 + 62 = 3646.
  return group >= 7 && group <= 11 && index >= 62 && index <= 72;
}

std::string FormatGroupedInt64(int64_t value) {
  const bool negative = value < 0;
  // Through the unsigned magnitude, so the smallest value has no overflow.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // A dot goes in wherever the digits left are a multiple of three: 1234567 has seven, so dots
    // precede positions 1 and 4, giving 1.234.567.
    if (i != 0 && (n - i) % 3 == 0) out.push_back('.');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

int IItemPartServices::GetGemBundleIndex(int number, int flags, int modelFlag) {
  return world::GetGemBundleIndex(number, flags, modelFlag != 0);
}

HandPart IItemPartServices::GetHeroWeaponPart(const assets::ITEM& item) {
  const PetStatus status = GetPetStatusForItem(&item);
  // A negative kind means no pet status, and the default HandPart has empty set, which makes
  // ApplyPetPartOptions return at once.
  if (status.PetKind < 0) return {};
  return {false, status.PetKind, status.Level};
}

void IItemPartServices::ApplyPetPartOptions(assets::ITEM& item, const HandPart& part) {
  if (part.empty || assets::CharacterAttr == nullptr) return;
  PetStatus status;
  status.PetKind = part.kind;
  status.Level = static_cast<uint16_t>(part.level);
  ApplyDarkHorseOption(item, status, assets::CharacterAttr->dexterity);
}

int64_t GetPetPartPrice(const HandPart& part) {
  // Widening before the multiplication keeps large levels from overflowing 32 bits. An empty part
  // has kind 0 and level 0, so it costs 0.
  if (part.kind == 0) return static_cast<int64_t>(part.level) * 1000000;
  if (part.kind == 1) return static_cast<int64_t>(part.level) * 2000000;
  return 0;
}

}  // namespace qx::world
