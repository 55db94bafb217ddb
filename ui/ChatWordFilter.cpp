/*
 * Looks for words in text by comparing bytes, so upper and lower case differ. The filter test
 * first packs the text without blanks and then runs the substring search once per listed word,
 * stopping at the first hit.
 */
#include "ui/ChatWordFilter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "assets/GameDataTables.h"
#include "text/LanguageService.h"

namespace qx::ui {

namespace {

constexpr size_t kFilterTextMax = 2047;

bool IsDoubleByteCodePage(int codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

bool IsLeadByte(unsigned char c, int codePage) {
  switch (codePage) {
    // Code page 932 uses the gap between the two ranges for single-byte characters, which must not
    // swallow the byte after them.
    case 932: return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    default: return c >= 0x81 && c <= 0xFE;
  }
}

}  // namespace

bool ContainsText(std::string_view text, std::string_view needle) {
  if (needle.empty()) return false;
  if (needle.size() > text.size()) return false;
  const text::CLanguageService* language = text::CLanguageService::Global();
  const int codePage = language != nullptr ? language->GetCodePage() : 0;
  const bool doubleByte = IsDoubleByteCodePage(codePage);
  size_t i = 0;
  while (i + needle.size() <= text.size()) {
    if (std::memcmp(text.data() + i, needle.data(), needle.size()) == 0) return true;
    // In code page 932 the bytes 83 41 are one character, so stepping over both keeps a search for
    // "A" (41) from matching inside it.
    i += doubleByte && IsLeadByte(static_cast<unsigned char>(text[i]), codePage) ? 2 : 1;
  }
  return false;
}

bool ContainsFilteredWord(std::string_view text, bool skipCommands) {
  if (skipCommands && !text.empty() && text[0] == '/') return false;
  std::string packed;
  packed.reserve(std::min(text.size(), kFilterTextMax));
  for (char c : text) {
    // "b a d" is searched as "bad"; the length limit below counts only the bytes kept.
    if (c == ' ') continue;
    if (packed.size() >= kFilterTextMax) break;
    packed.push_back(c);
  }
  const assets::FilterList& list = assets::FilterWordList();
  for (int i = 0; i < list.Count; ++i) {
    const char* word = list.Words[i];
    // The bounded length also copes with a word that fills its slot without a terminator.
    const std::string_view w(word, strnlen(word, assets::kFilterWordSize));
    if (!w.empty() && ContainsText(packed, w)) return true;
  }
  return false;
}

}  // namespace qx::ui
