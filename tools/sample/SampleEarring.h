// The earring in the sample hero's bag (group 12, index 456): its model
// (Data/Item/Earring08.bmd, one mesh, a hoop with a drop) and its custom
// item record in the pack. The client draws it with its own passes: the
// plain mesh, the built-in chrome image over it and the built-in pink glow
// breathing on top.
#pragma once

#include <filesystem>

#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/ModelFileWriter.h"

namespace qx::sample {

inline constexpr const char* kSampleEarringModel = "Earring08.bmd";

test::ModelSpec SampleEarringSpec();
void WriteSampleEarring(const std::filesystem::path& root);
void AddSampleEarring(test::CustomDataPackWriter& pack);

}  // namespace qx::sample
