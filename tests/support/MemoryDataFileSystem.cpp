#include "tests/support/MemoryDataFileSystem.h"

#include <algorithm>
#include <cstring>

namespace qx::test {

namespace {

namespace data = qx::client::data;

class MemoryFile final : public data::IDataFile {
 public:
  explicit MemoryFile(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  int Size() const override { return open_ ? static_cast<int>(bytes_.size()) : 0; }
  int Tell() const override { return open_ ? position_ : -1; }
  bool Seek(int offset, int origin) override {
    const int base = origin == 0 ? 0 : origin == 1 ? position_ : origin == 2 ? Size() : -1;
    if (!open_ || base < 0 || base + offset < 0) return false;
    position_ = base + offset;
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

}  // namespace

bool MemoryDataFileSystem::Exists(const std::string& path) { return files.count(path) != 0; }

std::unique_ptr<data::IDataFile> MemoryDataFileSystem::Open(const std::string& path) {
  const auto it = files.find(path);
  return it == files.end() ? nullptr : std::make_unique<MemoryFile>(it->second);
}

bool MemoryDataFileSystem::WriteAll(const std::string& path, const void* bytes, int count) {
  const auto* begin = static_cast<const uint8_t*>(bytes);
  files[path].assign(begin, begin + std::max(count, 0));
  return true;
}

}  // namespace qx::test
