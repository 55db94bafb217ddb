/*
 * Turns the answers about worn equipment, timed effects, statistic items and repairs into changes
 * of the character's parts or the hero's attributes, then asks the registered services to refresh
 * what depends on them. An equipment change picks the part by slot and either empties or dresses
 * it. The effect, statistic and repair answers write the hero only when one exists, and end the
 * shared use wait once handled. The signature table stands apart: it is indexed by inventory
 * position and read through an item pointer.
 */
#include "answers/ItemEffectAnswers.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "answers/AnswerReader.h"
#include "answers/InventoryAnswers.h"
#include "answers/ItemAnswerServices.h"
#include "answers/WorldPopulationServices.h"
#include "answers/WorldEntryGuard.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemValueConversion.h"
#include "world/mesh/PhysicsManager.h"

namespace qx::network {

namespace {

constexpr int kEmptyItemType = 0x1FFF;
constexpr int kRepairSound = 37;

// The part level of the low four bits of the level byte.
int PartLevelOfStep(int step) {
  // Steps 8 to 15 also fit in the four bits but have no entry and give 0. A level byte of 0x13 has
  // step 3 and so gives level 7.
  static constexpr int kLevels[] = {0, 3, 5, 7, 9, 11, 13, 15};
  return step >= 0 && step < 8 ? kLevels[step] : 0;
}

bool WingCarriesCloth(int model) {
  // Display models, not item types: callers pass what MapWingDisplayModel returned or what the
  // part already stores. A model outside this list still counts when the physics manager finds a
  // cape for it.
  static constexpr int kClothWings[] = {7487, 7488, 7497, 7498, 7578, 7583, 7990};
  return std::find(std::begin(kClothWings), std::end(kClothWings), model) != std::end(kClothWings) ||
         world::CGMPhysicsManager::GetInstance().FindCape(model, true);
}

void SetPart(world::_PART_t& part, int type, int level, int option, int ancient) {
  part.Type = static_cast<int16_t>(type);
  part.Level = static_cast<uint8_t>(level);
  part.ExcellentOption = static_cast<uint8_t>(option);
  part.AncientOption = static_cast<uint8_t>(ancient);
}

// The part of an equipment slot that has one: 0, 1 the weapons, 2..6 the
// body parts, 7 the wings, 8, 13, 14 the three pet slots, 17 and 18 the two
// further parts.
world::_PART_t* PartOfSlot(world::CHARACTER& c, int slot) {
  // Slots without a part, such as 9 to 12, give null, and the caller then leaves the parts alone.
  // Body parts are stored one index lower than their slot, so slot 2 is BodyPart[1].
  switch (slot) {
    case 0: return &c.Weapon[0];
    case 1: return &c.Weapon[1];
    case 2: case 3: case 4: case 5: case 6: return &c.BodyPart[slot - 1];
    case 7: return &c.Wing;
    case 8: return &c.Helper;
    case 13: return &c.ExtraPart[0];
    case 14: return &c.ExtraPart[1];
    case 17: return &c.ExtraPart11;
    case 18: return &c.ExtraPart12;
    default: return nullptr;
  }
}

int PetSlotOf(int slot) { return slot == 8 ? 0 : slot == 13 ? 1 : 2; }

// Takes the item off. The old part.Type decides which cloth or pet has to go, so it is read before
// it is overwritten with -1.
void EmptySlot(world::CHARACTER& c, int slot, world::_PART_t& part) {
  IItemAnswerServices& services = ItemAnswerServices();
  switch (slot) {
    // The weapon's ancient option is passed back in unchanged; dressing a weapon does not write it
    // either.
    case 0: SetPart(part, -1, 0, 0, part.AncientOption); break;
    case 1:
      SetPart(part, -1, 0, 0, part.AncientOption);
      services.RemoveDarkSpirit(c);
      break;
    case 2: case 3: case 4: case 5: case 6:
      // A bare body part is not -1 but the class's own body model. Models lie 60 apart per slot:
      // slot 4 gives MODEL_BODY_HELM + 120 plus the class index.
      SetPart(part, world::MODEL_BODY_HELM + 60 * (slot - 2) + c.GetClassTableIndex(), 0, 0, 0);
      break;
    case 7:
      if (part.Type != -1 && WingCarriesCloth(part.Type)) world::DeleteCloth(&c, &c.Object, nullptr);
      part.Type = -1;
      break;
    case 8: case 13: case 14: {
      const int petSlot = PetSlotOf(slot);
      // With no model stored there is no pet type to name, so only the slot is released. Otherwise
      // subtracting MODEL_ITEM undoes the addition made in DressSlot and gives the item type back.
      if (part.Type == -1) services.ReleaseCharacterPetSlot(c, petSlot);
      else services.DeleteCharacterPet(c, part.Type - world::MODEL_ITEM, petSlot);
      part.Type = -1;
      break;
    }
    default: part.Type = -1; break;
  }
}

// Puts an item on, writing only the fields its slot uses. Weapons keep their ancient option, wings
// get level 0 and no options, and the default branch, for body parts and slots 17 and 18, takes
// all four values.
void DressSlot(world::CHARACTER& c, int slot, world::_PART_t& part, int type, int level, int option, int ancient) {
  IItemAnswerServices& services = ItemAnswerServices();
  const int model = type + world::MODEL_ITEM;
  switch (slot) {
    case 0: case 1:
      part.Type = static_cast<int16_t>(model);
      part.Level = static_cast<uint8_t>(level);
      part.ExcellentOption = static_cast<uint8_t>(option);
      if (slot == 1) {
        services.RefreshDarkSpirit(c);
        services.RefreshSummonEffects(c);
      }
      break;
    case 7: {
      // The part stores the mapped display model, so a later change or removal tests the same
      // number for cloth. The old type must be compared before the new one replaces it.
      const int wing = world::MapWingDisplayModel(model);
      // The cloth is rebuilt for the wings the character now wears: also when
      // only the wings taken off had one.
      if (WingCarriesCloth(wing) || (part.Type != -1 && WingCarriesCloth(part.Type)))
        world::DeleteCloth(&c, &c.Object, nullptr);
      part.Type = static_cast<int16_t>(wing);
      part.Level = 0;
      break;
    }
    case 8: case 13: case 14:
      // The pet in slot 8 is released before the new one is created; slots 13 and 14 go straight
      // to creation.
      if (slot == 8) services.ReleaseCharacterPetSlot(c, 0);
      part.Type = static_cast<int16_t>(model);
      part.ExcellentOption = static_cast<uint8_t>(option);
      if (slot == 8) part.Level = 0;
      services.CreateCharacterPet(type, model, option, c, PetSlotOf(slot));
      break;
    default: SetPart(part, model, level, option, ancient); break;
  }
}

std::string StatisticName(int kind) {
  static constexpr int kTexts[] = {168, 169, 167, 166, 1900};
  return kind >= 0 && kind < 5 ? text::GetGlobalText(kTexts[kind]) : std::string();
}

// The message of a statistic item's result; empty for none.
std::string StatItemMessage(int type, int kind, int amount) {
  // A statistic kind outside 0 to 4 gives an empty text, which keeps the message box from opening.
  const auto raised = [&](int how) {
    if (kind < 0 || kind > 4) return std::string();
    return text::FormatTextArgs(text::GetGlobalText(379), {StatisticName(kind), amount, text::GetGlobalText(how)});
  };
  switch (type) {
    case 0: return raised(1412);
    case 1: return text::GetGlobalText(378);
    case 2: return text::FormatTextArgs(text::GetGlobalText(1904), {text::GetGlobalText(1412)});
    case 3: case 6: return raised(1903);
    case 4: case 7: return text::GetGlobalText(1906);
    case 5: case 8: return text::FormatTextArgs(text::GetGlobalText(1904), {text::GetGlobalText(1903)});
    case 16: return text::GetGlobalText(1909);
    case 33: case 37: return text::GetGlobalText(1911);
    case 38: return text::GetGlobalText(1912);
    default: return {};
  }
}

// Decides both how long the packet must be and whether the hero's numbers are read, so the two
// checks cannot disagree.
bool BringsHeroNumbers(int type) { return type == 0 || type == 3 || type == 6 || type == 17; }

}  // namespace

int ReceiveEquipmentChange(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveEquipmentChange")) return 1;
  const AnswerReader reader(packet, size, "ReceiveEquipmentChange");
  // The twelve item bytes start at 7, so the last one read lies at 18.
  if (!reader.Covers(19)) return 1;
  // The top bit is not part of the key: 0x8123 looks up character 0x0123.
  world::CHARACTER* c = CharacterInView(reader.U16BE(3) & 0x7FFF, "ReceiveEquipmentChange");
  if (c == nullptr) return 1;
  const int slot = reader.U16BE(5);
  const uint8_t* item = packet + 7;
  const int type = world::GetItemTypeFromBytes(item);
  // The item bytes carry the level step in the low four bits of byte 1, the option in the low six
  // bits of byte 3 and the ancient option in byte 4.
  const int level = PartLevelOfStep(item[1] & 0x0F);
  const int option = item[3] & 0x3F;
  const int ancient = item[4];
  if (world::_PART_t* part = PartOfSlot(*c, slot)) {
    if (type == kEmptyItemType) EmptySlot(*c, slot, *part);
    else DressSlot(*c, slot, *part, type, level, option, ancient);
  }
  IItemAnswerServices& services = ItemAnswerServices();
  // Runs for a slot without a part too, and after the part is written, so the refresh works on the
  // new equipment.
  services.ApplyEventWorldEquipment(*c);
  services.RefreshCharacterParts(*c);
  return 1;
}

int ReceiveItemEffectTime(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveItemEffectTime");
  if (!reader.Covers(6)) return 1;
  const int kind = reader.U8(3);
  // Kinds index the three-entry flag table below, so larger ones must stop here.
  if (kind > 2) return 1;
  if (assets::CharacterAttribute* hero = assets::CharacterAttr) {
    // A time longer than the timer holds keeps the timer's largest value instead of wrapping.
    const int steps = std::min(reader.U16LE(4) * kEffectTimerStepsPerSecond, kEffectTimerMax);
    hero->ability_times[kind] = static_cast<uint16_t>(steps);
    // The flags are not consecutive bits: kind 2 sets 0x08, not 0x04.
    static constexpr uint8_t kFlags[] = {0x01, 0x02, 0x08};
    hero->ability |= kFlags[kind];
    if (kind == 1) {
      hero->CalculateDamage();
      WorldPopulationServices().RecalculateHero(HeroRecalculation::RefreshDerivedB);
    } else {
      WorldPopulationServices().RecalculateHero(HeroRecalculation::RefreshDerivedC);
    }
  }
  g_iUseItemWait = 0;
  return 1;
}

int ReceiveStatItemResult(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveStatItemResult");
  const int type = reader.U8(3);
  // The long form ends with five 32-bit statistics from 16, the last at 32 to 35, hence 36 bytes.
  // The short form needs only the kind at 6.
  if (!reader.Covers(BringsHeroNumbers(type) ? 36 : 7)) return 1;
  const int amount = reader.U16LE(4);
  const int kind = reader.U8(6);
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero != nullptr && BringsHeroNumbers(type)) {
    hero->stat_item_counter = reader.U16LE(8);
    hero->level_up_point = static_cast<int32_t>(reader.U32LE(12));
    // The order of this array is the order in the packet; charisma comes last.
    uint32_t* statistics[] = {&hero->strength, &hero->dexterity, &hero->vitality, &hero->energy, &hero->charisma};
    for (int i = 0; i < 5; ++i) *statistics[i] = reader.U32LE(16 + 4 * i);
  }
  // Type 6 shows the same message as type 3 but does not add to the total.
  if (hero != nullptr && type == 3 && kind <= 4) hero->stat_item_total += static_cast<uint32_t>(amount);
  const std::string message = StatItemMessage(type, kind, amount);
  if (!message.empty()) ItemAnswerServices().ShowCommonMessage(message);
  g_iUseItemWait = 0;
  return 1;
}

