// The pool of character records (players, monsters, NPCs in view) and the
// hero pointer: 400 slots found by index or by the server's key, and one spare
// record that no look-up ever answers.
#pragma once

#include <memory>

#include "world/character/CharacterRecords.h"

namespace qx::world {

inline constexpr int kMaxCharacters = 400;
// Pool index 400 stands for no character in every look-up.
inline constexpr int kNoCharacter = 400;

class CGMCharacter {
 public:
  // The single pool; the first call (and the first after Release) builds all 401 records.
  static CGMCharacter& GetInstance();
  virtual ~CGMCharacter();
  CGMCharacter(const CGMCharacter&) = delete;
  CGMCharacter& operator=(const CGMCharacter&) = delete;

  // Destroys every record in place and forgets the pool.
  static void Release();
  // Record 400, handed out by creation when every slot is live.
  CHARACTER* GetSpareCharacter() { return &records_[kMaxCharacters]; }
  CHARACTER* Records() { return records_.get(); }

 private:
  CGMCharacter();
  std::unique_ptr<CHARACTER[]> records_;
};

// The record of slot 0..399 (the pool is built on first use); null for any other index.
CHARACTER* GetCharacter(int index);
// The pool index of a record of the pool; 400 for any other pointer.
int GetCharacterIndex(const CHARACTER* record);
// The first live slot holding the key; 400 when none.
int FindCharacterIndex(int key);
// The first live slot of the monster number; 400 when none.
int FindCharacterIndexByMonsterIndex(int monsterIndex);
// Clears OverheadPartKind in every record and answers the last live slot of the key.
int FindCharacterIndexClearingFlag(int key);
// Every live player faces 180 degrees and takes the action (keeping its frame).
void SetAllPlayersAction(int action);
// Frees the per-character render data of every slot.
void ReleaseCharacterRenderData();

// The hero's record; null before start-up and after shutdown.
extern CHARACTER* Hero;

}  // namespace qx::world
