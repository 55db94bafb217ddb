// Little-endian byte writer for building binary fixtures field by field.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace qx::test {

// Copies text into the slot of `size` bytes at `at` of a record, leaving the
// slot's last byte for its terminator (a longer text is cut).
inline void PutSlotText(std::vector<uint8_t>& record, size_t at, size_t size, std::string_view text) {
  std::memcpy(record.data() + at, text.data(), std::min(text.size(), size - 1));
}

// Copies at most `width` bytes of text to `at` (a field without terminator).
inline void PutFixedText(std::vector<uint8_t>& out, size_t at, std::string_view text, size_t width) {
  std::memcpy(out.data() + at, text.data(), std::min(text.size(), width));
}

class ByteWriter {
 public:
  ByteWriter& U8(uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  ByteWriter& U16(uint16_t value) { return U8(static_cast<uint8_t>(value)).U8(static_cast<uint8_t>(value >> 8)); }
  ByteWriter& U32(uint32_t value) {
    return U16(static_cast<uint16_t>(value)).U16(static_cast<uint16_t>(value >> 16));
  }
  ByteWriter& F32(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return U32(bits);
  }
  ByteWriter& Bytes(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  ByteWriter& Fill(uint8_t value, size_t count) {
    bytes_.insert(bytes_.end(), count, value);
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace qx::test
