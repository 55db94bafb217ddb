// The rows of the advanced statistics panel, built from the server's
// detailed-statistics answer (0xF3/0xF3): six sections, each a header, its
// non-zero rows (two rows always) or a note that nothing applies; and the
// account values the panel shows above them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace qx::ui::character {

struct AdvancedStatRow {
  bool bPlain = false;
  bool bHead = false;
  int32_t iValue = 0;
  bool bTenths = false;
  bool bHundredths = false;
  bool bNote = false;
  std::string strName;
  std::string strTip;
};

// The shortest answer read and the most bytes read of one.
inline constexpr size_t kAdvancedStatsMinSize = 116;
inline constexpr size_t kAdvancedStatsReadSize = 212;

// The rows of one answer; false (and rows untouched) for a frame shorter
// than 116 bytes.
bool BuildAdvancedStatRows(const uint8_t* packet, size_t size, std::vector<AdvancedStatRow>& rows);

// "%d", "%d%%", "%d,%d%%" or "%d,%02d%%" by the row's kind, then '.' between
// every three digits of each digit run.
std::string FormatStatRowValue(const AdvancedStatRow& row);
// '.' thousands separators in every run of digits.
std::string CommifyDigitsInText(const std::string& text);

// "Free", "VIP", "Premium", "Staff", any other level "STAFF".
const char* GetAccountTypeName(int accountLevel);
// Whole days from now to "year-month-day hour:minute" (local time); 0 when
// the text does not parse or the date has passed; INT_MAX for a date beyond
// what an int counts.
int DaysUntil(const char* text, std::time_t now);

}  // namespace qx::ui::character
