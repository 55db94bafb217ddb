#include "assets/ScriptTokenizer.h"

#include <cctype>
#include <cstdlib>

#include "platform/DataFileSystem.h"

namespace qx::assets {

namespace {

struct ScriptReaderState {
  client::data::DataFileReader reader;
  bool hasPushBack = false;
  int pushBack = -1;
  char token[kScriptTokenCapacity + 1] = {};
  float number = 0.0f;
  int lastToken = kTokenEnd;
};

ScriptReaderState& State() {
  static ScriptReaderState state;
  return state;
}

void ClearPushBack(ScriptReaderState& s) {
  s.hasPushBack = false;
  s.pushBack = -1;
}

// The next character, -1 at the end of data.
int NextChar(ScriptReaderState& s) {
  if (s.hasPushBack) {
    s.hasPushBack = false;
    return s.pushBack;
  }
  unsigned char byte = 0;
  if (s.reader.Read(&byte, 1) != 1) return -1;
  return byte;
}

void PushBack(ScriptReaderState& s, int c) {
  s.hasPushBack = true;
  s.pushBack = c;
}

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Skips white space and comments; returns the first character of a token or -1.
int SkipToToken(ScriptReaderState& s) {
  for (;;) {
    int c = NextChar(s);
    while (c != -1 && IsSpace(c)) c = NextChar(s);
    if (c != '/') return c;
    c = NextChar(s);
    // A lone slash is dropped; whatever follows it starts the token.
    if (c != '/') return c;
    while (c != -1 && c != '\n') c = NextChar(s);
    if (c == -1) return -1;
  }
}

}  // namespace

bool OpenScriptFile(const char* path) {
  ScriptReaderState& s = State();
  ClearPushBack(s);
  s.reader.Close();
  if (path == nullptr) return false;
  return s.reader.Open(path);
}

void CloseScriptFile() {
  ScriptReaderState& s = State();
  s.reader.Close();
  ClearPushBack(s);
}

int GetScriptToken() {
  ScriptReaderState& s = State();
  s.token[0] = '\0';
  const int c = SkipToToken(s);
  if (c == -1) return kTokenEnd;

  if (c == '"') {
    size_t length = 0;
    for (int q = NextChar(s); q != -1 && q != '"'; q = NextChar(s)) {
      if (length < kScriptTokenCapacity) s.token[length++] = static_cast<char>(q);
    }
    s.token[length] = '\0';
    return s.lastToken = kTokenName;
  }
  if (c == '#' || c == ',' || c == ';' || c == '{' || c == '}') return s.lastToken = c;

  if (c == '-' || c == '.' || IsDigit(c)) {
    char digits[kScriptNumberCapacity + 1] = {};
    size_t length = 0;
    // The character that ends the number is consumed with it.
    for (int d = c; d != -1 && (d == '.' || d == '-' || IsDigit(d)); d = NextChar(s)) {
      if (length < kScriptNumberCapacity) digits[length++] = static_cast<char>(d);
    }
    digits[length] = '\0';
    s.number = static_cast<float>(std::atof(digits));
    return s.lastToken = kTokenNumber;
  }

  if (IsLetter(c)) {
    size_t length = 0;
    s.token[length++] = static_cast<char>(c);
    for (;;) {
      const int n = NextChar(s);
      if (n == -1) break;
      if (!IsLetter(n) && !IsDigit(n) && n != '.' && n != '_') {
        PushBack(s, n);
        break;
      }
      if (length < kScriptTokenCapacity) s.token[length++] = static_cast<char>(n);
    }
    s.token[length] = '\0';
    return s.lastToken = kTokenName;
  }
  return s.lastToken = kTokenOther;
}

const char* ScriptTokenText() { return State().token; }
float ScriptNumber() { return State().number; }
int ScriptLastToken() { return State().lastToken; }

}  // namespace qx::assets