int ReceiveRepair(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveRepair");
  if (!reader.Covers(16)) return 1;
  // Result 0 changes no money and plays no sound, yet the use wait below still ends.
  if (reader.U8(3) != 0) {
    if (assets::CharacterAttribute* hero = assets::CharacterAttr) {
      hero->SetGold(reader.U64LE(8));
      hero->Recalculate();
    }
    audio::PlaySoundEffect(kRepairSound);
    IItemAnswerServices& services = ItemAnswerServices();
    services.RefreshMainWindowTitle();
    services.UpdateMoveAvailability();
  }
  g_iUseItemWait = 0;
  return 1;
}

std::array<ItemSignature, kItemSignatureEntries>& ItemSignatureTable() {
  // Starts zeroed, so used is 0 and lookups fail until an entry is filled.
  static std::array<ItemSignature, kItemSignatureEntries> table{};
  return table;
}

// Works out the item's position from its address, so it needs the stored item itself; a copy is
// not found. Both buffers stay untouched when the result is false.
bool GetItemSignature(const assets::ITEM* item, char* name, char* message) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (item == nullptr || hero == nullptr) return false;
  int position = -1;
  if (item >= hero->equipment && item < hero->equipment + assets::kHeroEquipmentSlots) {
    position = static_cast<int>(item - hero->equipment);
  } else {
    const int index = InventoryWindows().InventoryIndexOf(item);
    if (index < 0) return false;
    // Grid indices follow the equipment: index 0 becomes position 22.
    position = index + kEquipmentPositionEnd;
  }
  if (position >= kItemSignatureEntries) return false;
  const ItemSignature& entry = ItemSignatureTable()[static_cast<size_t>(position)];
  // The recorded type is narrowed to 16 bits for the comparison. A mismatch means the position now
  // holds a different item, whose tooltip must not show the old signature.
  if (entry.used == 0 || static_cast<int16_t>(entry.itemType) != item->Type) return false;
  std::memcpy(name, entry.name.data(), entry.name.size());
  // The last byte is overwritten whatever was copied, leaving at most 10 characters of name and 40
  // of message.
  name[entry.name.size() - 1] = '\0';
  std::memcpy(message, entry.message.data(), entry.message.size());
  message[entry.message.size() - 1] = '\0';
  return true;
}

}  // namespace qx::network
