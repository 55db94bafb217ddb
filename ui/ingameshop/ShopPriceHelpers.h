// How the shop's dialogs read the price texts the window hands them, which
// balance pays for a currency, and how they print signed amounts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qx::ui {

inline constexpr int kShopCurrencyGold = 508;
inline constexpr int kShopCurrencySilver = 509;

// The amount of a price text such as "1.500 Ouro" or "Preço: 2,000": its
// first run of digits, '.' and ',' skipped inside it. A text without any
// digit has no price (none), so no purchase is allowed on it; an amount past
// the 32-bit range reads as the largest one.
std::optional<int32_t> ParsePriceText(const char* text);
// The balance that pays in the currency: 509 the third of the server's
// balance message, 508 the second, any other the fifth; truncated toward
// zero and clamped to the 32-bit range, a not-a-number counting as 0.
int32_t GetBalanceForCurrency(int currencyCode);
// The balance bar's three coins: the numbered texts of their labels and the
// currency each one shows (0: every code but 508 and 509).
inline constexpr int kShopCoinTexts[3] = {2883, 3145, 2884};
inline constexpr int kShopCoinCurrencies[3] = {kShopCurrencyGold, kShopCurrencySilver, 0};
// A coin's label: the numbered text (at most 31 characters) up to its first
// ':' without trailing blanks.
std::string ShopCoinLabel(int number);
// What the balance bar shows, "Cash 1.000, Prata 500, Ouro 200": each coin's
// label and its balance, grouped with '.'.
std::string ShopBalancesShown();
// A balance value as the dialogs count it (the clamp above).
int32_t ClampShopBalance(double value);
// True when the currency's balance covers the price of the text; a text
// without a price is never covered.
bool ShopBalanceCovers(const char* priceText, int currencyCode);
// 1500 as "1.500", -20 as "-20".
std::string FormatSignedGroupedNumber(int64_t value);
// The price text without its leading blanks, digits, '.' and ',': the unit.
std::string StripLeadingAmount(const char* text);
// The leading integer of a period text as the C library reads it ("30 dias"
// gives 30, "-" gives 0).
int LeadingPeriodNumber(const char* text);
// " Days)" and " Day)" in a catalogue name as the shop's words.
std::string LocalisedPeriodWords(std::string name);

}  // namespace qx::ui
