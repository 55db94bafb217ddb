/*
 * Turns three server frames into the recipe list, the chosen recipe's rules and the boxed items,
 * and counts the box against those rules. A details frame has to come before the items it rates:
 * it sets the special items and zeroes the bonus, and StoreInSlot adds to that bonus as items
 * enter. boxItems, boxKeys and boxCount describe the same slots and change together in StoreInSlot
 * and RemoveFromBox. Single moves from the server go through AddToBox and the take-out calls,
 * which end in a new evaluation.
 */
#include "ui/mix/MixExpansionState.h"

#include <cstring>

#include "assets/InventoryItem.h"
#include "platform/ClientLogWrite.h"
#include "ui/tooltip/ItemNames.h"
#include "world/items/ItemStackTable.h"
#include "world/items/NewUIItemMng.h"

namespace qx::ui {

namespace {

constexpr int kRecipeListFirst = 6;
constexpr int kDetailsFirstRule = 20;
constexpr int kBoxFirstEntry = 6;
constexpr int kRecipeNameBytes = 30;
// The recipe request carries one byte of the id.
constexpr int kLargestRequestableRecipe = 255;

int MixU16(const uint8_t* p) { return p[0] | (p[1] << 8); }

int32_t MixI32(const uint8_t* p) {
  uint32_t v = 0;
  std::memcpy(&v, p, sizeof(v));  // little-endian host
  return static_cast<int32_t>(v);
}

// How many records of recordBytes fit from byte `first` of a size-byte frame
// (none when the frame ends before), at most `count`.
int MixRecordsTaken(int count, int size, int first, int recordBytes) {
  // Without this test a short frame would give a negative record count. A 75-byte list with
  // records of 34 bytes from byte 6 holds (75 - 6) / 34 = 2 whole records, even when its count
  // byte says 5.
  if (size <= first) return 0;
  const int fit = (size - first) / recordBytes;
  return count < fit ? count : fit;
}

// Level packs several values: bits 3 to 6 are the level, bits 0 and 1 part of the option, bit 2
// luck and bit 7 skill. A value of 77 reads as level 9, option 1, with luck and without skill.
int ItemLevel(const assets::ITEM& item) { return (item.Level >> 3) & 15; }
// The option runs from 0 to 7: two bits come from Level, and bit 0x40 of ExcellentOption adds 4.
// That bit is therefore masked out when Accepts looks for excellent options.
int ItemOption(const assets::ITEM& item) {
  return (item.Level & 3) + ((item.ExcellentOption & 0x40) != 0 ? 4 : 0);
}

}  // namespace

// Reads kMixRuleBytes bytes without a length check, so the caller must have counted whole records
// with MixRecordsTaken first.
MixMaterialRule MixMaterialRule::Decode(const uint8_t* b) {
  MixMaterialRule r;
  r.kind = MixI32(b);
  r.typeMin = MixI32(b + 4);
  r.typeMax = MixI32(b + 8);
  r.levelMin = b[12];
  r.levelMax = b[13];
  r.durabilityMin = b[14];
  r.durabilityMax = b[15];
  r.needSkill = b[16];
  r.needLuck = b[17];
  r.optionMin = b[18];
  r.optionMax = b[19];
  r.needExcellent = b[20];
  r.needAncient = b[21];
  r.countMin = b[22];
  r.countMax = b[23];
  return r;
}

// Range ends are inclusive. A need flag of 0 means the property is not asked for; it does not
// refuse items that have it.
bool MixMaterialRule::Accepts(const assets::ITEM& item) const {
  const int type = item.Type;
  if (type < typeMin || type > typeMax) return false;
  const int level = ItemLevel(item);
  if (level < levelMin || level > levelMax) return false;
  if (item.Durability < durabilityMin || item.Durability > durabilityMax) return false;
  const int option = ItemOption(item);
  if (option < optionMin || option > optionMax) return false;
  if (needSkill != 0 && (item.Level & 0x80) == 0) return false;
  if (needLuck != 0 && (item.Level & 4) == 0) return false;
  if (needExcellent != 0 && (item.ExcellentOption & 0x3F) == 0) return false;
  // Only the set values 1 and 2 count as ancient; 0 and 3 fail a rule that needs it.
  const int setKind = item.AncientOption & 3;
  if (needAncient != 0 && setKind != 1 && setKind != 2) return false;
  return true;
}

// The box owns its items and gives them back through the item manager, so a manager that was set
// must outlive this object.
MixExpansionState::~MixExpansionState() { ClearBox(); }

void MixExpansionState::ReceiveRecipeList(const uint8_t* frame, int size) {
  // A frame too short for its header changes nothing, and the previous list stays.
  if (frame == nullptr || size < kRecipeListFirst) return;
  recipes.clear();
  state = kMixExpansionIdle;
  const int taken = MixRecordsTaken(frame[5], size, kRecipeListFirst, kMixRecipeBytes);
  int refused = 0;
  for (int i = 0; i < taken; ++i) {
    const uint8_t* entry = frame + kRecipeListFirst + i * kMixRecipeBytes;
    MixRecipe recipe;
    recipe.id = static_cast<uint16_t>(MixU16(entry));
    if (recipe.id > kLargestRequestableRecipe) {
      ++refused;
      continue;
    }
    const char* name = reinterpret_cast<const char*>(entry + 2);
    // A name may fill its 30 bytes without a terminator, so the length is bounded before copying.
    recipe.name.assign(name, strnlen(name, kRecipeNameBytes));
    recipes.push_back(std::move(recipe));
  }
  if (refused > 0)
    ClientLogWrite("[MIX] %d recipe(s) with an id above %d refused from the recipe list\r\n", refused,
                   kLargestRequestableRecipe);
}

void MixExpansionState::ReceiveRecipeDetails(const uint8_t* frame, int size) {
  if (frame == nullptr || size < kDetailsFirstRule) return;
  materials.clear();
  baseRate = frame[6];
  rateBonus = 0;
  cost = MixI32(frame + 16);
  currencyKind = frame[7];
  maxRate = 100;
  // With the top bit set, byte 7 carries a rate cap instead of a currency. 0xD0 gives a cap of
  // 0x50 = 80 and currency 0; a cap of 0 or above 100 is ignored and 100 stays.
  if ((frame[7] & 0x80) != 0) {
    const int low = frame[7] & 0x7F;
    if (low >= 1 && low <= 100) maxRate = static_cast<uint8_t>(low);
    currencyKind = 0;
  }
  bonusPerSpecialA = static_cast<uint16_t>(MixU16(frame + 12));
  const int a = MixU16(frame + 8);
  const int b = MixU16(frame + 10);
  // Ids from 8191 up are folded into kMixNoSpecialItem, so later code needs a single comparison to
  // know there is none.
  specialItemA = static_cast<uint16_t>(a < kMixNoSpecialItem ? a : kMixNoSpecialItem);
  specialItemB = static_cast<uint16_t>(b < kMixNoSpecialItem ? b : kMixNoSpecialItem);
  state = kMixExpansionIdle;
  const int taken = MixRecordsTaken(frame[5], size, kDetailsFirstRule, kMixRuleBytes);
  const int recipeId = SelectedRecipeId();
  for (int i = 0; i < taken; ++i) {
    MixMaterial material;
    material.rule = MixMaterialRule::Decode(frame + kDetailsFirstRule + i * kMixRuleBytes);
    const std::string fixed = FixedMaterialText(recipeId, material.rule);
    material.text = fixed.empty() ? FormatMaterialText(material.rule) : fixed;
    materials.push_back(std::move(material));
  }
  // The box may already hold items, so the new rules are counted at once.
  EvaluateMaterials();
}

void MixExpansionState::ReceiveBoxContents(const uint8_t* frame, int size) {
  if (frame == nullptr || size < kBoxFirstEntry) return;
  ClearBox();
  state = HasSelection() ? kMixExpansionBoxShown : kMixExpansionIdle;
  const int taken = MixRecordsTaken(frame[5], size, kBoxFirstEntry, kMixBoxEntryBytes);
  for (int i = 0; i < taken; ++i) {
    const uint8_t* entry = frame + kBoxFirstEntry + i * kMixBoxEntryBytes;
    // The slot is high byte first, unlike the numbers MixU16 reads: bytes 0 and 5 mean slot 5. The
    // other 12 bytes of the entry are the item.
    const int slot = (entry[0] << 8) | entry[1];
    if (slot >= kMixBoxSlots || itemMng_ == nullptr) continue;
    assets::ITEM* item = itemMng_->CreateItem(entry + 2);
    if (item == nullptr) continue;
    // If two entries name the same slot the first one stays, and the refused item is deleted here
    // because nobody else owns it.
    if (!StoreInSlot(slot, item)) itemMng_->DeleteItem(item);
  }
  EvaluateMaterials();
}

// Takes ownership only when it returns true; after false the caller must delete the item. The
// materials are not recounted here, which lets a whole box load with one evaluation.
bool MixExpansionState::StoreInSlot(int slot, assets::ITEM* item) {
  const size_t at = static_cast<size_t>(slot);
  if (boxKeys[at] != 0 || boxItems[at].item != nullptr) return false;
  boxItems[at].item = item;
  boxItems[at].name = FormatItemName(item->Type, static_cast<unsigned>(ItemLevel(*item)));
  // A key of 0 would read as empty: such a slot still counts as taken.
  boxKeys[at] = item->Key != 0 ? item->Key : 1u;
  ++boxCount;
  if (specialItemA != kMixNoSpecialItem && item->Type == specialItemA)
    rateBonus = static_cast<uint16_t>(rateBonus + bonusPerSpecialA);
  return true;
}

bool MixExpansionState::AddToBox(int slot, const uint8_t* itemBytes) {
  if (slot < 0 || slot >= kMixBoxSlots || itemMng_ == nullptr) return false;
  assets::ITEM* item = itemMng_->CreateItem(itemBytes);
  if (item == nullptr) return false;
  if (!StoreInSlot(slot, item)) {
    itemMng_->DeleteItem(item);
    return false;
  }
  EvaluateMaterials();
  return true;
}

void MixExpansionState::RemoveFromBox(int slot, bool reevaluate) {
  if (slot < 0 || slot >= kMixBoxSlots) return;
  MixBoxSlot& box = boxItems[static_cast<size_t>(slot)];
  if (box.item == nullptr) return;
  --boxCount;
  boxKeys[static_cast<size_t>(slot)] = 0;
  // The item's type is read before the item is deleted. The comparison keeps the unsigned bonus
  // from wrapping: with 0 collected and 10 per item, nothing is subtracted.
  if (specialItemA != kMixNoSpecialItem && box.item->Type == specialItemA && rateBonus >= bonusPerSpecialA)
    rateBonus = static_cast<uint16_t>(rateBonus - bonusPerSpecialA);
  if (itemMng_ != nullptr) itemMng_->DeleteItem(box.item);
  box.item = nullptr;
  box.name.clear();
  if (reevaluate) EvaluateMaterials();
}

// Leaves the material counts as they were, so a caller that still shows them must evaluate
// afterwards.
void MixExpansionState::ClearBox() {
  for (int slot = 0; slot < kMixBoxSlots; ++slot) RemoveFromBox(slot, false);
  boxCount = 0;
  boxKeys.fill(0);
}

int MixExpansionState::FirstFreeSlot() const {
  for (int slot = 0; slot < kMixBoxSlots; ++slot)
    if (boxKeys[static_cast<size_t>(slot)] == 0) return slot;
  return -1;
}

// Special items are welcome by type alone, even when no rule names them.
bool MixExpansionState::CanAcceptItem(const assets::ITEM& item) const {
  if (specialItemA != kMixNoSpecialItem && item.Type == specialItemA) return true;
  if (specialItemB != kMixNoSpecialItem && item.Type == specialItemB) return true;
  for (const MixMaterial& material : materials)
    if (material.rule.Accepts(item)) return true;
  return false;
}

// Adds one item to a rule's running count and judges the total again. For a rule of 10 to 20,
// stacks of 7, 5 and 9 give 7 (wrong count), 12 (met) and 21 (wrong count again).
void MixExpansionState::MatchMaterial(MixMaterial& material, const assets::ITEM& item) const {
  if (!material.rule.Accepts(item)) return;
  material.state = kMaterialWrongCount;
  int quantity = 1;
  const world::StackableItemRule* stack = world::ItemStackTable::FindByType(item.Type, ItemLevel(item));
  if (stack != nullptr && stack->maxCount > 0) {
    // A stackable item's durability is its quantity; one outside 1 to maxCount adds nothing and
    // marks the rule missing.
    if (item.Durability < 1 || item.Durability > stack->maxCount) {
      material.state = kMaterialMissing;
      return;
    }
    quantity = item.Durability;
  }
  material.count += quantity;
  if (material.count >= material.rule.countMin && material.count <= material.rule.countMax)
    material.state = kMaterialMet;
}

// Starts from zero on each call, so repeated calls do not add up. Rules are counted independently,
// and one item can serve several of them.
void MixExpansionState::EvaluateMaterials() {
  for (MixMaterial& material : materials) {
    material.state = kMaterialMissing;
    material.count = 0;
    for (const MixBoxSlot& slot : boxItems)
      if (slot.item != nullptr) MatchMaterial(material, *slot.item);
  }
}

bool MixExpansionState::AllMaterialsMet() const {
  for (const MixMaterial& material : materials)
    if (material.state != kMaterialMet) return false;
  return true;
}

// The sum is made as int before the cap: 90 + 15 shows as 100, or as 80 under a cap of 80.
int MixExpansionState::ShownRate() const {
  const int rate = baseRate + rateBonus;
  return rate < maxRate ? rate : maxRate;
}

void MixExpansionState::BeginTakeOut(int slot) {
  takeOutSlot = slot;
  takeOutPending = true;
}

void MixExpansionState::CancelTakeOut() {
  if (!takeOutPending) return;
  takeOutPending = false;
  takeOutSlot = -1;
}

// Clearing the pending flag first makes a repeated move result do nothing.
void MixExpansionState::FinishTakeOut() {
  if (!takeOutPending) return;
  takeOutPending = false;
  RemoveFromBox(takeOutSlot, true);
  takeOutSlot = -1;
}

// The chosen index can outlast a shorter new list, hence the upper bound test.
int MixExpansionState::SelectedRecipeId() const {
  if (selectedRecipe < 0 || selectedRecipe >= static_cast<int>(recipes.size())) return -1;
  return recipes[static_cast<size_t>(selectedRecipe)].id;
}

}  // namespace qx::ui
