// The own personal shop's three small services: the check of a typed shop
// title, the check that every laid-out item has a price before the shop
// opens, and the reset of the shop state when the classic window manager
// starts or resets.
#pragma once

#include <string>
#include <string_view>

namespace qx::ui {

// The most bytes a stored shop title keeps.
inline constexpr size_t kShopTitleStoredBytes = 63;

// False when the text without its blanks holds a filtered word, when its
// first two characters are blanks, or when it ends with two or more blanks.
bool IsValidShopName(std::string_view text);
// True when the own shop cannot open for its prices: it holds no item, an
// item without a price record or with none of its priced fields above 0, or
// no personal shop window is open.
bool IsShopPricingIncomplete();
// The own shop closed, its status idle, its title empty and every shop
// title bubble dropped.
void ResetPersonalShopState();
// The title as it is stored: at most 63 bytes, cut before a UTF-8
// character that would not fit whole.
std::string CutShopTitle(std::string_view title);

}  // namespace qx::ui
