// The resolution list from arbitrary bytes: parsing never crashes, every
// lookup answers with an entry, and what was read agrees with the lookups.
// The bytes are parsed as they are and also placed into the attributes of an
// otherwise well-formed document, so the entry and font-size readers see odd
// values too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ResolutionList.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::client::ResolutionInfo;
using qx::client::ResolutionTable;

using qx::fuzz::Fail;

void Check(const ResolutionTable& table) {
  for (const ResolutionInfo& entry : table.Entries()) {
    const ResolutionInfo& found = table.FindByIndex(entry.index);
    if (found.index != entry.index) Fail("lookup by index returned another index");
    const ResolutionInfo* firstNamed = nullptr;
    for (const ResolutionInfo& other : table.Entries()) {
      if (other.name == entry.name) {
        firstNamed = &other;
        break;
      }
    }
    if (table.FindIndexByName(entry.name) != firstNamed->index) Fail("lookup by name missed the first entry");
    int32_t width = 0;
    int32_t height = 0;
    qx::client::ParseResolutionName(entry.name, width, height);
    if (width != entry.width || height != entry.height) Fail("size does not follow from the name");
  }
  // Font-size entries are kept as text, one per element read.
  if (table.FontSizes().size() > 1u << 20) Fail("more font sizes than the document can hold");
  const ResolutionInfo& fallback = table.FindByIndex(-12345);
  if (fallback.name.empty() && table.Entries().empty()) Fail("no entry for an unknown index");
}

// Quotes and brackets would only end the attribute early; drop them.
std::string AttributeText(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    if (c != '"' && c != '<' && c != '&' && c != '\0') out.push_back(c);
  }
  return out;
}

}  // namespace

QX_FUZZ_TARGET(FuzzResolutions)(const uint8_t* data, size_t size) {
  if (data == nullptr) size = 0;
  static const uint8_t kEmpty = 0;
  Check(ResolutionTable(data != nullptr ? data : &kEmpty, size));

  const std::string_view text(reinterpret_cast<const char*>(data != nullptr ? data : &kEmpty), size);
  const std::string_view first = text.substr(0, text.size() / 2);
  const std::string_view second = text.substr(text.size() / 2);
  const std::string document = "<Config><ResolutionsInfo fontname=\"" + AttributeText(second) +
                               "\"><Resolution index=\"" + AttributeText(first) + "\" name=\"" +
                               AttributeText(second) + "\" font_size=\"" + AttributeText(first) +
                               "\" view_far=\"" + AttributeText(second) + "\"/><Resolution index=\"" +
                               AttributeText(second) + "\" name=\"" + AttributeText(first) +
                               "\"/></ResolutionsInfo><FontSize><size fontsize=\"" + AttributeText(first) +
                               "\"/><size/></FontSize></Config>";
  Check(ResolutionTable(document.data(), document.size()));
  return 0;
}
