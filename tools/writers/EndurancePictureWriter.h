// Writes the durability box's pictures into a game folder: the pet status
// panel's back and bar, one 32 x 32 icon per kind of worn equipment (a light
// shape in the top-left 23 x 23 on transparent texels) and the mini map
// strip's back and hero mark.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteEndurancePictures(const std::filesystem::path& root);

}  // namespace qx::test
