/*
 * Keeps a byte block that grows on demand, with one position marking where the next write lands.
 * Writing and assigning both go through the resize step when they need room. The position never
 * passes the size, and the size never passes the capacity.
 */
#include "app/XStreamBuf.h"

#include <cstring>
#include <stdexcept>

namespace sprig {

namespace {

constexpr std::uint32_t kMaxSize = 0xFFFFFFFCu;  // Largest size whose rounding fits 32 bits.

}  // namespace

xstreambuf::xstreambuf() = default;

xstreambuf::~xstreambuf() = default;

xstreambuf::xstreambuf(const xstreambuf& other) { *this = other; }

xstreambuf& xstreambuf::operator=(const xstreambuf& other) {
  if (this == &other) {
    // Assigning a buffer to itself still moves the position to the end, as any other source would.
    position_ = size_;
    return *this;
  }
  if (size_ < other.size_) Resize(other.size_);
  if (other.size_ > 0) std::memcpy(data_.get(), other.data_.get(), other.size_);
  size_ = other.size_;
  position_ = other.size_;
  return *this;
}

std::uint32_t xstreambuf::RoundedCapacity(std::uint32_t n) {
  // Same as 4 * floor(n / 4.0 + 0.99): the fraction of n / 4 is at most 0.75.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) + 3u) / 4u * 4u);
}

void xstreambuf::Resize(std::uint32_t n) {
  if (n > kMaxSize) throw std::length_error("xstreambuf: size too large");
  if (capacity_ < n) {
    const std::uint32_t capacity = RoundedCapacity(n);
    // If this allocation throws, the buffer is unchanged, since the old block is replaced only
    // after the copy. For n = 5 the new block holds 8 bytes.
    std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[capacity]());
    const std::uint32_t keep = n < size_ ? n : size_;
    if (keep > 0) std::memcpy(block.get(), data_.get(), keep);
    data_ = std::move(block);
    capacity_ = capacity;
  }
  // Growth within the capacity leaves the bytes past the old size as they were; only a new block
  // brings zeros.
  size_ = n;
  if (position_ > n) position_ = n;
}

xstreambuf& xstreambuf::Write(const void* source, std::uint32_t count) {
  // Subtracting from the limit cannot wrap, whereas position_ + count could.
  if (count > kMaxSize - position_) throw std::length_error("xstreambuf: write too large");
  const std::uint32_t end = position_ + count;
  if (end > size_) Resize(end);
  if (count > 0) std::memcpy(data_.get() + position_, source, count);
  position_ = end;
  return *this;
}

}  // namespace sprig
