// The chat styles file from arbitrary bytes: reading must not crash, text it
// refuses must leave the styles as they were, and what it keeps is always
// under one of the eleven message types.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/ChatStyleFile.h"

namespace {

using qx::fuzz::Fail;

bool SameStyle(const qx::ui::ChatStyle& a, const qx::ui::ChatStyle& b) {
  return a.background == b.background && a.text == b.text && a.bold == b.bold;
}

}  // namespace

QX_FUZZ_TARGET(FuzzChatStyles)(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);

  // An earlier style of the whisper type, which a refused text must keep.
  qx::ui::ChatStyle earlier;
  earlier.background = {1, 2, 3, 4};
  earlier.text = {5, 6, 7, 8};
  earlier.bold = true;
  std::unordered_map<int, qx::ui::ChatStyle> styles{{2, earlier}};

  const bool read = qx::ui::ParseChatStyles(text, styles);
  if (!read) {
    if (styles.size() != 1 || !SameStyle(styles.at(2), earlier)) Fail("refused text changed the styles");
    return 0;
  }
  if (styles.size() > 11) Fail("more styles than message types");
  for (const auto& [type, style] : styles) {
    if (type < 0 || type > 10) Fail("style under no message type");
  }

  // Reading the same text again gives the same styles.
  std::unordered_map<int, qx::ui::ChatStyle> again{{2, earlier}};
  if (!qx::ui::ParseChatStyles(text, again)) Fail("second reading refused the text");
  if (again.size() != styles.size()) Fail("second reading kept other types");
  for (const auto& [type, style] : styles) {
    const auto found = again.find(type);
    if (found == again.end() || !SameStyle(found->second, style)) Fail("second reading differs");
  }
  return 0;
}
