/*
 * Turns a name pattern into a screenshot path. A custom pattern is first checked character by
 * character, then put below the screenshot folder, and last its conversions are filled from the
 * time and the counter. The check and the filling share one conversion parser, so they agree on
 * what counts as a conversion.
 */
#include "graphics/ScreenshotNames.h"

#include <ctime>

#include "app/DataFileHelpers.h"

namespace qx::client::graphics {

namespace {

// Tied to the five values that FormatScreenshotName fills in; the acceptance limit and the value
// array both use it.
constexpr int kMaxConversions = 5;

ScreenshotTimeSource g_timeSource = nullptr;

ScreenshotTime LocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ScreenshotTime time;
  // On failure the struct's defaults are returned, which read as 1 January, 00:00.
  if (localtime_r(&now, &local) == nullptr) return time;
  // tm_mon counts from 0, so January needs the added 1.
  time.month = local.tm_mon + 1;
  time.day = local.tm_mday;
  time.hour = local.tm_hour;
  time.minute = local.tm_min;
  return time;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One conversion at format[i] == '%': its length, zero-fill flag and width;
// 0 when it is not one the formatter fills.
size_t ParseConversion(std::string_view format, size_t i, bool& zeroFill, int& width, bool& literalPercent) {
  size_t j = i + 1;
  zeroFill = false;
  width = 0;
  literalPercent = false;
  if (j < format.size() && format[j] == '%') {
    literalPercent = true;
    return 2;
  }
  if (j < format.size() && format[j] == '0') {
    zeroFill = true;
    ++j;
  }
  // At most two width digits are read. "%04d" gives zero fill, width 4 and length 4, while "%100d"
  // stops at the second 0, which is not 'd', and is refused.
  int digits = 0;
  while (j < format.size() && IsDigit(format[j]) && digits < 2) {
    width = width * 10 + (format[j] - '0');
    ++j;
    ++digits;
  }
  if (j >= format.size() || format[j] != 'd') return 0;
  return j + 1 - i;
}

}  // namespace

void SetScreenshotTimeSource(ScreenshotTimeSource source) { g_timeSource = source; }

ScreenshotTime CurrentScreenshotTime() { return g_timeSource != nullptr ? g_timeSource() : LocalTime(); }

bool IsAcceptedScreenshotFormat(std::string_view format) {
  if (format.empty()) return false;
  if (format.find("..") != std::string_view::npos) return false;
  int conversions = 0;
  for (size_t i = 0; i < format.size();) {
    const unsigned char c = static_cast<unsigned char>(format[i]);
    // The cast to unsigned above matters here: with a signed char, bytes of 0x80 and up would be
    // negative and be refused as control bytes.
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    if (c != '%') {
      ++i;
      continue;
    }
    bool zeroFill = false;
    int width = 0;
    bool literalPercent = false;
    const size_t length = ParseConversion(format, i, zeroFill, width, literalPercent);
    if (length == 0) return false;
    // "%%" takes no value, so it does not count towards the limit.
    if (!literalPercent && ++conversions > kMaxConversions) return false;
    i += length;
  }
  return true;
}

std::string BuildScreenshotPath(const char* format) {
  // The default pattern already begins with the screenshot folder; only a custom one gets the
  // folder put in front.
  if (format == nullptr || !IsAcceptedScreenshotFormat(format)) return ModulePathJoin(kDefaultScreenshotFormat);
  return ModulePathJoin(std::string(kScreenshotFolder) + format);
}

std::string FormatScreenshotName(std::string_view format, const ScreenshotTime& time, int counter) {
  // The order is the contract with the patterns: the first %d takes the month, the fifth the
  // counter.
  const int values[kMaxConversions] = {time.month, time.day, time.hour, time.minute, counter};
  // The folders in front come from the install place, not from the pattern:
  // a '%' in them is a plain character.
  const size_t separator = format.find_last_of("/\\");
  const size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  std::string out(format.substr(0, nameStart));
  int next = 0;
  for (size_t i = nameStart; i < format.size();) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    bool zeroFill = false;
    int width = 0;
    bool literalPercent = false;
    const size_t length = ParseConversion(format, i, zeroFill, width, literalPercent);
    if (length == 0) {
      // Only the '%' is copied; the characters after it are then read as plain text.
      out += format[i++];
      continue;
    }
    i += length;
    if (literalPercent) {
      out += '%';
      continue;
    }
    const int value = next < kMaxConversions ? values[next] : 0;
    ++next;
    // Widened before negating, because the smallest int has no positive counterpart in int.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // The sign takes part of the width, so -5 in "%04d" becomes "-005".
    const size_t signWidth = value < 0 ? 1 : 0;
    while (digits.size() + signWidth < static_cast<size_t>(width)) {
      if (zeroFill) {
        digits.insert(digits.begin(), '0');
      } else {
        break;
      }
    }
    std::string field = (value < 0 ? "-" : "") + digits;
    if (!zeroFill && field.size() < static_cast<size_t>(width)) field.insert(0, width - field.size(), ' ');
    out += field;
  }
  return out;
}

}  // namespace qx::client::graphics
