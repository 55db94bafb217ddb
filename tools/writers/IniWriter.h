// Builds INI text section by section, with "\r\n" line ends as the game's
// own tools write them.
#pragma once

#include <string>
#include <string_view>

namespace qx::test {

class IniWriter {
 public:
  IniWriter& Section(std::string_view name);
  IniWriter& Key(std::string_view key, std::string_view value);
  IniWriter& Key(std::string_view key, long long value);
  // Any line as it is (comments, junk).
  IniWriter& Line(std::string_view line);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace qx::test
