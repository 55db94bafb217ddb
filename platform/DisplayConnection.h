// The client's hold on the display: refusing to start on SDL's invisible
// drivers by accident, and ending cleanly when the display goes away.
#pragma once

namespace qx::client::platform {

// Exit code of a start without a display and of a lost display.
inline constexpr int kExitNoDisplay = 1;

// After SDL's video came up on driverName: false (with a log line, a message
// box and a line on standard error) when that is the offscreen or dummy
// driver and SDL_VIDEODRIVER did not ask for it, so nothing would be seen.
bool AcceptVideoDriver(const char* driverName);

// What ends the process when the display connection is lost; it must not
// return. The roof registers its fast exit; by default the client log is
// closed and the process ends with kExitNoDisplay.
using DisplayLostHandler = void (*)();
void SetDisplayLostHandler(DisplayLostHandler handler);

// Once SDL's X11 video is up: a broken X connection no longer ends the
// process through exit() (which would run the static destructors of a
// program that is still in the middle of a frame), but through the handler.
void WatchDisplayConnection(const char* driverName);

// Writes the log line of a lost display and runs the handler (tests call it).
[[noreturn]] void OnDisplayLost();

}  // namespace qx::client::platform
