// The item window documents of the sample folder and the tests: "InvWin" (the inventory's frame
// from the placed images and texts of "InvWinData"), "InvGrid0" to
// "InvGrid7" (the cells of one item grid) and "ItemTooltip" (the tooltip's
// lists, name and item view). Their bodies let the pointer through, so the
// game's own windows keep the mouse. The [RMLUI] switches of the three
// panels are off unless the folder is written for the HTML item windows.
#pragma once

#include <filesystem>
#include <string>

namespace qx::test {

std::string InventoryWindowDocumentText();
std::string InventoryGridDocumentText(int slot);
std::string ItemTooltipDocumentText();
void WriteItemDocuments(const std::filesystem::path& root);
// Switches [RMLUI] InvWin, InvGrid and ItemTooltip on in the folder's config.ini.
void EnableItemPanels(const std::filesystem::path& root);

}  // namespace qx::test
