/*
 * Turns a calendar entry into its short reward text, choosing the form by kind: a currency amount,
 * Zen with grouped digits, or an item's name with count and duration. The lookup by day reads the
 * shared state and formats through the same function, so both carry the same wording. Text that
 * does not fit is cut, still terminated.
 */
#include "ui/daily/DailyRewardTexts.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CommonMessageBox.h"
#include "ui/kit/GroupedNumbers.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::daily {

void FormatDailyRewardText(const DailyRewardEntry& entry, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return;
  if (entry.kind == kDailyRewardVAdera || entry.kind == kDailyRewardVCoin) {
    std::snprintf(buffer, size, "%d %s", entry.amount, entry.kind == kDailyRewardVAdera ? "VAdera" : "VCoin");
    return;
  }
  if (entry.kind == kDailyRewardZen) {
    // A negative amount from the server reads 0, not a wrapped 20-digit number.
    const unsigned long long zen = entry.amount > 0 ? static_cast<unsigned long long>(entry.amount) : 0ULL;
    std::string digits = std::to_string(zen);
    AddThousandsSeparators(digits);
    std::snprintf(buffer, size, "%s Zen", digits.c_str());
    return;
  }
  if (entry.itemType == kDailyRewardNoItem) {
    std::snprintf(buffer, size, "-");
    return;
  }
  const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(entry.itemType);
  // The length is bounded by the array, so a name that fills it without a terminator is not read
  // past its end.
  const std::string tableName(attribute.Name, strnlen(attribute.Name, sizeof(attribute.Name)));
  const std::string name = tableName.empty() ? std::string("Item") : tableName;
  char suffix[48] = "";
  if (entry.minutes != 0) {
    // Whole days are written as days: 4320 gives "(3 dias)" and 1440 "(1 dia)", while 1500 stays
    // "(1500 min)".
    if (entry.minutes % 1440 == 0) {
      const int days = entry.minutes / 1440;
      std::snprintf(suffix, sizeof(suffix), " (%d dia%s)", days, days > 1 ? "s" : "");
    } else {
      std::snprintf(suffix, sizeof(suffix), " (%d min)", static_cast<int>(entry.minutes));
    }
  }
  if (entry.count > 1)
    std::snprintf(buffer, size, "%dx %s%s", static_cast<int>(entry.count), name.c_str(), suffix);
  else
    std::snprintf(buffer, size, "%s%s", name.c_str(), suffix);
}

std::string GetDailyRewardTextUtf8(int day) {
  const DailyRewardState& s = GetDailyRewardState();
  if (s.loaded == 0 || day < 1 || day > kDailyRewardDays) return {};
  char text[kDailyRewardTextBytes] = "";
  FormatDailyRewardText(s.entries[static_cast<size_t>(day - 1)], text, sizeof(text));
  // Converted after the cut, so the 128-byte limit applies to the text before conversion and the
  // result may be longer.
  return EnsureUtf8(std::string(text));
}

}  // namespace qx::ui::daily
