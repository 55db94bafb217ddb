// The trainer's pet recovery: what recovering the hero's pet costs with the
// status line that says so, and the repair request for it. The repair price
// of a pet item is the item price rules' (a hook); unset, a recovery costs
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// Kind 1 the pet of equipment position 8, kind 2 the mount of position 1.
inline constexpr int kPetRecoverPet = 1;
inline constexpr int kPetRecoverMount = 2;

// The repair price of the pet item from its durability to the maximum.
using PetRepairPrice = std::function<int64_t(const assets::ITEM& item, int durability, int maximum)>;
// An empty function puts the default (0) back.
void SetPetRepairPriceHook(PetRepairPrice price);

// -1 when the hero has no such pet, 0 when it needs no recovery, else the
// cost; the status line is always written (another kind: 0, text untouched).
// Switches the inventory's repair mode off.
int64_t GetPetRecoverStatus(int kind, std::string& text);
// Sends the repair of the pet when the hero has it and can pay (a cost of 0
// still sends).
void RequestPetRecover(int kind);

}  // namespace qx::ui
