// The client log "QxError.log": one process-wide printf-style sink that every
// component writes its diagnostic lines to. Code that only writes to the
// process log includes platform/ClientLog.h instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ClientLog.h"

class CErrorReport {
 public:
  // Opens "QxError.log" in the working directory.
  CErrorReport();
  // Opens nothing; tests give it a path through Open.
  explicit CErrorReport(std::nullptr_t);
  virtual ~CErrorReport();
  CErrorReport(const CErrorReport&) = delete;
  CErrorReport& operator=(const CErrorReport&) = delete;

  // Opens the log at path. The previous run's log is kept beside it as
  // "<name>.prev.log" (trimmed in place to its last runs when it cannot be
  // renamed); a log held by another running client is left alone and this one
  // writes nothing.
  void Open(const char* path);
  // Closes the file; later writes are dropped.
  void Close();
  // Whether lines currently reach a file.
  bool IsOpen() const;
  // The path given to the last Open.
  const char* Path() const { return path_; }

  // Formats into 1024 bytes (longer text is cut to 1023) and appends it. Never
  // pass text from a file or packet as the format: use Write("%s", text).
  void Write(const char* format, ...) QX_PRINTF_FORMAT(2, 3);
  // Appends the bytes as they are (no formatting, no length limit).
  void WriteRaw(const char* text, size_t length);
  // 85 hyphens and a line end.
  void WriteSeparator();
  // "###### Log Begin ######" and a line end.
  void WriteBeginMarker();
  // Hex dump, 16 bytes a line in four groups.
  void WriteHexDump(const void* buffer, int length);

  // A log that would grow past its size bound is cut in place: its first
  // lines (the start-up banner and system information) stay first, then one
  // line saying lines were cut, then the newest half of the bound.
  void SetSizeBound(size_t bytes);
  size_t SizeBound() const;

  static constexpr const char* kBeginMarker = "###### Log Begin ######";
  // The bound of one run's log; with the previous run's log beside it the
  // two stay within twice this.
  static constexpr size_t kDefaultSizeBound = size_t{4} << 20;
  // How much of the start of the log stays when it is cut (up to a line end).
  static constexpr size_t kKeptHead = 8192;
  // Longest stored path, its terminator included.
  static constexpr size_t kMaxPath = 260;

 private:
  void WriteLocked(const char* text, size_t length);
  void OpenLocked(const char* path);
  void CutLocked();

  int fd_ = -1;
  size_t size_ = 0;
  size_t sizeBound_ = kDefaultSizeBound;
  // End of the kept head once the log was first cut (0 until then).
  size_t headEnd_ = 0;
  char path_[kMaxPath] = {};
};

// The one client log of the process.
extern CErrorReport g_ErrorReport;

namespace qx::client::log {

// Where a log that cannot be renamed aside is cut so that only the last four
// runs (and at most the last 32767 bytes) stay. Returns the byte offset.
size_t PreviousLogCutPoint(const std::string& text);

// Formats a local time as LogTimestamp does, without the line end.
std::string FormatTimestamp(int year, int month, int day, int hour, int minute);

}  // namespace qx::client::log
