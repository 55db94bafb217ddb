// The character test of a name the player types for a new character or a
// guild: letters and digits of the alphabetic scripts and the CJK unified
// ideographs pass; spaces, punctuation, symbols, kana, Hangul and anything
// outside the basic plane fail. The classification is a fixed table of our
// own, so the answer never depends on the machine's locale. The single-byte
// test of the classic windows lets only '0'-'9', 'A'-'Z' and 'a'-'z' pass:
// any other byte, a double-byte character's lead byte among them, fails.
#pragma once

#include <cstdint>
#include <string_view>

namespace qx::world {

// True at the first character that is not allowed; an empty name passes.
bool HasInvalidNameChar(std::u16string_view name);
// The single-byte test: true at the first byte that is not a Latin letter
// or digit (so at every double-byte character); an empty text passes.
bool HasInvalidWideNameCharacter(std::string_view text);
// Whether one code point is a letter or digit a name may hold.
bool IsNameLetterOrDigit(uint32_t codePoint);

}  // namespace qx::world
