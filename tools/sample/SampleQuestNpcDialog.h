// The quest NPC dialog of the sample folder, "QuestNpcDialog": the NPC's name
// over one button per quest (its state marked), and a close button.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleQuestNpcDialogText();
// Writes it under Data/UI/.
void WriteSampleQuestNpcDialog(const std::filesystem::path& root);

}  // namespace qx::sample
