#include "html/SciterText.h"

#include "platform/TextConversion.h"

namespace qx::html {

namespace platform = qx::client::platform;

std::u16string SciterWideFromNarrow(std::string_view text) {
  if (text.empty()) return {};
  if (platform::IsWellFormedUtf8(text)) return platform::MultiByteToWideString(text, platform::kCodePageUtf8);
  std::u16string wide = platform::MultiByteToWideString(text, platform::kSystemCodePage);
  if (!wide.empty()) return wide;
  wide.reserve(text.size());
  for (const char byte : text) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(byte)));
  return wide;
}

std::string SciterUtf8FromWide(std::u16string_view text) {
  if (text.empty()) return {};
  std::string narrow = platform::WideToMultiByteString(text, platform::kCodePageUtf8);
  if (!narrow.empty()) return narrow;
  narrow.reserve(text.size());
  for (const char16_t unit : text) narrow.push_back(static_cast<char>(unit & 0xFF));
  return narrow;
}

}  // namespace qx::html
