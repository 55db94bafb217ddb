// What most code needs of the client log "QxError.log": writing lines to the
// one log of the process, and pointing it at a file (tests give it one of
// their own). The log's class (platform/ErrorReport.h) stays out of the many
// sources that only write to it, so a change to the class recompiles little.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <string>  // sources that moved over from platform/ErrorReport.h rely on it

#if defined(__GNUC__)
#define QX_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define QX_PRINTF_FORMAT(fmt, args)
#endif

// Formats into 1024 bytes (longer text is cut to 1023) and appends it. Never
// pass text from a file or packet as the format: use ClientLogWrite("%s", text).
void ClientLogWrite(const char* format, ...) QX_PRINTF_FORMAT(1, 2);
// Appends the text as it is, of any length, in one write: a reader of the
// file finds all of its lines or none of them.
void ClientLogWriteText(std::string_view text);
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
