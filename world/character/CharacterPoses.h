// The bones of the characters about to be drawn, posed ahead on worker lanes:
// each pose reads its model's keys and writes only the character's own
// stored pose, which the drawing then takes instead of posing again.
#pragma once

#include <vector>

namespace qx::world {
class CHARACTER;
}

namespace qx::client::graphics {
class ThreadLanePool;
}

namespace qx::world {

// Poses every listed character with a loaded, animated model and a bone
// buffer of its own, as the drawing will ask (its current action and frame,
// blended from the prior action, heading and head turn). Each character's
// step is its own, so the whole of it runs on the lanes of pool; a character
// listed twice would be posed twice at once, so each is listed once.
void PoseCharacters(const std::vector<CHARACTER*>& list, client::graphics::ThreadLanePool& pool);
// Drops the stored poses of the list, so no later drawing takes them.
void ForgetCharacterPoses(const std::vector<CHARACTER*>& list);

}  // namespace qx::world
