// Generated pictures of the texts over the characters for the sample game
// folder and the tests: the character scene's info balloon (at the three
// paths of its feature byte), the NPC icon sheet of the wide look's plates
// and the command window's target label.
#pragma once

#include <filesystem>

namespace qx::test {

// The balloon picture's size: the 118 x 86 balloon in the top-left corner.
inline constexpr int kBalloonPictureSize = 128;
// The NPC icon sheet: 8 columns of 52-texel cells, 4 rows.
inline constexpr int kNpcIconCell = 52;

void WriteOverheadPictures(const std::filesystem::path& root);

}  // namespace qx::test
