// The attack reach, and the table of map objects the hero sits or leans on, by world and model,
// read by the arrival action and by the cursor.
#pragma once

namespace qx::world {
class CHARACTER;
}

namespace qx::game {

// The hero's attack reach in cells: 1.8, 2.2 with a spear, 6 with a ranged
// weapon, 7 for monster type 9 (later rules win).
float HeroAttackReach(const world::CHARACTER& hero);
// The two objects stand within the reach.
bool TargetWithinReach(const world::CHARACTER& hero, const world::CHARACTER& target);

enum class SeatUse { kNothing, kSeat, kLean, kSpecialPose, kCastleSeat };

struct SeatRow {
  int world;
  int model;
  SeatUse use;
  bool facing;  // the hero takes the object's angle first
};

// The row of a world's model; null when the object is neither seat nor lean spot.
const SeatRow* FindSeatRow(int world, int model);

}  // namespace qx::game
