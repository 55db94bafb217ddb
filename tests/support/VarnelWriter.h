// Writes translation tables (Data/Local/<code>/Varnel.txt): one line per
// entry, source and translation split by a TAB, "\r\n" line ends; comments
// and raw lines as given.
#pragma once

#include <string>
#include <string_view>

namespace qx::test {

class VarnelWriter {
 public:
  VarnelWriter& Entry(std::string_view source, std::string_view translation);
  VarnelWriter& Comment(std::string_view text);
  // Any line as it is (junk, lines without a TAB, blanks).
  VarnelWriter& Line(std::string_view line);
  // Starts the file with the UTF-8 byte-order mark.
  VarnelWriter& ByteOrderMark();
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace qx::test
