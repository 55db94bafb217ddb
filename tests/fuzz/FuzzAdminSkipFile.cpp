// The admin tool's skip file from arbitrary bytes: every entry it keeps is
// non-empty, at most 63 bytes long and holds no line feed, and there are
// never more entries than lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "game/admin/AdminEffectTester.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzAdminSkipFile)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::set<std::string> entries;
  qx::game::AddAdminSkipLines(text, entries);
  size_t lines = 1;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  if (entries.size() > lines) {
    std::fprintf(stderr, "FuzzAdminSkipFile: more entries than lines\n");
    std::abort();
  }
  for (const std::string& entry : entries) {
    if (entry.empty() || entry.size() > 63 || entry.find('\n') != std::string::npos) {
      std::fprintf(stderr, "FuzzAdminSkipFile: a bad entry was kept\n");
      std::abort();
    }
  }
  return 0;
}
