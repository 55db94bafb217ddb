/*
 * Serves pet status from two places: the hero's own records, converted on each call, and one
 * shared viewed record that callers fill through the reference they get. Looking at a pet item
 * goes through RequestPetStatusIfNeeded, which compares the look with the last request and passes
 * a new one to the registered sender. A viewed kind of -1 means no answer is there yet, so the
 * same look asks again.
 */
#include "world/pets/PetStatus.h"

#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

PetStatus g_viewed;
struct LastRequest {
  bool known = false;
  uint32_t key = 0;
  int equipped = 0;
  int type = -1;
  int32_t level = 0;
} g_last;
PetInfoSender g_sender = nullptr;
PetItemSourceFinder g_finder = nullptr;

PetStatus FromRecord(const PetInfoRecord& r) {
  PetStatus s;
  s.PetKind = r.PetType;
  s.Exp = static_cast<uint32_t>(r.Experience);
  s.NextExp = r.NextExperience;
  s.Level = static_cast<uint16_t>(r.Level);
  s.Life = static_cast<uint16_t>(r.Life);
  return s;
}

}  // namespace

void ComputePetStatus(PetStatus& status) {
  if (status.PetKind != 0 && status.PetKind != 1) return;
  // The product is formed in 64 bits before it is narrowed. Level 10 gives 100 * 11 * 11 * 11 * 21
  // = 2,795,100.
  const uint64_t l = status.Level;
  status.NextExp = static_cast<uint32_t>(100 * (l + 1) * (l + 1) * (l + 1) * (l + 11));
}

int64_t GetPetValue(const PetStatus& status) {
  // Widening before the multiplication matters: from Level 2148 on, the spirit's value no longer
  // fits 32 signed bits.
  if (status.PetKind == 0) return int64_t{status.Level} * 1000000;
  if (status.PetKind == 1) return int64_t{status.Level} * 2000000;
  return 0;
}

PetStatus HeroPetStatus(int kind) {
  if (Hero == nullptr || (kind != 0 && kind != 1)) return PetStatus{};
  PetStatus s = FromRecord(Hero->PetInfo[kind]);
  // The kind follows the slot asked for, whatever type the record itself holds.
  s.PetKind = kind;
  return s;
}

PetStatus& ViewedPetStatus() { return g_viewed; }

PetStatus GetPetStatusForItem(const assets::ITEM* item) {
  if (item != nullptr && assets::CharacterAttr != nullptr && Hero != nullptr) {
    // The match is by address, not by item type, so a copy of an equipped item gets the viewed
    // record.
    if (item == &assets::CharacterAttr->equipment[8]) return HeroPetStatus(1);
    if (item == &assets::CharacterAttr->equipment[1]) return HeroPetStatus(0);
  }
  return g_viewed;
}

void ApplyDarkHorseOption(assets::ITEM& item, const PetStatus& status, uint32_t heroDexterity) {
  if (item.Type != kDarkHorseItemType) return;
  // Dexterity is divided as an integer: 419 with Level 30 gives 20 + 60 + 5 = 85.
  const int value = static_cast<int>(heroDexterity / 20) + status.Level * 2 + 5;
  for (int i = 0; i < item.SpecialNum && i < assets::kItemSpecialOptions; ++i) {
    if (item.Special[i] == kDarkHorseOptionId) {
      item.SpecialValue[i] = static_cast<uint16_t>(value);
      return;
    }
  }
  item.AddSpecial(kDarkHorseOptionId, value);  // a full list stays as it is
}

bool RequestPetStatusIfNeeded(int x, int y, const assets::ITEM& item, int equipped) {
  // Packs the place into one number, y in the high half and x in the low: x 200, y 100 gives 100 *
  // 65536 + 200 = 6,553,800.
  const uint32_t key = static_cast<uint32_t>(y & 0xFFFF) << 16 | static_cast<uint32_t>(x & 0xFFFF);
  if (g_viewed.PetKind != -1 && g_last.known && g_last.key == key && g_last.equipped == equipped &&
      g_last.type == item.Type && g_last.level == item.Level)
    return false;
  g_last = {true, key, equipped, item.Type, item.Level};
  const int petFlag = item.Type == kDarkHorseItemType || item.Kind3 == 9 ? 1 : 0;
  int source = 0, position = -1;
  if (equipped != 0) {
    position = item.X;
  } else if (g_finder == nullptr || !g_finder(item, source, position)) {
    // The finder may have written to its outputs before it returned false, so both are set again.
    // The request still goes out, with position -1.
    source = 0;
    position = -1;
  }
  if (g_sender != nullptr) g_sender(petFlag, source, position);
  return false;
}

void ForgetLastPetRequest() {
  g_last = LastRequest{};
  g_viewed.PetKind = -1;
}

void ResetViewedPetStatus() { g_viewed.PetKind = -1; }

void SetPetInfoSender(PetInfoSender sender) { g_sender = sender; }
void SetPetItemSourceFinder(PetItemSourceFinder finder) { g_finder = finder; }

}  // namespace qx::world
