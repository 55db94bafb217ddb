// Byte-bounded text helpers of the texts over the characters: copies into
// fixed fields that never end inside a UTF-8 character, and the cut of a
// long chat line into two bubble lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qx::ui::overhead {

// The longest prefix of text of at most maxBytes bytes that does not end
// inside a UTF-8 sequence (a lead byte and its continuation bytes stay
// together).
size_t Utf8PrefixLength(std::string_view text, size_t maxBytes);

// Copies text into a field of capacity bytes (the last one the terminator),
// cut at a character boundary; stops at an embedded zero.
void CopyBounded(char* field, size_t capacity, std::string_view text);
template <size_t N>
void CopyBounded(char (&field)[N], std::string_view text) {
  CopyBounded(field, N, text);
}

// Cuts a text into two lines near its middle. A UTF-8 text is cut by
// characters at the space nearest the middle (the first space after it when
// there is none before, the later one when both are equally near), the space
// staying with the first part; a text of another code page is cut by bytes
// at the first space at or after half - 2, or at half + 2, without parting a
// double-byte character. first takes the first part, rest what follows.
void SplitTextInTwo(std::string_view text, std::string& first, std::string& rest);

}  // namespace qx::ui::overhead
