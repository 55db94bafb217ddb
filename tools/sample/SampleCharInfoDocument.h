// The character sheet's document of the sample folder, "CharInfo": the
// header (name in its PK colour, class, levels, resets, Gear Score, PK,
// guild, free points) and the stat boxes with their lines; and
// "AdvancedStats" beside it (its toggle button, account lines and rows with
// their tips), which shares its context.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleCharInfoDocumentText();
std::string SampleAdvancedStatsDocumentText();
// Writes both under Data/UI/.
void WriteSampleCharInfoDocument(const std::filesystem::path& root);

}  // namespace qx::sample
