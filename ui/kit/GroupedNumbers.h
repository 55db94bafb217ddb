// Amounts of money, prices and counts as the windows print them, with a full
// stop between groups of three digits (1.234.567). What the formatters write
// is remembered in the text renderer's recent numbers, so a window's text
// that holds such an amount rolls it to its new value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::ui {

// The grouped text of a value with that many fraction digits after a comma
// (0 for none; 12.5 with one digit is "12,5", the fraction without leading
// zeros). Whole values of 2^32 or more take the 64-bit path; no number counts
// as 0 and values of 2^63 or more as the largest 64-bit value. A negative
// value is written as its grouped magnitude behind a minus sign.
std::string FormatGroupedNumber(double value, int fractionDigits = 0);
// The grouped text of a 64-bit amount.
std::string FormatGroupedInt64(int64_t value);
// An unsigned count (experience, hunting totals) grouped as a 64-bit amount;
// past the signed range it shows the largest signed value.
std::string FormatGroupedCount(uint64_t value);
// The mix price with the mix tax added (summed in 64 bits), grouped; the
// text is not remembered.
std::string FormatMixPrice(uint32_t price);
// Records a formatted amount among the recent numbers the text renderer
// rolls: a text shorter than 4 characters is not kept, the same text only
// renews its time, and past 64 texts the one used longest ago gives way.
void RememberGroupedNumber(const char* text);

// Puts a full stop between the groups of three digits of every run of four
// or more digits (1234567 becomes 1.234.567), leaving a run that follows a
// decimal point or comma after a digit (the 5000 of 12.5000) as it is.
void AddThousandsSeparators(std::string& text);
// The unsigned decimal of value grouped as above, at most size - 1
// characters into buffer; the characters written.
int FormatUnsignedGrouped(char* buffer, size_t size, uint32_t value);

}  // namespace qx::ui
