#include "tools/sample/SampleModelEffects.h"

#include "tools/sample/SampleWorldContent.h"
#include "tools/writers/MonsterModelFixtures.h"

namespace qx::sample {

namespace {

// The particle pool's rising spark (BITMAP_SPARK, sub-type 0: thrown up, then
// falling back) and the sprite pool's soft glow.
constexpr int kRisingSpark = 32048;
constexpr int kSoftGlow = 32002;

}  // namespace

void AddSampleModelEffects(test::CustomDataPackWriter& pack) {
  const int32_t monster = test::kSampleMonsterType;
  // Orange sparks from the brow on every logic tick, a warm glow over it every frame.
  pack.ModelEffect(test::PackSection::kModelEffects5, {monster, kRisingSpark, 0, kBeastBrowBone, 1, 255, 150, 60, 1.2f, 0.0f});
  pack.ModelEffect(test::PackSection::kModelEffects5, {monster, kRisingSpark, 0, 1, 1, 255, 120, 40, 0.9f, 0.0f});
  pack.ModelEffect(test::PackSection::kModelEffects6, {monster, kSoftGlow, 0, kBeastBrowBone, 0, 255, 140, 60, 0.8f, 0.0f});
}

}  // namespace qx::sample
