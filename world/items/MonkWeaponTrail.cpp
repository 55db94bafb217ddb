// The blade trail of a character holding a registered Monk weapon: ten poses
// over the frames of the current action, the hand bone's two points of each
// added to the character's trail.
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/BlurPool.h"
#include "world/character/CharacterRecords.h"
#include "world/items/MonkSystem.h"

namespace qx::world {

namespace {

constexpr float kTrailReach = 5.5f;
constexpr int kTrailKind = 5;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

// One scratch pose serves every character: the trail is built in one go.
client::Matrix34 g_trailBones[assets::kMaxModelBones];

}  // namespace

void CMonkSystem::DrawWeaponTrail(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  const assets::ModelAction* action = model.GetAction(o.CurrentAction);
  if (action == nullptr) return;
  const float step = action->PlaySpeed;
  float frame = o.AnimationFrame - step;
  if (frame > kTrailReach) return;
  // Actions 41 and 42 swing the second hand.
  const int bone = o.CurrentAction == 41 || o.CurrentAction == 42 ? c.Weapon[1].LinkBone : c.Weapon[0].LinkBone;
  if (bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return;
  static constexpr float kNear[3] = {-30.0f, 0.0f, 0.0f};
  static constexpr float kFar[3] = {30.0f, 0.0f, 0.0f};
  for (int i = 0; i < 10; ++i) {
    assets::Animation(model, g_trailBones, frame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn, false,
                      false);
    float p1[3], p2[3];
    assets::TransformPosition(model, g_trailBones[bone], kNear, p1, true);
    assets::TransformPosition(model, g_trailBones[bone], kFar, p2, true);
    GetBlurPool().AddBlurPoint(&c, p1, p2, kWhite, kTrailKind, true, 0);
    frame += step / 10.0f;
  }
}

}  // namespace qx::world
