/*
 * Splits one open data file into tokens. All functions share a single static state, so only one
 * script can be read at a time, and each token overwrites the text of the one before.
 * GetScriptToken skips spaces and comments, then lets the first character decide the kind of
 * token.
 */
#include "assets/ScriptTokenizer.h"

#include <cctype>
#include <cstdlib>
#include <limits>

#include "platform/DataFileSystem.h"

namespace qx::assets {

namespace {

struct ScriptReaderState {
  client::data::DataFileReader reader;
  bool hasPushBack = false;
  int pushBack = -1;
  // One byte more than the capacity leaves room for the terminator.
  char token[kScriptTokenCapacity + 1] = {};
  float number = 0.0f;
  int lastToken = kTokenEnd;
};

ScriptReaderState& ScriptState() {
  static ScriptReaderState state;
  return state;
}

void ClearScriptPushBackScriptChar(ScriptReaderState& s) {
  s.hasPushBack = false;
  s.pushBack = -1;
}

// The next character, -1 at the end of data.
int NextScriptChar(ScriptReaderState& s) {
  if (s.hasPushBack) {
    s.hasPushBack = false;
    return s.pushBack;
  }
  // An unsigned byte keeps 0xFF as 255, distinct from the -1 that marks the end.
  unsigned char byte = 0;
  if (s.reader.Read(&byte, 1) != 1) return -1;
  return byte;
}

void PushBackScriptChar(ScriptReaderState& s, int c) {
  s.hasPushBack = true;
  s.pushBack = c;
}

// These tests cover plain ASCII whatever the locale; a byte above 127 outside quotes and comments
// becomes kTokenOther.
bool IsScriptSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsScriptDigit(int c) { return c >= '0' && c <= '9'; }
bool IsScriptLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Skips white space and comments; returns the first character of a token or -1.
int SkipToScriptToken(ScriptReaderState& s) {
  for (;;) {
    int c = NextScriptChar(s);
    while (c != -1 && IsScriptSpace(c)) c = NextScriptChar(s);
    if (c != '/') return c;
    c = NextScriptChar(s);
    // A lone slash is dropped; whatever follows it starts the token.
    if (c != '/') return c;
    while (c != -1 && c != '\n') c = NextScriptChar(s);
    if (c == -1) return -1;
  }
}

}  // namespace

bool OpenScriptFile(const char* path) {
  ScriptReaderState& s = ScriptState();
  // A character pushed back from the previous file must not become the first one of this file.
  ClearScriptPushBackScriptChar(s);
  s.reader.Close();
  if (path == nullptr) return false;
  return s.reader.Open(path);
}

void CloseScriptFile() {
  ScriptReaderState& s = ScriptState();
  s.reader.Close();
  ClearScriptPushBackScriptChar(s);
}

int GetScriptToken() {
  ScriptReaderState& s = ScriptState();
  s.token[0] = '\0';
  const int c = SkipToScriptToken(s);
  if (c == -1) return kTokenEnd;

  if (c == '"') {
    size_t length = 0;
    // A string may run over several lines, and one left open ends with the data and still counts
    // as a name. Characters past the capacity are read but not stored, so the next token starts
    // after the closing quote.
    for (int q = NextScriptChar(s); q != -1 && q != '"'; q = NextScriptChar(s)) {
      if (length < kScriptTokenCapacity) s.token[length++] = static_cast<char>(q);
    }
    s.token[length] = '\0';
    return s.lastToken = kTokenName;
  }
  if (c == '#' || c == ',' || c == ';' || c == '{' || c == '}') return s.lastToken = c;

  if (c == '-' || c == '.' || IsScriptDigit(c)) {
    char digits[kScriptNumberCapacity + 1] = {};
    size_t length = 0;
    // The character that ends the number is consumed with it.
    for (int d = c; d != -1 && (d == '.' || d == '-' || IsScriptDigit(d)); d = NextScriptChar(s)) {
      if (length < kScriptNumberCapacity) digits[length++] = static_cast<char>(d);
    }
    digits[length] = '\0';
    // A minus or point anywhere continues the run, and atof stops where the number ends: "1-2" is
    // one token with value 1, and a lone "-" gives 0.
    s.number = static_cast<float>(std::atof(digits));
    return s.lastToken = kTokenNumber;
  }

  if (IsScriptLetter(c)) {
    size_t length = 0;
    s.token[length++] = static_cast<char>(c);
    for (;;) {
      const int n = NextScriptChar(s);
      if (n == -1) break;
      if (!IsScriptLetter(n) && !IsScriptDigit(n) && n != '.' && n != '_') {
        // In "abc{" the brace ends the name and must be returned as a token of its own by the next
        // call.
        PushBackScriptChar(s, n);
        break;
      }
      if (length < kScriptTokenCapacity) s.token[length++] = static_cast<char>(n);
    }
    s.token[length] = '\0';
    return s.lastToken = kTokenName;
  }
  return s.lastToken = kTokenOther;
}

// Points into the shared buffer, so copy the text before asking for the next token.
const char* ScriptTokenText() { return ScriptState().token; }
float ScriptNumber() { return ScriptState().number; }

int32_t ScriptNumberAsInt() {
  const float number = ScriptState().number;
  // Only a NaN differs from itself.
  if (number != number) return 0;
  // The limit is 2 to the power 31 because a float cannot hold 2147483647 exactly; casting a value
  // outside the range would be undefined.
  if (number >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (number <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(number);
}
int ScriptLastToken() { return ScriptState().lastToken; }

}  // namespace qx::assets
