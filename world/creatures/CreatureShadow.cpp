#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"
#include "graphics/ModelBatch.h"
#include "world/TerrainHeight.h"
#include "world/creatures/CreatureSteps.h"

namespace qx::world::creatures {

void DrawCreatureShadow(const CreatureRecord& r, assets::BMD& model, float alpha) {
  client::graphics::ModelBatchScope batch;
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  target.EnableAlphaTestState(true);
  target.SetBatchColor(0.0f, 0.0f, 0.0f, alpha);
  model.BodyOrigin[0] = r.Position[0];
  model.BodyOrigin[1] = r.Position[1];
  model.BodyOrigin[2] = GetTerrainHeight(r.Position[0], r.Position[1]);
  target.DrawBodyShadow(model, r.BlendMesh, r.HiddenMesh);
  // The black is the shadow's alone, drawn or left out (a sun-shadow frame
  // casts it in its own pass): the models drawn after it keep their colours.
  client::graphics::ResetModelBatchColor();
}

}  // namespace qx::world::creatures
