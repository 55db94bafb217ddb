// The text form of the chat block list file: reading the token stream of
// every form the file has had, and writing one quoted name per line, which
// reads back byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qx::ui {

// The longest token text kept (the rest of a longer token is skipped).
inline constexpr size_t kChatBlockedTokenBytes = 259;

// The names of the file in file order: every bare name or quoted string
// until the bare name "end" or the end of the text; numbers, punctuation and
// "//" comments are skipped. Duplicates and empty strings are kept for the
// list to refuse.
std::vector<std::string> ParseChatBlockedText(std::string_view text);
// Each name in double quotes followed by a line feed, in list order.
std::string ChatBlockedFileText(const std::vector<std::string>& names);
// A name the written form keeps exactly: not empty, no double quote and no
// control byte (below 0x20 or 0x7F).
bool IsStorableBlockedName(std::string_view name);

}  // namespace qx::ui
