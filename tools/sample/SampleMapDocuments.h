// The mini map's two HTML documents of the sample folder: "MiniMapHud", a
// strip under the compact view with the zoom, the wheel hint and the hero's
// cell, and "MiniMapTooltip", the hover name beside the pointed marker.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleMiniMapHudDocumentText();
std::string SampleMiniMapTooltipDocumentText();
// Writes both under Data/UI/.
void WriteSampleMapDocuments(const std::filesystem::path& root);

}  // namespace qx::sample
