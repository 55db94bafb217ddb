// Cutting a narrow game text to a byte budget without splitting a character:
// a double-byte character of the language's code page, or a UTF-8 sequence
// when the language is UTF-8, stays whole or goes whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qx::text {

// The longest front of text (up to its first zero byte) that fits maxBytes
// and ends on a character boundary of the global language's code page.
std::string CutAtCharacterBoundary(std::string_view text, size_t maxBytes);

// The same for a code page given by number (65001 for UTF-8).
std::string CutAtCharacterBoundaryOf(std::string_view text, size_t maxBytes, int codePage);

}  // namespace qx::text
