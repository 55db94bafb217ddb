// The item models of the sample folder: plain boxes in the colours of the
// sample heroes' items (the sword, the shield, the potions, the jewels, the
// pet, the bow and its arrows, the staff) and the arrow the bow shoots,
// so that the inventory's cells and slots and the hero's hands show them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/writers/ModelFileWriter.h"

namespace qx::test {

// One bone at the origin, one action of one key and one mesh: a box of the
// given full sizes centred on the bone (or on `centre` in its space),
// textured with textureName.
ModelSpec BoxModelSpec(float sizeX, float sizeY, float sizeZ, const std::string& textureName,
                       const Float3& centre = {0.0f, 0.0f, 0.0f});

// The hero's escort pet: a small winged figure whose body, this tall, is of
// this colour, so a picture of the world shows it beside the hero.
inline constexpr float kSamplePetModelSize = 24.0f;
inline constexpr std::array<uint8_t, 3> kSamplePetColour{250, 40, 230};

// The arrow a bow shoots: a shaft of these sizes in this colour.
inline constexpr float kSampleArrowModelLength = 70.0f;
inline constexpr float kSampleArrowModelWidth = 6.0f;
inline constexpr std::array<uint8_t, 3> kSampleArrowColour{40, 235, 235};

void WriteSampleItemModels(const std::filesystem::path& root);

}  // namespace qx::test
