// What code needs of the client log "QxError.log" beyond writing lines
// (platform/ClientLogWrite.h, included here): pointing the one log of the
// process at a file (tests give it one of their own), closing it, the
// separator, the hex dump and the time stamp. The log's class
// (platform/ErrorReport.h) stays out of the many sources that only write to
// it, so a change to the class recompiles little.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ClientLogWrite.h"
// 85 hyphens and a line end.
void ClientLogWriteSeparator();
// Hex dump, 16 bytes a line in four groups.
void ClientLogWriteHexDump(const void* buffer, int length);
// Opens the process log at path (the previous run's log kept beside it).
void ClientLogOpen(const char* path);
// Closes the process log; later lines are dropped.
void ClientLogClose();
// Whether lines currently reach a file.
bool ClientLogIsOpen();
// The path given to the last open.
const char* ClientLogPath();

// Writes the local time as "YYYY/MM/DD hh:mm", then "\r\n" when lineEnd is set. Returns 0.
int LogTimestamp(bool lineEnd);
