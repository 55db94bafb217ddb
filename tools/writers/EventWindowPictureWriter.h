// Writes the event windows' pictures: the figure panel the duel score
// window (and the guild battle score) draws its names and scores on, and the
// frame of the event clocks (windows 43 and 44), and the doppelganger
// event bar's panel, bars and markers (window 67).
#pragma once

#include <filesystem>

namespace qx::test {

void WriteEventWindowPictures(const std::filesystem::path& root);

}  // namespace qx::test
