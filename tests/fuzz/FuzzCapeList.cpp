// Cape text files: any bytes parse or are refused as a whole without a crash;
// an accepted file holds only wing items, once each, with bare names that
// fit their records. The bytes are also tried after a valid entry and before
// the end line, so the deeper columns are reached.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/CapeList.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

void Check(const std::string& text) {
  std::vector<qx::assets::CapeEntry> entries;
  const bool accepted = qx::assets::ParseCapeListText(text, entries);
  if (!accepted && !entries.empty()) std::abort();
  for (size_t i = 0; i < entries.size(); ++i) {
    const qx::assets::CapeEntry& e = entries[i];
    if (!qx::assets::IsCapeWingItemType(e.Type) || e.Kind > 7 || e.Flag > 1) std::abort();
    for (const std::string* name : {&e.MainTextureFile, &e.SideTextureFile, &e.MainGlowTextureFile,
                                    &e.SideGlowTextureFile})
      if (name->size() > 31 || name->find_first_of("\\/:") != std::string::npos) std::abort();
    for (size_t j = 0; j < i; ++j)
      if (entries[j].Type == e.Type) std::abort();
  }
  std::vector<qx::assets::CapeEntry> list(entries.begin(), entries.end());
  qx::assets::MergeCapeEntries(list, entries);
  if (list.size() != entries.size()) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzCapeList)(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  Check("12 29 0 1 -1 3 main.jpg \"side x.jpg\" \"\" glow.jpg\n" + bytes + "\nend\n");
  Check("12 " + bytes + " 0 0 -1 -1 a b c d\nend\n");
  if (size >= qx::assets::kCapeEntrySize) {
    const qx::assets::CapeEntry entry = qx::assets::DecodeCapeEntry(data);
    if (entry.MainTextureFile.size() > 31 || entry.SideGlowTextureFile.size() > 31) std::abort();
  }
  return 0;
}
