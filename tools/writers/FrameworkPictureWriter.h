// Writes the pictures the framework's controls draw under fixed texture
// numbers (check box sprite, numeric arrows, classic scroll arrows and edit
// box, and the combo skin drawn as the box looks) into a game folder,
// wrapped as the client reads them, each at a size that holds every source
// rectangle the controls cut from it.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/writers/KitPictureWriter.h"

namespace qx::test {

const std::vector<KitPictureFile>& FrameworkPictureFiles();
void WriteFrameworkPictures(const std::filesystem::path& root);

}  // namespace qx::test
