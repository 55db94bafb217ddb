// The reward texts of the daily calendar: an entry's text in the client's
// code page and a day's text as UTF-8 for the HTML panel.
#pragma once

#include <cstddef>
#include <string>

#include "ui/daily/DailyRewardState.h"

namespace qx::ui::daily {

// The reward text of an entry ("500 VAdera", "1.000.000 Zen", "3x Name (3
// dias)"), cut to size bytes.
void FormatDailyRewardText(const DailyRewardEntry& entry, char* buffer, size_t size);
// The reward text of a day as UTF-8; empty when not loaded or the day is outside.
std::string GetDailyRewardTextUtf8(int day);

}  // namespace qx::ui::daily
