// What code needs of the client log "QxError.log" beyond writing lines
// (platform/ClientLogWrite.h) and opening or closing its file
// (platform/ClientLogFile.h), both included here: the separator, the hex dump
// and the time stamp. The log's class (platform/ErrorReport.h) stays out of
// the many sources that only write to it, so a change to the class
// recompiles little.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ClientLogFile.h"
#include "platform/ClientLogWrite.h"
// 85 hyphens and a line end.
void ClientLogWriteSeparator();
// Hex dump, 16 bytes a line in four groups.
void ClientLogWriteHexDump(const void* buffer, int length);

// Writes the local time as "YYYY/MM/DD hh:mm", then "\r\n" when lineEnd is set. Returns 0.
int LogTimestamp(bool lineEnd);
