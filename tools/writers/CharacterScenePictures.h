// Generated pictures of the character scene and the loading scene for the
// sample game folder and the tests: the four pieces of the loading picture,
// the class portrait atlas, the selection window's logo, its strip atlas
// (banner and card strip) and the create, enter and delete button strips.
#pragma once

#include <filesystem>

namespace qx::test {

// Cell pitch and size of the portrait atlas (4 columns, 2 rows).
inline constexpr int kPortraitPitchX = 184;
inline constexpr int kPortraitPitchY = 136;

void WriteCharacterScenePictures(const std::filesystem::path& root);

}  // namespace qx::test
