/*
 * Expands brace placeholders into the current values of bound variables. Bind stores an address
 * and a kind for a name; Expand finds the closed pairs of braces, FormatValue tells a plain
 * reference from a modifier call, and ValueToString reads the variable at that moment. The store
 * holds addresses, not values, so expanding the same text twice can give different results. What
 * cannot be resolved or parsed comes back as text, not as an error.
 */
#include "text/TextTemplate.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace qx::text {

namespace {

// The leading base-10 integer of a text (leading blanks and a sign allowed,
// trailing text ignored); false when there is none or it does not fit.
bool ParseLeadingInteger(std::string_view value, long long low, long long high, long long& out) {
  // A view need not end in a NUL, which strtoll relies on, so the text is copied first.
  const std::string text(value);
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtoll leaves errno alone on success, so an older ERANGE would otherwise reject a good
  // number.
  errno = 0;
  const long long parsed = std::strtoll(begin, &end, 10);
  if (end == begin || errno == ERANGE || parsed < low || parsed > high) return false;
  out = parsed;
  return true;
}

std::string GroupDigits(std::string_view value, char separator) {
  long long number = 0;
  if (!ParseLeadingInteger(value, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(),
                           number)) {
    return std::string(value);
  }
  const bool negative = number < 0;
  // The magnitude as unsigned, so the most negative number prints too.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  std::string digits = std::to_string(magnitude);
  std::string out;
  // The first group takes the odd digits: 1234567 has seven, so lead is 1 and commas give
  // 1,234,567. With six digits lead is 3, not 0, which keeps a separator from coming first.
  const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits, 0, lead);
  for (size_t i = lead; i < digits.size(); i += 3) {
    out += separator;
    out.append(digits, i, 3);
  }
  return negative ? "-" + out : out;
}

std::string Transformed(std::string value, int (*transform)(int)) {
  // The C case functions are undefined for most negative values, so bytes from 0x80 up must be
  // widened as unsigned.
  for (char& c : value) c = static_cast<char>(transform(static_cast<unsigned char>(c)));
  return value;
}

}  // namespace

void TextTemplate::Bind(std::string_view name, const void* address, TemplateValueKind kind) {
  bindings_["$" + std::string(name)] = Binding{address, kind};
}

std::string TextTemplate::Expand(std::string_view text) const {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      // The first closing brace ends the body; an opening brace with none after it is copied as
      // plain text. The value put in is not scanned again.
      const size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        out += FormatValue(text.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

std::string TextTemplate::FormatValue(std::string_view body) const {
  if (!body.empty() && body.front() == '$') return ValueToString(body);
  const size_t open = body.find('(');
  const size_t close = open == std::string_view::npos ? std::string_view::npos : body.find(')', open + 1);
  if (close != std::string_view::npos) {
    const std::string_view modifier = body.substr(0, open);
    // The operand may be a literal too: COMMIFY(1234) finds no binding, gets 1234 back and yields
    // 1,234.
    const std::string value = ValueToString(body.substr(open + 1, close - open - 1));
    if (modifier == "UPPER") return Transformed(value, [](int c) { return std::toupper(c); });
    if (modifier == "LOWER") return Transformed(value, [](int c) { return std::tolower(c); });
    if (modifier == "HEX") return FormatHexText(value);
    if (modifier == "COMMIFY") return CommifyNumberText(value);
    if (modifier == "MONEY") return FormatMoneyText(value);
  }
  return "{" + std::string(body) + "}";
}

std::string TextTemplate::ValueToString(std::string_view reference) const {
  const auto found = bindings_.find(std::string(reference));
  if (found == bindings_.end()) return std::string(reference);
  const void* address = found->second.address;
  if (address == nullptr) return std::string(reference);
  char buffer[64];
  switch (found->second.kind) {
    case TemplateValueKind::U8:
      return std::to_string(*static_cast<const uint8_t*>(address));
    case TemplateValueKind::I16:
      return std::to_string(*static_cast<const int16_t*>(address));
    case TemplateValueKind::U16:
      return std::to_string(*static_cast<const uint16_t*>(address));
    case TemplateValueKind::I32:
      return std::to_string(*static_cast<const int32_t*>(address));
    case TemplateValueKind::U32:
    case TemplateValueKind::Counter:
      return std::to_string(*static_cast<const uint32_t*>(address));
    case TemplateValueKind::Float:
      // The widest float has 39 digits before the point; with sign, point, six decimals and NUL
      // that makes 48 bytes, within the buffer.
      std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(*static_cast<const float*>(address)));
      return buffer;
    case TemplateValueKind::Text:
      return std::string(static_cast<const char*>(address));
  }
  return "?";
}

TextTemplate& GetTextTemplate() {
  static TextTemplate instance;
  return instance;
}

std::string FormatHexText(std::string_view value) {
  long long number = 0;
  // 255 gives 0xFF, while -1 and 4294967296 lie outside the range and return unchanged.
  if (!ParseLeadingInteger(value, 0, std::numeric_limits<uint32_t>::max(), number)) return std::string(value);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%" PRIX32, static_cast<uint32_t>(number));
  return buffer;
}

std::string CommifyNumberText(std::string_view value) { return GroupDigits(value, ','); }

std::string FormatMoneyText(std::string_view value) { return GroupDigits(value, '.'); }

}  // namespace qx::text
