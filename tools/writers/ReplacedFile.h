// Writes a fixture file whole by replacing it: a file already there (which
// may be a link shared with other copies of a folder) is removed first and
// never written into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace qx::test {

// Creates the folders above the file too; false when it cannot be written.
inline bool ReplaceFileBytes(const std::filesystem::path& target, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  std::filesystem::remove(target, error);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace qx::test
