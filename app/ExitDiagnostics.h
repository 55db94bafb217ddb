// Crash reporting and exit diagnostics: what tells a killed run from a clean
// exit at the next start.
#pragma once

#include <string>

namespace qx::client {

// Installs the fatal-signal handlers that write the crash report.
void InstallCrashHandler();
// Starts the heartbeat and the event ring of the exit diagnostics.
void StartExitDiagnostics();
// Records the reason of a requested end.
void MarkCleanExit(const std::string& reason);
// The periodic heartbeat of the exit diagnostics (window timer 1005).
void ExitDiagHeartbeat();
// Ends the heartbeat and removes its alive-state file.
void FinishExitDiagnostics();
// Releases what the exit diagnostics hold.
void ExitDiagnosticsStaticCleanup();
const std::string& LastExitReason();

}  // namespace qx::client
