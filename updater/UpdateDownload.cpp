#include "updater/UpdateDownload.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "updater/UpdateFiles.h"

namespace qx::updater {

UpdateDownload::~UpdateDownload() { Drop(); }

void UpdateDownload::Drop() {
  if (file_ >= 0) ::close(file_);
  file_ = -1;
  if (folder_ >= 0) {
    if (!kept_) ::unlinkat(folder_, name_.c_str(), 0);
    ::close(folder_);
  }
  folder_ = -1;
}

bool UpdateDownload::Open(const std::string& base, const std::string& relative, uint32_t expectedSize) {
  Drop();
  SafeTarget target;
  const std::string candidate = relative + ".new";
  if (!target.Open(base, candidate, true)) return false;
  const int file =
      ::openat(target.Folder(), target.Name().c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const int folder = ::fcntl(target.Folder(), F_DUPFD_CLOEXEC, 0);
  if (folder < 0) {
    ::close(file);
    ::unlinkat(target.Folder(), target.Name().c_str(), 0);
    return false;
  }
  file_ = file;
  folder_ = folder;
  name_ = target.Name();
  kept_ = false;
  written_ = 0;
  expectedSize_ = expectedSize;
  return true;
}

bool UpdateDownload::Append(const uint8_t* bytes, uint32_t count) {
  if (file_ < 0) return false;
  uint32_t done = 0;
  while (done < count) {
    const ssize_t put = ::write(file_, bytes + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<uint32_t>(put);
  }
  written_ += count;
  return true;
}

bool UpdateDownload::Finish(Md5Digest& digest, std::vector<uint8_t>* keep) {
  if (file_ < 0) return false;
  bool read = ::fsync(file_) == 0 && ::lseek(file_, 0, SEEK_SET) == 0;
  if (read && keep != nullptr) {
    keep->assign(written_, 0);
    size_t done = 0;
    while (read && done < keep->size()) {
      const ssize_t got = ::read(file_, keep->data() + done, keep->size() - done);
      if (got < 0 && errno == EINTR) continue;
      read = got > 0;
      if (read) done += static_cast<size_t>(got);
    }
    read = read && ComputeMd5(*keep, digest);
  } else if (read) {
    read = ComputeDescriptorMd5(file_, digest);
  }
  const bool closed = ::close(file_) == 0;
  file_ = -1;
  return read && closed;
}

}  // namespace qx::updater
