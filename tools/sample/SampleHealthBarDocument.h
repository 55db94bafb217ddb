// The sample folder's "HealthBar" document: 32 bars, hb0 to hb31, each a
// dark track with a trailing ghost and a fill, green over party members and
// red over the monster the hero hit; a bar shows while it carries "show".
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleHealthBarDocumentText();
// Writes it under Data/UI/.
void WriteSampleHealthBarDocument(const std::filesystem::path& root);

}  // namespace qx::sample
