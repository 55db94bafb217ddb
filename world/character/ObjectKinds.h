// What an object of the world is, as its record's `Kind` byte says: the
// values the game's rules test.
#pragma once

namespace qx::world {

// A monster (the server's monster objects).
inline constexpr int kMonsterKind = 2;

}  // namespace qx::world
