// Writes the inventory window's pictures into a game folder as generated
// panels (a flat fill inside a lighter edge): the equipment slot
// backgrounds, the grid's cell and frame pieces, the use boxes, the zen bar
// and the window's buttons.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/writers/KitPictureWriter.h"

namespace qx::test {

const std::vector<KitPictureFile>& InventoryPictureFiles();
// Writes every picture of InventoryPictureFiles under root.
void WriteInventoryPictures(const std::filesystem::path& root);

}  // namespace qx::test
