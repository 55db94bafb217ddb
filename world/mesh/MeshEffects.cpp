/*
 * Scatters effects over the corners of one mesh. RenderMeshEffect checks the mesh and the kind,
 * then walks the polygons and hands the skinned position of each usable corner to SpawnAtCorner,
 * which rolls the chances for the kind and calls the effect spawner. One SpawnState lasts for the
 * whole call, so a light, an angle or a pass count set at one corner still holds at the next. The
 * positions come from the shared SkinnedPositions array, so the model has to be transformed before
 * the call, with no other model transformed in between.
 */
#include "world/mesh/MeshEffects.h"

#include <algorithm>

#include "assets/AdminMeshInspector.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BoneAnimation.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

using client::Rand;

// The per-call spawn state: angle and light start neutral and a kind's change
// holds for the rest of the call.
struct SpawnState {
  float angle[3] = {0.0f, 0.0f, 0.0f};
  float light[3] = {1.0f, 1.0f, 1.0f};
  // Counts golem stone passes, not effects: sub-type 1 spawns two effects in one pass, so 20
  // passes can give 40.
  int passes = 0;

  void SetLight(float r, float g, float b) {
    light[0] = r;
    light[1] = g;
    light[2] = b;
  }
};

// Uses the angle and light as they stand in state, so a kind that needs its own light must call
// SetLight first.
void Effect(SpawnState& state, int type, const float* position, int subType) {
  world::GetEffectSpawner().SpawnEffectPaced(type, position, state.angle, state.light, subType, nullptr);
}

// One corner of polygon p of the kind's table row.
void SpawnAtCorner(const assets::BMD& model, SpawnState& state, const float* corner, int polygon, int kind, int subType,
                   const float* ownerAngle, world::OBJECT* owner) {
  switch (kind) {
    case assets::MODEL_STONE_COFFIN:
      if (subType == 0) {
        // The two rolls are independent, so one corner can give both pieces, one or none; none
        // comes out in 1/2 * 9/10 = 45 percent of cases.
        if (Rand() % 2 == 0) Effect(state, assets::MODEL_STONE_COFFIN + 1, corner, 0);
        if (Rand() % 10 == 0) Effect(state, assets::MODEL_STONE_COFFIN, corner, 0);
      } else if (subType == 1) {
        Effect(state, assets::MODEL_STONE_COFFIN + 1, corner, 2);
      } else if (subType == 2) {
        Effect(state, assets::MODEL_STONE_COFFIN + 1, corner, 3);
      } else if (subType == 3) {
        // Rand() % 2 picks this model number or the one after it, so the two piece models must
        // keep adjacent numbers.
        Effect(state, assets::MODEL_STONE_COFFIN + Rand() % 2, corner, 4);
      }
      break;
    case assets::MODEL_GATE:
      if (subType == 0) {
        state.SetLight(0.2f, 0.2f, 0.2f);
        if (Rand() % 12 == 0) Effect(state, assets::MODEL_GATE + 1, corner, 0);
        if (Rand() % 50 == 0) Effect(state, assets::MODEL_GATE, corner, 0);
      } else if (subType == 1) {
        state.SetLight(0.2f, 0.2f, 0.2f);
        if (Rand() % 5 == 0) Effect(state, assets::MODEL_GATE + 1, corner, 2);
        if (Rand() % 10 == 0) Effect(state, assets::MODEL_GATE, corner, 2);
      }
      break;
    case assets::MODEL_BIG_STONE_PART1:
      if (Rand() % 3 == 0) Effect(state, assets::MODEL_BIG_STONE_PART1 + Rand() % 2, corner, 1);
      break;
    case assets::MODEL_BIG_STONE_PART2:
      // Draws from the same pair of models as MODEL_BIG_STONE_PART1; the two kinds differ only in
      // the sub-type they pass on.
      if (Rand() % 3 == 0) Effect(state, assets::MODEL_BIG_STONE_PART1 + Rand() % 2, corner, 0);
      break;
    case assets::MODEL_WALL_PART1:
      if (Rand() % 3 == 0) Effect(state, assets::MODEL_WALL_PART1 + Rand() % 2, corner, 0);
      break;
    case assets::MODEL_GATE_PART1:
      state.SetLight(0.2f, 0.2f, 0.2f);
      if (Rand() % 12 == 0) Effect(state, assets::MODEL_GATE_PART2, corner, 0);
      if (Rand() % 40 == 0) Effect(state, assets::MODEL_GATE_PART1, corner, 0);
      if (Rand() % 40 == 0) Effect(state, assets::MODEL_GATE_PART3, corner, 0);
      break;
    case assets::MODEL_SKIN_SHELL:
      if (Rand() % 8 == 0) Effect(state, assets::MODEL_SKIN_SHELL, corner, subType);
      break;
    case assets::MODEL_GOLEM_STONE:
      // The roll comes before the limit test, so this line draws one number per corner even after
      // the limit is reached. Swapping the two conditions would change the random sequence for
      // everything drawn afterwards.
      if (Rand() % 45 == 0 && state.passes < kGolemStoneMaxPasses) {
        if (subType == 0) {
          Effect(state, assets::MODEL_GOLEM_STONE, corner, 0);
        } else if (subType == 1) {
          Effect(state, assets::MODEL_BIG_STONE_PART1, corner, 2);
          Effect(state, assets::MODEL_BIG_STONE_PART2, corner, 2);
        }
        ++state.passes;
      }
      break;
    case assets::BITMAP_LIGHT:
      if (subType == 0) {
        // No roll here: each usable corner gets a sprite in every call, sized by the model's
        // scale.
        state.SetLight(0.08f, 0.08f, 0.08f);
        world::GetEffectSpawner().SpawnSprite(assets::BITMAP_LIGHT, corner, model.ModelScale, state.light, nullptr, 0.0f,
                                              0);
      } else if (subType == 1 && polygon % kSpiritPolygonStep == 0 && owner != nullptr) {
        // Polygons 0, 22, 44 and so on get here, so a mesh of 100 polygons spawns beams at the
        // corners of five of them. Each beam runs with the corner and the owner's position as its
        // two points.
        state.SetLight(1.0f, 0.8f, 0.2f);
        const float ownerZ = ownerAngle != nullptr ? ownerAngle[2] : 0.0f;
        // The first angle falls between -89 and 0 and the third between -60 and 59, turned by the
        // owner's own third angle when one is given.
        state.angle[0] = -static_cast<float>(Rand() % 90);
        state.angle[1] = 0.0f;
        state.angle[2] = static_cast<float>(Rand() % 120 - 60) + ownerZ;
        world::GetEffectSpawner().SpawnJointPaced(assets::BITMAP_JOINT_SPIRIT, corner, owner->Position, state.angle, 13,
                                                  owner, 20.0f);
      }
      break;
    case assets::BITMAP_BUBBLE:
      state.SetLight(1.0f, 1.0f, 1.0f);
      if (Rand() % 30 == 0) {
        world::GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_BUBBLE, corner, state.angle, state.light, 2, 1.0f);
      }
      break;
    default:
      break;
  }
}

