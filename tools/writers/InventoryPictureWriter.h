// Writes the inventory window's pictures into a game folder as generated
// panels (a flat fill inside a lighter edge): the equipment slot
// backgrounds, the grid's cell and frame pieces, the zen bar and the
// window's buttons; the modern look's gold mark of a cell whose item is in
// use; and the green use-box frames of a switched-on toggle item.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/writers/KitPictureWriter.h"

namespace qx::test {

// The mark of a cell whose item is in use, and the colour of its rim.
inline constexpr const char* kInUseCellMarkFile = "Data/Interface/Inventory/usebox01.OZT";
inline constexpr uint8_t kInUseCellRim[3] = {235, 190, 70};

// The use-box frames (one cell high; a taller item's first row; the rows
// below it) and the colour of their rim.
inline constexpr const char* kUseBoxFiles[3] = {"Data/Interface/newui_inven_usebox_01.OZT",
                                                "Data/Interface/newui_inven_usebox_02.OZT",
                                                "Data/Interface/newui_inven_usebox_03.OZT"};
inline constexpr uint8_t kUseBoxRim[3] = {90, 230, 120};

const std::vector<KitPictureFile>& InventoryPictureFiles();
// Writes every picture of InventoryPictureFiles, the in-use mark and the use-box frames under root.
void WriteInventoryPictures(const std::filesystem::path& root);

}  // namespace qx::test
