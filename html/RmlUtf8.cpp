#include "html/RmlUtf8.h"

#include <cstring>

#include "platform/TextConversion.h"
#include "text/LanguageService.h"

namespace qxrml {

namespace platform = qx::client::platform;

std::string EnsureUtf8(const char* text, unsigned codePage) {
  if (text == nullptr || text[0] == '\0') return {};
  const std::string_view view(text, std::strlen(text));
  bool high = false;
  for (const char c : view) high |= (static_cast<unsigned char>(c) & 0x80) != 0;
  if (!high || platform::IsWellFormedUtf8(view)) return std::string(view);
  const std::u16string wide = platform::MultiByteToWideString(view, codePage);
  if (wide.empty()) return std::string(view);
  std::string out = platform::WideToUtf8(wide);
  const size_t nul = out.find('\0');
  if (nul != std::string::npos) out.resize(nul);
  return out;
}

std::string EnsureUtf8(const char* text) {
  unsigned codePage = platform::kSystemCodePage;
  if (const qx::text::CLanguageService* language = qx::text::CLanguageService::Global()) {
    const int page = language->GetCodePage();
    if (page > 0 && static_cast<unsigned>(page) != platform::kCodePageUtf8) codePage = static_cast<unsigned>(page);
  }
  return EnsureUtf8(text, codePage);
}

}  // namespace qxrml
