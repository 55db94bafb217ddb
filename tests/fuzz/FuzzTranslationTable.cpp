// Translation tables: any bytes load as a table or leave it off without a
// crash, and translating texts (pieces of the input itself, so the entries
// are reached) never hangs or grows without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzTarget.h"
#include "text/TranslationTable.h"

QX_FUZZ_TARGET(FuzzTranslationTable)(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), data != nullptr ? size : 0);
  qx::text::TranslationTable table("Eng");
  table.LoadFromContent(content);
  if (table.State() != qx::text::TranslationTable::kOff && table.State() != qx::text::TranslationTable::kOn)
    std::abort();
  if ((table.State() == qx::text::TranslationTable::kOn) != (table.ExactCount() + table.PatternCount() > 0))
    std::abort();

  // Each line's first half and the text with its tabs as spaces.
  size_t start = 0;
  int lines = 0;
  while (start < content.size() && lines++ < 64) {
    size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    const std::string_view line = content.substr(start, end - start);
    const size_t tab = line.find('\t');
    const std::string source(line.substr(0, tab));
    const std::string translated = table.Translate(source);
    // A translation is built from the table's own bytes and the text's pieces.
    if (translated.size() > content.size() * 2 + source.size() * 2 + 16) std::abort();
    start = end + 1;
  }
  std::string whole(content);
  for (char& c : whole)
    if (c == '\t' || c == '\n') c = ' ';
  table.Translate(whole);
  if (table.CacheSize() > qx::text::TranslationTable::kCacheLimit + 1) std::abort();
  return 0;
}
