// The sample hero's wing: its model (Data/Item/Wing01.bmd, the wing item of
// group 12, index 0), the wing effect file that sets flickering glows on its
// bones, and the glow pictures of Data/Custom/Talven21Wing/.
#pragma once

#include <filesystem>

#include "tools/writers/ModelFileWriter.h"

namespace qx::sample {

// The wing's item type (the demo server's hero wears it) and its bones.
inline constexpr int kSampleWingItemType = 12 * 512 + 0;
enum SampleWingBone : int16_t { kWingRoot, kWingLeft, kWingRight, kWingTipLeft, kWingTipRight, kWingLowLeft,
                                kWingLowRight, kSampleWingBoneCount };

test::ModelSpec SampleWingSpec();
void WriteSampleWingEffects(const std::filesystem::path& root);

}  // namespace qx::sample
