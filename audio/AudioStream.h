// A streamed sound (music, ambient): a worker thread decodes the file ahead
// into a ring at the mixer's rate, so the mixer never touches the file.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "audio/PcmBuffer.h"
#include "audio/SoundFileReader.h"
#include "audio/StreamRing.h"

namespace qx::audio {

class AudioStream {
 public:
  // About a third of a second of frames ahead at 48 kHz.
  static constexpr size_t kRingFrames = 16384;

  AudioStream() = default;
  // Stops the worker.
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Opens the file (its header is read here, on the caller's thread); an AudioResult.
  int Open(const std::string& path, int targetRate, bool loop);
  // Starts decoding ahead; the ring fills from the first frame.
  void Start();
  // Stops and joins the worker.
  void Stop();
  const std::shared_ptr<StreamRing>& Ring() const { return ring_; }

 private:
  void Run();

  SoundFileReader reader_;
  std::unique_ptr<StereoResampler> resampler_;
  std::shared_ptr<StreamRing> ring_;
  bool loop_ = false;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
};

}  // namespace qx::audio
