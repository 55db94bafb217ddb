// Bounded little-endian reader over bytes from a file or a packet. It never
// reads past the end: a read that does not fit fails, leaves the position
// where it was and marks the reader as short, so each caller decides what a
// short record means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace qx::client {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}
  explicit ByteReader(std::span<const uint8_t> bytes) : ByteReader(bytes.data(), bytes.size()) {}
  explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

  size_t Position() const { return position_; }
  size_t Remaining() const { return size_ - position_; }
  // False once any read did not fit.
  bool Ok() const { return !short_; }

  // True when count records of recordSize bytes fit in what remains; check
  // this before allocating for a count read from the data.
  bool CanHold(uint64_t count, size_t recordSize) const {
    if (recordSize == 0) return true;
    return count <= Remaining() / recordSize;
  }

  bool U8(uint8_t& out) { return Little(out); }
  bool U16(uint16_t& out) { return Little(out); }
  bool U32(uint32_t& out) { return Little(out); }
  bool I8(int8_t& out) { return Little(out); }
  bool I16(int16_t& out) { return Little(out); }
  bool I32(int32_t& out) { return Little(out); }
  bool F32(float& out) {
    uint32_t bits = 0;
    if (!U32(bits)) return false;
    std::memcpy(&out, &bits, sizeof(out));
    return true;
  }
  // Copies count bytes.
  bool Bytes(void* out, size_t count) {
    if (!Fits(count)) return false;
    if (count > 0) std::memcpy(out, data_ + position_, count);
    position_ += count;
    return true;
  }
  bool Skip(size_t count) {
    if (!Fits(count)) return false;
    position_ += count;
    return true;
  }
  // The unread bytes, without consuming them.
  const uint8_t* Current() const { return data_ + position_; }

 private:
  bool Fits(size_t count) {
    if (count <= Remaining()) return true;
    short_ = true;
    return false;
  }

  template <class T>
  bool Little(T& out) {
    if (!Fits(sizeof(T))) return false;
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(data_[position_ + i]) << (8 * i);
    out = static_cast<T>(value);
    position_ += sizeof(T);
    return true;
  }

  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
  bool short_ = false;
};

}  // namespace qx::client
