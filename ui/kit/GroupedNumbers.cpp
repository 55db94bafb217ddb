/*
 * Turns amounts into text with dots between thousands, by two routes: the number formatters let
 * the item system group a 64-bit integer, while AddThousandsSeparators edits the digit runs of
 * finished text. Remembered registers a formatted text before handing it back; mix prices and the
 * two text helpers do not pass through it.
 */
#include "ui/kit/GroupedNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <limits>

#include "text/NumberAnimation.h"
#include "ui/mix/MixWindowHooks.h"
#include "world/items/ItemSystemServices.h"

namespace qx::ui {

namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTwoTo63 = 9223372036854775808.0;
// 10^9 fits a 32-bit int and keeps the fraction digits inside it.
constexpr int kMostFractionDigits = 9;

std::string Remembered(std::string text) {
  RememberGroupedNumber(text.c_str());
  return text;
}

// Whole part of a magnitude: from 2^32 on exactly in 64 bits, below it the
// low 32 bits of the truncated value, which is what every caller passes.
std::string GroupedWholePart(double magnitude, int fractionDigits) {
  // Tested before the cast, since converting a double of 2^63 or more to int64_t is undefined.
  if (magnitude >= kTwoTo63) return world::FormatGroupedInt64(std::numeric_limits<int64_t>::max());
  const int64_t whole = static_cast<int64_t>(magnitude);
  if (fractionDigits == 0 && magnitude >= kTwoTo32) return world::FormatGroupedInt64(whole);
  return world::FormatGroupedInt64(static_cast<uint32_t>(static_cast<uint64_t>(whole)));
}

}  // namespace

std::string FormatGroupedNumber(double value, int fractionDigits) {
  if (std::isnan(value)) value = 0.0;
  if (fractionDigits < 0) fractionDigits = 0;
  if (fractionDigits > kMostFractionDigits) fractionDigits = kMostFractionDigits;
  const bool negative = value < 0.0;
  const double magnitude = negative ? -value : value;
  std::string text = (negative ? "-" : "") + GroupedWholePart(magnitude, fractionDigits);
  if (fractionDigits > 0) {
    // Example: 12.25 with two digits scales to 1225, and the remainder by 100 is 25, giving
    // "12,25".
    const double scale = static_cast<double>(std::pow(10.0f, static_cast<float>(fractionDigits)));
    // In double, so a large magnitude cannot overflow an int on the way.
    const double fraction = std::fmod(std::trunc(std::fmin(scale * magnitude, kTwoTo63)), scale);
    text += "," + std::to_string(static_cast<int>(fraction));
  }
  return Remembered(std::move(text));
}

std::string FormatGroupedInt64(int64_t value) { return Remembered(world::FormatGroupedInt64(value)); }

std::string FormatGroupedCount(uint64_t value) {
  // The cap is taken while the value is still unsigned; cast first, 2^63 would turn negative.
  return FormatGroupedInt64(static_cast<int64_t>(std::min<uint64_t>(value, std::numeric_limits<int64_t>::max())));
}

std::string FormatMixPrice(uint32_t price) {
  // The division drops the remainder: a price of 1050 at 3 percent adds 3150 / 100 = 31, so the
  // text is 1.081.
  const int64_t tax = static_cast<int64_t>(MixTaxPercent()) * static_cast<int64_t>(price) / 100;
  const int64_t total = static_cast<int64_t>(price) + tax;
  return world::FormatGroupedInt64(total < 0 ? 0 : total);
}

// Name lookup before :: skips the parameter, so text:: still means the namespace.
void RememberGroupedNumber(const char* text) { text::RegisterRecentNumber(text); }

void AddThousandsSeparators(std::string& text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out;
  out.reserve(text.size() + text.size() / 3);
  size_t i = 0;
  while (i < text.size()) {
    if (!digit(text[i])) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && digit(text[end])) ++end;
    const size_t length = end - i;
    // Looks two characters back in the input: the 5000 of 12.5000 counts as decimals, while in
    // .5000 no digit precedes the point and the run is grouped.
    const bool decimals = i >= 2 && (text[i - 1] == '.' || text[i - 1] == ',') && digit(text[i - 2]);
    for (size_t k = i; k < end; ++k) {
      // A dot goes in where the digits left are a multiple of three; k > i keeps 123456 from
      // starting with one.
      if (length >= 4 && !decimals && k > i && (end - k) % 3 == 0) out += '.';
      out += text[k];
    }
    i = end;
  }
  text = std::move(out);
}

int FormatUnsignedGrouped(char* buffer, size_t size, uint32_t value) {
  if (buffer == nullptr || size == 0) return 0;
  std::string text = std::to_string(value);
  AddThousandsSeparators(text);
  // One byte is kept for the terminator: 1234567 in a buffer of 6 becomes 1.234 and returns 5. The
  // largest value needs 14 bytes.
  const size_t written = std::min(text.size(), size - 1);
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(written), buffer);
  buffer[written] = '\0';
  return static_cast<int>(written);
}

}  // namespace qx::ui
