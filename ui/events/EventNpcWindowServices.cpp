/*
 * Forwards each call the event NPC windows make to the subsystem behind it, and lets one
 * registered object take the place of all these defaults. Windows reach it through
 * EventNpcWindowServices(), which picks the registered object or a built-in default at each call.
 * Lookups that depend on the window system, the inventory or the hero's record turn a missing one
 * into a neutral answer: nothing done, false, 0 or -1. The Gold Bowman record keeps the header's
 * empty answers unless a derived class overrides them.
 */
#include "ui/events/EventNpcWindowServices.h"

#include "app/ClientClock.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/EventEntryRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointPool.h"
#include "world/items/ChangeRingManager.h"
#include "world/maps/event/ReravorEventState.h"

namespace qx::ui::events {

namespace {

constexpr int kAllInventoryGrids = 5;
constexpr int kEntryJointType = 32223;
// All bits set, so opaque white whatever the channel order.
constexpr uint32_t kEventNpcBoxColour = 0xFFFFFFFFu;

// Not owned; null means the defaults answer.
IEventNpcWindowServices* g_services = nullptr;

}  // namespace

void IEventNpcWindowServices::ShowWindow(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(id);
}
void IEventNpcWindowServices::HideWindow(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(id);
}
// Without a window system every window counts as hidden.
bool IEventNpcWindowServices::IsWindowVisible(unsigned id) {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}
void IEventNpcWindowServices::ShowMessage(const std::string& line) { CreateCommonMessageBox(line, kEventNpcBoxColour); }
bool IEventNpcWindowServices::MessageBoxesEmpty() { return CNewUIMessageBoxMng::GetInstance().IsEmpty(); }
void IEventNpcWindowServices::PlaySound(int id) { audio::PlaySoundEffect(id); }
uint32_t IEventNpcWindowServices::NowMs() { return client::GetClientTickCount(); }

// Lock and unlock pass the same grid constant, so an unlock covers just what the lock covered.
// With no inventory window the call does nothing.
void IEventNpcWindowServices::LockInventoryGrids(bool locked) {
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory == nullptr) return;
  if (locked) inventory->LockInventory(kAllInventoryGrids);
  else inventory->UnlockInventory(kAllInventoryGrids);
}
void IEventNpcWindowServices::ReturnPickedItem() {
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->ReturnPickedItem();
}
// A missing inventory reads as 0, the same as owning none of the item.
int IEventNpcWindowServices::CountItems(int type, int level) {
  const CNewUIMyInventory* inventory = GetMyInventory();
  return inventory != nullptr ? inventory->CountItems(type, level) : 0;
}
// A caller must test for -1 before using the result as a position, since SendLenaRegister forwards
// its argument unchecked.
int IEventNpcWindowServices::FindItemSlot(int type, int level) {
  const CNewUIMyInventory* inventory = GetMyInventory();
  return inventory != nullptr ? inventory->FindItemPos(type, level) : -1;
}
int IEventNpcWindowServices::FindEmptySlot(int width, int height) {
  CNewUIMyInventory* inventory = GetMyInventory();
  return inventory != nullptr ? inventory->FindEmptySlot(width, height) : -1;
}
// The null test and both bounds come before the array access, so a slot of -1 or one equal to
// kEquipmentSlots gives -1 instead of reading outside the equipment.
int IEventNpcWindowServices::EquippedType(int slot) {
  if (assets::CharacterAttr == nullptr || slot < 0 || slot >= assets::kEquipmentSlots) return -1;
  return assets::CharacterAttr->equipment[slot].Type;
}
bool IEventNpcWindowServices::IsTransformRing(int type) { return world::CChangeRingManager::IsTransformationRing(type); }

void IEventNpcWindowServices::SendLuckyCoinCount() { network::SendRequestLuckyCoinCount(); }
void IEventNpcWindowServices::SendLuckyCoinRegister() { network::SendRequestLuckyCoinRegister(); }
void IEventNpcWindowServices::SendLuckyCoinExchange(int coins) { network::SendRequestLuckyCoinExchange(coins); }
void IEventNpcWindowServices::SendMixExit() { network::SendRequestMixExit(); }
void IEventNpcWindowServices::SendLenaRegister(int position) { network::SendRequestGoldBowmanRegister(position); }
// No length check happens here; the caller keeps the 12-character limit.
void IEventNpcWindowServices::SendGoldBowmanCode(const std::string& code) {
  network::SendRequestSerialRegister(code, true);
}
void IEventNpcWindowServices::SendGoldBowmanClose() { network::SendRequestGoldBowmanClose(); }
void IEventNpcWindowServices::SendReravorState() { network::SendRequestReravorState(); }
void IEventNpcWindowServices::SendReravorEnter() { network::SendRequestReravorEnter(); }

void IEventNpcWindowServices::SetObjectAction(world::OBJECT& object, int action) {
  world::SetObjectAction(object, action, 1);
}
void IEventNpcWindowServices::RemoveEntryJoints(const world::OBJECT* owner) {
  world::fx::RemoveJoints(kEntryJointType, owner, -1);
}
bool IEventNpcWindowServices::InReravorThirdWorld() { return world::IsReravor3World(); }
// Read from the shared event state at each call, so nothing is cached between frames.
int IEventNpcWindowServices::ReravorFirstCount() { return world::GetReravorEventState().InfoValue1; }
int IEventNpcWindowServices::ReravorSecondCount() { return world::GetReravorEventState().InfoValue2; }
int IEventNpcWindowServices::ReravorDirectionState() { return world::Reravor3rdMap::EventStage(); }

// The default object is built on the first call and lives until the program ends. Fetch the
// reference anew rather than storing it: one kept from before a SetEventNpcWindowServices call
// still points at the earlier object.
IEventNpcWindowServices& EventNpcWindowServices() {
  static IEventNpcWindowServices defaults;
  return g_services != nullptr ? *g_services : defaults;
}
// Takes no ownership. The object must outlive its registration, so pass null before destroying it.
void SetEventNpcWindowServices(IEventNpcWindowServices* services) { g_services = services; }
// False while the defaults answer, even if they have already been used.
bool EventNpcWindowServicesRegistered() { return g_services != nullptr; }

}  // namespace qx::ui::events
