/*
 * Keeps the hero's mount and crow as bag positions reported by the server and looks the items up
 * again on each use. A state packet stores the new positions first, then reapplies the equipment
 * and swaps the companions, because the equipment code reads the state back through
 * GetMountAndCrow. SyncHeroMount repeats the comparison later and catches up when an item was not
 * yet in the bag as the packet came. The variable shownModel_ remembers which mount type was last
 * applied, with -1 for none. Other characters have no stored state here: their packets act on them
 * directly.
 */
#include "game/MountAndCrow.h"

#include "app/ClientClock.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsBases.h"
#include "audio/AudioService.h"
#include "net/requests/ActionRequestNeighbours.h"
#include "platform/ClientLogWrite.h"
#include "net/requests/FeatureRequests.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/hud/EnduranceNeighbours.h"
#include "ui/CustomItemHelpers.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/pets/CompanionRouting.h"
#include "world/pets/DarkSpirit.h"
#include "world/pets/PetProcess.h"
#include "world/RuntimeSystems.h"

namespace qx::game {

namespace {

constexpr int kMountCompanionSlot = 0;
constexpr int kRiderPetSlot = 3;
constexpr int kPetEquipmentSlot = 8;
constexpr int kLeftHandSlot = 1;
constexpr int kFirstBagPosition = 22;
constexpr int kNoMountType = 65535;
constexpr int kSummonSound = 814;

// The packet writes 255 for no position; 0 to 254 pass unchanged.
int PositionByte(uint8_t value) { return value == 255 ? -1 : value; }

const char* MountResultText(int code, bool dismounted) {
  switch (code) {
    case 1: return "J\xC3\xA1 existe uma montaria (ou corvo) em uso. Desative com o clique direito antes de usar outra.";
    case 2: return "Voc\xC3\xAA n\xC3\xA3o pode usar este item (classe, n\xC3\xADvel ou atributos insuficientes).";
    case 3: return "Este item est\xC3\xA1 sem durabilidade.";
    case 4: return kItemInUseText;
    case 6:
      return dismounted ? "Desmontou (a montaria continua em uso: os b\xC3\xB4nus continuam valendo)." : "Montou.";
    case 7: return kNoMountInUseText;
    default: return nullptr;
  }
}

}  // namespace

bool IsMountItemType(int type) { return type == 6658 || type == 6659 || type == 6660 || type == 6693; }
bool IsCrowItemType(int type) { return type == kCrowItemType; }
bool IsMountOrCrowItemType(int type) { return IsMountItemType(type) || IsCrowItemType(type); }

// ---- The client's neighbours ----

const assets::ITEM* IMountNeighbours::GetInventoryItemAtPosition(int position) {
  ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  if (inventory == nullptr || position < kFirstBagPosition) return nullptr;
  // Inventory positions count on from the equipment, so position 25 is cell 3 of the bag grid.
  return inventory->FindItemAt(position - kFirstBagPosition);
}

const assets::ITEM* IMountNeighbours::EquipmentItem(int slot) {
  if (assets::CharacterAttr == nullptr || slot < 0 || slot >= assets::kEquipmentSlots) return nullptr;
  const assets::ITEM& item = assets::CharacterAttr->equipment[slot];
  // An empty slot still holds an ITEM, marked by a negative Type; callers get null for it.
  return item.Type >= 0 ? &item : nullptr;
}

world::CHARACTER* IMountNeighbours::Hero() { return world::Hero; }

world::CHARACTER* IMountNeighbours::FindOther(int key) {
  const int index = world::FindCharacterIndex(key);
  world::CHARACTER* c = world::GetCharacter(index);
  // An index at or above kMaxCharacters counts as not found, even if GetCharacter returned
  // something for it. The hero is left out because his mount and crow follow ReceiveMountState.
  return c != nullptr && c != world::Hero && index < world::kMaxCharacters ? c : nullptr;
}

bool IMountNeighbours::RazozUdezovWorld() { return world::GetMapManager().IsChaosCastleWorld(); }

void IMountNeighbours::ShowNotice(const std::string& text, bool error) { ui::ShowNotice(text, error); }

void IMountNeighbours::SendToggleRide() { network::SendRequestToggleRide(); }

void IMountNeighbours::ApplyHeroEquipment(world::CHARACTER& hero) {
  // Read before the equipment changes; a hero on the move then gets his walk action set again to
  // suit the new equipment, while a standing hero is left alone.
  const bool moving = hero.Movement != 0;
  world::ApplyHeroEquipment(hero);
  if (moving) world::SetCharacterWalkAction(hero);
}

void IMountNeighbours::CreateCompanion(int itemType, int excellent, world::CHARACTER& character, int slot) {
  world::CreateCharacterPet(itemType, assets::MODEL_ITEM + itemType, excellent, &character, slot);
}

void IMountNeighbours::DeleteCompanion(int itemType, world::CHARACTER& character) {
  world::DeleteCharacterPet(itemType, &character, -1, false);
}

// Companions can live in two places, the follower manager and the pet process, so the slot is
// cleared in both. The pet process may not exist.
void IMountNeighbours::RemoveCompanionSlot(world::CHARACTER& character, int slot) {
  world::FollowerManager().RemoveOwner(character.Object, slot);
  if (world::PetProcess* pets = world::GetPetProcess()) pets->DeletePet(&character, -1, false, slot);
}

bool IMountNeighbours::HasCrow(world::CHARACTER& character) { return character.DarkSpirit != nullptr; }
void IMountNeighbours::CreateCrow(world::CHARACTER& character) { world::CreateDarkSpirit(character); }
void IMountNeighbours::RemoveCrow(world::CHARACTER& character) { world::RemoveDarkSpirit(character); }

void IMountNeighbours::SummonMountEffect(world::OBJECT& o) {
  world::IEffectSpawner& spawner = world::GetEffectSpawner();
  const float blue[3] = {1.0f, 0.1f, 0.2f};
  const float gold[3] = {1.0f, 0.8f, 0.3f};
  spawner.SpawnEffect(32141, o.Position, o.Angle, blue, 11, &o);
  spawner.SpawnEffect(336, o.Position, o.Angle, blue, 0, &o);
  spawner.SpawnEffect(337, o.Position, o.Angle, blue, 0, &o);
  spawner.SpawnEffect(32378, o.Position, o.Angle, gold, 1, nullptr);
  spawner.SpawnEffect(32279, o.Position, o.Angle, gold, 7, nullptr);
  for (int i = 0; i < 10; ++i) spawner.SpawnJoint(32131, o.Position, o.Position, o.Angle, 46, &o, 80.0f);
  audio::PlaySoundEffect(kSummonSound, &o);
}

// ---- The state ----

const assets::ITEM* MountAndCrow::GetMountItemInUse() {
  // The position alone does not prove a mount: the cell may be empty or hold another item, and
  // then the result is null although mountPosition_ stays set. The test also drops -1.
  const assets::ITEM* item = mountPosition_ > 21 ? n_.GetInventoryItemAtPosition(mountPosition_) : nullptr;
  return item != nullptr && IsMountItemType(item->Type) ? item : nullptr;
}

const assets::ITEM* MountAndCrow::GetActiveMountItem() { return dismounted_ ? nullptr : GetMountItemInUse(); }

const assets::ITEM* MountAndCrow::GetCrowItemInUse() {
  const assets::ITEM* item = crowPosition_ > 21 ? n_.GetInventoryItemAtPosition(crowPosition_) : nullptr;
  return item != nullptr && IsCrowItemType(item->Type) ? item : nullptr;
}

bool MountAndCrow::IsItemInUse(const assets::ITEM* item) {
  // Compares addresses, so a second item of the same type elsewhere in the bag is not in use.
  return item != nullptr && (item == GetMountItemInUse() || item == GetCrowItemInUse());
}

// Only forgets the state; it removes no companion. With shownModel_ at -1, the next mount is
// treated as one not shown yet.
void MountAndCrow::Reset() {
  mountPosition_ = crowPosition_ = -1;
  dismounted_ = false;
  shownModel_ = -1;
}

void MountAndCrow::ReapplyEquipment(world::CHARACTER& hero) { n_.ApplyHeroEquipment(hero); }

void MountAndCrow::ReceiveMountState(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 7) return;
  const int mount = PositionByte(packet[4]);
  const int crow = PositionByte(packet[5]);
  const int code = packet[6];
  // The dismount flag is an optional eighth byte. It is read only when both the packet's own
  // length byte and the received size reach 8; otherwise the hero counts as mounted.
  const bool dismounted = packet[1] >= 8 && size >= 8 && packet[7] != 0;
  // The same position and flag still count as a change while the bag has no mount item there, so a
  // repeated packet tries again.
  const bool mountChanged = !(mount == mountPosition_ && dismounted == dismounted_ &&
                              (mount == -1 || GetMountItemInUse() != nullptr));
  const bool crowChanged = crow != crowPosition_;
  const int previousMount = mountPosition_;
  // Taken before the state is overwritten, since ApplyHeroMount needs it to delete the companion
  // shown so far.
  const int previousModel = shownModel_;
  mountPosition_ = mount;
  crowPosition_ = crow;
  dismounted_ = dismounted;
  ClientLogWrite("[MOUNT] estado: montaria %d corvo %d codigo %d desmontado %d\r\n", mount, crow, code,
                 dismounted ? 1 : 0);

