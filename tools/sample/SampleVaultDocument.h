// The vault mirror's document of the sample folder, "BauWin": every picture
// and text of the model placed at its pixel box.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleVaultDocumentText();
// Writes it under Data/UI/.
void WriteSampleVaultDocument(const std::filesystem::path& root);

}  // namespace qx::sample
