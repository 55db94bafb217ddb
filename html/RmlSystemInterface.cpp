/*
 * Holds the table of numbered texts and puts them into documents in place of their tokens. Loading
 * reads the whole file into memory and hands it to the parser, which fills the map that
 * TranslateString and Text search. Both loading and parsing clear the table first, so entries from
 * an earlier file never mix with new ones.
 */
#include "html/RmlSystemInterface.h"

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/DataFileSystem.h"

namespace qxrml {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal number of the text as an int; false when it has no
// digits or does not fit.
bool LeadingNumber(std::string_view text, int& out) {
  long long value = 0;
  size_t i = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so the sum can't overflow however long the number is: 2147483647
    // passes, 2147483648 fails.
    if (value > INT_MAX) return false;
  }
  if (i == 0) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

void SystemInterface::LoadTextTable(const char* path) {
  // Cleared before any early return, so a failed load doesn't leave the old texts in use.
  table_.clear();
  if (path == nullptr) return;
  std::unique_ptr<qx::client::data::IDataFile> file = qx::client::data::GetDataFileSystem().Open(path);
  if (file == nullptr || !file->IsOpen()) return;
  const int size = file->Size();
  if (size < 0 || static_cast<size_t>(size) > kMaxTextTableBytes) return;
  std::string content(static_cast<size_t>(size), '\0');
  if (size > 0 && file->Read(content.data(), size) != size) return;
  ParseTextTable(content);
}

void SystemInterface::ParseTextTable(std::string_view content) {
  table_.clear();
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    end = end == std::string_view::npos ? content.size() : end + 1;
    std::string_view line = content.substr(start, end - start);
    start = end;
    // A line is read as a C string would be.
    const size_t nul = line.find('\0');
    if (nul != std::string_view::npos) line = line.substr(0, nul);
    // Tested on each line, not just the first, because the digit test below would otherwise reject
    // a line that begins with the mark.
    if (line.size() >= 3 && static_cast<unsigned char>(line[0]) == 0xEF && static_cast<unsigned char>(line[1]) == 0xBB &&
        static_cast<unsigned char>(line[2]) == 0xBF)
      line.remove_prefix(3);
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.empty() || !IsDigit(line[0])) continue;
    int key = 0;
    if (!LeadingNumber(line, key)) continue;
    std::string_view raw = line.substr(tab + 1);
    while (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r')) raw.remove_suffix(1);
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
        text += "<br/>";
        ++i;
      } else {
        text += raw[i];
      }
    }
    // When a number occurs twice, the later line wins.
    table_[key] = std::move(text);
  }
}

// With 12 mapped to "OK", "a [{12}] b" becomes "a OK b" and the result is 1. The output always
// holds the input's text, even when nothing was replaced.
int SystemInterface::TranslateString(std::string& translated, const std::string& input) const {
  translated = input;
  int count = 0;
  size_t p = 0;
  for (;;) {
    const size_t open = translated.find("[{", p);
    if (open == std::string::npos) break;
    const size_t close = translated.find("}]", open + 2);
    if (close == std::string::npos) break;
    // Views the string being edited, so it is used only before the replace below.
    const std::string_view inner(translated.data() + open + 2, close - open - 2);
    bool digits = !inner.empty();
    for (const char c : inner) digits &= IsDigit(c);
    int key = 0;
    const std::string* text = nullptr;
    if (digits && LeadingNumber(inner, key)) text = Text(key);
    if (text == nullptr) {
      // An unknown or malformed token is stepped over whole; without this the search would find it
      // again forever.
      p = close + 2;
      continue;
    }
    translated.replace(open, close + 2 - open, *text);
    // Continues after the inserted text, so tokens inside it aren't expanded and a text that
    // contains its own token can't loop.
    p = open + text->size();
    ++count;
  }
  return count;
}

bool SystemInterface::LogMessage(int type, const std::string& message) const {
  // The range test relies on the four passed levels being adjacent in the enum. Without a sink the
  // message is dropped, yet the result is still true.
  if (sink_ != nullptr && type >= kLogAlways && type <= kLogWarning) sink_(message.c_str());
  return true;
}

// The pointer refers into the table and is invalid once the table is loaded or parsed again.
const std::string* SystemInterface::Text(int key) const {
  const auto it = table_.find(key);
  return it != table_.end() ? &it->second : nullptr;
}

}  // namespace qxrml
