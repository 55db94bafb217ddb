// The free entry points of the process log, over g_ErrorReport.
#include "platform/ClientLog.h"

#include <cstdarg>
#include <cstdio>

#include "platform/ErrorReport.h"

void ClientLogWrite(const char* format, ...) {
  if (format == nullptr) return;
  // As CErrorReport::Write: 1024 bytes, longer text cut to 1023.
  char line[1024];
  va_list args;
  va_start(args, format);
  const int formatted = std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  // Negative means a formatting error and zero an empty text; neither writes anything.
  if (formatted <= 0) return;
  // vsnprintf returns the length the whole text needs, not what it stored: for 2000 bytes the
  // buffer holds 1023 and the terminator, so 1023 is passed on.
  const size_t length =
      static_cast<size_t>(formatted) < sizeof(line) ? static_cast<size_t>(formatted) : sizeof(line) - 1;
  g_ErrorReport.WriteRaw(line, length);
}

// Skips formatting and the line buffer, so percent signs stay as they are and nothing is cut here.
void ClientLogWriteText(std::string_view text) { g_ErrorReport.WriteRaw(text.data(), text.size()); }

void ClientLogWriteSeparator() { g_ErrorReport.WriteSeparator(); }

void ClientLogWriteHexDump(const void* buffer, int length) { g_ErrorReport.WriteHexDump(buffer, length); }

void ClientLogOpen(const char* path) { g_ErrorReport.Open(path); }

void ClientLogClose() { g_ErrorReport.Close(); }

bool ClientLogIsOpen() { return g_ErrorReport.IsOpen(); }

const char* ClientLogPath() { return g_ErrorReport.Path(); }