  world::CHARACTER* hero = n_.Hero();
  if (hero != nullptr) {
    if (mountChanged || crowChanged) ReapplyEquipment(*hero);
    // The second condition covers a packet that changes nothing while a mount is in use but none
    // is shown.
    if (mountChanged || (mount != -1 && shownModel_ == -1)) ApplyHeroMount(previousModel);
    if (crowChanged) {
      if (GetCrowItemInUse() != nullptr) {
        if (!n_.RazozUdezovWorld()) n_.CreateCrow(*hero);
      } else {
        // A crow worn in the left hand owns the companion too, so switching off the one from the
        // bag must leave it there.
        const assets::ITEM* left = n_.EquipmentItem(kLeftHandSlot);
        if (left == nullptr || left->Type != kCrowItemType) n_.RemoveCrow(*hero);
      }
    }
    if ((code == 0 || code == 6) && !n_.RazozUdezovWorld()) n_.SummonMountEffect(hero->Object);
  }

  if (code == 0) {
    // One notice at most: when both positions change, the mount's wins. Going from 30 to 255 gives
    // mount -1 and reports it as switched off.
    if (mount != previousMount)
      n_.ShowNotice(mount == -1 ? "Montaria desativada." : "Montaria em uso.", false);
    else if (crowChanged)
      n_.ShowNotice(crow == -1 ? "Corvo desativado." : "Corvo em uso.", false);
  } else if (const char* text = MountResultText(code, dismounted)) {
    // Code 6 reports a successful ride or dismount, so it is the one text not shown as an error.
    n_.ShowNotice(text, code != 6);
  }
}

