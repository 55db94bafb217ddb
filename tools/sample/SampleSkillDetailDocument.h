// The skill detail's HTML document of the sample folder: "SkillDetail", a
// centred panel bound to "SkillDetailData" with the skill's icon, title and
// badges, the rows in their columns styled by their classes, the loading
// line and the release-Shift hint.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleSkillDetailDocumentText();
// Writes it as Data/UI/SkillDetail.rml.
void WriteSampleSkillDetailDocument(const std::filesystem::path& root);

}  // namespace qx::sample
