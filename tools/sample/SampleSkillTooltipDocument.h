// The skill tooltip's HTML document of the sample folder: "SkillTooltip", a
// panel bound to "SkillTooltipData" whose bottom edge sits at the skill's
// anchor, with the skill's icon and name, the prepared lines and a footer
// of the mana and AG costs and the cool-down.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleSkillTooltipDocumentText();
// Writes it as Data/UI/SkillTooltip.rml.
void WriteSampleSkillTooltipDocument(const std::filesystem::path& root);

}  // namespace qx::sample
