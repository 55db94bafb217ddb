// The sample game folder's HTML layer: the UI font faces (the system's
// DejaVu faces under the names the host registers), the HTML text tables,
// the "Loading" document bound to "LoadingData", and [RMLUI] Enable and
// Loading switched on in config.ini.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

// Where the DejaVu faces come from.
inline constexpr const char* kSystemDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// The text of Data/UI/Loading.rml.
std::string SampleLoadingDocumentText();
// Writes the fonts, text tables and document and switches the panel on
// (loadingPanel false leaves [RMLUI] Loading at 0, the classic screen).
void WriteSampleHtmlUi(const std::filesystem::path& root, bool loadingPanel = true);

}  // namespace qx::sample
