// The sample hero's wing: its model (Data/Item/Wing01.bmd, the wing item of
// group 12, index 0), the wing effect file that sets flickering glows on its
// bones, and the glow pictures of Data/Custom/Talven21Wing/. Beside it the
// spark wing (group 12, index 183) that Rival wears: a custom item of the
// pack whose built-in sparks orbit its edge bones and whose two beams join
// its shoulders to its first edge bones.
#pragma once

#include <filesystem>

#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/ModelFileWriter.h"

namespace qx::sample {

// The wing's item type (the demo server's hero wears it) and its bones.
inline constexpr int kSampleWingItemType = 12 * 512 + 0;
enum SampleWingBone : int16_t { kWingRoot, kWingLeft, kWingRight, kWingTipLeft, kWingTipRight, kWingLowLeft,
                                kWingLowRight, kSampleWingBoneCount };

test::ModelSpec SampleWingSpec();
void WriteSampleWingEffects(const std::filesystem::path& root);

// The spark wing: 52 bones, the built-in sparks' ten edge bones among them.
inline constexpr int kSampleSparkWingItemType = test::kSampleSparkWingItemType;
inline constexpr int kSampleSparkWingBoneCount = 52;
inline constexpr const char* kSampleSparkWingModel = "SparkWing.bmd";
test::ModelSpec SampleSparkWingSpec();
// Its custom item record (its model under Data/Item/).
void AddSampleSparkWing(test::CustomDataPackWriter& pack);

}  // namespace qx::sample
