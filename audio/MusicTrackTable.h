// The fixed table of background music files of the worlds, events and login
// screen, addressed by track number.
#pragma once

#include <cstddef>

namespace qx::audio {

inline constexpr size_t kMusicTrackCount = 47;

// The track paths in table order; entries 39..42 and 43..44 share their text.
extern const char* const MusicTrackTable[kMusicTrackCount];

// Stops every track of the table that is playing (not forced), in table order;
// music started from another path keeps playing.
void StopAllMusicTracks();

}  // namespace qx::audio
