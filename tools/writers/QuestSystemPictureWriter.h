// Writes the quest book's atlas (Interface/QuestSystem/questsys.tga, wrapped)
// at its real size, 2048 x 2048, from our own flat shapes: the window's panel
// with its title strip, the five detail panes edged in their category's
// colour, the bars, rows, buttons, frames, badge and the small icons (pins,
// world arrows, filter boxes, the close cross, bullets, reward icons and the
// scroll bar pieces) at the texel rectangles the window reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

inline constexpr int kQuestAtlasSide = 2048;
// The window panel's fill (RGB), which a drawn window shows at its middle.
inline constexpr uint8_t kQuestAtlasPanelColor[3] = {28, 30, 42};

// RGBA texels of the atlas, rows from the top.
std::vector<uint8_t> QuestSystemAtlasPixels();
void WriteQuestSystemPicture(const std::filesystem::path& root);

}  // namespace qx::test
