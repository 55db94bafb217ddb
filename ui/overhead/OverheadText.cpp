/*
 * Cuts byte strings without parting a multi-byte character. CopyBounded takes its cut from
 * Utf8PrefixLength, while SplitTextInTwo picks one of two splitters by whether the text is UTF-8.
 * The UTF-8 splitter counts in characters and turns its result back into a byte offset; the other
 * one walks the bytes in steps of one or two.
 */
#include "ui/overhead/OverheadText.h"

#include <cstring>
#include <vector>

#include "text/LanguageService.h"

namespace qx::ui::overhead {

namespace {

// Continuation bytes have the bit form 10xxxxxx; a byte of another form starts a character.
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The byte offsets at which the characters of a UTF-8 text start.
std::vector<size_t> CharacterStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) starts.push_back(i);
  return starts;
}

void SplitUtf8(std::string_view text, std::string& first, std::string& rest) {
  const std::vector<size_t> starts = CharacterStarts(text);
  const size_t count = starts.size();
  const size_t middle = count / 2;
  long before = -1, after = -1;
  for (size_t i = middle + 1; i-- > 0;) {
    if (text[starts[i]] == ' ') {
      before = static_cast<long>(i);
      break;
    }
  }
  for (size_t i = middle; i < count; ++i) {
    if (text[starts[i]] == ' ') {
      after = static_cast<long>(i);
      break;
    }
  }
  size_t cutChar = middle;
  if (before < 0 && after < 0) {
    cutChar = middle;  // no space: the middle character starts the second part
  } else {
    long space = before;
    // Equal distances go to the later space. "hello big world" has 15 characters, so middle is 7,
    // with spaces at 5 and 9, both 2 away; the cut follows the one at 9 and gives "hello big " and
    // "world".
    if (before < 0 || (after >= 0 && static_cast<long>(middle) - before >= after - static_cast<long>(middle)))
      space = after;
    cutChar = static_cast<size_t>(space) + 1;  // the space stays with the first part
  }
  // When the chosen space is the last character, cutChar equals count and rest stays empty, as
  // with "abc ".
  const size_t cut = cutChar < count ? starts[cutChar] : text.size();
  first.assign(text.substr(0, cut));
  rest.assign(text.substr(cut));
}

void SplitBytes(std::string_view text, std::string& first, std::string& rest) {
  const size_t half = text.size() / 2;
  size_t cut = half + 2;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    // Written as i + 2 >= half because half - 2 would wrap around for very short texts. With 20
    // bytes half is 10: a space counts from byte 8 on, and without one the cut falls at 12, or at
    // 13 when a double-byte character starts at 11.
    if (i + 2 >= half && b == ' ') {
      cut = i + 1;
      break;
    }
    if (i >= half + 2) {
      cut = i;
      break;
    }
    i += b >= 0x80 && i + 1 < text.size() ? 2 : 1;
  }
  // A two-byte text without a space has half 1 and cut 3, so the cut is brought back to 2 and rest
  // is empty.
  if (cut > text.size()) cut = text.size();
  first.assign(text.substr(0, cut));
  rest.assign(text.substr(cut));
}

}  // namespace

size_t Utf8PrefixLength(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  // text[cut] is the first byte left out; while it is a continuation byte the cut lies inside a
  // character and moves back. "abé" is 4 bytes, so a limit of 3 gives 2.
  size_t cut = maxBytes;
  while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
  return cut;
}

void CopyBounded(char* field, size_t capacity, std::string_view text) {
  // Without this, capacity - 1 below would wrap around to a huge limit.
  if (capacity == 0) return;
  const size_t zero = text.find('\0');
  if (zero != std::string_view::npos) text = text.substr(0, zero);
  const size_t n = Utf8PrefixLength(text, capacity - 1);
  std::memcpy(field, text.data(), n);
  // n is at most capacity - 1, so at least one zero is written as the terminator, and nothing of
  // an earlier, longer text remains in the field.
  std::memset(field + n, 0, capacity - n);
}

void SplitTextInTwo(std::string_view text, std::string& first, std::string& rest) {
  if (text::CLanguageService::IsUtf8(text))
    SplitUtf8(text, first, rest);
  else
    SplitBytes(text, first, rest);
}

}  // namespace qx::ui::overhead
