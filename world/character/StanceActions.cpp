/*
 * Turns the items in a character's hands and its base class into an action number and sets it on
 * the object. Each setter asks its matching picker, which reduces the two weapon slots to a Hands
 * value and looks up a table row with it, the column coming from the base class. Walking and
 * running with both hands full can bypass the table, because two special items pick their own
 * rows. Nothing is kept between calls.
 */
#include "world/character/StanceActions.h"

#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

// Item 4/15 in the first hand and item 4/7 in the second change the two-hand rows.
constexpr int kFirstHandSpecial = 3367;
constexpr int kSecondHandSpecial = 3359;

// The values double as row numbers of the tables below, so their order must match the order of the
// rows.
enum Hands { kEmpty, kFirstOnly, kSecondOnly, kBoth };

Hands HandsOf(const CHARACTER& c) {
  const bool first = c.Weapon[0].Type != -1;
  const bool second = c.Weapon[1].Type != -1;
  if (first && second) return kBoth;
  if (first) return kFirstOnly;
  if (second) return kSecondOnly;
  return kEmpty;
}

// Rows by Hands, columns base class 6 and the other classes.
constexpr int kIdle[4][2] = {{278, 106}, {280, 108}, {281, 109}, {279, 107}};
constexpr int kCast[4][2] = {{262, 102}, {264, 104}, {265, 105}, {263, 103}};
constexpr int kWalk[3][2] = {{266, 126}, {267, 128}, {268, 129}};
// Rows by Hands (both: neither special item), columns base class 2, 3, 6, the others.
constexpr int kRun[4][4] = {{118, 114, 270, 110}, {120, 116, 272, 112}, {121, 117, 273, 113}, {119, 115, 271, 111}};

int ByClass6(const CHARACTER& c, const int row[2]) { return c.GetBaseClass() == 6 ? row[0] : row[1]; }

void Set(OBJECT& o, int action) { SetObjectAction(o, action, 1); }

}  // namespace

int IdleActionFor(const CHARACTER& c) { return ByClass6(c, kIdle[HandsOf(c)]); }

int CastActionFor(const CHARACTER& c) { return ByClass6(c, kCast[HandsOf(c)]); }

int Skill76ActionFor(const CHARACTER& c) { return kCast[HandsOf(c)][0]; }

int WalkStepActionFor(const CHARACTER& c) {
  const Hands hands = HandsOf(c);
  // kWalk has three rows, so kBoth (3) must not reach this lookup; the lines after it cover that
  // case.
  if (hands != kBoth) return ByClass6(c, kWalk[hands]);
  if (c.GetBaseClass() == 6) return 269;
  if (c.Weapon[1].Type == kSecondHandSpecial) return 128;
  if (c.Weapon[0].Type == kFirstHandSpecial) return 129;
  return 127;
}

int RunActionFor(const CHARACTER& c) {
  const Hands hands = HandsOf(c);
  if (hands == kBoth) {
    const bool first = c.Weapon[0].Type == kFirstHandSpecial;
    const bool second = c.Weapon[1].Type == kSecondHandSpecial;
    // The second hand is tested first: items 3367 and 3359 together give 120, not 121. Both tests
    // come before the class column, so base class 6 also gets 120 here instead of 271.
    if (second) return 120;
    if (first) return 121;
  }
  const int b = c.GetBaseClass();
  const int column = b == 2 ? 0 : b == 3 ? 1 : b == 6 ? 2 : 3;
  return kRun[hands][column];
}

void SetCharacterIdleAction(CHARACTER& c, OBJECT& o) { Set(o, IdleActionFor(c)); }
void SetCharacterWalkStepAction(CHARACTER& c, OBJECT& o) { Set(o, WalkStepActionFor(c)); }
void SetCharacterRunAction(CHARACTER& c, OBJECT& o) { Set(o, RunActionFor(c)); }
void SetCharacterCastAction(CHARACTER& c, OBJECT& o) { Set(o, CastActionFor(c)); }

}  // namespace qx::world
