#include "tools/sample/SampleModelEffects.h"

#include "tools/sample/SampleWorldContent.h"
#include "tools/writers/MonsterModelFixtures.h"

namespace qx::sample {

namespace {

// The particle pool's rising spark (BITMAP_SPARK, sub-type 0: thrown up, then
// falling back).
constexpr int kRisingSpark = 32048;

}  // namespace

void AddSampleModelEffects(test::CustomDataPackWriter& pack) {
  const int32_t monster = test::kSampleMonsterType;
  // Orange sparks from the brow and the back on every logic tick.
  pack.ModelEffect(test::PackSection::kModelEffects5, {monster, kRisingSpark, 0, kBeastBrowBone, 1, 255, 150, 60, 1.2f, 0.0f});
  pack.ModelEffect(test::PackSection::kModelEffects5, {monster, kRisingSpark, 0, 1, 1, 255, 120, 40, 0.9f, 0.0f});
}

}  // namespace qx::sample