// Clears what was shown and builds the companions anew. Mount and pet share slot 0, so a ridden
// mount takes it and the pet moves to slot 3. For example, with a pet worn, previousModel -1 and
// mount 6658, the pet's companion is deleted, the mount is created in slot 0 and the pet again in
// slot 3. After dismounting, previousModel is 6658: that companion goes and the pet returns to
// slot 0.
void MountAndCrow::ApplyHeroMount(int previousModel) {
  world::CHARACTER* hero = n_.Hero();
  if (hero == nullptr || assets::CharacterAttr == nullptr) return;
  if (previousModel != -1) n_.DeleteCompanion(previousModel, *hero);
  n_.RemoveCompanionSlot(*hero, kRiderPetSlot);
  const assets::ITEM* pet = n_.EquipmentItem(kPetEquipmentSlot);
  const bool restricted = n_.RazozUdezovWorld();
  const assets::ITEM* mount = GetActiveMountItem();
  if (mount == nullptr) {
    shownModel_ = -1;
    // The pet gets its companion back only after a shown mount took it: a
    // hero on foot already has it, and a second one would follow the hero.
    if (!restricted && pet != nullptr && previousModel != -1)
      n_.CreateCompanion(pet->Type, pet->ExcellentOption, *hero, kMountCompanionSlot);
    return;
  }
  if (previousModel == -1 && pet != nullptr) n_.DeleteCompanion(pet->Type, *hero);
  if (!restricted) {
    n_.CreateCompanion(mount->Type, mount->ExcellentOption, *hero, kMountCompanionSlot);
    if (pet != nullptr) n_.CreateCompanion(pet->Type, pet->ExcellentOption, *hero, kRiderPetSlot);
  }
  shownModel_ = mount->Type;
}

