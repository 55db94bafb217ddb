// DrawLeaves: the blend of the world, the slot count by the hero's cell and
// each live record as a camera-facing sprite or a quad turned by its angle.
#include "app/LowSpecMode.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/GlobalBitmap.h"
#include "renderer/CameraFacingQuads.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/MatrixQuad.h"
#include "graphics/RenderPasses.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/Weather.h"
#include "world/fx/ParticleDrawing.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"

namespace qx::world::effects {

namespace {

// Worlds missing from both the list and the base-world tests still get their blend from the later
// branches of ChooseBlend.
bool AdditiveWorld(int world) {
  switch (world) {
    case 2: case 7: case 10: case 57: case 58: case 65: case 62: case 63: case 66: case 69: case 70: case 71:
    case 79: case 95: case 96: case 100: case 101: case 110: case 111: case 113: case 114: case 121: case 122:
      return true;
    default:
      return IsBaseWorld123To127(world) || IsBaseWorld128To130(world) || IsBaseWorld131(world) ||
             IsCrimsonIcarusWorld(world) || IsBaseWorld133(world) || IsBaseWorld136(world) || IsBaseWorld137(world);
  }
}

// The first match decides, so a world admitted by AdditiveWorld is additive without the castle and
// siege tests being asked. A world that matches nothing, such as 0, falls through to alpha
// testing.
void ChooseBlend(int world) {
  namespace gfx = client::graphics;
  const CMapManager& maps = GetMapManager();
  if (AdditiveWorld(world))
    gfx::EnableBlendAdditive();
  else if (maps.IsChaosCastleWorld(world))
    gfx::EnableAlphaTest(true);
  else if (maps.IsSiegeWorld(world) || world == 55 || world == 42)
    gfx::EnableBlendAdditive();
  else
    gfx::EnableAlphaTest(true);
}

bool BillboardWorld(int world) { return world == 2 || world == 57 || world == 58 || world == 65 || world == 62; }

// Without a hero the cell word is 0, so neither attribute bit is set and worlds 100, 101, 110 and
// 111 walk no slots.
uint16_t HeroCellAttribute() {
  if (Hero == nullptr) return 0;
  return GetTerrainAttribute(Hero->Object.Position[0], Hero->Object.Position[1]);
}

// The quad's half width and half height; false when the record is not drawn.
bool QuadSize(const WeatherParticle& p, int world, float& w, float& h) {
  // Here Spin holds the quad's size, whatever the texture, so this test has to come before the
  // ones on Type.
  if (GetMapManager().IsChaosCastleWorld(world)) {
    w = p.Spin[0];
    h = p.Spin[1];
  } else if (p.Type == BITMAP_RAIN_01) {
    // In world 34 the rain quads show only while RirUrazWeather() is 1; records with another
    // texture are not affected.
    if (world == 34 && RirUrazWeather() != 1) return false;
    w = 1.0f;
    h = 20.0f;
  } else if (p.Type == BITMAP_FIRE_SNUFF) {
    w = 2.0f * p.Scale;
    h = 4.0f * p.Scale;
  } else {
    w = h = 3.0f;
  }
  return true;
}

}  // namespace

// Bit 0x0800 is tested first, so in world 100 a cell of 0x1800 gives 80 slots, not 100. World 122
// ignores 0x1000 and still walks 100 slots when 0x0800 is clear.
int WeatherDrawSlotCount(int world, uint16_t cell) {
  const bool a = (cell & 0x0800) != 0;
  const bool b = (cell & 0x1000) != 0;
  switch (world) {
    case 100:
    case 101: return a ? 80 : b ? 100 : 0;
    case 110:
    case 111: return a ? 200 : 0;
    case 122: return a ? 80 : 100;
    case 133: return 80;
    default: return kMaxWeatherParticles;
  }
}

void DrawLeaves() {
  namespace gfx = client::graphics;
  if (!fx::EffectsOn() || (client::IsLowSpecActive() && client::IsLowSpecLeavesDisabled())) return;
  const int world = GetMapManager().WorldActive;
  const int count = WeatherDrawSlotCount(world, HeroCellAttribute());
  bool any = false;
  // The scan covers the same count as the drawing, so a live record beyond it does not cause the
  // blend to change.
  for (int i = 0; i < count && !any; ++i) any = WeatherSlot(i).Live;
  // A world without weather leaves the blend state as it found it.
  if (!any) return;
  ChooseBlend(world);
  gfx::CompatColor3f(1.0f, 1.0f, 1.0f);
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  const bool billboards = BillboardWorld(world);
  // The sprites are built in camera space.
  if (billboards) gfx::PushIdentityModelview();
  for (int i = 0; i < count; ++i) {
    const WeatherParticle& p = WeatherSlot(i);
    if (!p.Live || bitmaps.FindTexture(p.Type) == nullptr) continue;
    if (billboards) {
      // Light reaches the sprites only; the quads below are drawn in plain white.
      gfx::RenderSpriteBillboard(p.Type, p.Position, p.Scale, p.Scale, p.Light, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
      continue;
    }
    float w = 0.0f, h = 0.0f;
    // The skip comes before the push, so each pushed model-view has its pop.
    if (!QuadSize(p, world, w, h)) continue;
    gfx::BindTexture(p.Type);
    gfx::CompatColor3f(1.0f, 1.0f, 1.0f);
    client::Matrix34 turn;
    client::EulerDegreesToMatrix(p.Angle, turn);
    gfx::PushTranslatedModelview(p.Position);
    gfx::RenderMatrixQuad(w, h, turn);
    gfx::PopModelview();
  }
  // The flush comes before the pop, while the model-view and blend of this pass are still set.
  gfx::CompatFlush();
  if (billboards) gfx::PopModelview();
}

}  // namespace qx::world::effects
