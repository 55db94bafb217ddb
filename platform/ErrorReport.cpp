#include "platform/ErrorReport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string_view>

CErrorReport g_ErrorReport;

namespace {

// Guards every write and every reopen, across all instances. Constant-initialised,
// so it is usable while other static objects are still being built.
std::mutex g_logLock;

constexpr size_t kLineBufferSize = 1024;
constexpr size_t kMaxPreviousRead = 131071;
constexpr size_t kMaxKeptTail = 32767;
constexpr size_t kRunsKept = 4;
constexpr size_t kMarkerLength = 23;
constexpr const char kPrevTag[] = ".prev";
constexpr size_t kPrevPathSize = CErrorReport::kMaxPath + sizeof(kPrevTag);
constexpr int kOpenAttempts = 4;

constexpr const char kSeparator[] =
    "-------------------------------------------------------------------------------------\r\n";
static_assert(sizeof(kSeparator) - 1 == 85 + 2);
constexpr const char kBeginLine[] = "###### Log Begin ######\r\n";

// "dir/QxError.log" -> "dir/QxError.prev.log"; a name without extension gets
// ".prev" appended. A leading dot of the file name does not start an extension.
void PreviousLogPath(const char* path, char (&out)[kPrevPathSize]) {
  const char* slash = std::strrchr(path, '/');
  const char* name = slash != nullptr ? slash + 1 : path;
  const char* dot = std::strrchr(name, '.');
  if (dot == nullptr || dot == name) {
    std::snprintf(out, sizeof(out), "%s%s", path, kPrevTag);
    return;
  }
  std::snprintf(out, sizeof(out), "%.*s%s%s", static_cast<int>(dot - path), path, kPrevTag, dot);
}

// False only when another open file description holds the lock. A file system
// without lock support is used unlocked rather than losing the log.
bool LockUnlessHeld(int fd) {
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    return errno != EWOULDBLOCK;
  }
}

// Whether fd is still the file named path (another client may have renamed it
// aside between our open and our lock).
bool StillAtPath(int fd, const char* path) {
  struct stat opened {};
  struct stat named {};
  if (fstat(fd, &opened) != 0 || stat(path, &named) != 0) return false;
  return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens path for reading and writing, creating it, and takes the exclusive
// lock. Returns -1 when the file cannot be opened or another client holds it.
int OpenExclusive(const char* path) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (!LockUnlessHeld(fd)) {
      close(fd);
      return -1;
    }
    if (StillAtPath(fd, path)) return fd;
    close(fd);
  }
  return -1;
}

