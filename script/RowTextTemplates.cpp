/*
 * Expands brace templates by scanning the text once from left to right and appending to one output
 * string. Each placeholder's content is trimmed, classified as a list, a reference, a filter call
 * or plain text, and resolved through the caller's function. Resolved values are appended without
 * another scan, so braces inside a value stay as they are. The number filters share one bounded
 * digit reader and return their input unchanged when it gives no number in range.
 */
#include "script/RowTextTemplates.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace qx::script {

namespace {

bool IsTemplateSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One table per direction, built once; bytes outside A-Z / a-z map to themselves.
const std::array<unsigned char, 256>& TemplateCaseTable(bool upper) {
  static const auto build = [](bool toUpper) {
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i) {
      unsigned char c = static_cast<unsigned char>(i);
      if (toUpper && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
      if (!toUpper && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
      table[static_cast<size_t>(i)] = c;
    }
    return table;
  };
  // Function-local statics are initialised once, on the first call, even when several threads
  // arrive together.
  static const std::array<unsigned char, 256> upperTable = build(true);
  static const std::array<unsigned char, 256> lowerTable = build(false);
  return upper ? upperTable : lowerTable;
}

std::string MapTemplateCase(const std::string& text, bool upper) {
  const auto& table = TemplateCaseTable(upper);
  std::string out = text;
  // The cast to unsigned char matters: where char is signed, a byte above 127 would become a
  // negative number and index outside the table.
  for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return out;
}

// Leading white space, an optional sign, then decimal digits up to the first
// other character. Nothing without a digit or past the magnitude limit.
struct LeadingNumber {
  bool negative = false;
  uint64_t magnitude = 0;
};
// The limit applies to the magnitude without its sign and must be at least 9, or limit - digit
// would wrap.
std::optional<LeadingNumber> ReadLeadingNumber(const std::string& text, uint64_t limit) {
  size_t i = 0;
  while (i < text.size() && (IsTemplateSpace(text[i]) || text[i] == '\v' || text[i] == '\f')) ++i;
  LeadingNumber number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  const size_t first = i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
    // Tests before multiplying, so the sum cannot overflow. With limit 4294967295 and 429496729
    // read so far, a next digit 5 passes, while 6 compares against 429496728 and is refused.
    if (number.magnitude > (limit - digit) / 10) return std::nullopt;
    number.magnitude = number.magnitude * 10 + digit;
  }
  // Blank text or a lone sign has no digit and is no number.
  if (i == first) return std::nullopt;
  return number;
}

std::string GroupThousands(uint64_t magnitude) {
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 has six left at index
    // 1 and three at index 4, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// A signed 64-bit value: at most 2^63 when negative, 2^63 - 1 otherwise.
std::optional<LeadingNumber> ReadSigned64(const std::string& text) {
  auto number = ReadLeadingNumber(text, uint64_t{1} << 63);
  // The reader's limit of 2^63 is there for the lowest negative value; a positive number has to
  // stop one short of it.
  if (number && !number->negative && number->magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  return number;
}

// Accepts magnitudes up to 32 bits: "255" gives "0xFF" and "-1" gives "0xFFFFFFFF". Anything
// larger is returned as it came.
std::string HexFilter(const std::string& value) {
  const auto number = ReadLeadingNumber(value, std::numeric_limits<uint32_t>::max());
  if (!number) return value;
  // A sign wraps as the unsigned conversion does.
  const uint32_t bits = number->negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(number->magnitude))
                                         : static_cast<uint32_t>(number->magnitude);
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  uint32_t rest = bits;
  // The body runs at least once, so zero gives "0x0" and not a bare "0x".
  do {
    hex.insert(hex.begin(), kDigits[rest & 0xF]);
    rest >>= 4;
  } while (rest != 0);
  return "0x" + hex;
}

std::string CommifyFilter(const std::string& value) {
  const auto number = ReadSigned64(value);
  if (!number) return value;
  // Keeps "-0" from showing a minus sign.
  const bool negative = number->negative && number->magnitude != 0;
  return (negative ? "-" : "") + GroupThousands(number->magnitude);
}

std::string MoneyFilter(const std::string& value) {
  const auto number = ReadSigned64(value);
  if (!number) return value;
  const bool negative = number->negative && number->magnitude != 0;
  return (negative ? "-" : "") + GroupThousands(number->magnitude) + ".00";
}

}  // namespace

std::string TrimTemplateSpace(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsTemplateSpace(text[begin])) ++begin;
  while (end > begin && IsTemplateSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string TemplateUpperCopy(const std::string& text) { return MapTemplateCase(text, true); }
std::string TemplateLowerCopy(const std::string& text) { return MapTemplateCase(text, false); }

std::string ApplyTemplateFilter(const std::string& name, const std::string& value) {
  const std::string filter = TemplateLowerCopy(TrimTemplateSpace(name));
  if (filter == "upper") return TemplateUpperCopy(value);
  if (filter == "lower") return TemplateLowerCopy(value);
  if (filter == "hex") return HexFilter(value);
  if (filter == "commify") return CommifyFilter(value);
  if (filter == "money") return MoneyFilter(value);
  return value;
}

std::string ExpandTextTemplate(const std::string& text, const TemplateResolver& resolver) {
  if (!resolver) throw std::bad_function_call();
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '{') {
      out += text[i++];
      continue;
    }
    const size_t close = text.find('}', i);
    if (close == std::string::npos) {
      // No brace closes after this one: the rest is left as it is (looking
      // again at every later brace would make a long text quadratic).
      out.append(text, i, std::string::npos);
      break;
    }
    // The first "}" ends the placeholder, so braces do not nest: "{a {b}" has the content "a {b".
    const std::string content = TrimTemplateSpace(text.substr(i + 1, close - i - 1));
    i = close + 1;
    if (content.empty()) continue;
    const size_t open = content.find('(');
    // A comma makes a list only without a "(", so "{upper(a,b)}" stays a filter call with the
    // argument "a,b".
    if (content.find(',') != std::string::npos && open == std::string::npos) {
      size_t start = 0;
      bool firstPart = true;
      // A trailing comma adds no part, since start then equals the size: "a," resolves "a" alone.
      // A leading or doubled comma does resolve an empty reference.
      while (start < content.size()) {
        size_t comma = content.find(',', start);
        if (comma == std::string::npos) comma = content.size();
        if (!firstPart) out += ", ";
        out += resolver(TrimTemplateSpace(content.substr(start, comma - start)));
        firstPart = false;
        start = comma + 1;
      }
      continue;
    }
    // Tested before the filter form, so "{$f(x)}" goes to the resolver whole.
    if (content[0] == '$') {
      out += resolver(content);
      continue;
    }
    // Pairing the first "(" with the last ")" keeps inner parentheses in the argument:
    // "upper(f(x))" resolves "f(x)" as one reference.
    const size_t last = content.rfind(')');
    if (open != std::string::npos && last != std::string::npos && last > open) {
      const std::string filter = TrimTemplateSpace(content.substr(0, open));
      const std::string argument = TrimTemplateSpace(content.substr(open + 1, last - open - 1));
      out += ApplyTemplateFilter(filter, resolver(argument));
      continue;
    }
    out += content;
  }
  return out;
}

}  // namespace qx::script
