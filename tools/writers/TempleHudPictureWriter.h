// Writes the temple battle HUD's pictures (window 31): the clock frame, the
// mini map with its frame and markers, the skill panel and its buttons, the
// transparency button, and the score banner's digits, separator, team words
// and side pieces, each a plain figure in the part of its texture the HUD
// draws; and the temple result window's success and failure pictures.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteTempleHudPictures(const std::filesystem::path& root);

}  // namespace qx::test
