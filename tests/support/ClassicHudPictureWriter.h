// Writes the art of the classic main-frame looks 0 to 5 into a game folder,
// wrapped as the client reads it: the bar pieces in a dark frame colour (with
// transparent openings where the round orbs of looks 3 to 5 show through),
// the gauges and orb sheets in flat colours of their own, the button strips
// of four frames, the helper buttons' cells, the information strip and the
// two round buttons.
#pragma once

#include <cstdint>
#include <filesystem>

namespace qx::test {

// The colours the pictures are filled with (RGB).
inline constexpr uint8_t kClassicFrameColor[3] = {70, 60, 50};
inline constexpr uint8_t kClassicLifeColor[3] = {210, 32, 36};
inline constexpr uint8_t kClassicManaColor[3] = {36, 70, 220};
inline constexpr uint8_t kClassicSdColor[3] = {230, 190, 50};
inline constexpr uint8_t kClassicAgColor[3] = {60, 200, 210};
// The cells of the helper buttons of looks 1 and 2: start (helper standing),
// stop (helper running) and settings.
inline constexpr uint8_t kClassicHelperStartColor[3] = {40, 170, 60};
inline constexpr uint8_t kClassicHelperStopColor[3] = {200, 60, 40};
inline constexpr uint8_t kClassicHelperSettingsColor[3] = {200, 200, 200};

// Writes the pictures look (0..5) loads under root.
void WriteClassicHudPictures(const std::filesystem::path& root, int look);

}  // namespace qx::test
