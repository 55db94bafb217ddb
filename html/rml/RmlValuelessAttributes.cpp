#include "html/rml/RmlValuelessAttributes.h"

#include <string_view>
#include <vector>

namespace qx::rml {
namespace {

bool IsMarkupSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsAttributeNameStart(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// Where the construct that opens at i ends (one past its closer), or npos
// when it runs to the end of the text.
size_t SkipPast(const std::string& text, size_t i, std::string_view closer) {
  const size_t end = text.find(closer, i);
  return end == std::string::npos ? std::string::npos : end + closer.size();
}

}  // namespace

int AddMissingAttributeValues(std::string& text) {
  // Insertion points are gathered first so the common case (nothing to add)
  // never copies the text.
  std::vector<size_t> at;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const size_t open = text.find('<', i);
    if (open == std::string::npos) break;
    i = open + 1;
    if (i >= n) break;
    if (text.compare(open, 4, "<!--") == 0) {
      i = SkipPast(text, open + 4, "-->");
      continue;
    }
    if (text.compare(open, 9, "<![CDATA[") == 0) {
      i = SkipPast(text, open + 9, "]]>");
      continue;
    }
    if (text[i] == '!' || text[i] == '?' || text[i] == '/' || !IsAttributeNameStart(text[i])) {
      if (text[i] == '!' || text[i] == '?') i = SkipPast(text, i, ">");
      continue;
    }
    // A start tag: its name, then attributes up to '>' or "/>".
    while (i < n && !IsMarkupSpace(text[i]) && text[i] != '>' && text[i] != '/') ++i;
    while (i < n) {
      while (i < n && IsMarkupSpace(text[i])) ++i;
      if (i >= n || text[i] == '>' || text[i] == '<') break;
      if (text[i] == '/') {
        ++i;
        continue;
      }
      if (text[i] == '"' || text[i] == '\'' || text[i] == '=') {
        ++i;  // stray: the XML parser reports it
        continue;
      }
      while (i < n && !IsMarkupSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/' && text[i] != '<') ++i;
      size_t after = i;
      while (after < n && IsMarkupSpace(text[after])) ++after;
      if (after < n && text[after] == '=') {
        i = after + 1;
        while (i < n && IsMarkupSpace(text[i])) ++i;
        if (i < n && (text[i] == '"' || text[i] == '\'')) {
          const size_t close = text.find(text[i], i + 1);
          i = close == std::string::npos ? n : close + 1;
        }
        continue;
      }
      at.push_back(i);
    }
  }
  if (at.empty()) return 0;
  std::string out;
  out.reserve(n + at.size() * 3);
  size_t from = 0;
  for (size_t p : at) {
    out.append(text, from, p - from);
    out += "=\"\"";
    from = p;
  }
  out.append(text, from, std::string::npos);
  text = std::move(out);
  return static_cast<int>(at.size());
}

}  // namespace qx::rml
