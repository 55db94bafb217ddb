// The process-wide objects that exist before the entry point runs, for the
// subsystems built in this tree: each is made in its start state, in one
// fixed order, by this file's static initialiser. Objects whose owner keeps
// them as a constant-initialised global (the window size values, the pointer
// position, the client log, the compatibility pipelines) need nothing here.
#pragma once

namespace qx::client {

// Builds the objects that are otherwise made on first use, so none is made
// later by a frame; runs once (from the static initialiser), later calls do
// nothing. The entry point calls it too, which also keeps this file linked.
void BuildStartupGlobals();
// True once BuildStartupGlobals has run.
bool StartupGlobalsBuilt();

}  // namespace qx::client
