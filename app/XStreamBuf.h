// A small growable byte buffer; message-box events carry their payload in one.
#pragma once

#include <cstdint>
#include <memory>

namespace sprig {

class xstreambuf {
 public:
  // An empty buffer that owns no block yet.
  xstreambuf();
  // Releases the block.
  virtual ~xstreambuf();
  // Same size and bytes as other; the position is at the end.
  xstreambuf(const xstreambuf& other);
  // Takes other's size and bytes (growing when smaller); the position is at the end.
  xstreambuf& operator=(const xstreambuf& other);

  // The first byte; null for a buffer that never grew.
  std::uint8_t* GetBuffer() { return data_.get(); }
  const std::uint8_t* GetBuffer() const { return data_.get(); }
  // Number of valid bytes.
  std::uint32_t GetSize() const { return size_; }
  // Offset where the next write goes.
  std::uint32_t GetPosition() const { return position_; }
  // Bytes allocated for the block.
  std::uint32_t GetCapacity() const { return capacity_; }

  // Sets the size to n, growing the block (zero-filled) when it is too small;
  // a smaller n keeps the block. Throws std::length_error beyond 4 GiB - 4.
  void Resize(std::uint32_t n);
  // Copies count bytes to the position (overwriting, growing the size when
  // needed) and advances the position. Throws std::length_error when the end
  // would pass 4 GiB - 4.
  xstreambuf& Write(const void* source, std::uint32_t count);

  // Block size allocated for n bytes: n rounded up to a multiple of 4.
  static std::uint32_t RoundedCapacity(std::uint32_t n);

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::uint32_t position_ = 0;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace sprig
