// The Monk skill actions that draw their caster's parts in a look of their
// own: the chain skill's pulsing body, the dash's faded after-image and the
// stance skills' vanishing and returning body.
#include <cmath>

#include "assets/MeshDrawTarget.h"
#include "assets/ModelManager.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/items/MonkSystem.h"
#include "world/mesh/RenderGroupMesh.h"

namespace qx::world {

namespace {

constexpr int kChainPoseAction = 250;
constexpr int kDashPoseAction = 251;

void DrawBody(assets::BMD& m, const OBJECT& o, int flags, float alpha) {
  assets::GetMeshDrawTarget().DrawBody(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                       o.BlendMeshTexCoordV, o.HiddenMesh, -1);
}

// The alpha of the stance skills' body by animation frame: fading over the
// first four frames, gone to frame 8, then coming back.
float StanceAlpha(float frame) {
  if (frame < 4.0f) return 1.0f - 0.1f * frame;
  if (frame <= 8.0f) return 0.0f;
  return 0.4f + 0.1f * (frame - 6.0f);
}

}  // namespace

bool CMonkSystem::DrawSkillPose(OBJECT& o, int modelType) {
  const int action = o.CurrentAction;
  if (action != kChainPoseAction && action != kDashPoseAction && action != 255 && action != 256) return false;
  assets::BMD* m = assets::GetModel(modelType);
  if (m == nullptr) return false;
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  target.BeginBatch();
  if (action == kChainPoseAction) {
    m->SetBodyLight(1.0f, 1.0f, 1.0f);
    o.Angle[2] = 45.0f;
    // The pulse spans the player model's keys of the action (one when it has none).
    assets::BMD* player = assets::GetModel(MODEL_PLAYER);
    const assets::ModelAction* keys = player != nullptr ? player->GetAction(kChainPoseAction) : nullptr;
    const float count = keys != nullptr && keys->NumKeys > 0 ? static_cast<float>(keys->NumKeys) : 1.0f;
    const double degrees = 180.0 / count * o.AnimationFrame + 180.0;
    const float alpha = static_cast<float>(std::sin(degrees * 3.14159265358979 / 180.0) * 0.7 + 1.0);
    DrawBody(*m, o, 2, alpha);
  } else if (action == kDashPoseAction) {
    m->SetBodyLight(o.Alpha, o.Alpha, o.Alpha);
    DrawBody(*m, o, 0x42, o.Alpha);
  } else {
    const float alpha = StanceAlpha(o.AnimationFrame);
    m->SetBodyLight(1.0f, 1.0f, 1.0f);
    world::CGMRenderGroupMesh& groups = world::CGMRenderGroupMesh::GetInstance();
    if (groups.RenderGroups(modelType, *m, o, alpha, 0x41, -1)) {
      groups.RenderGroups(modelType, *m, o, alpha, 2, -1);
    } else {
      DrawBody(*m, o, 0x41, alpha);
      DrawBody(*m, o, 2, alpha);
    }
  }
  target.EndBatch();
  return true;
}

}  // namespace qx::world
