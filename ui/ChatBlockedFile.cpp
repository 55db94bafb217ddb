/*
 * Turns the block list file's text into names and back. The parser takes one byte to choose the
 * kind of token, then consumes the rest of that token, so that numbers, comments and punctuation
 * fall away and names remain. The writer puts names in quotes without escaping, which is why names
 * must pass IsStorableBlockedName before they are listed.
 */
#include "ui/ChatBlockedFile.h"

namespace qx::ui {

namespace {

bool BlockedFileSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
// Bytes from 0x80 up count as letters, so a bare name with UTF-8 sequences stays one token.
bool BlockedFileLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }
bool BlockedFileDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// One byte at a time with the end of the text as the end token.
class BlockedFileReader {
 public:
  explicit BlockedFileReader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ >= text_.size(); }
  // Peek and Take do not test for the end; the caller must ask AtEnd first.
  unsigned char Peek() const { return static_cast<unsigned char>(text_[at_]); }
  unsigned char Take() { return static_cast<unsigned char>(text_[at_++]); }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

// Bytes past the limit are still taken from the reader by the caller, so parsing resumes after the
// token and not inside it.
void AppendBounded(std::string& token, unsigned char c) {
  if (token.size() < kChatBlockedTokenBytes) token.push_back(static_cast<char>(c));
}

}  // namespace

std::vector<std::string> ParseChatBlockedText(std::string_view text) {
  std::vector<std::string> names;
  BlockedFileReader in(text);
  while (true) {
    while (!in.AtEnd() && BlockedFileSpace(in.Peek())) in.Take();
    if (in.AtEnd()) break;
    const unsigned char c = in.Take();
    if (c == '/') {
      // "//" runs to the end of the line; a lone "/" is dropped.
      if (!in.AtEnd() && in.Peek() == '/')
        while (!in.AtEnd() && in.Peek() != '\n') in.Take();
      continue;
    }
    if (c == '"') {
      std::string token;
      while (!in.AtEnd() && in.Peek() != '"') AppendBounded(token, in.Take());
      // Steps over the closing quote; a string that is never closed runs to the end of the text
      // and is still kept.
      if (!in.AtEnd()) in.Take();
      names.push_back(std::move(token));
      continue;
    }
    // A number ends at its first other byte, so a bare 12abc is read as a dropped 12 and the name
    // abc.
    if (c == '-' || c == '.' || BlockedFileDigit(c)) {
      while (!in.AtEnd() && (BlockedFileDigit(in.Peek()) || in.Peek() == '.' || in.Peek() == '-')) in.Take();
      continue;
    }
    if (BlockedFileLetter(c)) {
      std::string token(1, static_cast<char>(c));
      while (!in.AtEnd() && (BlockedFileLetter(in.Peek()) || BlockedFileDigit(in.Peek()) || in.Peek() == '.' ||
                             in.Peek() == '_'))
        AppendBounded(token, in.Take());
      // Only a bare word gets here, so a quoted "end" is an ordinary name.
      if (token == "end") break;
      names.push_back(std::move(token));
      continue;
    }
    // "#", ",", ";", "{", "}" and every other byte: punctuation, skipped.
  }
  return names;
}

bool IsStorableBlockedName(std::string_view name) {
  if (name.empty()) return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    // A quote inside a name would close its string early: a"b would read back as a, then b, then a
    // string running on into the next line.
    if (c < 0x20 || c == 0x7F || c == '"') return false;
  }
  return true;
}

std::string ChatBlockedFileText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    text += '"';
    text += name;
    text += "\"\n";
  }
  return text;
}

}  // namespace qx::ui
