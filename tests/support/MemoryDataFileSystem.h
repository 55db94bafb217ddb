// A data file system over files held in memory, named by their exact game
// path; fuzz targets and tests register it in place of the disk.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"

namespace qx::test {

class MemoryDataFileSystem final : public qx::client::data::IDataFileSystem {
 public:
  bool Exists(const std::string& path) override;
  // The file reads the bytes in place: they must outlive it unchanged.
  std::unique_ptr<qx::client::data::IDataFile> Open(const std::string& path) override;
  bool WriteAll(const std::string& path, const void* bytes, int count) override;

  std::map<std::string, std::vector<uint8_t>> files;
};

}  // namespace qx::test
