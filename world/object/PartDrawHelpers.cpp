/*
 * Turns the world clock into pulse and remainder values and finds where a posed bone lies,
 * refusing an index outside the model or the bone buffer.
 */
#include "world/object/PartDrawHelpers.h"

#include "assets/BoneAnimation.h"
#include "world/object/PartDrawState.h"

namespace qx::world::partdraw {

float WorldSine(double k) { return PartClockSine(client::WorldTimeMs, k); }

int64_t TimeMod(int64_t m, bool negate) {
  const auto whole = static_cast<int64_t>(client::WorldTimeMs);
  // The fraction is dropped before the remainder: 4500.9 ms with m 4000 gives 500, or -500 when
  // negated. m must not be zero.
  return (negate ? -whole : whole) % m;
}

bool BonePoint(const assets::BMD& model, const client::Matrix34* bones, int bone, const float* local, float out[3],
               bool world) {
  if (bones == nullptr || bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return false;
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  assets::TransformPosition(model, bones[bone], local != nullptr ? local : kOrigin, out, world);
  return true;
}

}  // namespace qx::world::partdraw
