// The chat block list file from arbitrary bytes: reading must not crash,
// every name it gives fits the token buffer, and what the list writes of
// the storable names reads back as the same names.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/ChatBlockedFile.h"

namespace {

using qx::fuzz::Fail;

}  // namespace

QX_FUZZ_TARGET(FuzzChatBlockedFile)(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  const std::vector<std::string> names = qx::ui::ParseChatBlockedText(text);
  if (names.size() > size) Fail("more names than bytes");
  std::vector<std::string> kept;
  for (const std::string& name : names) {
    if (name.size() > qx::ui::kChatBlockedTokenBytes) Fail("a name longer than the token buffer");
    if (qx::ui::IsStorableBlockedName(name)) kept.push_back(name);
  }
  if (qx::ui::ParseChatBlockedText(qx::ui::ChatBlockedFileText(kept)) != kept) Fail("the written form reads back otherwise");
  return 0;
}
