// A single-producer, single-consumer ring of stereo frames between a
// stream's decoding worker and the mixer: neither side ever waits.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace qx::audio {

class StreamRing {
 public:
  explicit StreamRing(size_t capacityFrames);
  // Producer: frames that fit now.
  size_t FreeFrames() const;
  // Producer: appends up to count frames; returns how many fitted.
  size_t Write(const float* stereo, size_t count);
  // Producer: no frame follows the ones written.
  void Finish() { finished_.store(true, std::memory_order_release); }
  // Consumer: takes up to count frames; returns how many came.
  size_t Read(float* stereo, size_t count);
  // Consumer: true once finished and every frame was read.
  bool Drained() const;

 private:
  std::vector<float> samples_;
  size_t capacity_;
  std::atomic<size_t> readFrame_{0};
  std::atomic<size_t> writeFrame_{0};
  std::atomic<bool> finished_{false};
};

}  // namespace qx::audio
