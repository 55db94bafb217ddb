// Points the process-wide registry store at a file of its own while it
// lives, so tests that run side by side never share preferences.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/RegistryStore.h"

namespace qx::test {

class TempRegistry {
 public:
  TempRegistry() : previous_(client::platform::GetRegistry().FilePath()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qxregistry-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) close(fd);
    path_ = pattern;
    std::remove(path_.c_str());
    client::platform::GetRegistry().SetFilePath(path_);
  }
  ~TempRegistry() {
    client::platform::GetRegistry().SetFilePath(previous_);
    std::remove(path_.c_str());
  }
  TempRegistry(const TempRegistry&) = delete;
  TempRegistry& operator=(const TempRegistry&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string previous_;
  std::string path_;
};

}  // namespace qx::test
