// The typed entries of the shop and trade windows: the trade's money amount,
// the own shop's price and the own shop's title as the open request carries
// it. Whatever the player types, a read money amount is positive and within
// the limit, a price is what its leading digits say (clamped to 32 bits), and
// the title field holds whole UTF-8 characters of the typed text followed by
// zeros.
//
// Input: the bytes up to the first zero are the typed text (an entry holds no zero).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/ShopConfirmBoxes.h"
#include "ui/shop/TradeWindow.h"

QX_FUZZ_TARGET(FuzzShopEntries)(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.substr(0, text.find('\0'));

  uint32_t amount = 0;
  if (qx::ui::ParseTradeMoneyEntry(text, amount) && (amount == 0 || amount > qx::ui::kTradeZenLimit)) std::abort();

  const int32_t price = qx::ui::ParsePriceEntry(text);
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  if ((at >= text.size() || text[at] < '0' || text[at] > '9') && price != 0) std::abort();

  const auto field = qx::ui::ShopTitleField(text);
  size_t kept = 0;
  while (kept < field.size() && field[kept] != 0) ++kept;
  for (size_t i = kept; i < field.size(); ++i)
    if (field[i] != 0) std::abort();
  for (size_t i = 0; i < kept; ++i)
    if (i >= text.size() || field[i] != static_cast<uint8_t>(text[i])) std::abort();
  if (kept < text.size() && kept + 4 <= field.size()) std::abort();  // cut although a whole character still fitted
  return 0;
}
