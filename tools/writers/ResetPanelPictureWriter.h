// Writes the reset panel's pictures into a game folder, generated from our
// own pixels: the empty buttons, the requirement cell, the title bars, the
// 250-unit background, the close button and the editor buttons.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/writers/KitPictureWriter.h"

namespace qx::test {

const std::vector<KitPictureFile>& ResetPanelPictureFiles();
void WriteResetPanelPictures(const std::filesystem::path& root);

}  // namespace qx::test
