/*
 * Passes stereo frames from one writing thread to one reading thread without a lock. Both
 * positions are running frame counts, so their difference is the fill level and a full ring
 * differs from an empty one.
 */
#include "audio/StreamRing.h"

#include <algorithm>

namespace qx::audio {

StreamRing::StreamRing(size_t capacityFrames)
    : samples_(std::max<size_t>(capacityFrames, 1) * 2), capacity_(std::max<size_t>(capacityFrames, 1)) {}

size_t StreamRing::FreeFrames() const {
  return capacity_ - (writeFrame_.load(std::memory_order_relaxed) - readFrame_.load(std::memory_order_acquire));
}

size_t StreamRing::Write(const float* stereo, size_t count) {
  const size_t write = writeFrame_.load(std::memory_order_relaxed);
  const size_t n = std::min(count, FreeFrames());
  for (size_t i = 0; i < n; ++i) {
    // The count wraps just for indexing: with capacity 4, frame 5 lands in slot 1, at samples 2
    // and 3.
    const size_t at = ((write + i) % capacity_) * 2;
    samples_[at] = stereo[i * 2];
    samples_[at + 1] = stereo[i * 2 + 1];
  }
  // Published after the samples are stored, so a reader that sees the new count also sees their
  // data.
  writeFrame_.store(write + n, std::memory_order_release);
  return n;
}

size_t StreamRing::Read(float* stereo, size_t count) {
  const size_t read = readFrame_.load(std::memory_order_relaxed);
  const size_t available = writeFrame_.load(std::memory_order_acquire) - read;
  const size_t n = std::min(count, available);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = ((read + i) % capacity_) * 2;
    stereo[i * 2] = samples_[at];
    stereo[i * 2 + 1] = samples_[at + 1];
  }
  readFrame_.store(read + n, std::memory_order_release);
  return n;
}

bool StreamRing::Drained() const {
  if (!finished_.load(std::memory_order_acquire)) return false;
  return writeFrame_.load(std::memory_order_acquire) == readFrame_.load(std::memory_order_relaxed);
}

}  // namespace qx::audio
