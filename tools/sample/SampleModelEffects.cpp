#include "tools/sample/SampleModelEffects.h"

#include "assets/BitmapIdsLoading.h"
#include "tools/sample/SampleWorldContent.h"
#include "tools/writers/MonsterModelFixtures.h"

namespace qx::sample {

void AddSampleModelEffects(test::CustomDataPackWriter& pack) {
  // On the smith alone: the valley's monsters come by the dozen in the
  // crowd and frame benchmarks, where sparks on every one would fill the view.
  const int32_t smith = test::kSampleSmith.type;
  // Orange sparks from the hammer hand on every logic tick: the particle
  // pool's rising spark (sub-type 0: thrown up, then falling back).
  pack.ModelEffect(test::PackSection::kModelEffects5, {smith, assets::BITMAP_SPARK, 0, kHandRight, 1, 255, 150, 60, 1.2f, 0.0f});
  pack.ModelEffect(test::PackSection::kModelEffects5, {smith, assets::BITMAP_SPARK, 0, kHandRight, 1, 255, 200, 90, 0.8f, 0.0f});
}

}  // namespace qx::sample
