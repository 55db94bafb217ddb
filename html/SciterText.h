// The Sciter host's text conversions: narrow text to the engine's UTF-16
// (strict UTF-8 first, then the system code page, each byte widened as the
// last resort) and UTF-16 back to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace qx::html {

std::u16string SciterWideFromNarrow(std::string_view text);
std::string SciterUtf8FromWide(std::u16string_view text);

}  // namespace qx::html
