// A private working folder for fuzz targets that read settings from files:
// made once per process under the system's temporary folder and entered, so
// the game paths of the readers land in it and never in the user's files.
// It is removed when the process ends normally (a crash leaves it to look at).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qx::fuzz {

struct FuzzFolder {
  std::filesystem::path path;
  ~FuzzFolder() {
    std::error_code error;
    std::filesystem::current_path(path.parent_path(), error);
    std::filesystem::remove_all(path, error);
  }
};

inline const std::filesystem::path& EnterFuzzFolder() {
  static const FuzzFolder folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::filesystem::current_path(pattern);
    return FuzzFolder{std::filesystem::path(pattern)};
  }();
  return folder.path;
}

inline void WriteFuzzFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (size > 0) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace qx::fuzz
