/*
 * Copies one stat result into a DiskFileStatus; a failed stat returns before any field is written.
 */
#include "platform/DiskFileStatus.h"

#include <sys/stat.h>

namespace qx::client::platform {

bool ReadDiskFileStatus(const std::string& diskPath, DiskFileStatus& status) {
  struct stat info {};
  if (::stat(diskPath.c_str(), &info) != 0) return false;
  status.directory = S_ISDIR(info.st_mode);
  status.size = static_cast<int64_t>(info.st_size);
  // Seconds and nanoseconds stay separate, so two changes within one second can still differ.
  status.modifiedSeconds = static_cast<int64_t>(info.st_mtim.tv_sec);
  status.modifiedNanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
  return true;
}

}  // namespace qx::client::platform
