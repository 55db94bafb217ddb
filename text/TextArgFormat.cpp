#include "text/TextArgFormat.h"

#include <vector>

namespace qx::text {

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
    const bool number = conversion == 'd' || conversion == 'i' || conversion == 'u';
    // A text whose conversions do not match what the caller passes (a
    // damaged or retranslated table) shows them as they stand.
    const bool matches = next < list.size() && (number ? !list[next].isText : conversion == 's' && list[next].isText);
    if (!matches) {
      out += c;
      continue;
    }
    const TextArg& arg = list[next++];
    out += arg.isText ? arg.text : std::to_string(arg.value);
    ++i;
  }
  return out;
}

}  // namespace qx::text
