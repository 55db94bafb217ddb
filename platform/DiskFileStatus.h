// The status of a file on disk (kind, size, time of the last change), read
// for the code above the platform that watches game files for edits.
#pragma once

#include <cstdint>
#include <string>

namespace qx::client::platform {

struct DiskFileStatus {
  bool directory = false;
  int64_t size = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;  // within the second
};

// The status of the disk path (links followed); false when it cannot be
// read, status then untouched.
bool ReadDiskFileStatus(const std::string& diskPath, DiskFileStatus& status);

}  // namespace qx::client::platform
