// The two Gear Score lines of an item tooltip: "Base Score" and "Gear
// Score", each in its colour and bold, from the server's rating rules.
#pragma once

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// Writes the lines from line on when the rules show them and the item scores
// above 0 (and line is below 158); the next free line.
int AppendGearScoreLines(int line, const assets::ITEM* item);

}  // namespace qx::ui
