// The special mesh passes and particles of the siege world's map objects,
// and the smoke over the screen while a battle runs.
#include <cmath>
#include <cstdint>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTerrain.h"
#include "assets/MeshDrawTarget.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/maps/CustomMapDrawing.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/SiegeMonsters.h"
#include "world/maps/special/SiegeWorldModule.h"
#include "world/mesh/MeshEffects.h"

namespace qx::world {

namespace {

constexpr int kSmokeLayer = 32045;
constexpr int kCloudLayer = 32044;
constexpr float kSiegeWhite[3] = {1.0f, 1.0f, 1.0f};

// The remainder is taken on whole milliseconds before the conversion to float, because a float
// loses small steps in a large time. At 123456 ms with m 10000 it gives 3456.
float SiegeTimeMod(int64_t m) { return static_cast<float>(static_cast<int64_t>(client::WorldTimeMs) % m); }

// True means the object was drawn here. Types without a case are passed on to
// RenderSiegeMonsterMesh, whose answer is returned.
bool RenderSiegeObjectMesh(OBJECT& o, assets::BMD& m, int) {
  if (!InCastleSiegeWorld()) return false;
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  const bool battle = IsSiegeBattleOn();
  switch (o.Type) {
    case 12:
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      reravor::ObjectMesh(o, m, 0, 2);
      reravor::ObjectMesh(o, m, 1, 2, assets::BITMAP_INTERFACE_MAP);
      return true;
    case 17:
      // StreamMesh belongs to the model, not the object, so it must go back to 255 after the draw
      // or later draws of this model would inherit it.
      m.StreamMesh = 0;
      m.SetBodyLight(0.45f, 0.45f, 0.45f);
      // The time wraps at 10000 and 10000 * 0.0002 is 2, a whole number of texture lengths, so a
      // repeating texture shows no jump at the wrap.
      target.DrawBody(m, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, SiegeTimeMod(10000) * 0.0002f,
                      o.HiddenMesh, -1);
      m.StreamMesh = 255;
      return true;
    case 19:
      // In a battle the shine covers mesh 3 only; in peace -1 takes the whole body.
      RenderSiegeChromePasses(o, m, battle ? 3 : -1);
      return true;
    case 50:
    case 83:
    case 84:
    case 85:
      reravor::ObjectBody(o, m, 2);
      if (!battle) {
        target.DisableAlphaBlendState();
        // The shadow is drawn with a black batch colour. White has to be restored afterwards, or
        // black would carry over into what is drawn next.
        target.SetBatchColor(0.0f, 0.0f, 0.0f, 1.0f);
        target.DrawBodyShadow(m, o.BlendMesh, o.HiddenMesh);
        target.SetBatchColor(1.0f, 1.0f, 1.0f, 1.0f);
      }
      return true;
    case 51:
      m.StreamMesh = 0;
      target.DrawBody(m, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, -SiegeTimeMod(10000) * 0.0002f, o.BlendMeshTexCoordV,
                      o.HiddenMesh, -1);
      m.StreamMesh = 255;
      return true;
    case 66:
      m.SetBodyLight(0.1f, 0.4f, 0.6f);
      // Pulses between 0.1 and 0.5, once in about 6.3 seconds.
      o.BlendMeshLight = static_cast<float>(std::sin(client::WorldTimeMs * 0.001)) * 0.2f + 0.3f;
      reravor::ObjectBody(o, m, 68);
      return true;
    case 61:
    case 62:
    case 63:
    case 64:
      // Sub-type 0 draws the whole body, while other sub-types draw mesh 0 alone as a mesh effect.
      if (o.SubType != 0) world::RenderMeshEffect(m, 0, assets::MODEL_WALL_PART1, 0);
      else reravor::ObjectBody(o, m, 2);
      return true;
    default: return RenderSiegeMonsterMesh(o, m);
  }
}

void Particle(int type, const OBJECT& o, int subType, float scale) {
  GetEffectSpawner().SpawnParticle(type, o.Position, o.Angle, kSiegeWhite, subType, scale);
}

bool RenderSiegeObjectVisual(OBJECT& o, assets::BMD&) {
  if (!InCastleSiegeWorld()) return false;
  const bool battle = IsSiegeBattleOn();
  switch (o.Type) {
    case 0:
    case 53:
      // Type 0 burns in peace and type 53 in battle, matching their flicker in UpdateSiegeObject,
      // which hides both meshes. A flame appears on about one call in three.
      if ((o.Type == 0 ? !battle : battle) && client::Rand() % 3 == 0) Particle(assets::BITMAP_TRUE_FIRE, o, 0, o.Scale);
      break;
    // Pulses between 0.4 and 1.0.
    case 41: o.BlendMeshLight = static_cast<float>(std::sin(client::WorldTimeMs * 0.002)) * 0.3f + 0.7f; break;
    case 42:
      if (battle && client::Rand() % 3 == 0) Particle(assets::BITMAP_SMOKE, o, 21, o.Scale);
      break;
    case 52:
      if (!battle) Particle(assets::BITMAP_WATERFALL_5, o, 6, o.Scale);
      break;
    case 54:
      if (!battle) Particle(assets::BITMAP_WATERFALL_3 + client::Rand() % 2, o, 0, 1.0f);
      break;
    default: break;
  }
  return true;
}

}  // namespace

void RenderSiegeBattleOverlay() {
  if (!InCastleSiegeWorld() || !IsSiegeBattleOn()) return;
  namespace gfx = client::graphics;
  // Wrapping at 100000 gives 50 for the smoke and 20 for the clouds, both whole numbers, so
  // neither layer jumps when its texture repeats.
  const float t = SiegeTimeMod(100000);
  gfx::EnableAlphaTest(true);
  custom_maps::ScreenLayer(kSmokeLayer, 0.3f, 0.3f, 0.25f, t * 0.0005f, 3.0f, 2.0f);
  // The blend mode changes between the layers, so the clouds are added over the smoke already
  // drawn.
  gfx::EnableBlendAdditive();
  custom_maps::ScreenLayer(kCloudLayer, 0.3f, 0.3f, 0.25f, t * 0.0002f, 0.3f, 0.3f);
}

void AddSiegeSceneryDrawingHooks(WorldModuleHooks& hooks) {
  hooks.renderObjectMesh = RenderSiegeObjectMesh;
  hooks.renderObjectVisual = RenderSiegeObjectVisual;
  hooks.renderFrontPass = RenderSiegeBattleOverlay;
}

}  // namespace qx::world
