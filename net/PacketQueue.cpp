#include "net/PacketQueue.h"

#include <cstring>

namespace qx::network {

namespace {

// Room for a few receives; small enough to stay in cache.
constexpr size_t kChunkSize = 64 * 1024;
// Readable bytes kept behind the last possible frame of a receive.
constexpr size_t kSlack = 8;
constexpr size_t kMaxSpareChunks = 2;

}  // namespace

void PacketQueue::StartChunk(size_t bytes) {
  Chunk chunk;
  if (!spare_.empty() && spare_.back().capacity >= bytes) {
    chunk = std::move(spare_.back());
    spare_.pop_back();
  } else {
    chunk.capacity = bytes > kChunkSize ? bytes : kChunkSize;
    // Zeroed once, so that nothing behind a frame is ever unset memory.
    chunk.bytes.reset(new uint8_t[chunk.capacity]());
  }
  chunk.used = 0;
  chunk.liveBlocks = 0;
  chunks_.push_back(std::move(chunk));
}

uint8_t* PacketQueue::ReceiveArea(const uint8_t* carry, int carryBytes, size_t size) {
  const size_t needed = size + kSlack;
  if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < needed) StartChunk(needed);
  Chunk& tail = chunks_.back();
  uint8_t* area = tail.bytes.get() + tail.used;
  if (carryBytes > 0 && carry != area) std::memmove(area, carry, static_cast<size_t>(carryBytes));
  return area;
}

void PacketQueue::FreeHandedOut() {
  size_t remaining = handedOut_;
  if (queuedCount_ == 0)
    records_.clear();
  else
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(handedOut_));
  handedOut_ = 0;
  while (remaining > 0 && !chunks_.empty()) {
    Chunk& head = chunks_.front();
    const size_t freed = remaining < head.liveBlocks ? remaining : head.liveBlocks;
    head.liveBlocks -= freed;
    remaining -= freed;
    if (head.liveBlocks != 0) break;
    // The receiving chunk stays; the unfinished frame behind its frames is
    // moved to its start by the next receive.
    if (chunks_.size() == 1) {
      head.used = 0;
      break;
    }
    if (spare_.size() < kMaxSpareChunks && head.capacity == kChunkSize) spare_.push_back(std::move(head));
    chunks_.pop_front();
  }
}

}  // namespace qx::network
