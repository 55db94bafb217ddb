// The kill log's and the character overview's HTML documents of the sample
// folder: "KillLog" (totals, the opponents and history tabs with their
// rows) and "Overview" (the looked-up player's class, values and paper
// doll), both shown while their window carries the class "open".
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleKillLogDocumentText();
std::string SampleOverviewDocumentText();
// Writes both under Data/UI/.
void WriteSamplePvpDocuments(const std::filesystem::path& root);

}  // namespace qx::sample
