/*
 * Serves the files map through the data file interface: Open wraps the stored bytes without
 * copying them, and Seek and Read share one position in the opened file.
 */
#include "tests/support/MemoryDataFileSystem.h"

#include <algorithm>
#include <cstring>

namespace qx::test {

namespace data = qx::client::data;

bool MemoryDataFile::Seek(int offset, int origin) {
  // An unknown origin becomes -1 and is refused; a position past the end is accepted, and Read
  // then returns 0.
  const long long base = origin == 0 ? 0 : origin == 1 ? position_ : origin == 2 ? Size() : -1;
  if (!open_ || base < 0 || base + offset < 0 || base + offset > 0x7FFFFFFF) return false;
  position_ = static_cast<int>(base + offset);
  return true;
}

int MemoryDataFile::Read(void* buffer, int count) {
  // With 10 bytes reported over 4 real ones, reading stops at 4.
  const int available = std::min(Size(), static_cast<int>(bytes_.size()));
  if (!open_ || count <= 0 || position_ >= available) return 0;
  const int n = std::min(count, available - position_);
  std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

bool MemoryDataFileSystem::Exists(const std::string& path) { return files.count(path) != 0; }

std::unique_ptr<data::IDataFile> MemoryDataFileSystem::Open(const std::string& path) {
  const auto it = files.find(path);
  if (it == files.end()) return nullptr;
  const auto reported = reportedSizes.find(path);
  return std::make_unique<MemoryDataFile>(it->second, reported == reportedSizes.end() ? -1 : reported->second);
}

bool MemoryDataFileSystem::WriteAll(const std::string& path, const void* bytes, int count) {
  const auto* begin = static_cast<const uint8_t*>(bytes);
  // A negative count stores an empty file; an existing file is replaced whole.
  files[path].assign(begin, begin + std::max(count, 0));
  return true;
}

}  // namespace qx::test
