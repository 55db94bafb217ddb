/*
 * Finds or makes the cache folder, then reads, writes, appends to and removes small files by path.
 * UserCacheFolder picks the base and checks its own two folders; its result is what callers build
 * paths from, and an empty result means there is no folder to use. Writing and appending share
 * WriteWithFlags and differ only in one open flag.
 */
#include "platform/UserCacheFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace qx::client::platform {

namespace {

// A folder of this user only, made when missing; a link or another owner's folder is refused.
bool EnsurePrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // Since mkdir also accepts an existing name, what stands there must still be checked; lstat
  // looks at a link itself, so a link fails S_ISDIR.
  if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return false;
  return true;
}

bool WriteWithFlags(const std::string& path, const std::string& text, int flags) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | flags, 0600);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  // The mode given to open counts only when the file is created, so an older file of mode 0644
  // (0644 & 077 = 044) is narrowed here.
  if (ok && (info.st_mode & 077) != 0) fchmod(fd, 0600);
  size_t done = 0;
  // One write may take only part of the text, so the loop goes on from done; an interrupted call
  // is repeated.
  while (ok && done < text.size()) {
    const ssize_t put = write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    ok = put > 0;
    if (ok) done += static_cast<size_t>(put);
  }
  close(fd);
  return ok;
}

}  // namespace

std::string UserCacheFolder() {
  std::string base;
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // A relative base is ignored, as it would depend on the working directory.
  if (cache != nullptr && cache[0] == '/') {
    base = cache;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    base = std::string(home) + "/.cache";
  }
  // The base may be shared with other programs; only our own folders are made private.
  if (mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) return {};
  const std::string maker = base + "/Halvor";
  const std::string folder = maker + "/Za2";
  // The order matters: mkdir makes one level only, so the outer folder must exist before the inner
  // one.
  if (!EnsurePrivateFolder(maker) || !EnsurePrivateFolder(folder)) return {};
  return folder;
}

bool ReadPrivateFile(const std::string& path, std::string& text, size_t maxBytes) {
  text.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) <= maxBytes;
  char buffer[512];
  while (ok) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    text.append(buffer, static_cast<size_t>(got));
    // The size checked above may be out of date if the file grows while it is read, so the limit
    // is checked again after each block.
    ok = text.size() <= maxBytes;
  }
  close(fd);
  if (!ok) text.clear();
  return ok;
}

// The old content is cut off at opening, so a failure later can leave the file empty or holding
// only part of the text.
bool WritePrivateFile(const std::string& path, const std::string& text) { return WriteWithFlags(path, text, O_TRUNC); }
bool AppendPrivateFile(const std::string& path, const std::string& text) {
  return WriteWithFlags(path, text, O_APPEND);
}
void RemovePrivateFile(const std::string& path) { unlink(path.c_str()); }

}  // namespace qx::client::platform
