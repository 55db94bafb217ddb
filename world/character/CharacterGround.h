// The narrow ground query of the character code: the attribute bits of a grid
// cell (0x01 safe zone) and the height under a world point. By default both
// come from the loaded terrain grid; tests register their own.
#pragma once

#include <cstdint>

namespace qx::world {

class ICharacterGround {
 public:
  virtual ~ICharacterGround() = default;
  // The terrain attribute of cell (x, y), both wrapped into 0..255.
  virtual uint16_t CellAttribute(int x, int y) = 0;
  // The terrain height at (x, y) in world units.
  virtual float Height(float x, float y) = 0;
};

ICharacterGround& CharacterGround();
// Registers the ground (not owned); null puts the default back.
void SetCharacterGround(ICharacterGround* ground);

// The standing height: the terrain height, plus 30 (90 in worlds 8 and 10)
// outside the safe zone on the helper model 7963 when the world is known.
float GetCharacterGroundHeight(int world, int helperModel, bool safeZone, float terrainHeight);

}  // namespace qx::world
