// Crash reporter: fatal-signal handlers on an alternate stack and a
// std::terminate handler that leave one text report per process in the
// Crash folder and a "[CRASH]" line in the client log. No memory dump is
// written: it would hold keys and passwords in clear. The fatal-signal
// handlers stand where the Windows build has the unhandled-exception filter
// `CrashExceptionFilter`.
#pragma once

#include <cstdint>
#include <string>

namespace qx::client {

// Installs the handlers and starts the idle crash writer thread. Called once
// on the main thread; later calls do nothing.
void InstallCrashHandler();
// Reinstalls any handler another library replaced, logging the first case.
void EnsureCrashFilterInstalled();
// Disk path of the Crash folder in the game folder, created when missing.
std::string CrashFolderDiskPath();
// The name written for an exception code ("?" for unknown codes).
const char* CrashExceptionName(uint32_t code);
// The exception code a fatal signal and its si_code are reported as.
uint32_t CrashCodeForSignal(int signal, int signalCode);

}  // namespace qx::client
