/*
 * Collects the text of a custom item file in memory through chained calls. The typed methods join
 * their fields with single spaces and pass the result to Line, which adds the line end in force at
 * that moment, so a later WindowsLineEnds leaves earlier lines as they were.
 */
#include "tools/writers/CustomItemFileWriter.h"

#include <algorithm>
#include <cstdio>

namespace qx::test {

CustomItemTextWriter& CustomItemTextWriter::WingFx(const WingFxLine& f, std::string_view trailer) {
  std::string line = std::to_string(f.group) + " " + std::to_string(f.index) + " " + std::to_string(f.bone) + " " +
                     std::to_string(f.lowestLevel) + " " + std::to_string(f.highestLevel) + " " + f.texture + " " +
                     f.size + " " + f.red + " " + f.green + " " + f.blue;
  if (!trailer.empty()) line += " " + std::string(trailer);
  return Line(line);
}

CustomItemTextWriter& CustomItemTextWriter::Claw(int group, int index, std::string_view left, std::string_view right,
                                                 std::string_view masks) {
  std::string line = std::to_string(group) + " " + std::to_string(index) + " " + std::string(left) + " " +
                     std::string(right);
  if (!masks.empty()) line += " " + std::string(masks);
  return Line(line);
}

CustomItemTextWriter& CustomItemTextWriter::Glow(int group, int index, float red, float green, float blue,
                                                 std::string_view rest) {
  char numbers[96];
  // %g keeps six significant digits and drops trailing zeros, so 1.0 is written as 1 and 0.5 as
  // 0.5.
  std::snprintf(numbers, sizeof numbers, " %g %g %g", static_cast<double>(red), static_cast<double>(green),
                static_cast<double>(blue));
  std::string line = std::to_string(group) + " " + std::to_string(index) + numbers;
  if (!rest.empty()) line += " " + std::string(rest);
  return Line(line);
}

CustomItemTextWriter& CustomItemTextWriter::Line(std::string_view line) {
  text_ += line;
  text_ += lineEnd_;
  return *this;
}

// A text already at or above size is left unchanged.
CustomItemTextWriter& CustomItemTextWriter::PadTo(size_t size) {
  // Comment lines of up to 1000 bytes, the last one cut to fit.
  while (text_.size() + 3 + lineEnd_.size() <= size) {
    // The loop condition leaves a room of at least 3, so body is at least 1 and the subtraction
    // can't wrap. From empty text with size 2005 and "\n" ends, two lines of 1001 bytes give 2002,
    // and three bare newlines fill the rest.
    const size_t room = size - text_.size() - lineEnd_.size();
    const size_t body = std::min<size_t>(room, 1000) - 2;
    text_ += "//" + std::string(body, 'x') + lineEnd_;
  }
  while (text_.size() < size) text_ += '\n';
  return *this;
}

}  // namespace qx::test
