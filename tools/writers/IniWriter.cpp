/*
 * Appends each call to one text and returns the writer, so calls chain in file order; names and
 * values are not escaped.
 */
#include "tools/writers/IniWriter.h"

namespace qx::test {

IniWriter& IniWriter::Section(std::string_view name) {
  // The first section gets no blank line before it.
  if (!text_.empty()) text_ += "\r\n";
  text_ += "[";
  text_ += name;
  text_ += "]\r\n";
  return *this;
}

IniWriter& IniWriter::Key(std::string_view key, std::string_view value) {
  text_ += key;
  text_ += "=";
  text_ += value;
  text_ += "\r\n";
  return *this;
}

IniWriter& IniWriter::Key(std::string_view key, long long value) { return Key(key, std::to_string(value)); }

IniWriter& IniWriter::Line(std::string_view line) {
  text_ += line;
  text_ += "\r\n";
  return *this;
}

}  // namespace qx::test
