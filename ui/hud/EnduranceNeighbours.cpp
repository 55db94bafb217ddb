/*
 * Answers the status box's questions by forwarding them to the window system, the hero, the item
 * tables and the party and map windows. Callers go through EnduranceNeighbours(), which picks the
 * registered set or the default object. Where an answer here goes through a pointer to the hero or
 * a window, the pointer is tested first and a neutral value stands in for null, so the box can ask
 * before these exist.
 */
#include "ui/hud/EnduranceNeighbours.h"

#include "assets/InventoryItem.h"
#include "ui/NewUISystem.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/hud/TopBar.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/map/MiniMap.h"
#include "ui/social/PartyListWindow.h"
#include "ui/social/PartyManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemSystemServices.h"

namespace qx::ui::hud {

namespace {

IEnduranceNeighbours g_enduranceDefaults;
// Null means that no set is registered and the defaults answer.
IEnduranceNeighbours* g_enduranceRegistered = nullptr;

}  // namespace

// The choice is made on each call, so a reference kept across SetEnduranceNeighbours still points
// to the earlier set.
IEnduranceNeighbours& EnduranceNeighbours() { return g_enduranceRegistered != nullptr ? *g_enduranceRegistered : g_enduranceDefaults; }
// Only the pointer is stored, so the set must outlive its registration, or null must be passed
// here before it is destroyed.
void SetEnduranceNeighbours(IEnduranceNeighbours* neighbours) { g_enduranceRegistered = neighbours; }

bool IEnduranceNeighbours::IsVisible(unsigned id) {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  // Without a window system, every window counts as hidden.
  return system != nullptr && system->IsVisible(id);
}

int IEnduranceNeighbours::GameViewRight() { return WindowNeighbours().GameViewRight(); }

int IEnduranceNeighbours::HeroBaseClass() { return world::Hero != nullptr ? world::Hero->GetBaseClass() : -1; }

int IEnduranceNeighbours::ItemKind(int type) { return world::CGMItemMng::GetInstance().GetItemKind(type); }

const char* IEnduranceNeighbours::ItemName(int type) {
  return world::CGMItemMng::GetInstance().GetItemAttribute(type).Name;
}

int IEnduranceNeighbours::ItemMaxDurability(const assets::ITEM& item) {
  return world::GetItemTextHelpers().GetItemMaxDurability(item);
}

int IEnduranceNeighbours::CountInventoryItems(int type) {
  const CNewUIMyInventory* inventory = GetMyInventory();
  return inventory != nullptr ? inventory->CountItems(type, -1) : 0;
}

const assets::ITEM* IEnduranceNeighbours::MountItemInUse() { return world::CharacterNeighbours().GetRidingItem(); }

const assets::ITEM* IEnduranceNeighbours::CrowItemInUse() { return world::CharacterNeighbours().GetCrowItemInUse(); }

int IEnduranceNeighbours::HeroMountModel() { return world::Hero != nullptr ? world::Hero->Helper.Type : -1; }

// The crow is the dark spirit companion; it is out while the hero holds one.
bool IEnduranceNeighbours::HeroCrowOut() { return world::Hero != nullptr && world::Hero->DarkSpirit != nullptr; }

int IEnduranceNeighbours::PartyMemberCount() { return social::PartyRosterCount(); }

int IEnduranceNeighbours::PartyListX() {
  const social::CNewUIPartyListWindow* list = social::GetPartyListWindow();
  // 0 also stands for a list that does not exist, so the value alone does not prove that there is
  // one.
  return list != nullptr ? list->GetX() : 0;
}

bool IEnduranceNeighbours::PartyListArea(float& left, float& top, float& right, float& bottom) {
  const social::CNewUIPartyListWindow* list = social::GetPartyListWindow();
  // When there is no list the four outputs are left as the caller had them, so they may be read
  // only after a true result.
  return list != nullptr && list->ShownArea(left, top, right, bottom);
}

void IEnduranceNeighbours::PlacePartyListAtX(int x) { WindowNeighbours().PlacePartyListAtX(x); }

bool IEnduranceNeighbours::PartyListFollowsStrip() { return WindowNeighbours().PartyListFollowsRightEdge(); }

bool IEnduranceNeighbours::LocationBoxArea(float& left, float& top, float& right, float& bottom) {
  // The hud:: prefix is needed: the bare name would find this member first and call itself without
  // end.
  return hud::LocationBoxArea(left, top, right, bottom);
}

void IEnduranceNeighbours::ZoomMiniMap(float delta) {
  if (map::CNewUIMiniMap* miniMap = map::GetMiniMap()) miniMap->ZoomBy(delta);
}

}  // namespace qx::ui::hud
