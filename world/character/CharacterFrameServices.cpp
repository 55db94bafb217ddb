/*
 * Gives the frame services their forwarding defaults (terrain frustum, camera, custom data, siege
 * code) and holds the one pointer callers reach them through. The pointer starts at a plain static
 * object and returns to it on null, so CharacterFrameServices can dereference it unchecked.
 */
#include "world/character/CharacterFrameServices.h"

#include "app/ClientCustomData.h"
#include "graphics/RendererCamera.h"
#include "world/TerrainFrustum.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/special/SiegeMonsters.h"
#include "world/maps/special/SiegeStoneGauges.h"

namespace qx::world {

namespace {
ICharacterFrameServices g_plainFrameServices;
ICharacterFrameServices* g_frameServices = &g_plainFrameServices;
}  // namespace

bool ICharacterFrameServices::TestViewTrapezoid(float x, float y, float margin) {
  return TestTerrainFrustum2D(x, y, margin);
}

void ICharacterFrameServices::CameraPosition(float out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = client::graphics::CameraPosition[i];
}

float ICharacterFrameServices::CameraZoomRatio() { return client::graphics::GetCameraZoomRatio(); }

void ICharacterFrameServices::GetClassAttackTime(int baseClass, int& attackTime) {
  client::GetClientCustomData().ClassRenderMode(baseClass, attackTime);
}

void ICharacterFrameServices::UpdateSiegeCharacter(CHARACTER& character, OBJECT& object) {
  // The qualifier is needed: a bare name would find this method first and call itself without end.
  world::UpdateSiegeCharacter(character, object);
}

void ICharacterFrameServices::CollectModel863Marker(CHARACTER& character) { QueueSiegeStoneGauge(character); }

ICharacterFrameServices& CharacterFrameServices() { return *g_frameServices; }
bool CharacterFrameServicesRegistered() { return g_frameServices != &g_plainFrameServices; }
void SetCharacterFrameServices(ICharacterFrameServices* services) {
  // Just the address is kept, so the object must outlive its registration; register null before
  // destroying it.
  g_frameServices = services != nullptr ? services : &g_plainFrameServices;
}

}  // namespace qx::world