void MountAndCrow::SyncHeroMount() {
  world::CHARACTER* hero = n_.Hero();
  if (hero == nullptr || assets::CharacterAttr == nullptr || n_.RazozUdezovWorld()) return;
  const assets::ITEM* mount = GetActiveMountItem();
  // Compares types, not positions. If the packet came before the bag, shownModel_ is still -1;
  // once the item is found, 6658 differs from -1 and the mount is applied. In later calls both are
  // equal and nothing is rebuilt.
  const int type = mount != nullptr ? mount->Type : -1;
  if (type != shownModel_) {
    ReapplyEquipment(*hero);
    ApplyHeroMount(shownModel_);
  }
  // The crow has no remembered model: the character itself is asked, so a companion that was lost
  // is created again.
  if (GetCrowItemInUse() != nullptr && !n_.HasCrow(*hero)) {
    ReapplyEquipment(*hero);
    n_.CreateCrow(*hero);
  }
}

void MountAndCrow::ReceiveOtherMount(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 9) return;
  // The key comes high byte first: 0x12 and 0x34 give 0x1234.
  world::CHARACTER* c = n_.FindOther(packet[4] << 8 | packet[5]);
  if (c == nullptr) return;
  // Cleared before the type is looked at, so a new mount replaces the old one and type 65535
  // simply removes it.
  n_.RemoveCompanionSlot(*c, kRiderPetSlot);
  const int type = packet[6] << 8 | packet[7];
  if (type != kNoMountType && !n_.RazozUdezovWorld()) n_.CreateCompanion(type, packet[8], *c, kRiderPetSlot);
  // Byte 9 is optional; a packet of nine bytes changes the mount without the summon effect.
  if (packet[1] > 9 && size > 9 && packet[9] != 0 && !n_.RazozUdezovWorld()) n_.SummonMountEffect(c->Object);
}

void MountAndCrow::ReceiveOtherCrow(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 7) return;
  world::CHARACTER* c = n_.FindOther(packet[4] << 8 | packet[5]);
  if (c == nullptr) return;
  if (packet[6] != 0) {
    if (!n_.RazozUdezovWorld()) n_.CreateCrow(*c);
  } else if (c->Weapon[1].Type != kCrowPartModel) {
    n_.RemoveCrow(*c);
  }
}

void MountAndCrow::RequestToggleRide() {
  if (GetMountItemInUse() == nullptr) {
    ClientLogWrite("[MOUNT] sem montaria em uso (posicao %d)\r\n", mountPosition_);
    n_.ShowNotice(kNoMountInUseText, true);
    return;
  }
  const uint32_t now = client::GetClientTickCount();
  // With the last request at 10000, one at 11499 is dropped and one at 11500 is sent. The unsigned
  // difference stays right when the tick count wraps, and toggled_ lets the first request through
  // whatever the clock says.
  if (toggled_ && now - toggleMs_ < kToggleRideGapMs) return;
  toggled_ = true;
  toggleMs_ = now;
  ClientLogWrite("[MOUNT] pedido de montar ou desmontar enviado\r\n");
  n_.SendToggleRide();
}

MountAndCrow& GetMountAndCrow() {
  // Must come before the state, which keeps a reference to it.
  static IMountNeighbours neighbours;
  static MountAndCrow state(neighbours);
  return state;
}

namespace {

// The hero's equipment display rides the active mount and shows the crow in use.
class MountCharacterNeighbours final : public network::ActionRequestNeighbours {
 public:
  const assets::ITEM* GetRidingItem() override { return GetMountAndCrow().GetActiveMountItem(); }
  const assets::ITEM* GetCrowItemInUse() override { return GetMountAndCrow().GetCrowItemInUse(); }
  // A walking carrier of the temple's holy item moves at speed 8.
  bool CursedTempleCarrierTest(const world::CHARACTER& character) override {
    return ui::events::CursedTempleCarriesHolyItem(character);
  }
};

// The durability window's draw keeps the hero's mount and crow in step.
class MountEnduranceNeighbours final : public ui::hud::IEnduranceNeighbours {
 public:
  void SyncMountAndCrow() override { GetMountAndCrow().SyncHeroMount(); }
};

}  // namespace

void RegisterMountAndCrow() {
  // Registered by address, so both neighbour objects are static and outlive this call.
  static MountCharacterNeighbours characters;
  world::SetCharacterNeighbours(&characters);
  static MountEnduranceNeighbours endurance;
  ui::hud::SetEnduranceNeighbours(&endurance);
  // The bag's grids keep the mount and crow in use in place and mark their cells.
  ui::GetInventoryActionHooks().itemInUse = [](const assets::ITEM* item) {
    return GetMountAndCrow().IsItemInUse(item);
  };
}

}  // namespace qx::game
