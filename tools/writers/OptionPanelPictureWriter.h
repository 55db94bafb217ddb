// Writes the six pictures of the options window's "Configurações" panel
// (Interface/CVOpt) into a game folder, wrapped as the client reads them:
// the panel face, the frame and button sheet, the check box and slider
// parts, the tabs, the drop-down rows and the highlighted buttons.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteOptionPanelPictures(const std::filesystem::path& root);

}  // namespace qx::test
