// Whether the answers of the world phase may touch the character pool: the
// world counts as entered while the hero stands live in the pool under the
// key of the join result. An answer that comes earlier, or that names a key
// not in view, is logged once and dropped, so nothing is written through a
// null or stale record.
#pragma once

namespace qx::world {
class CHARACTER;
}

namespace qx::network {

// The hero once the world is entered; null before (and after leaving it).
world::CHARACTER* EnteredHero();
// True after world entry; otherwise one client-log line names the answer.
bool AnswerAfterWorldEntry(const char* answer);
// The live character of the key; null, with one client-log line naming the
// answer and the key, when none is in view.
world::CHARACTER* CharacterInView(int key, const char* answer);

}  // namespace qx::network
