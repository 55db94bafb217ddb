// The pool of 400 character records (players, monsters, NPCs) and the hero pointer.
#pragma once

#include <cstdint>

namespace qx::world {

constexpr int kMaxCharacters = 400;

struct OBJECT {
  bool Live = false;
  float Position[3] = {};
  float Angle[3] = {};
};

struct CHARACTER {
  char ID[11] = {};
  uint8_t Class = 0;
  int PositionX = 0;
  int PositionY = 0;
  OBJECT Object;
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
// Frees the per-character render data of every slot.
void ReleaseCharacterRenderData();

// The hero's record; null before the game objects exist.
extern CHARACTER* Hero;

}  // namespace qx::world
