// The sample game folder's HTML layer: the UI font faces (the system's
// Liberation Sans and DejaVu faces under the names the host registers), the HTML text tables,
// the "Loading", "ServerSelect" and "CharSelect" documents, [RMLUI] Enable
// and the three panels switched on in config.ini, and the web site's
// addresses of the login view ([WEB]).
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

// The text of Data/UI/Loading.rml.
std::string SampleLoadingDocumentText();
// Writes the fonts, text tables and documents and switches the panels on
// (loadingPanel false leaves [RMLUI] Loading at 0, the classic screen;
// loginFlowPanels false ServerSelect and CharSelect, the classic windows).
void WriteSampleHtmlUi(const std::filesystem::path& root, bool loadingPanel = true, bool loginFlowPanels = true);

}  // namespace qx::sample
