// The one reader of the plain-text game tables (monster names and levels):
// names, quoted strings, numbers, a few punctuation marks and "//" comments,
// read a byte at a time from one open data file with a one-character push-back.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::assets {

// Token kinds GetScriptToken returns; the character itself for the marks.
enum ScriptToken : int {
  kTokenName = 0,  // a name or a quoted string, in ScriptTokenText()
  kTokenNumber = 1,  // value in ScriptNumber()
  kTokenEnd = 2,  // end of data (the last kind stays unchanged)
  kTokenHash = '#',
  kTokenComma = ',',
  kTokenSemicolon = ';',
  kTokenOpenBrace = '{',
  kTokenCloseBrace = '}',
  kTokenOther = '<',  // any other character; the token text is empty
};

// Longer names and strings are cut to this many characters; longer numbers
// to kScriptNumberCapacity (the rest of the token is still consumed).
inline constexpr size_t kScriptTokenCapacity = 255;
inline constexpr size_t kScriptNumberCapacity = 63;

// Clears the push-back, closes the reader and opens path; false for a null
// path or a file that cannot be opened.
bool OpenScriptFile(const char* path);
// Closes the reader and clears the push-back.
void CloseScriptFile();
// The next token of the open script.
int GetScriptToken();

const char* ScriptTokenText();
float ScriptNumber();
// The number truncated toward zero as the tables store it; a number beyond
// the 32-bit range gives the nearest end of it, one that is not a number 0.
int32_t ScriptNumberAsInt();
int ScriptLastToken();

}  // namespace qx::assets
