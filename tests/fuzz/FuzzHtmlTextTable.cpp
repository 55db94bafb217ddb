// The HTML text table from arbitrary bytes: every entry has a key and a
// text without a line end, and translating any text through the table ends
// with a count no larger than the tokens in it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "html/RmlSystemInterface.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::fuzz::Fail;

size_t CountOf(std::string_view text, std::string_view token) {
  size_t count = 0;
  for (size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, at + token.size())) ++count;
  return count;
}

}  // namespace

QX_FUZZ_TARGET(FuzzHtmlTextTable)(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qxrml::SystemInterface table;
  table.ParseTextTable(bytes);
  if (table.TextCount() > CountOf(bytes, "\t")) Fail("more entries than TABs");
  for (int key : {0, 1, 7, 120, 2147483647}) {
    const std::string* text = table.Text(key);
    if (text != nullptr && (text->find('\n') != std::string::npos || (!text->empty() && text->back() == '\r')))
      Fail("a text kept its line end");
  }
  // The same bytes as a text to translate.
  std::string translated;
  const int count = table.TranslateString(translated, std::string(bytes));
  if (count < 0 || static_cast<size_t>(count) > CountOf(bytes, "[{")) Fail("more replacements than tokens");
  if (count == 0 && translated != bytes) Fail("an untranslated text changed");
  return 0;
}
