/*
 * Converts between the shop's price texts, the server's balances and the numbers the dialogs
 * print. A purchase check reads the amount out of the text, picks the balance slot for the
 * currency code and compares the two as 32-bit values. Amounts saturate at the range's ends
 * instead of wrapping, and null texts are accepted by the functions that take a C string.
 */
#include "ui/ingameshop/ShopPriceHelpers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "net/InGameShopSystem.h"
#include "text/GlobalText.h"
#include "ui/kit/GroupedNumbers.h"

namespace qx::ui {

namespace {

// The data root keeps the balances in the order 1, 4, 5, 2, 3.
constexpr int kBalanceSlotSecond = 3;
// Counted from 0 in that order, index 3 holds balance 2, index 4 balance 3 and index 2 balance 5.
constexpr int kBalanceSlotThird = 4;
constexpr int kBalanceSlotFifth = 2;

// The search resumes behind the inserted word, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty, or the loop would not end.
void ReplaceEveryShopWord(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::optional<int32_t> ParsePriceText(const char* text) {
  if (text == nullptr) return std::nullopt;
  int64_t value = 0;
  bool digit = false;
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c >= '0' && c <= '9') {
      digit = true;
      // Capping at every digit keeps the value small enough that the next multiplication by 10
      // cannot overflow 64 bits, however long the digit run is.
      value = std::min<int64_t>(value * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
    } else if (c == '.' || c == ',') {
      continue;
    } else if (digit) {
      break;
    }
  }
  if (!digit) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t ClampShopBalance(double value) {
  // Tested first because every comparison with a not-a-number is false: it would slip past both
  // limits into a cast that is undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int32_t GetBalanceForCurrency(int currencyCode) {
  const auto& balances = network::CInGameShopSystem::Instance().Balances();
  const int slot = currencyCode == kShopCurrencySilver  ? kBalanceSlotThird
                   : currencyCode == kShopCurrencyGold ? kBalanceSlotSecond
                                                       : kBalanceSlotFifth;
  return ClampShopBalance(balances[static_cast<size_t>(slot)]);
}

std::string ShopCoinLabel(int number) {
  std::string label = text::GetGlobalText(number).substr(0, 31);
  // Without a ':' the search gives npos and the whole text stays.
  label = label.substr(0, label.find(':'));
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

std::string ShopBalancesShown() {
  std::string shown;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) shown += ", ";
    shown += ShopCoinLabel(kShopCoinTexts[i]) + " " + FormatGroupedNumber(GetBalanceForCurrency(kShopCoinCurrencies[i]));
  }
  return shown;
}

bool ShopBalanceCovers(const char* priceText, int currencyCode) {
  const std::optional<int32_t> price = ParsePriceText(priceText);
  // A null text has no price either and so is not covered; a balance equal to the price is enough.
  return price.has_value() && GetBalanceForCurrency(currencyCode) >= *price;
}

std::string FormatSignedGroupedNumber(int64_t value) {
  const bool negative = value < 0;
  // Negated as unsigned, since the smallest 64-bit value has no positive signed counterpart.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in where a multiple of three digits remains: 1234567 gets one with 6 and one with
    // 3 left, giving "1.234.567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return negative ? "-" + grouped : grouped;
}

std::string StripLeadingAmount(const char* text) {
  if (text == nullptr) return {};
  const char* p = text;
  while (*p == ' ' || *p == '.' || *p == ',' || (*p >= '0' && *p <= '9')) ++p;
  return p;
}

int LeadingPeriodNumber(const char* text) {
  if (text == nullptr) return 0;
  const long value = std::strtol(text, nullptr, 10);
  // These limits matter where long is wider than int; strtol itself already saturates at the range
  // of long.
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string LocalisedPeriodWords(std::string name) {
  // The closing bracket is part of both patterns, so neither matches inside the other and "(30
  // Days)" becomes "(30 dias)".
  ReplaceEveryShopWord(name, " Days)", " dias)");
  ReplaceEveryShopWord(name, " Day)", " dia)");
  return name;
}

}  // namespace qx::ui
