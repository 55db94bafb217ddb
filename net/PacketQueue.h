// The received frames of one connection, oldest first, and the memory the
// connection receives into: bytes are received straight into chunks that are
// reused in arrival order, and the frames cut from them stay where they
// arrived, each taking just its own size. The bytes of a frame handed out by
// Pop stay valid until the next FreeHandedOut (the connection's next receive
// pass) or the queue's destruction; the record Pop returns, until the next
// frame is appended (the next receive).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace qx::network {

// One received frame. Behind it lie at least four more readable bytes (the
// next frame, the rest of the receive or spare room), so reading the header
// of a frame shorter than its own header stays inside the memory.
class ReceivedPacketBlock {
 public:
  const uint8_t* Frame() const { return frame_; }
  int Size() const { return size_; }

 private:
  friend class PacketQueue;
  const uint8_t* frame_ = nullptr;
  int size_ = 0;
};

class PacketQueue {
 public:
  PacketQueue() = default;
  PacketQueue(const PacketQueue&) = delete;
  PacketQueue& operator=(const PacketQueue&) = delete;

  // Where the next receive writes: room for size bytes that starts with the
  // carryBytes bytes at carry (the unfinished frame of the last receive),
  // moved there when they lie elsewhere.
  uint8_t* ReceiveArea(const uint8_t* carry, int carryBytes, size_t size);
  // The next size bytes of the receive area are a frame; it joins the queue.
  void AppendFrame(int size) {
    Chunk& tail = chunks_.back();
    ReceivedPacketBlock& record = records_.emplace_back();
    record.frame_ = tail.bytes.get() + tail.used;
    record.size_ = size;
    tail.used += static_cast<size_t>(size);
    ++tail.liveBlocks;
    ++queuedCount_;
  }
  // Hands out the oldest queued frame; null when none is queued.
  const ReceivedPacketBlock* Pop() {
    if (queuedCount_ == 0) return nullptr;
    --queuedCount_;
    return &records_[handedOut_++];
  }
  // Hands out every queued frame at once, so they are dropped.
  void ReleaseAll() {
    handedOut_ += queuedCount_;
    queuedCount_ = 0;
  }
  // Frees the frames handed out so far.
  void FreeHandedOut();
  // The records of the last count frames appended, oldest first.
  const ReceivedPacketBlock* LastAppended(size_t count) const { return records_.data() + records_.size() - count; }
  size_t QueuedCount() const { return queuedCount_; }
  size_t HandedOutCount() const { return handedOut_; }

 private:
  struct Chunk {
    std::unique_ptr<uint8_t[]> bytes;
    size_t capacity = 0;
    size_t used = 0;
    size_t liveBlocks = 0;  // frames of this chunk not yet freed
  };
  void StartChunk(size_t bytes);

  // Frames are freed in the order they arrived (they are handed out oldest
  // first), so the chunks form a queue as well; the last one receives.
  std::deque<Chunk> chunks_;
  std::vector<Chunk> spare_;
  // The records of the frames not yet freed: the handed-out ones, then the queued ones.
  std::vector<ReceivedPacketBlock> records_;
  size_t handedOut_ = 0;
  size_t queuedCount_ = 0;
};

}  // namespace qx::network
