/*
 * Plays a socket from a byte range and a read position: feeding sets the range, Recv copies from
 * it and moves the position on, and Send appends to a separate record. The range lies either in
 * the object's own buffer or in the caller's memory. Closing only bars sending and receiving;
 * unread and sent bytes stay.
 */
#include "net/MemorySocketBackend.h"

#include <cstring>

#include "net/SocketErrors.h"
#include "net/StreamScramble.h"

namespace qx::network {

void MemorySocketBackend::Feed(const uint8_t* data, size_t size) {
  // Keep what is still unread, then add the new bytes behind it.
  std::vector<uint8_t> rest;
  // The unread bytes may lie in external memory; copying them here ends the dependence on it.
  if (data_ != nullptr) rest.assign(data_ + position_, data_ + size_);
  if (data != nullptr) rest.insert(rest.end(), data, data + size);
  fed_.swap(rest);
  data_ = fed_.data();
  size_ = fed_.size();
  position_ = 0;
}

// Bytes still unread from an earlier feed are dropped, not queued in front.
void MemorySocketBackend::FeedExternal(const uint8_t* data, size_t size) {
  data_ = data;
  size_ = size;
  position_ = 0;
}

bool MemorySocketBackend::CreateSocket(int) {
  open_ = true;
  return true;
}

bool MemorySocketBackend::Close() {
  open_ = false;
  return true;
}

int MemorySocketBackend::Send(const uint8_t* data, int length) {
  if (!open_) {
    lastError_ = kSocketErrorNotSocket;
    return -1;
  }
  if (data != nullptr && length > 0) sent_.insert(sent_.end(), data, data + length);
  lastError_ = 0;
  return length;
}

int MemorySocketBackend::Recv(uint8_t* buffer, int size) {
  if (!open_) {
    lastError_ = kSocketErrorNotSocket;
    return -1;
  }
  size_t count = size_ - position_;
  // Running dry reports would-block, because a result of 0 would mean that the peer closed.
  if (count == 0) {
    lastError_ = kSocketErrorWouldBlock;
    return -1;
  }
  if (size >= 0 && count > static_cast<size_t>(size)) count = static_cast<size_t>(size);
  if (chunkLimit_ != 0 && count > chunkLimit_) count = chunkLimit_;
  std::memcpy(buffer, data_ + position_, count);
  position_ += count;
  // Unscrambling works on the caller's copy, so the fed bytes stay as they were.
  if (gameServerPort_) UnscrambleStream(buffer, count);
  lastError_ = 0;
  return static_cast<int>(count);
}

bool MemorySocketBackend::IsWouldBlock(int error) const { return error == kSocketErrorWouldBlock; }

bool MemorySocketBackend::PeerAddress(PeerAddressRecord& out) const {
  out = PeerAddressRecord{};
  if (!open_) return false;
  out.address[0] = 127;
  out.address[3] = 1;
  out.port = gameServerPort_ ? 55901 : 0;
  return true;
}

}  // namespace qx::network
