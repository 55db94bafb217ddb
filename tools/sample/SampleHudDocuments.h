// The sample folder's HUD documents: Data/UI/SolsticeMenu.rml, the main
// menu (F10) bound to "solstice_menu": a centred panel with its title, one
// tile per entry (icon box, label, key and a badge dot) that raises
// "Select" with the entry's index, and the close control that raises "Dismiss".
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

// The menu panel's ground, which a person (or the end-to-end road) sees in
// the middle of the window while it is open.
inline constexpr int kSolsticeMenuRgb[3] = {26, 36, 55};

std::string SampleSolsticeMenuDocumentText();
void WriteSampleHudDocuments(const std::filesystem::path& root);

}  // namespace qx::sample
