// Writes the season pass window's picture "Interface\bpass_ui.tga" (as the
// wrapped .OZT the client reads): the window's three bands, the reward
// cells, the check mark, the plates, the bar fill, the lock, the page
// arrows, the close button, the underline and the event icons, each at the
// texel rectangle the window cuts it from.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteSeasonPassPicture(const std::filesystem::path& root);

}  // namespace qx::test
