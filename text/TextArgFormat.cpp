#include "text/TextArgFormat.h"

#include <vector>

namespace qx::text {

namespace {

// A number conversion may carry a '0' flag and a one-digit width ("%02d"):
// the digits are padded on the left to that width, with zeros after the
// sign, or with blanks without the flag.
struct NumberSpec {
  bool zeros = false;
  size_t width = 0;
  size_t length = 0;  // the characters after '%', the conversion letter included
};

bool ReadNumberSpec(std::string_view format, size_t at, NumberSpec& spec) {
  size_t i = at;
  if (i < format.size() && format[i] == '0') {
    spec.zeros = true;
    ++i;
  }
  if (i < format.size() && format[i] >= '1' && format[i] <= '9') {
    spec.width = static_cast<size_t>(format[i] - '0');
    ++i;
  }
  if (i >= format.size() || (spec.zeros && spec.width == 0)) return false;
  const char conversion = format[i];
  if (conversion != 'd' && conversion != 'i' && conversion != 'u') return false;
  spec.length = i - at + 1;
  return true;
}

std::string PaddedNumber(int64_t value, const NumberSpec& spec) {
  std::string digits = std::to_string(value);
  const bool negative = value < 0;
  if (digits.size() >= spec.width) return digits;
  const size_t fill = spec.width - digits.size();
  if (spec.zeros) return digits.insert(negative ? 1 : 0, fill, '0');
  return std::string(fill, ' ') + digits;
}

}  // namespace

std::string FormatTextArgs(std::string_view format, std::initializer_list<TextArg> args) {
  const std::vector<TextArg> list(args);
  size_t next = 0;
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%' || i + 1 >= format.size()) {
      out += c;
      continue;
    }
    const char conversion = format[i + 1];
    if (conversion == '%') {
      out += '%';
      ++i;
      continue;
    }
    NumberSpec spec;
    const bool number = ReadNumberSpec(format, i + 1, spec);
    // A text whose conversions do not match what the caller passes (a
    // damaged or retranslated table) shows them as they stand.
    const bool matches = next < list.size() && (number ? !list[next].isText : conversion == 's' && list[next].isText);
    if (!matches) {
      out += c;
      continue;
    }
    const TextArg& arg = list[next++];
    if (arg.isText) {
      out += arg.text;
      ++i;
    } else {
      out += PaddedNumber(arg.value, spec);
      i += spec.length;
    }
  }
  return out;
}

}  // namespace qx::text
