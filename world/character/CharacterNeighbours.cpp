/*
 * Answers the character code's questions to its neighbouring subsystems by default, and holds the
 * two slots, neighbours and ground, through which it asks them. The default methods forward to the
 * owning module, so an implementation that overrides one method keeps the built-in behaviour of
 * the others. Both slots start on built-in objects and go back to them when null is set, which is
 * why the getters dereference without a test. The last function turns a terrain height into the
 * height a character stands at.
 */
#include "world/character/CharacterNeighbours.h"

#include "assets/GameDataTables.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterGround.h"
#include "world/character/MonsterCreation.h"
#include "world/character/MonsterSounds.h"
#include "world/maps/EventDirections.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/ReravorEventState.h"
#include "world/maps/special/RazozUdezovModule.h"
#include "world/maps/special/SiegeMonsters.h"
#include "world/pets/CompanionRouting.h"
#include "world/pets/DarkSpirit.h"
#include "world/pets/PetProcess.h"

namespace qx::world {

namespace {

ICharacterNeighbours g_nullNeighbours;
ICharacterNeighbours* g_neighbours = &g_nullNeighbours;

// The terrain grid as it is loaded: its attribute words (cells wrapped into
// the grid, as GetTerrainAttribute reads them) and its height.
class OpenGround final : public ICharacterGround {
 public:
  uint16_t CellAttribute(int x, int y) override { return Terrain().TerrainAttributes[GetTerrainIndexWrapped(x, y)]; }
  float Height(float x, float y) override { return GetTerrainHeight(x, y); }
};

OpenGround g_openGround;
ICharacterGround* g_ground = &g_openGround;

}  // namespace

int ICharacterNeighbours::SceneId() { return CurrentTerrainScene(); }

void ICharacterNeighbours::ResetAngelNpc(CHARACTER& character) { ApplyChaosCastleLook(&character); }
bool ICharacterNeighbours::MapModuleBoneHook(CHARACTER& character, int type) {
  return SetSiegeCharacterBounds(character, type);
}
int ICharacterNeighbours::MapModuleIdleHook(CHARACTER& character, OBJECT& object) {
  return SiegeMonsterStandAction(character, object) ? 1 : 0;
}
void ICharacterNeighbours::RemoveFollowers(OBJECT& owner) { FollowerManager().RemoveOwner(owner, -1); }
// The world:: qualifier selects the free function. Without it the name would find this member
// first, and the call would recurse without end; the same holds for CreateDarkSpirit and
// CreateMonster.
void ICharacterNeighbours::RemoveDarkSpirit(CHARACTER& character) { world::RemoveDarkSpirit(character); }
void ICharacterNeighbours::CreateDarkSpirit(CHARACTER& character) { world::CreateDarkSpirit(character); }
void ICharacterNeighbours::DeletePets(CHARACTER& character) {
  if (PetProcess* pets = GetPetProcess()) pets->DeletePet(&character, -1, false, -1);
}
void ICharacterNeighbours::CreateCharacterPet(int itemType, int model, int option, CHARACTER& character,
                                              int position) {
  world::CreateCharacterPet(itemType, model, option, &character, position);
}
CHARACTER* ICharacterNeighbours::CreateMonster(int type, int x, int y, int key) {
  return world::CreateMonster(type, x, y, key);
}
bool ICharacterNeighbours::IsSkyLikeStage() { return GetReravorDirection().IsSkyLikeStage(); }
int ICharacterNeighbours::ReravorDirectionState() { return GetReravorDirection().StateKind; }
// Only the low byte is passed on, so a skill value of 0x0203 sets stage 3.
void ICharacterNeighbours::Monster364SkillHandler(int skill) { Reravor3rdMap::SetMayaEffect(skill & 0xFF); }
bool ICharacterNeighbours::MapModuleAttackHook(CHARACTER& character, OBJECT& object) {
  return ChainMonsterActionStart(character, object);
}
const char* ICharacterNeighbours::MonsterName(int type) { return assets::GetMonsterName(type); }
bool ICharacterNeighbours::PlayMonsterSound(CHARACTER& /*character*/, OBJECT& object) {
  return world::PlayMonsterSound(object);
}

ICharacterNeighbours& CharacterNeighbours() { return *g_neighbours; }
// The slot borrows the object: it must outlive its registration, and a reference fetched earlier
// still names the old one.
void SetCharacterNeighbours(ICharacterNeighbours* neighbours) {
  g_neighbours = neighbours != nullptr ? neighbours : &g_nullNeighbours;
}

ICharacterGround& CharacterGround() { return *g_ground; }
void SetCharacterGround(ICharacterGround* ground) { g_ground = ground != nullptr ? ground : &g_openGround; }

// Only helper model 7963 outside a safe zone is lifted. From a terrain height of 200 it stands at
// 290 in worlds 8 and 10 and at 230 in the others; a negative world gives the terrain height
// unchanged.
float GetCharacterGroundHeight(int world, int helperModel, bool safeZone, float terrainHeight) {
  if (world < 0 || helperModel != 7963 || safeZone) return terrainHeight;
  return terrainHeight + ((world == 8 || world == 10) ? 90.0f : 30.0f);
}

}  // namespace qx::world
