// The notice board's HTML document of the sample folder: "MonsterDieNotice",
// the recent notice lines in a column above the middle of the screen, the
// newest at the bottom sliding in ("stage-in"), the older ones dimming a
// step a slot ("stage-2" to "stage-5") and fading up and away once old
// ("stage-out", also the line pushed off into "line_out"); the alternative
// tone ("tone-guild") is green, an empty slot takes no room.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleNoticeDocumentText();
// Writes it as Data/UI/MonsterDieNotice.rml.
void WriteSampleNoticeDocument(const std::filesystem::path& root);

}  // namespace qx::sample
