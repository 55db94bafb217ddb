/*
 * Decodes a sound file on a worker thread and passes the frames on through a ring. Open prepares
 * the reader, resampler and ring, and Start launches Run, which reads, converts and writes until
 * it is stopped or the file ends. While the worker runs, the reader and resampler are its own;
 * stop_ is shared under the mutex.
 */
#include "audio/AudioStream.h"

#include <chrono>
#include <vector>

#include "audio/AudioResult.h"

namespace qx::audio {

namespace {
constexpr size_t kDecodeFrames = 2048;
}

AudioStream::~AudioStream() { Stop(); }

int AudioStream::Open(const std::string& path, int targetRate, bool loop) {
  // The old worker must be joined before the objects it uses are replaced.
  Stop();
  const int result = reader_.Open(path);
  if (result != kAudioOk) return result;
  resampler_ = std::make_unique<StereoResampler>(reader_.SampleRate(), reader_.Channels(), targetRate);
  ring_ = std::make_shared<StreamRing>(kRingFrames);
  loop_ = loop;
  return kAudioOk;
}

void AudioStream::Start() {
  if (!ring_ || worker_.joinable()) return;
  stop_ = false;
  worker_ = std::thread([this] { Run(); });
}

void AudioStream::Stop() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot miss the wake-up between testing stop_ and going to
    // sleep.
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void AudioStream::Run() {
  std::vector<float> decoded(kDecodeFrames * static_cast<size_t>(reader_.Channels()));
  std::vector<float> converted;
  size_t pending = 0;  // converted frames not yet in the ring
  bool framesThisPass = false;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (stop_) return;
    }
    if (pending == 0) {
      converted.clear();
      const size_t got = reader_.Read(decoded.data(), kDecodeFrames);
      if (got == 0) {
        // A looping file without a single frame would spin here for ever.
        if (!loop_ || !framesThisPass || !reader_.Rewind()) {
          ring_->Finish();
          return;
        }
        framesThisPass = false;
        continue;
      }
      framesThisPass = true;
      resampler_->Push(decoded.data(), got, converted);
      pending = converted.size() / 2;
    }
    // The unwritten frames are the tail: with 3000 converted and 1000 pending, writing resumes at
    // frame 2000, sample 4000.
    const size_t offset = converted.size() / 2 - pending;
    pending -= ring_->Write(converted.data() + offset * 2, pending);
    if (pending > 0) {
      std::unique_lock<std::mutex> lock(mutex_);
      // Nothing signals free space in the ring, so a full one is tried again every 5 ms; Stop ends
      // the wait early.
      wake_.wait_for(lock, std::chrono::milliseconds(5), [this] { return stop_; });
    }
  }
}

}  // namespace qx::audio
