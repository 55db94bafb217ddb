// Exit diagnostics: the per-client heartbeat file that tells a killed run
// from a clean exit or a crash at the next start, and the exit reason.
#pragma once

#include <string>

#include "app/CrashReporter.h"

namespace qx::client {

// Starts recording, reports the killed runs left behind and starts the
// heartbeat worker; a second call does nothing.
void StartExitDiagnostics();
// Records the exit reason once (the first reason wins) and logs the state.
void MarkCleanExit(const std::string& reason);
// The periodic heartbeat of the exit diagnostics (window timer 1005).
void ExitDiagHeartbeat();
// Ends the heartbeat worker and removes this client's heartbeat file.
void FinishExitDiagnostics();
// Finishes the exit diagnostics if that has not happened yet.
void ExitDiagnosticsStaticCleanup();
// The reason given to the latest MarkCleanExit call, whether or not the
// diagnostics were running.
const std::string& LastExitReason();

// Writes the crash report's section of state lines and recent events to fd.
void WriteExitDiagSection(int fd);
// Deletes this client's heartbeat file; safe in the crash path.
void DeleteSessionAliveFile();
// This client's heartbeat file as a game path (".\Crash\session-<pid>.alive").
std::string SessionAliveFileName();
// Heartbeat text: the time, the state lines and the ring.
std::string BuildSessionAliveText();
// Writes the heartbeat file now, on the calling thread.
void WriteSessionAliveFile();
// Renames the heartbeat files of clients that no longer run to Killed files
// and logs a banner for each.
void CheckPreviousSession();
// Forgets all state so a test can start the diagnostics again.
void ResetExitDiagnosticsForTest();

}  // namespace qx::client
