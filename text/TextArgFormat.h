// The one filler of numbered texts and other texts from files or packets
// that carry placeholders (never used as a printf format): %d, %i and %u take
// the next argument when it is a number (a '0' flag and a one-digit width,
// as in "%02d", pad it), %s when it is a text, %% is a percent sign. A
// conversion the caller does not pass, and every other one, prints as it
// stands. The windows format their texts through it into a string of any
// length, where a 256-byte formatting buffer (FormatText256, FormatBounded)
// would cut them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace qx::text {

struct TextArg {
  TextArg(int64_t number) : isText(false), value(number) {}   // NOLINT: implicit on purpose
  TextArg(int number) : isText(false), value(number) {}       // NOLINT
  TextArg(unsigned number) : isText(false), value(number) {}  // NOLINT
  TextArg(const char* textValue) : isText(true), text(textValue != nullptr ? textValue : "") {}  // NOLINT
  TextArg(std::string textValue) : isText(true), text(std::move(textValue)) {}                   // NOLINT

  bool isText;
  int64_t value = 0;
  std::string text;
};

std::string FormatTextArgs(std::string_view format, std::initializer_list<TextArg> args);

}  // namespace qx::text