bool WriteAllAt(int fd, const char* bytes, size_t length, off_t offset) {
  while (length > 0) {
    const ssize_t written = pwrite(fd, bytes, length, offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    length -= static_cast<size_t>(written);
    offset += written;
  }
  return true;
}

// Keeps only the last runs of a log that could not be renamed aside.
void TrimInPlace(int fd) {
  std::string text(kMaxPreviousRead, '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  const size_t cut = qx::client::log::PreviousLogCutPoint(text);
  if (cut == 0) return;
  if (ftruncate(fd, 0) != 0) return;
  WriteAllAt(fd, text.data() + cut, text.size() - cut, 0);
}

}  // namespace

CErrorReport::CErrorReport() { Open("QxError.log"); }

CErrorReport::CErrorReport(std::nullptr_t) {}

CErrorReport::~CErrorReport() { Close(); }

void CErrorReport::Open(const char* path) {
  std::lock_guard<std::mutex> guard(g_logLock);
  OpenLocked(path);
}

void CErrorReport::Close() {
  std::lock_guard<std::mutex> guard(g_logLock);
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool CErrorReport::IsOpen() const {
  std::lock_guard<std::mutex> guard(g_logLock);
  return fd_ >= 0;
}

void CErrorReport::OpenLocked(const char* path) {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (path == nullptr) path = "";
  if (path != path_) std::snprintf(path_, sizeof(path_), "%s", path);
  if (path_[0] == '\0') return;

  int fd = OpenExclusive(path_);
  if (fd < 0) return;  // another client owns this log: leave it untouched

  struct stat info {};
  if (fstat(fd, &info) == 0 && info.st_size > 0) {
    char previous[kPrevPathSize];
    PreviousLogPath(path_, previous);
    if (rename(path_, previous) == 0) {
      // Hold the old lock until the fresh file is locked, so there is no moment
      // when neither file is held.
      const int fresh = OpenExclusive(path_);
      close(fd);
      if (fresh < 0) return;
      if (ftruncate(fresh, 0) != 0) {
        close(fresh);
        return;
      }
      fd = fresh;
    } else {
      TrimInPlace(fd);
    }
  }
  const off_t end = lseek(fd, 0, SEEK_END);
  size_ = end > 0 ? static_cast<size_t>(end) : 0;
  headEnd_ = 0;
  fd_ = fd;
}

void CErrorReport::SetSizeBound(size_t bytes) {
  std::lock_guard<std::mutex> guard(g_logLock);
  sizeBound_ = bytes;
}

size_t CErrorReport::SizeBound() const {
  std::lock_guard<std::mutex> guard(g_logLock);
  return sizeBound_;
}

void CErrorReport::CutLocked() {
  if (headEnd_ == 0) {
    // The head ends at the last line end within its first bytes (a head with
    // none is kept whole up to its limit).
    std::string head(std::min({kKeptHead, sizeBound_ / 4, size_}), '\0');
    const ssize_t got = pread(fd_, head.data(), head.size(), 0);
    head.resize(got > 0 ? static_cast<size_t>(got) : 0);
    const size_t lineEnd = head.rfind('\n');
    headEnd_ = lineEnd != std::string::npos ? lineEnd + 1 : head.size();
  }
  char note[128];
  const int noteLength = std::snprintf(note, sizeof(note), "[LOG] older lines cut to keep the log within %zu bytes\r\n",
                                       sizeBound_);
  // The newest lines fill half the bound, from a line start.
  const size_t tailWanted = sizeBound_ / 2;
  const size_t tailFrom = size_ > headEnd_ + tailWanted ? size_ - tailWanted : headEnd_;
  std::string tail(size_ - tailFrom, '\0');
  size_t got = 0;
  while (got < tail.size()) {
    const ssize_t n = pread(fd_, tail.data() + got, tail.size() - got, static_cast<off_t>(tailFrom + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  tail.resize(got);
  const size_t lineStart = tail.find('\n');
  const size_t keepFrom = lineStart != std::string::npos ? lineStart + 1 : tail.size();
  if (ftruncate(fd_, static_cast<off_t>(headEnd_)) != 0) return;
  size_ = headEnd_;
  if (noteLength > 0 && WriteAllAt(fd_, note, static_cast<size_t>(noteLength), static_cast<off_t>(size_)))
    size_ += static_cast<size_t>(noteLength);
  if (WriteAllAt(fd_, tail.data() + keepFrom, tail.size() - keepFrom, static_cast<off_t>(size_)))
    size_ += tail.size() - keepFrom;
  lseek(fd_, static_cast<off_t>(size_), SEEK_SET);
}

void CErrorReport::WriteLocked(const char* text, size_t length) {
  if (fd_ < 0 || length == 0) return;
  if (size_ + length > sizeBound_) CutLocked();
  size_t done = 0;
  while (done < length) {
    const ssize_t written = write(fd_, text + done, length - done);
    if (written > 0) {
      done += static_cast<size_t>(written);
      size_ += static_cast<size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    // The rest of the line is lost; later lines go to a fresh file.
    OpenLocked(path_);
    return;
  }
}

void CErrorReport::Write(const char* format, ...) {
  if (format == nullptr) return;
  char line[kLineBufferSize];
  va_list args;
  va_start(args, format);
  const int formatted = std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  if (formatted <= 0) return;
  const size_t length = static_cast<size_t>(formatted) < sizeof(line) ? static_cast<size_t>(formatted)
                                                                        : sizeof(line) - 1;
  std::lock_guard<std::mutex> guard(g_logLock);
  WriteLocked(line, length);
}

void CErrorReport::WriteRaw(const char* text, size_t length) {
  if (text == nullptr || length == 0) return;
  std::lock_guard<std::mutex> guard(g_logLock);
  WriteLocked(text, length);
}

void CErrorReport::WriteSeparator() { WriteRaw(kSeparator, sizeof(kSeparator) - 1); }

void CErrorReport::WriteBeginMarker() { WriteRaw(kBeginLine, sizeof(kBeginLine) - 1); }

void CErrorReport::WriteHexDump(const void* buffer, int length) {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  if (bytes == nullptr || length < 0) length = 0;

  uint32_t head = 0;
  for (int i = 0; i < length && i < 4; ++i) head |= static_cast<uint32_t>(bytes[i]) << (8 * i);

  // A head of 13 characters, 32 hex digits, 3 blanks and the line end.
  char line[64];
  size_t used = static_cast<size_t>(std::snprintf(line, sizeof(line), "0x%08X : ", head));
  static constexpr char kDigits[] = "0123456789ABCDEF";
  static constexpr char kContinuation[] = "           : ";
  for (int i = 0; i < length; ++i) {
    line[used++] = kDigits[bytes[i] >> 4];
    line[used++] = kDigits[bytes[i] & 0x0F];
    if (i == 0 || i == length - 1) continue;
    if (i % 16 == 15) {
      line[used++] = '\r';
      line[used++] = '\n';
      WriteRaw(line, used);
      std::memcpy(line, kContinuation, sizeof(kContinuation) - 1);
      used = sizeof(kContinuation) - 1;
    } else if (i % 4 == 3) {
      line[used++] = ' ';
    }
  }
  line[used++] = '\r';
  line[used++] = '\n';
  WriteRaw(line, used);
}

int LogTimestamp(bool lineEnd) {
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  g_ErrorReport.Write("%4d/%02d/%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                      local.tm_hour, local.tm_min);
  if (lineEnd) g_ErrorReport.Write("\r\n");
  return 0;
}

namespace qx::client::log {

size_t PreviousLogCutPoint(const std::string& text) {
  const std::string_view marker(CErrorReport::kBeginMarker, kMarkerLength);
  // The start positions of the last kRunsKept markers, oldest first once full.
  size_t recent[kRunsKept] = {};
  size_t found = 0;
  size_t at = text.find('#');
  while (at != std::string::npos) {
    if (text.compare(at, kMarkerLength, marker) == 0) {
      recent[found % kRunsKept] = at;
      ++found;
      at = text.find('#', at + kMarkerLength);
    } else {
      at = text.find('#', at + 1);
    }
  }
  size_t cut = 0;
  if (found > kRunsKept) cut = recent[found % kRunsKept];
  if (text.size() >= kMaxKeptTail) cut = kMaxKeptTail;
  return cut;
}

std::string FormatTimestamp(int year, int month, int day, int hour, int minute) {
  char text[64];
  std::snprintf(text, sizeof(text), "%4d/%02d/%02d %02d:%02d", year, month, day, hour, minute);
  return text;
}

}  // namespace qx::client::log
