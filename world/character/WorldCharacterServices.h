// The shares of the character registries that the world floor itself can
// answer: the guild marks of the guild cache, the grid path finder and
// walker, the object fade, the dust and spark spawns, world objects made by
// creation, the linked props and held props drawn through the linked-item
// drawing, the cloth look-ups of the physics manager, the terrain attributes
// and heights under characters, the hero record's ability countdowns and
// tint, and the standing cell that the registered sender takes to the game
// server.
// The boot registers them (through the game floor, which adds what needs
// the floors above); whatever they leave keeps its plain answer.
#pragma once

#include "world/character/AttachmentServices.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterGround.h"
#include "world/character/MonsterCreation.h"

namespace qx::world {

class WorldCharacterFrameServices : public ICharacterFrameServices {
 public:
  // Through the grid path finder, with the mask as its threshold.
  bool FindPath(int x1, int y1, int x2, int y2, CharacterPath& path, float weight, int mask) override;
  // Through the grid path walker.
  bool StepAlongPath(CHARACTER& character, bool turn) override;
  // The dust or flame of the effect spawner at the offset in the object's frame.
  void SpawnDustPuff(int kind, OBJECT& object, float x, float y, float z) override;
  // Twelve sparks 80 units above the point, coloured by kind, and a flash when flag is set.
  void SpawnSparkBurst(const float* point, int kind, int flag) override;
  // The object fade step of the world objects.
  void UpdateObjectFade(OBJECT& object) override;
  // Through the registered sender; nothing without one.
  void SendStandingCell(int x, int y) override;
  // The character's dark spirit, once a frame.
  void UpdateDarkSpirit(CHARACTER& character) override;
  // The hero record's ability countdowns.
  void StepHeroCountdowns() override;
};

// Where the hero's standing cell leaves for the game server: the request
// senders lie above this floor and register it; null forgets it.
using StandingCellSender = void (*)(int x, int y);
void SetStandingCellSender(StandingCellSender sender);

class WorldMonsterCreationServices : public IMonsterCreationServices {
 public:
  // A world object in the block of its position.
  void CreateWorldObject(int type, const float* position, const float* angle, float scale) override;
};

class WorldCharacterDrawServices : public ICharacterDrawServices {
 public:
  // The prop of the part's model through the linked-item drawing, its model
  // number as the level argument, drawn without a mirror.
  void RenderLinkedProp(CHARACTER& character, _PART_t& part, const float offset[3], bool translate) override;
  // The terrain's pulsing ring pair.
  void RenderGroundRing(int texture, int mode, float x, float y, float sizeX, float sizeY,
                        const float colour[3]) override;
  // The hero record's ability flags (0 before the record exists).
  unsigned HeroStateFlags() override;
};

class WorldCharacterAttachmentServices : public ICharacterAttachmentServices {
 public:
  // The guild cache's entry is in use.
  bool IsGuildMarkRegistered(int guildIndex) override;
  // The entry's mark into the guild-mark texture; flag 1 turns its blank cells half-black.
  void BuildGuildMarkTexture(int guildIndex, int flag) override;
  // Model 736 beside the hand's weapon: link bone 28 (right) or 37 (left).
  void RenderHeldProp(CHARACTER& character, int slot) override;
  // The physics manager's cape of the item runs on one of the owner's cloths.
  bool HasClothFor(int itemIndex, const OBJECT& owner) override;
  // The owner carries cloth objects.
  bool HasAttachedPhysics(const OBJECT& owner) override;
};

// The terrain grid's attribute map and height under the characters.
class TerrainCharacterGround final : public ICharacterGround {
 public:
  uint16_t CellAttribute(int x, int y) override;
  float Height(float x, float y) override;
};

}  // namespace qx::world
