// The sample game folder's effect models: the walk marker's ring and pin,
// and the stones, ice, fire and poison cloud the spells and hits throw, as
// small generated box figures with warm or cold palettes.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleEffectModels(const std::filesystem::path& root);

}  // namespace qx::sample
