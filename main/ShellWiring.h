// The roof's side of app/ShellHooks.h: points every hook of the shell at the
// floors above it.
#pragma once

namespace qx::client {

// Fills the shell's hook table. The boot calls it first; tests of the whole
// client call it too.
void WireShellHooks();

}  // namespace qx::client
