// The boot core: runs the start-up steps in their fixed order through the
// start-up services, hands over to the main loop and cleans up.
#pragma once

#include "app/StartupServices.h"

namespace qx::startup {

// Exit code of a start-up that could not complete.
inline constexpr int kExitStartupFailed = 1;

// Builds the platform's start-up services and boots the client with them.
int RunClientStartup(const StartupArgs& args);
// The whole boot; returns the process exit code (0 after a clean quit).
int BootClient(const StartupArgs& args, ClientStartupServices& services);
// Loads the client custom data; false when it could not be loaded.
bool LoadConnectSettings(ClientStartupServices& services);
// Brings up graphics, input, audio, timers, game objects and runtime
// systems; false only when the graphics device fails.
bool InitGraphicsAndRuntime(const StartupArgs& args, ClientStartupServices& services, int renderState);
void CreateUiServices();
void CreateRuntimeSystems(IStartupDiagnosticsServices& diagnostics);
// Releases what the boot created, in reverse dependency order.
void ShutdownClient();

}  // namespace qx::startup
