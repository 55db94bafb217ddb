/*
 * Draws two extras for a part: a silhouette into the focus-glow mask, and brief sparkle sprites on
 * one block of model types. Both ask PartDrawServices first and leave early when it declines. The
 * sparkles store nothing between frames: hashes of type, object address and clock pick the same
 * mesh and vertex for a whole 420 ms cycle.
 */
#include "world/object/PartFocusAndSparkles.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "assets/BoneAnimation.h"
#include "world/EffectSpawner.h"
#include "world/ObjectFallSequence.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterRecords.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/PartDrawServices.h"
#include "world/object/PartDrawState.h"
#include "world/object/PartObject.h"

namespace qx::world {

uint32_t SparkleMix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

bool RenderPartSelectOutline(OBJECT& o, assets::BMD& m, int type, bool translate) {
  IPartDrawServices& services = PartDrawServices();
  if (!services.IsFocusGlowReady()) return false;
  float colour[3];
  if (GetMapManager().IsChaosCastleWorld()) {
    colour[0] = 1.0f, colour[1] = 0.15f, colour[2] = 0.1f;
  } else if (o.Kind == 4) {
    colour[0] = 0.45f, colour[1] = 1.0f, colour[2] = 0.3f;
  } else if (o.Kind == 1) {
    colour[0] = 0.35f, colour[1] = 0.7f, colour[2] = 1.0f;
  } else {
    colour[0] = 1.0f, colour[1] = 0.32f, colour[2] = 0.08f;
  }
  // Once this succeeds the mask is open, so no path may leave before EndFocusGlowMask.
  if (!services.BeginFocusGlowMask(colour[0], colour[1], colour[2])) return false;
  m.PerVertexLight = 0;
  // The silhouette itself is plain red; the chosen colour was already handed to
  // BeginFocusGlowMask.
  m.SetBodyLight(1, 0, 0);
  partdraw::BatchColor(1, 0, 0, 1);
  RenderObjectOutline(type, m, o, 1, translate, 1.0f);
  services.EndFocusGlowMask();
  // The light was overwritten with red above, so the object's own light and the normal shell scale
  // are put back for later draws.
  SetObjectBodyLight(o, m, client::WorldTimeMs);
  SetBodyShellScale(1.0f);
  return true;
}

void RenderPartSparkles(OBJECT& o, assets::BMD& m, int type, bool sharedBones, bool translate) {
  IPartDrawServices& services = PartDrawServices();
  const int q = services.GraphicsQualityLevel();
  const uint32_t settings = services.SparkleSettings();
  if (q < 3 || m.NumMeshs < 1 || (settings & 1u) == 0 || type < 1304 || type > 9495) return;
  if (type < 7448 || type > 7959) return;
  // 7448 is 1304 + 12 * 512, so index counts from the start of this block: types 7463, 7478 and
  // 7479 give 15, 30 and 31 and get no sparkles.
  const int index = (type - 1304) % 512;
  if (index == 15 || index == 30 || index == 31) return;
  // Level 3 gives two sparkles and level 4 or more gives four; with settings bit 1 clear that
  // falls to none and two.
  int count = q >= 4 ? 4 : 2;
  if ((settings & 2u) == 0) {
    if (settings & 4u) return;
    count = q >= 4 ? 2 : 0;
  }
  const auto now = static_cast<uint32_t>(static_cast<int64_t>(client::GetMonotonicMs()));
  // The address makes two objects of one type twinkle differently, and holds only while the object
  // stays in place.
  const auto identity = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&o) >> 4);
  const uint32_t seed = SparkleMix(static_cast<uint32_t>(type) * 0x9E3779B1u ^ identity);
  IEffectSpawner& fx = GetEffectSpawner();
  for (int i = 0; i < count; ++i) {
    const uint32_t h = SparkleMix(seed * 31u + static_cast<uint32_t>(i));
    // Each sparkle starts at its own offset of 0 to 419 ms. With offset 100 and clock 1000 the
    // phase is 1100: cycle 2, 260 ms in, a about 0.87. The vertex changes only with the cycle,
    // when the sparkle is dark.
    const uint32_t phase = (h % 420u) + now;
    const uint32_t cycle = phase / 420u;
    const uint32_t r = SparkleMix(cycle * 0x9E3779B1u ^ (static_cast<uint32_t>(i) * 0x9E37u) ^ seed);
    const float sine = std::sin(3.14159265f * static_cast<float>(phase % 420u) / 420.0f);
    const float a = sine * sine;
    if (a < 0.05f) continue;
    const int meshIndex = static_cast<int>(r % static_cast<uint32_t>(m.NumMeshs));
    const assets::ModelMesh* mesh = m.GetMesh(meshIndex);
    if (mesh == nullptr || mesh->NumVertices <= 0 || mesh->Vertices.empty()) continue;
    const size_t vertexCount = std::min<size_t>(static_cast<size_t>(mesh->NumVertices), mesh->Vertices.size());
    const auto& vertex = mesh->Vertices[(r >> 8) % vertexCount];
    const int bone = vertex.BoneIndex;
    if (bone < 0 || bone >= std::min<int>(m.NumBones, 200)) continue;
    const client::Matrix34* matrix = nullptr;
    if (sharedBones) matrix = &assets::SharedBoneBuffer[bone];
    else if (const client::Matrix34* own = o.GetBoneTransform(bone)) matrix = own;
    else matrix = &assets::SharedBoneBuffer[bone];
    // Taken last, so a sparkle rejected above costs no budget; once the budget is spent the rest
    // are dropped too.
    if (!services.TakeSparkleBudget()) return;
    float p[3];
    assets::TransformPosition(m, *matrix, vertex.Position.data(), p, translate);
    const float light[3] = {0.55f * a, 0.5225f * a, 0.4675f * a};
    fx.SpawnSprite(32114, p, 0.45f * a + 0.35f, light, &o, 0.0f, 0);
  }
}

}  // namespace qx::world
