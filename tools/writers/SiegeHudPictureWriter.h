// Writes the castle siege HUD's pictures into a game folder, wrapped as the
// client reads them: the mini map's frame with its open map window and zoom
// corner, the time and battle-skill frames, the attack, defence and wait
// icons, the skill scroll and see-through buttons, and the commander's
// group and command button strips.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/writers/KitPictureWriter.h"

namespace qx::test {

// The HUD's generated panels (the frame, which has a hole, is written apart).
const std::vector<KitPictureFile>& SiegeHudPanelFiles();
void WriteSiegeHudPictures(const std::filesystem::path& root);

}  // namespace qx::test
