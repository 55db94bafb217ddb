// A data file over bytes in memory (the bytes must outlive it) and a file
// system of them, for fuzz targets, benchmarks and tests that feed a reader
// without touching the disk.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"

namespace qx::test {

class MemoryDataFile final : public client::data::IDataFile {
 public:
  explicit MemoryDataFile(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  int Size() const override { return open_ ? static_cast<int>(bytes_.size()) : 0; }
  int Tell() const override { return open_ ? position_ : -1; }
  bool Seek(int offset, int origin) override {
    const long long base = origin == 0 ? 0 : origin == 1 ? position_ : origin == 2 ? Size() : -1;
    if (!open_ || base < 0 || base + offset < 0 || base + offset > 0x7FFFFFFF) return false;
    position_ = static_cast<int>(base + offset);
    return true;
  }
  int Read(void* buffer, int count) override {
    if (!open_ || count <= 0 || position_ >= Size()) return 0;
    const int n = std::min(count, Size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  bool open_ = true;
  int position_ = 0;
};

// Named files in memory; writes are refused.
class MemoryDataFileSystem final : public client::data::IDataFileSystem {
 public:
  bool Exists(const std::string& path) override { return files.count(path) != 0; }
  std::unique_ptr<client::data::IDataFile> Open(const std::string& path) override {
    const auto it = files.find(path);
    return it == files.end() ? nullptr : std::make_unique<MemoryDataFile>(it->second);
  }
  bool WriteAll(const std::string&, const void*, int) override { return false; }

  std::map<std::string, std::vector<uint8_t>> files;
};

}  // namespace qx::test
