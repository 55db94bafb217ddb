/*
 * Converts between UTF-8 and the client's ANSI code page, and counts code points. Both directions
 * go through UTF-16 and fall back to the input when a conversion yields nothing, so a text isn't
 * lost silently. The code page comes from the global language service where there is one.
 */
#include "html/RmlUtf8.h"

#include <cstring>

#include "platform/TextConversion.h"
#include "text/LanguageService.h"

namespace qxrml {

namespace platform = qx::client::platform;

namespace {

// The bytes of the code point that starts at i: its lead byte's length when
// every continuation byte is there, else 1.
size_t CodePointBytesAt(const std::string& text, size_t i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the length: 0xC3 means 2, 0xE2 means 3. A stray continuation
  // byte counts as 1.
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (i + length > text.size()) return 1;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

size_t CountUtf8CodePoints(const std::string& text) {
  size_t count = 0;
  // Each step is at least one byte, so the loop ends on malformed text too; a lone 0xC3 counts as
  // one.
  for (size_t i = 0; i < text.size(); i += CodePointBytesAt(text, i)) ++count;
  return count;
}

std::string EnsureUtf8(const char* text, unsigned codePage) {
  if (text == nullptr || text[0] == '\0') return {};
  const std::string_view view(text, std::strlen(text));
  bool high = false;
  for (const char c : view) high |= (static_cast<unsigned char>(c) & 0x80) != 0;
  // Plain ASCII and text that is already UTF-8 return unchanged; converting the latter again would
  // garble it.
  if (!high || platform::IsWellFormedUtf8(view)) return std::string(view);
  const std::u16string wide = platform::MultiByteToWideString(view, codePage);
  if (wide.empty()) return std::string(view);
  std::string out = platform::WideToUtf8(wide);
  const size_t nul = out.find('\0');
  // Cuts at the first NUL, so the result ends where a C string would.
  if (nul != std::string::npos) out.resize(nul);
  return out;
}

namespace {

// The language's code page, or the system's for a UTF-8 language.
unsigned ClientCodePage() {
  unsigned codePage = platform::kSystemCodePage;
  if (const qx::text::CLanguageService* language = qx::text::CLanguageService::Global()) {
    const int page = language->GetCodePage();
    // UTF-8 is passed over because this page is used to decode bytes that failed the UTF-8 test,
    // and as the target for ANSI output.
    if (page > 0 && static_cast<unsigned>(page) != platform::kCodePageUtf8) codePage = static_cast<unsigned>(page);
  }
  return codePage;
}

}  // namespace

std::string EnsureUtf8(const char* text) { return EnsureUtf8(text, ClientCodePage()); }

std::string ConvertUtf8ToAnsi(const std::string& text) {
  if (text.empty()) return text;
  const std::u16string wide = platform::Utf8ToWide(text);
  if (wide.empty()) return text;
  std::string out = platform::WideToMultiByteString(wide, ClientCodePage());
  const size_t nul = out.find('\0');
  if (nul != std::string::npos) out.resize(nul);
  return out.empty() ? text : out;
}

}  // namespace qxrml
