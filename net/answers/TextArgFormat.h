// Fills the placeholders of a text from a table or packet (never used as a
// printf format): %d, %i and %u take the next number, %s the next text, %%
// is a percent sign; anything else is copied as it stands.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace qx::network {

struct TextArg {
  TextArg(int64_t number) : isText(false), value(number) {}  // NOLINT: implicit on purpose
  TextArg(int number) : isText(false), value(number) {}      // NOLINT
  TextArg(unsigned number) : isText(false), value(number) {}  // NOLINT
  TextArg(const char* textValue) : isText(true), text(textValue != nullptr ? textValue : "") {}  // NOLINT
  TextArg(std::string textValue) : isText(true), text(std::move(textValue)) {}  // NOLINT

  bool isText;
  int64_t value = 0;
  std::string text;
};

std::string FormatTextArgs(const std::string& format, std::initializer_list<TextArg> args);

}  // namespace qx::network
