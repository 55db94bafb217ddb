// Writes the social button's pictures of the main frame into a game folder,
// wrapped as the client reads them: the pushed plate the bar shows while the
// friend window is open (52 x 18 in a 64 x 32 picture), the calling figure
// that blinks on it (two 25 x 14 frames, for the closed and the open window)
// and the unread letter's envelope (15 x 9 in 16 x 16).
#pragma once

#include <filesystem>

namespace qx::test {

void WriteFriendButtonPictures(const std::filesystem::path& root);

}  // namespace qx::test
