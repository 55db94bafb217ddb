// Cuts one line of the shop's script files into its fields, keeping the
// empty fields between neighbouring separators so columns stay in place, and
// reads the scripts' YYYYMMDDhhmmss date texts and decimal number columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qx::network {

class CStringToken {
 public:
  CStringToken(std::string_view line, std::string_view delimiters);
  virtual ~CStringToken() = default;
  // True while a field is left to hand out.
  bool HasMoreTokens() const { return position_ < tokens_.size(); }
  // The next field; an empty text once every field was handed out.
  std::string NextToken();
  const std::vector<std::string>& Tokens() const { return tokens_; }

 private:
  std::string text_;
  std::string delimiters_;  // Delimiters: the separator text, an owned copy
  std::vector<std::string> tokens_;
  size_t position_ = 0;
};

// A calendar time as the C library's normalisation fills it.
struct ShopDateTime {
  int second = 0;
  int minute = 0;
  int hour = 0;
  int monthDay = 0;
  int month = 0;       // 0-11
  int yearsSince1900 = 0;
  int weekDay = 0;     // Sunday 0
  int yearDay = 0;     // 0-365
  int daylightSaving = 0;
  bool operator==(const ShopDateTime&) const = default;
};

// Fills the record from a text of the form YYYYMMDDhhmmss (shorter texts
// fill the leading fields) and normalises it as a local time.
void ParseShopDateTime(ShopDateTime& out, std::string_view text);

// A decimal number column: leading white space, an optional sign, digits up
// to the first other character; no digits read as 0. Saturates at the
// 32-bit range.
int ReadShopInteger(std::string_view text);

}  // namespace qx::network
