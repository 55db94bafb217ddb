// The sample folder's ambient creatures of world 1: a bat that beats its
// wings and a rat that wags its tail, small box figures in world 1's object
// folder with their palette pictures.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "tools/writers/ModelFileWriter.h"

namespace qx::sample {

// The palettes' first bands, which the creatures' bodies show.
inline constexpr std::array<uint8_t, 3> kSampleBatColour = {40, 210, 200};
inline constexpr std::array<uint8_t, 3> kSampleRatColour = {170, 150, 135};

test::ModelSpec SampleBatSpec();
test::ModelSpec SampleRatSpec();
// Data/Object2/Bat01.bmd and Rat01.bmd with their pictures.
void WriteSampleCreatures(const std::filesystem::path& root);

}  // namespace qx::sample
