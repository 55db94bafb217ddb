/*
 * Checks a text's printf-style conversions against typed arguments before filling it, so a
 * numbered text that does not match falls back to the built-in wording.
 */
#include "ui/ingameshop/ShopTexts.h"

#include <cctype>

#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"

namespace qx::ui {

bool ShopTextConversionsMatch(std::string_view format, std::initializer_list<text::TextArg> args) {
  const text::TextArg* next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i >= format.size()) return false;
    if (format[i] == '%') continue;
    // Flags, width and precision are skipped unchecked, so "%-5.2d" counts as a plain %d, while a
    // length modifier as in "%ld" is refused.
    while (i < format.size() && (format[i] == '-' || format[i] == '.' ||
                                 std::isdigit(static_cast<unsigned char>(format[i])) != 0))
      ++i;
    if (i >= format.size()) return false;
    const char c = format[i];
    const bool number = c == 'd' || c == 'i' || c == 'u';
    if (!number && c != 's') return false;
    if (next == args.end() || next->isText == number) return false;
    ++next;
  }
  // Arguments left over are a mismatch too, not only missing ones.
  return next == args.end();
}

std::string FormatShopText(int number, std::string_view builtIn, std::initializer_list<text::TextArg> args) {
  const std::string numbered = text::GetGlobalText(number);
  if (ShopTextConversionsMatch(numbered, args)) return text::FormatTextArgs(numbered, args);
  ClientLogWrite("[InGameShop] text %d does not take its arguments; the built-in wording is shown\r\n", number);
  // The built-in wording is not checked here, so the caller must pass one that fits args.
  return text::FormatTextArgs(builtIn, args);
}

}  // namespace qx::ui
