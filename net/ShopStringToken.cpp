/*
 * Splits a line into fields once, in the constructor, and converts number and date columns.
 * NextToken only walks the finished list, and ParseShopDateTime reads its parts through
 * ReadShopInteger. No error is reported: unreadable digits give 0.
 */
#include "net/ShopStringToken.h"

#include <cctype>
#include <climits>
#include <ctime>

namespace qx::network {

namespace {

size_t FirstNotOf(const std::string& text, const std::string& set, size_t from) {
  return from >= text.size() ? std::string::npos : text.find_first_not_of(set, from);
}
size_t FirstOf(const std::string& text, const std::string& set, size_t from) {
  return from >= text.size() || from == std::string::npos ? std::string::npos : text.find_first_of(set, from);
}

}  // namespace

CStringToken::CStringToken(std::string_view line, std::string_view delimiters)
    : text_(line), delimiters_(delimiters) {
  // Without a separator the whole line is one field, and an empty line has none.
  if (delimiters_.empty()) {
    if (!text_.empty()) tokens_.push_back(text_);
    return;
  }
  size_t start = FirstNotOf(text_, delimiters_, 0);
  size_t end = FirstOf(text_, delimiters_, start);
  while (start != std::string::npos || end != std::string::npos) {
    if (start == std::string::npos) break;
    tokens_.push_back(text_.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    // Each further run of the separator text right after this one is an empty field.
    size_t q = end;
    // With separator "@", "a@@b" ends its first field at 1; the "@" at 2 adds an empty field,
    // giving "a", "" and "b".
    while (q + delimiters_.size() < text_.size() &&
           text_.compare(q + delimiters_.size(), delimiters_.size(), delimiters_) == 0) {
      tokens_.emplace_back();
      q += delimiters_.size();
    }
    start = FirstNotOf(text_, delimiters_, end);
    end = FirstOf(text_, delimiters_, start);
  }
}

std::string CStringToken::NextToken() {
  if (position_ >= tokens_.size()) return {};
  return tokens_[position_++];
}

int ReadShopInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
    value = value * 10 + (text[i] - '0');
    // Clamping at 2147483648 after each digit keeps long digit runs from overflowing, yet leaves
    // room for -2147483648; a positive value loses the extra one below.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

void ParseShopDateTime(ShopDateTime& out, std::string_view text) {
  std::tm t{};
  const size_t n = text.size();
  // The C library counts years from 1900 and months from 0: "20240315" gives 124, 2 and 15, with
  // the time left at 0.
  if (n >= 4) t.tm_year = ReadShopInteger(text.substr(0, 4)) - 1900;
  if (n >= 6) t.tm_mon = ReadShopInteger(text.substr(4, 2)) - 1;
  if (n >= 8) t.tm_mday = ReadShopInteger(text.substr(6, 2));
  if (n >= 10) t.tm_hour = ReadShopInteger(text.substr(8, 2));
  if (n >= 12) t.tm_min = ReadShopInteger(text.substr(10, 2));
  if (n >= 14) t.tm_sec = ReadShopInteger(text.substr(12, 2));
  t.tm_isdst = 0;
  // Called for its effect on t: it fills the week day and year day and carries excess, so month 13
  // becomes January of the next year.
  std::mktime(&t);
  out = {t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon, t.tm_year, t.tm_wday, t.tm_yday, t.tm_isdst};
}

}  // namespace qx::network
