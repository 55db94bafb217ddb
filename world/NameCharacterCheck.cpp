#include "world/NameCharacterCheck.h"

#include "platform/TextConversion.h"

namespace qx::world {

namespace {

struct NameCharRange {
  uint32_t first;
  uint32_t last;
};

// Letters and digits, by block: what a name of the languages the client is
// played in is written with. Kana, Hangul, symbols and the rest stay out.
constexpr NameCharRange kNameCharRanges[] = {
    {0x0030, 0x0039},  // digits
    {0x0041, 0x005A},  // Latin capitals
    {0x0061, 0x007A},  // Latin small letters
    {0x00C0, 0x00D6},  // Latin-1 letters (no multiplication sign)
    {0x00D8, 0x00F6},  // (no division sign)
    {0x00F8, 0x024F},  // Latin-1 and Latin Extended-A and -B letters
    {0x0386, 0x0386},  // Greek letters
    {0x0388, 0x038A},
    {0x038C, 0x038C},
    {0x038E, 0x03A1},
    {0x03A3, 0x03CE},
    {0x0400, 0x0481},  // Cyrillic letters (no signs 0482..0489)
    {0x048A, 0x052F},
    {0x1E00, 0x1EFF},  // Latin Extended Additional (Vietnamese)
    {0x4E00, 0x9FFF},  // CJK unified ideographs
    {0xFF10, 0xFF19},  // full-width digits and letters, which the
    {0xFF21, 0xFF3A},  // narrow name folds to their half-width forms
    {0xFF41, 0xFF5A},
};

}  // namespace

bool IsNameLetterOrDigit(uint32_t codePoint) {
  for (const NameCharRange& range : kNameCharRanges) {
    if (codePoint < range.first) return false;
    if (codePoint <= range.last) return true;
  }
  return false;
}

bool HasInvalidWideNameCharacter(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool letterOrDigit = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    if (!letterOrDigit) return true;
  }
  return false;
}

bool HasInvalidNameChar(std::u16string_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    // A lone surrogate is no character at all, a pair lies outside every range.
    if (client::platform::IsHighSurrogate(name[i]) || client::platform::IsLowSurrogate(name[i])) return true;
    if (!IsNameLetterOrDigit(name[i])) return true;
  }
  return false;
}

}  // namespace qx::world
