// Writes the event windows' pictures: the figure panel the duel score
// window (and the guild battle score) draws its names and scores on.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteEventWindowPictures(const std::filesystem::path& root);

}  // namespace qx::test