// Must list the same kinds as the switch in SpawnAtCorner; a kind added only there would be turned
// away before its first corner.
bool IsKnownKind(int kind) {
  switch (kind) {
    case assets::MODEL_STONE_COFFIN:
    case assets::MODEL_GATE:
    case assets::MODEL_BIG_STONE_PART1:
    case assets::MODEL_BIG_STONE_PART2:
    case assets::MODEL_WALL_PART1:
    case assets::MODEL_GATE_PART1:
    case assets::MODEL_SKIN_SHELL:
    case assets::MODEL_GOLEM_STONE:
    case assets::BITMAP_LIGHT:
    case assets::BITMAP_BUBBLE:
      return true;
    default:
      return false;
  }
}

}  // namespace

void RenderMeshEffect(const assets::BMD& model, int meshIndex, int kind, int subType, const float* ownerAngle,
                      world::OBJECT* owner) {
  // Recording comes before the kind check, so an active capture also sees kinds that spawn
  // nothing.
  if (meshIndex >= 0 && meshIndex < model.NumMeshs) {
    assets::IAdminMeshInspector& inspector = assets::GetAdminMeshInspector();
    if (inspector.IsMeshCaptureActive()) inspector.RecordMeshEffect(model, meshIndex, kind, subType);
  }
  if (meshIndex < 0 || meshIndex >= model.NumMeshs || meshIndex >= static_cast<int>(model.Meshs.size()) ||
      meshIndex >= assets::kMaxModelMeshes) {
    return;
  }
  // Unknown kinds draw no random numbers either, so they leave the shared
  // sequence alone.
  if (!IsKnownKind(kind)) return;
  const assets::ModelMesh& mesh = model.Meshs[static_cast<size_t>(meshIndex)];
  // Takes the smaller of the stated count and the stored triangles, so a count that is too large
  // cannot run past the vector; zero or less skips the loop.
  const int polygons = std::min<int>(mesh.NumTriangles, static_cast<int>(mesh.Triangles.size()));
  SpawnState state;
  for (int p = 0; p < polygons; ++p) {
    const assets::ModelTriangle& triangle = mesh.Triangles[static_cast<size_t>(p)];
    const int corners = std::min<int>(triangle.CornerCount, static_cast<int>(triangle.VertexIndex.size()));
    for (int c = 0; c < corners; ++c) {
      const int vertex = triangle.VertexIndex[static_cast<size_t>(c)];
      // A corner with a vertex number out of range is skipped before any roll, so it uses up no
      // random number.
      if (vertex < 0 || vertex >= assets::kMaxMeshVertices) continue;
      SpawnAtCorner(model, state, assets::SkinnedPositions[meshIndex][vertex], p, kind, subType, ownerAngle, owner);
    }
  }
}

}  // namespace qx::world
