// The star texts by star count 0 to 4 (none, then one to four stars), which
// the item texts and the reroll jewel's box draw for a star count.
#pragma once

#include <array>
#include <cstddef>

namespace qx::ui {

inline constexpr std::array<const char*, 5> StarTexts = {
    "",
    "\xE2\x98\x85",
    "\xE2\x98\x85\xE2\x98\x85",
    "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85",
    "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85",
};

// The star text of the count; the empty text for a count outside 0 to 4.
inline const char* StarText(int count) {
  return count >= 0 && count < static_cast<int>(StarTexts.size()) ? StarTexts[static_cast<size_t>(count)] : "";
}

}  // namespace qx::ui
