// The item models of the sample folder: plain boxes in the colours of the
// sample hero's items (the sword, the shield, the potions and the jewels),
// so that the inventory's cells and slots and the hero's hands show them.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/ModelFileWriter.h"

namespace qx::test {

// One bone at the origin, one action of one key and one mesh: a box of the
// given full sizes centred on the bone, textured with textureName.
ModelSpec BoxModelSpec(float sizeX, float sizeY, float sizeZ, const std::string& textureName);

void WriteSampleItemModels(const std::filesystem::path& root);

}  // namespace qx::test
