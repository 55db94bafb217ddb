// Where the client log "QxError.log" goes: pointing the one log of the
// process at a file (tests give it one of their own), closing it, and asking
// whether and where it is open. The many tests and the few sources that open
// or close the log include this one alone; writing lines is
// platform/ClientLogWrite.h, and platform/ClientLog.h brings both with the
// separator, the hex dump and the time stamp.
#pragma once

// Opens the process log at path (the previous run's log kept beside it).
void ClientLogOpen(const char* path);
// Closes the process log; later lines are dropped.
void ClientLogClose();
// Whether lines currently reach a file.
bool ClientLogIsOpen();
// The path given to the last open.
const char* ClientLogPath();
