// Game texts on their way into HTML data models: narrow texts from the
// game's data may be in the language's code page; documents need UTF-8.
#pragma once

#include <string>

namespace qxrml {

// The text unchanged when it is ASCII or valid UTF-8; otherwise converted
// from the narrow code page (the language's, else the system page) and cut
// at its first NUL. Null or empty gives an empty string.
std::string EnsureUtf8(const char* text);
// The same with the code page given (tests, and callers that know it).
std::string EnsureUtf8(const char* text, unsigned codePage);
// The code points of a UTF-8 text (a broken sequence's byte counts as one).
size_t CountUtf8CodePoints(const std::string& text);
// UTF-8 → the client's code page, cut at the first terminator; an empty
// text, or one either conversion yields nothing for, comes back unchanged.
std::string ConvertUtf8ToAnsi(const std::string& text);

}  // namespace qxrml
