// Monster and NPC creation by server type: golden variants and the angel
// companion, the map-specific creators asked in a fixed order, the built-in
// rows (model, scale, parts, fallback name, extras) and the common finishing
// step that names and classifies the character.
#pragma once

#include <functional>

#include "assets/ModelIdsAssets.h"

namespace qx::world {

class CHARACTER;

// The angel companion's type and model.
inline constexpr int kAngelMonsterType = 32513;
using assets::MODEL_ANGEL;

// A map-specific creator: the character it made for the type at cell (x, y)
// with the key, or null when the type is not its own (its world test included).
using MapMonsterCreator = std::function<CHARACTER*(int type, int x, int y, int key)>;
// Slots 1..16 are asked in order before the built-in rows (the custom monster
// list is asked last, after them); an empty slot is skipped. A slot outside
// 1..16 is ignored.
inline constexpr int kMapMonsterCreatorSlots = 16;
void SetMapMonsterCreator(int slot, MapMonsterCreator creator);
void ClearMapMonsterCreators();

// The loads and neighbours creation reaches; the default loads the models
// through the monster and NPC model loaders, and the rest does nothing.
class IMonsterCreationServices {
 public:
  virtual ~IMonsterCreationServices() = default;
  // Monster file n (model 777 + n).
  virtual void OpenMonsterModel(int n);
  // An NPC model by its number.
  virtual void OpenNpcModel(int model);
  // The angel model when it is missing or has no meshes.
  virtual void OpenAngelModel();
  // The configured look of the custom NPC 247 at its cell.
  virtual void ApplyNpc247Config(CHARACTER& /*character*/, int /*world*/, int /*x*/, int /*y*/) {}
  // A world object of the type at the position.
  virtual void CreateWorldObject(int /*type*/, const float* /*position*/, const float* /*angle*/, float /*scale*/) {}
};
IMonsterCreationServices& MonsterCreationServices();
// Registers the services (not owned); null puts the default back.
void SetMonsterCreationServices(IMonsterCreationServices* services);
// True when something other than the default is registered.
bool MonsterCreationServicesRegistered();

// The character of a spawned custom monster (the custom monster list's model,
// kind, scale and name); null when the type is not custom or its model cannot
// be loaded.
CHARACTER* CreateCustomMonster(int type, int x, int y, int key);
// The character of the server's monster type at cell (x, y, taken as bytes)
// with the key; never null (a full pool answers the spare record).
CHARACTER* CreateMonster(int type, int x, int y, int key);
// Names the character from the monster name table, sets MonsterIndex,
// StatusByte, TargetIndex and Kind, and the custom NPC name of an NPC.
void FinishMonsterSetup(CHARACTER& character, int type, int x, int y);
// The dress of type 257.
void DressSpecialNpc(CHARACTER& character);
// The Kind the finishing step gives a type: 1 player is never given; 2
// monster, 4 NPC, 8 trap, 128 for type 451.
int MonsterKindOfType(int type);

}  // namespace qx::world
