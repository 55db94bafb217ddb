/*
 * Each call adds to one string in memory and returns the writer, so calls chain in file order.
 */
#include "tests/support/VarnelWriter.h"

namespace qx::test {

VarnelWriter& VarnelWriter::Entry(std::string_view source, std::string_view translation) {
  text_.append(source).append("\t").append(translation).append("\r\n");
  return *this;
}

VarnelWriter& VarnelWriter::Comment(std::string_view text) { return Line(";" + std::string(text)); }

VarnelWriter& VarnelWriter::Line(std::string_view line) {
  text_.append(line).append("\r\n");
  return *this;
}

VarnelWriter& VarnelWriter::ByteOrderMark() {
  // Inserted at the front, so it may follow entries; calling twice leaves two marks.
  text_.insert(0, "\xEF\xBB\xBF");
  return *this;
}

}  // namespace qx::test
