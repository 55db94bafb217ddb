// Writes the event windows' pictures: the figure panel the duel score
// window (and the guild battle score) draws its names and scores on, and the
// frame of the event clocks (windows 43 and 44), and the doppelganger
// event bar's panel, bars and markers (window 67), and the duel spectator's
// bar and name box (windows 63 and 64).
#pragma once

#include <filesystem>

namespace qx::test {

void WriteEventWindowPictures(const std::filesystem::path& root);
// The duel spectator bar's parts, bars and score mark and the spectator
// name box (written by the call above too).
void WriteDuelSpectatorPictures(const std::filesystem::path& root);

}  // namespace qx::test
