/*
 * Fits narrow texts into pixel widths or byte limits. WrapTextToWidth converts the text to UTF-16,
 * measures growing prefixes through the text back end and writes each finished line back as UTF-8
 * or in the language's code page. The slide help and split functions stay in bytes and step by
 * whole characters, so the prefix they choose does not end inside a double-byte pair.
 */
#include "text/TextWidthWrap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/ClientWindowContext.h"
#include "text/LanguageService.h"
#include "text/LayoutCheck.h"
#include "text/TranslationTable.h"
#include "text/UIRenderText.h"

namespace qx::text {

namespace {

constexpr int kWrapUtf8CodePage = 65001;
constexpr int kWrapMarginPixels = 5;

// Bytes of the character at text (2 for a lead byte followed by a non-NUL byte).
int CharacterBytes(const char* text) {
  // A lead byte just before the NUL counts as one byte, so a scan cannot step over the terminator.
  return IsServiceLeadByte(static_cast<unsigned char>(text[0])) && text[1] != '\0' ? 2 : 1;
}

int MeasureUnits(const std::u16string& text, int count) {
  IUIRenderText* backend = CUIRenderText::GetInstance().Backend();
  if (backend == nullptr || count <= 0) return 0;
  TextExtent size;
  backend->GetTextExtentPointW(text.c_str(), count, &size);
  return size.cx;
}

void WriteLine(char* lines, int index, int lineSize, const std::u16string& units, int codePage) {
  std::string bytes;
  CLanguageService::ToMultiByte(bytes, units, codePage);
  char* line = lines + static_cast<size_t>(index) * lineSize;
  const size_t count = std::min(bytes.size(), static_cast<size_t>(lineSize - 1));
  std::memcpy(line, bytes.data(), count);
  line[count] = '\0';
}

// The layout check's look at a cut after the first `cut` units.
void CheckWrapCut(const std::u16string& units, int cut, bool atSpace, int codePage) {
  // A cut at a space falls between words, so just the hard cuts are passed on.
  if (atSpace) return;
  std::string line, rest;
  CLanguageService::ToMultiByte(line, std::u16string_view(units).substr(0, static_cast<size_t>(cut)), codePage);
  CLanguageService::ToMultiByte(rest, std::u16string_view(units).substr(static_cast<size_t>(cut)), codePage);
  CheckLineCut(line, rest);
}

}  // namespace

int WrapTextToWidth(const char* text, char* lines, int width, int maxLines, int lineSize, int firstLineExtra) {
  if (text == nullptr || lines == nullptr || lineSize < 2) return 0;
  const CLanguageService* language = CLanguageService::Global();
  if (language == nullptr) return 0;
  const int codePage = CLanguageService::IsUtf8(text) ? kWrapUtf8CodePage : language->GetCodePage();
  std::u16string rest;
  language->ToWide(rest, text);
  // The margin comes off after scaling: width 200 at scale 1.5 gives 300 - 5 = 295 pixels.
  const int limit = static_cast<int>(static_cast<float>(width) * client::UiScaleX) - kWrapMarginPixels;
  int count = 0;
  int f = 0;
  while (f < static_cast<int>(rest.size())) {
    if (count >= maxLines) return count;
    int w = MeasureUnits(rest, f);
    if (count == 0) w += firstLineExtra;
    if (w < limit) {
      ++f;
      continue;
    }
    // A line holds at least one character, or a small limit would write
    // empty lines and never move on.
    if (f == 0) f = 1;
    const int length = static_cast<int>(rest.size());
    // The unit just after the cut is searched too, so a word that ends exactly there stays whole:
    // "ab cd" with f = 2 looks at three units, finds the space at 2, writes "ab" and goes on with
    // "cd".
    const int searched = std::min(length - 1, f) + 1;
    int space = -1;
    for (int i = 0; i < searched; ++i) {
      if (rest[static_cast<size_t>(i)] == u' ') space = i;
    }
    // A space at index 0 does not count, since breaking there would write an empty line.
    const bool atSpace = space > 0;
    if (atSpace) f = space;
    WriteLine(lines, count, lineSize, rest.substr(0, static_cast<size_t>(f)), codePage);
    if (LayoutCheckOn()) CheckWrapCut(rest, f, atSpace, codePage);
    ++count;
    // The space broken at is dropped; a hard cut removes just what was written.
    rest.erase(0, static_cast<size_t>(f) + (atSpace ? 1 : 0));
    f = 0;
    if (rest.empty()) return count;
  }
  if (count < maxLines && !rest.empty()) {
    WriteLine(lines, count, lineSize, rest, codePage);
    ++count;
  }
  return count;
}

int CutText(const char* text, char* lines, int width, int maxLines, int lineSize, int firstLineExtra, int /*unused*/) {
  return WrapTextToWidth(text, lines, width, maxLines, lineSize, firstLineExtra);
}

int MeasureSlideHelpText(int& recordedBytes, const char* text, int maxBytes) {
  if (text == nullptr || *text == '\0') return 0;
  const auto total = static_cast<int>(std::strlen(text));
  int prefix = 0;
  while (prefix < total) {
    const int bytes = CharacterBytes(text + prefix);
    if (prefix + bytes > maxBytes) break;
    prefix += bytes;
  }
  // Counts bytes of the source text, even when the width returned is that of its translation.
  recordedBytes = prefix;
  IUIRenderText* backend = CUIRenderText::GetInstance().Backend();
  if (backend == nullptr) return 0;
  const std::string translated = TranslateText(text);
  TextExtent size;
  // A shortened prefix has no matching place in the translation, so the translated width is used
  // only when the whole text fits in maxBytes.
  if (translated != text && prefix == total) {
    backend->GetTextExtentPointA(translated.c_str(), static_cast<int>(translated.size()), &size);
  } else {
    backend->GetTextExtentPointA(text, prefix, &size);
  }
  return size.cx;
}

void SplitTextAtBytes(const char* text, char* first, int firstSize, char* second, int secondSize, int maxBytes) {
  if (text == nullptr || *text == '\0' || first == nullptr || firstSize < 1) return;
  const auto total = static_cast<int>(std::strlen(text));
  // The NUL needs room as well: maxBytes 10 with firstSize 8 gives 7, and a pair starting at byte
  // 6 would end at 8, so it moves to the second part.
  const int limit = std::min(maxBytes, firstSize - 1);
  int prefix = 0;
  while (prefix < total) {
    const int bytes = CharacterBytes(text + prefix);
    if (prefix + bytes > limit) break;
    prefix += bytes;
  }
  std::memcpy(first, text, static_cast<size_t>(prefix));
  first[prefix] = '\0';
  if (second == nullptr || secondSize < 1) return;
  const int rest = std::min(total - prefix, secondSize - 1);
  std::memcpy(second, text + prefix, static_cast<size_t>(rest));
  second[rest] = '\0';
}

}  // namespace qx::text
