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

// One file over bytes in memory, read in place: they must outlive it.
class MemoryDataFile final : public qx::client::data::IDataFile {
 public:
  // A reported size other than the bytes' own plays a file that changed after
  // it was opened; reads never go past the bytes.
  explicit MemoryDataFile(const std::vector<uint8_t>& bytes, int reportedSize = -1)
      : bytes_(bytes), reportedSize_(reportedSize) {}
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  int Size() const override {
    return open_ ? (reportedSize_ >= 0 ? reportedSize_ : static_cast<int>(bytes_.size())) : 0;
  }
  int Tell() const override { return open_ ? position_ : -1; }
  bool Seek(int offset, int origin) override;
  int Read(void* buffer, int count) override;

 private:
  const std::vector<uint8_t>& bytes_;
  int reportedSize_ = -1;
  bool open_ = true;
  int position_ = 0;
};

class MemoryDataFileSystem final : public qx::client::data::IDataFileSystem {
 public:
  bool Exists(const std::string& path) override;
  // The file reads the bytes in place: they must outlive it unchanged.
  std::unique_ptr<qx::client::data::IDataFile> Open(const std::string& path) override;
  bool WriteAll(const std::string& path, const void* bytes, int count) override;

  std::map<std::string, std::vector<uint8_t>> files;
  // Sizes the opened files report instead of their bytes' own, by path.
  std::map<std::string, int> reportedSizes;
};

}  // namespace qx::test
