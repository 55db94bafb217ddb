// The pool of 400 character records (players, monsters, NPCs) and the hero pointer.
#pragma once

#include <cstdint>

namespace qx::world {

constexpr int kMaxCharacters = 400;

struct OBJECT {
  bool Live = false;
  float Position[3] = {};
  float Angle[3] = {};
  // Kind byte of the object (monster, NPC, ...) and its draw scale.
  uint8_t Kind = 0;
  float Scale = 1.0f;
  // Cleared by the monster setup before the object is first shown.
  uint8_t SetupFlag = 0;
  // Defaults of the object's model draws.
  float Alpha = 1.0f;
  int32_t BlendMesh = -1;
  float BlendMeshLight = 1.0f;
  float BlendMeshTexCoordU = 0.0f;
  float BlendMeshTexCoordV = 0.0f;
  int32_t HiddenMesh = -1;
};

struct CHARACTER {
  char ID[11] = {};
  uint8_t Class = 0;
  int PositionX = 0;
  int PositionY = 0;
  OBJECT Object;
  // Server key and model of a created character.
  int Key = -1;
  int Model = -1;
  // Monster type sent by the server (-1 for players).
  int MonsterType = -1;
  // Pool slot of the hero at creation, as monsters keep it.
  int HeroSlot = -1;
  // Display name of monsters and NPCs.
  char Name[64] = {};
};

class CGMCharacter {
 public:
  // The pool owner; the first call creates the 400 records.
  static CGMCharacter& GetInstance();
  // Destroys every character and empties the pool.
  void DestroyAll();
};

// The record of slot 0..399; null for any other index.
CHARACTER* GetCharacter(int slot);
// Takes the first slot not in use (object not live) for a character of this
// server key and model at tile (x, y) facing angle degrees; null when full.
CHARACTER* CreateCharacter(int key, int model, int x, int y, float angle);
// The slot of a record of the pool; -1 for any other pointer.
int CharacterSlot(const CHARACTER* character);
// Frees the per-character render data of every slot.
void ReleaseCharacterRenderData();

// The hero's record; null before the game objects exist.
extern CHARACTER* Hero;

}  // namespace qx::world
