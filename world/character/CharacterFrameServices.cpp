#include "world/character/CharacterFrameServices.h"

#include "app/ClientCustomData.h"
#include "graphics/RendererCamera.h"
#include "world/TerrainFrustum.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::world {

namespace {
constexpr int kCastleGateMonster = 277;
constexpr int kLifeStoneMonster = 278;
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

void ICharacterFrameServices::UpdateSiegeCharacter(CHARACTER& character, OBJECT& /*object*/) {
  if (!GetMapManager().IsSiegeWorld()) return;
  if (character.MonsterIndex == kCastleGateMonster) NoteSiegeGateSeen();
  if (character.MonsterIndex == kLifeStoneMonster && character.ViewportFlag == 0x80) {
    NoteSiegeLifeStone(character.Object.Position[0], character.Object.Position[1]);
  }
}

ICharacterFrameServices& CharacterFrameServices() { return *g_frameServices; }
bool CharacterFrameServicesRegistered() { return g_frameServices != &g_plainFrameServices; }
void SetCharacterFrameServices(ICharacterFrameServices* services) {
  g_frameServices = services != nullptr ? services : &g_plainFrameServices;
}

}  // namespace qx::world
