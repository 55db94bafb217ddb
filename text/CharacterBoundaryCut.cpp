/*
 * Walks the text one character at a time and stops before the first one that would pass the budget
 * or the text's end.
 */
#include "text/CharacterBoundaryCut.h"

#include "platform/TextConversion.h"
#include "text/LanguageService.h"

namespace qx::text {

namespace {

constexpr int kCutUtf8CodePage = 65001;

// Bytes of the character that begins with byte (a broken sequence counts its bytes one by one).
size_t CutUtf8SequenceLength(unsigned char byte) {
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  if (byte >= 0xE0) return byte <= 0xEF ? 3 : 1;
  if (byte >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::string CutAtCharacterBoundaryOf(std::string_view text, size_t maxBytes, int codePage) {
  // Without a zero byte find gives npos, the largest size_t, so the minimum is the text's size.
  const size_t end = std::min(text.find('\0'), text.size());
  size_t at = 0;
  while (at < end) {
    const auto byte = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if (codePage == kCutUtf8CodePage) {
      length = CutUtf8SequenceLength(byte);
    } else if (client::platform::IsLeadByteOf(static_cast<unsigned>(codePage), byte)) {
      length = 2;
    }
    // A letter and a two-byte UTF-8 character cut to 2 bytes leave only the letter.
    if (at + length > end || at + length > maxBytes) break;
    at += length;
  }
  return std::string(text.substr(0, at));
}

std::string CutAtCharacterBoundary(std::string_view text, size_t maxBytes) {
  const CLanguageService* service = CLanguageService::Global();
  // Code page 1252 serves until a global language service exists.
  return CutAtCharacterBoundaryOf(text, maxBytes, service != nullptr ? service->GetCodePage() : 1252);
}

}  // namespace qx::text
