// Writes the inventory window's pictures into a game folder as generated
// panels (a flat fill inside a lighter edge): the equipment slot
// backgrounds, the grid's cell and frame pieces, the use boxes, the zen bar
// and the window's buttons; and the modern look's gold mark of a cell whose
// item is in use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/writers/KitPictureWriter.h"

namespace qx::test {

// The mark of a cell whose item is in use, and the colour of its rim.
inline constexpr const char* kInUseCellMarkFile = "Data/Interface/Inventory/usebox01.OZT";
inline constexpr uint8_t kInUseCellRim[3] = {235, 190, 70};

const std::vector<KitPictureFile>& InventoryPictureFiles();
// Writes every picture of InventoryPictureFiles and the in-use mark under root.
void WriteInventoryPictures(const std::filesystem::path& root);

}  // namespace qx::test
