// A count of what happened to the main window apart from its timers and
// sockets (input, the window shown, resized or activated): a scene that keeps
// its last picture while nothing changes draws again once the count moves.
#pragma once

#include <cstdint>

namespace qx::client {

// The count so far; it only grows (wrapping at 2^32). Main thread.
uint32_t WindowActivityCount();
// Counts one event of the kind (a platform event kind); timers and sockets
// are not counted. FeedInputEvent counts each event of the main window.
void CountWindowActivity(int eventKind);

}  // namespace qx::client
