// The status records of the two companions that level up on the server, the
// dark spirit (kind 0, item 6661) and the dark horse (kind 1, item 6660): the
// hero's two records (CHARACTER::GetPetInfo), the record of the pet item the
// player looked at last, and the request that asks the server for one.
#pragma once

#include <cstdint>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

inline constexpr int kDarkHorseItemType = 13 * 512 + 4;
inline constexpr int kDarkSpiritItemType = 13 * 512 + 5;
// The dark horse's computed option in an item's special list.
inline constexpr int kDarkHorseOptionId = 178;

struct PetStatus {
  int32_t PetKind = -1;  // 0 dark spirit, 1 dark horse, -1 none
  uint32_t Exp = 0;
  uint32_t NextExp = 0;
  uint16_t Level = 0;
  uint16_t Life = 0;
};

// NextExp = 100 (L + 1)^3 (L + 11) for kinds 0 and 1; other kinds keep theirs.
void ComputePetStatus(PetStatus& status);
// The base of the two items' prices: Level x 1,000,000 (spirit) or 2,000,000 (horse).
int64_t GetPetValue(const PetStatus& status);

// A copy of the hero's record of kind 0 or 1; PetKind -1 without a hero or
// for any other kind.
PetStatus HeroPetStatus(int kind);
// The record of the item looked at last; PetKind -1 until a status arrived.
PetStatus& ViewedPetStatus();
// The hero's horse record for its equipment slot 8 item, its spirit record
// for slot 1, the viewed record for any other item.
PetStatus GetPetStatusForItem(const assets::ITEM* item);

// The dark horse item's option 178: dexterity / 20 + Level x 2 + 5, set in
// place or appended while the special list has room.
void ApplyDarkHorseOption(assets::ITEM& item, const PetStatus& status, uint32_t heroDexterity);

// Asks for the status of a pet item under the mouse unless the same item at
// the same place was asked for last and its status is known. With equipped
// set the item's own x goes as the position; otherwise the window that has
// the item under the mouse names source and position. Always false.
bool RequestPetStatusIfNeeded(int x, int y, const assets::ITEM& item, int equipped);
// The next look asks again.
void ForgetLastPetRequest();
void ResetViewedPetStatus();

// Sends the pet status request (pet flag 1 for the horse, source, position).
using PetInfoSender = void (*)(int petFlag, int source, int position);
void SetPetInfoSender(PetInfoSender sender);
// The window that has the item under the mouse: its source code and the
// item's index there; false when none has it.
using PetItemSourceFinder = bool (*)(const assets::ITEM& item, int& source, int& position);
void SetPetItemSourceFinder(PetItemSourceFinder finder);

}  // namespace qx::world
