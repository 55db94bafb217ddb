// What the character records, pool, creation, equipment and action code ask
// of the subsystems above or beside them (scenes, requests, map modules,
// companions and pets, party and event windows, custom features). Each has a
// null answer until the owning subsystem registers its implementation; tests
// register recording fakes in the same slot.
#pragma once

#include <cstdint>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

class ICharacterNeighbours {
 public:
  virtual ~ICharacterNeighbours() = default;

  // ---- Scenes, requests, client custom data
  // The current scene id (2 login, 4 character selection, 5 main); by
  // default the scene the terrain follows.
  virtual int SceneId();
  // Incremented once per main-scene frame.
  virtual uint32_t MainSceneFrameCounter() { return 0; }
  // Sends the action request (action number, direction 0..7).
  virtual void SendRequestAction(int /*action*/, int /*direction*/) {}
  // The client custom data's showcase switch of the login scene (1 = off).
  virtual int ShowcaseSwitch() { return 1; }
  // The client custom data's selection-scale setting.
  virtual int SelectionScaleSetting() { return 1; }

  // ---- Social and event windows
  // The party list holds the character's name.
  virtual bool IsPartyMember(const CHARACTER& /*character*/) { return false; }
  // The character carries the cursed-temple relic.
  virtual bool CursedTempleCarrierTest(const CHARACTER& /*character*/) { return false; }

  // ---- World-39 direction
  // World 39 outside direction states 3..5.
  virtual bool IsSkyLikeStage();
  // The kind of the world 39 direction's last stage message.
  virtual int ReravorDirectionState();
  virtual int ReravorDirectionNext() { return 0; }

  // ---- Map module hooks (asked in turn; true when one handled it)
  // The siege world's bounds of a monster model (true: its weapon bones stay unset).
  virtual bool MapModuleBoneHook(CHARACTER& character, int type);
  // The world modules and the maps choosing a monster's attack action.
  virtual bool MapModuleAttackHook(CHARACTER& character, OBJECT& object);
  // 1 when a siege monster took its own stand action.
  virtual int MapModuleIdleHook(CHARACTER& character, OBJECT& object);
  // Maya's skill: its low byte is her effect stage.
  virtual void Monster364SkillHandler(int skill);
  // The monster action sound (the built-in table, the world modules, the
  // current map); true when a rule handled it.
  virtual bool PlayMonsterSound(CHARACTER& character, OBJECT& object);
  // The special-world look (chaos castle, world 190, the angel NPC): the
  // arena module's plain look by default.
  virtual void ResetAngelNpc(CHARACTER& character);

  // ---- Followers, companions and pets
  // Frees every follower bound to the owner (all owner slots).
  virtual void RemoveFollowers(OBJECT& owner);
  // Destroys the companion and clears DarkSpirit.
  virtual void RemoveDarkSpirit(CHARACTER& character);
  virtual void CreateDarkSpirit(CHARACTER& character);
  // Every pet of the character (all of them: the parts make them again).
  virtual void DeletePets(CHARACTER& character);
  virtual void CreateCharacterPet(int itemType, int model, int option, CHARACTER& character, int position);

  // ---- Monster creation and names
  // Monster creation by type (the built-in creation by default); null leaves
  // it to the plain pool creation.
  virtual CHARACTER* CreateMonster(int type, int x, int y, int key);
  // The monster's name from the monster name table; null when none.
  virtual const char* MonsterName(int type);

  // ---- Inventory and custom features
  // The inventory item at the riding position (types 6658..6660, 6693); null when none.
  virtual const assets::ITEM* GetRidingItem() { return nullptr; }
  // The inventory item at the crow position (type 6661); null when none.
  virtual const assets::ITEM* GetCrowItemInUse() { return nullptr; }
};

// The registered neighbours; never null.
ICharacterNeighbours& CharacterNeighbours();
// Registers the neighbours (not owned); null puts the null answers back.
void SetCharacterNeighbours(ICharacterNeighbours* neighbours);

}  // namespace qx::world
