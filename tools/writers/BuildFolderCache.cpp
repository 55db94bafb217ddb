/*
 * Keeps one finished folder per build name under a root shared between processes. A caller takes
 * the build's file lock, returns an existing folder at once, or else fills a side folder and
 * renames it into place. The lock lasts until the function returns, so the check, the write and
 * the cleanup all happen under it.
 */
#include "tools/writers/BuildFolderCache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qx::test {

namespace fs = std::filesystem;

namespace {

// An exclusive lock on a file, held until destroyed (or the process ends).
class FileLock {
 public:
  // Close-on-exec keeps a program started during the write from inheriting the descriptor, which
  // would hold the lock after this object is gone.
  explicit FileLock(const fs::path& path) : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~FileLock() {
    // Closing the descriptor releases the lock; the lock file itself stays.
    if (fd_ >= 0) close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

std::string BuildNameOf(const fs::path& file, std::error_code& error) {
  const auto size = fs::file_size(file, error);
  if (error) return {};
  const auto written = fs::last_write_time(file, error);
  if (error) return {};
  return std::to_string(size) + "-" + std::to_string(written.time_since_epoch().count());
}

std::string EnsureBuildFolder(const fs::path& root, const std::string& build, const FolderWrite& write,
                              fs::path& folder) {
  std::error_code error;
  fs::create_directories(root, error);
  if (error) return "cannot make " + root.string() + ": " + error.message();
  const fs::path lockPath = root / (build + ".lock");
  FileLock lock(lockPath);
  if (!lock.Held()) return "cannot lock " + lockPath.string();
  const fs::path target = root / build;
  // Looked up only once the lock is held, so a process that waited finds the folder the previous
  // holder made.
  if (fs::is_directory(target, error)) {
    folder = target;
    return {};
  }
  // What a process that ended while writing left; no one else writes now.
  const fs::path part = root / (build + ".part");
  fs::remove_all(part, error);
  fs::create_directories(part, error);
  if (error) return "cannot make " + part.string() + ": " + error.message();
  std::string failed;
  try {
    // A thrown standard exception is turned into a message, so both kinds of failure take the same
    // cleanup below.
    failed = write(part);
  } catch (const std::exception& thrown) {
    failed = thrown.what();
  }
  if (!failed.empty()) {
    fs::remove_all(part, error);
    return failed;
  }
  // The target name appears only with complete contents, which is why its mere existence counts as
  // success above.
  fs::rename(part, target, error);
  if (error) {
    const std::string message = "cannot rename " + part.string() + ": " + error.message();
    fs::remove_all(part, error);
    return message;
  }
  // Folders and locks of earlier builds are no longer read.
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
    const fs::path name = entry.path().filename();
    if (name != build && name != lockPath.filename()) fs::remove_all(entry.path(), error);
  }
  folder = target;
  return {};
}

}  // namespace qx::test
