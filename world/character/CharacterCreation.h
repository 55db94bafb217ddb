// Characters coming into view and leaving it: taking a pool slot by the
// server's key, setting a record up for a model type at a grid cell, the
// selection-scene characters, summons, and removal with the release of what a
// character owns (bone links, followers, companion, part objects, cloth).
#pragma once

#include <cstdint>

#include "world/character/CharacterRecords.h"

namespace qx::world {

// While set, CreateCharacter sets up this record (a preview outside the pool).
extern CHARACTER* CreateCharacterTarget;

// One flag per 15-bit monster key and the number of set flags, written by the receive handlers.
inline constexpr int kMarkedMonsterKeys = 32768;
extern uint8_t g_byCharacterKeyMark[kMarkedMonsterKeys];
extern int g_iCharacterKeyMarkCount;

// Never null: the key's live slot, else the first free slot, else the spare record.
CHARACTER* CreateCharacter(int key, int type, int x, int y, float angle);
// Resets the record for the model type standing on cell (x, y) facing angle degrees.
void SetupCharacter(CHARACTER& character, int type, int x, int y, float angle);
// The character of a selection-scene slot at world (x, y); null above slot 399.
CHARACTER* CreateSelectCharacter(int slot, int characterClass, int skin, float x, float y, float angle);
// A summoned monster whose name takes its number.
CHARACTER* CreateNamedSummon(int number, int key, int type, int x, int y, bool withJoints);
// Removes the first live slot of the key.
void DeleteCharacter(int key);
// The same removal for a given record (or only its object).
void DeleteCharacterRecord(CHARACTER* character, OBJECT* object);
// Takes the record back to the state of one never used: what it owns is
// released (as DeleteCharacterRecord does) and every value of the character,
// its object and its parts goes back to its start, so nothing a world left on
// it (pose, head turn, facing, hidden parts, status bits) outlives it.
void ResetCharacterRecord(CHARACTER& character);
// Frees every slot but the key's, and releases the companions, cloth and part objects of all.
void ClearCharacters(int keepKey);
// Releases the object's cloth array, the six body parts' cloth and the given part's cloth.
void DeleteCloth(CHARACTER* character, OBJECT* object, _PART_t* part);
// Deletes the character's overhead part objects.
void DeleteCharacterParts(CHARACTER& character);

// Writes name with its "%d" replaced by number into out (size bytes, always terminated).
void FormatSummonName(const char* name, int number, char* out, size_t size);

}  // namespace qx::world
