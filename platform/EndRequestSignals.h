// The signals by which another program (or the terminal) asks the client to
// end: SIGTERM, SIGHUP and SIGINT. They are caught instead of ending the
// process on the spot, and the message loop turns them into a window close,
// so the client ends through its clean shutdown.
#pragma once

namespace qx::client::platform {

// Installs the handlers (again harmless); SDL's own handlers stay off.
void CatchEndRequestSignals();

// The signal that asked to end since the last call, or 0; clears it.
int TakeEndRequestSignal();

// The signal's name ("SIGTERM"), for the log.
const char* EndRequestSignalName(int signal);

}  // namespace qx::client::platform
