// What most code needs of the pool of character records: the pool's size,
// finding a record by slot or by the server's key, and the hero's record.
// The pool's class and its pool-wide steps are world/CharacterPool.h, which
// includes this one; a change there recompiles only the sources that use them.
#pragma once

namespace qx::world {

class CHARACTER;

inline constexpr int kMaxCharacters = 400;
// Pool index 400 stands for no character in every look-up.
inline constexpr int kNoCharacter = 400;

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

// The hero's record; null before start-up and after shutdown.
extern CHARACTER* Hero;

}  // namespace qx::world
