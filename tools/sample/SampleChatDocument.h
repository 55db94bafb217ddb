// The HTML chat's document of the sample folder, "Chat": the log with its
// lines (prefix, name, text or trade parts), the system strip, the tab bar,
// the new-messages marker, the name menu and the ignore prompt.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleChatDocumentText();
// Writes it under Data/UI/.
void WriteSampleChatDocument(const std::filesystem::path& root);

}  // namespace qx::sample
