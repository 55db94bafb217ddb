// The word tests of the chat: a byte-exact substring search that steps over
// the lead bytes of double-byte code pages, and the filtered-word test of
// outgoing text against the words of Filter.bmd.
#pragma once

#include <string_view>

namespace qx::ui {

// Whether needle occurs in text, comparing bytes; in a double-byte code page
// a match never starts on the trail byte of a character.
bool ContainsText(std::string_view text, std::string_view needle);
// With skipCommands a text beginning with "/" is never filtered. Otherwise
// the text without its blanks (at most 2047 bytes) is searched for each word
// of the loaded filter list.
bool ContainsFilteredWord(std::string_view text, bool skipCommands);

}  // namespace qx::ui
