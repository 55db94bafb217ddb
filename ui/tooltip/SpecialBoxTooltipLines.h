// The two boxes whose tooltips end with a written-out block: the gift bag
// (type 7179 at level 2) with its reward chances, and the jewel that trades
// one excellent option (type 7415) with its weapon and armour chance tables,
// sorted by chance, highest first: the built-in chances until the server
// sends its twelve (six weapon, then six armour).
#pragma once

#include <cstdint>
#include <string>

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

inline constexpr int kGiftBagType = 7179;
inline constexpr int kOptionJewelType = 7415;

// The server's twelve chances of the option jewel: six weapon, then six armour.
void SetOptionJewelChances(const uint8_t chances[12]);
// Back to the built-in chances.
void ResetOptionJewelChances();

// "name " padded with dots to 24 characters, then " chance%".
std::string FormatChanceRow(const std::string& name, int chance);

// The block of a box from line on; the next free line (line itself for any other item).
int AppendSpecialBoxLines(const assets::ITEM& item, int line);

}  // namespace qx::ui
