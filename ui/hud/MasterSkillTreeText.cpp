/*
 * Fills skill values into description templates, wraps the results into rows and produces tree
 * titles. Templates are scanned by hand and never handed to printf, so a wrong conversion in a
 * text can't read a missing argument. FormatTreeTitle builds on GetTreeTitleFormat; the other
 * functions are independent, and none keeps state.
 */
#include "ui/hud/MasterSkillTreeText.h"

#include <cctype>
#include <cstdio>

#include "text/GlobalText.h"
#include "text/TextArgFormat.h"

namespace qx::ui::hud {

namespace {

// The cast is needed because isdigit and isalpha are undefined for negative char values, which
// accented letters can have.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Even the largest float with 6 decimals takes fewer than 50 characters, so the buffer suffices.
std::string Fixed(float value, int precision) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", precision, static_cast<double>(value));
  return buffer;
}

std::string Integer(float value) {
  // Out-of-range values saturate rather than overflow the conversion.
  const double v = static_cast<double>(value);
  long long whole = v >= 9.2e18 ? 9200000000000000000LL : v <= -9.2e18 ? -9200000000000000000LL : static_cast<long long>(v);
  if (v != v) whole = 0;
  return std::to_string(whole);
}

}  // namespace

// For example, "%.1f%%" with 12.5 gives "12.5%". The length counts a terminator like a C buffer
// would, so 256 allows 255 characters and 0 gives an empty string.
std::string FormatSkillValue(std::string_view text, float value, bool hasValue, size_t length) {
  std::string out;
  const size_t limit = length > 0 ? length - 1 : 0;
  size_t i = 0;
  while (i < text.size() && out.size() < limit) {
    const char c = text[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    if (!hasValue) {
      out += '%';
      ++i;
      continue;
    }
    // Flags and width are skipped and don't affect the output: "%05d" with 7.9 gives "7".
    size_t j = i + 1;
    while (j < text.size() && (text[j] == '-' || text[j] == '+' || text[j] == '0')) ++j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    int precision = -1;
    if (j < text.size() && text[j] == '.') {
      ++j;
      precision = 0;
      while (j < text.size() && IsDigit(text[j])) {
        // Digits stop counting once the precision reaches 100, so a long run of them can't
        // overflow the int.
        if (precision < 100) precision = precision * 10 + (text[j] - '0');
        ++j;
      }
    }
    const bool consumed = j > i + 1;
    const char letter = j < text.size() ? text[j] : '\0';
    const int fixedPrecision = precision < 0 ? 2 : (precision > 6 ? 6 : precision);
    if (letter == 'd' || letter == 'i' || letter == 'u') {
      out += Integer(value);
      i = j + 1;
    } else if (letter == 'e' || letter == 'E' || letter == 'f' || letter == 'F' || letter == 'g' || letter == 'G') {
      out += Fixed(value, fixedPrecision);
      i = j + 1;
    } else if (consumed && IsLetter(letter)) {
      out += Fixed(value, fixedPrecision);
      i = j;  // the letter follows as ordinary text
    } else {
      out += '%';
      ++i;
    }
  }
  // A value is appended whole, so the last one can pass the limit that the loop checks beforehand.
  if (out.size() > limit) out.resize(limit);
  return out;
}

std::vector<std::string> WrapSkillText(std::string_view text, int maxRows, int n) {
  std::vector<std::string> rows;
  if (n <= 0) return rows;
  size_t at = 0;
  while (static_cast<int>(rows.size()) < maxRows) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size()) break;
    const std::string_view rest = text.substr(at);
    size_t take = rest.size();
    if (rest.size() > static_cast<size_t>(n)) {
      take = static_cast<size_t>(n);
      // Starting at n lets a word that ends exactly there stay: "aaa bbb ccc" with n = 7 gives
      // "aaa bbb" and "ccc".
      for (size_t p = static_cast<size_t>(n); p >= 1; --p) {
        if (rest[p] == ' ') {
          take = p;
          break;
        }
      }
    }
    rows.emplace_back(rest.substr(0, take < 127 ? take : 127));
    at += take;
  }
  return rows;
}

std::string GetTreeTitleFormat(int textBase, int tree) {
  if (textBase == 3330) {
    static const char* const kBuiltIn[] = {"Vontade: %d", "Determinação: %d", "Destruição: %d"};
    // The double remainder keeps the index in 0 to 2 for negative trees too: -1 gives 2.
    return kBuiltIn[((tree % 3) + 3) % 3];
  }
  return text::GetGlobalText(textBase + tree);
}

// The cut comes after filling: "Vontade: %d" with 12 becomes "Vontade: 12" and then "Vontade".
std::string FormatTreeTitle(int textBase, int tree, int points, bool cutAtColon) {
  std::string title = text::FormatTextArgs(GetTreeTitleFormat(textBase, tree), {points});
  if (cutAtColon) {
    const size_t colon = title.find(':');
    if (colon != std::string::npos) title.resize(colon);
  }
  return title;
}

}  // namespace qx::ui::hud
