// Writing lines to the client log "QxError.log", all that most sources need of
// it. Opening and closing its file is platform/ClientLogFile.h; the rest of
// the log's face (the separator, the hex dump, the time stamp) is
// platform/ClientLog.h, which includes both; a change there recompiles only
// the sources that dump or stamp.
#pragma once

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
