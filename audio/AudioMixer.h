// The mixer core: voices over shared decoded PCM and over stream rings,
// each with its own gain, summed into interleaved stereo float frames. The
// engine time is the number of frames mixed so far. Control calls come from
// one thread at a time; Render runs on the device's thread (or a test's).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/PcmBuffer.h"
#include "audio/StreamRing.h"

namespace qx::audio {

class AudioMixer {
 public:
  using VoiceId = int;
  static constexpr int kDefaultSampleRate = 48000;

  explicit AudioMixer(int sampleRate = kDefaultSampleRate);
  int SampleRate() const { return sampleRate_; }

  // A new idle voice playing pcm (shared with every other voice of it).
  VoiceId AddVoice(std::shared_ptr<const PcmBuffer> pcm);
  // A new idle voice playing what the ring's producer writes.
  VoiceId AddStreamVoice(std::shared_ptr<StreamRing> ring);
  // Stops the voice and frees its slot (and its share of the data).
  void RemoveVoice(VoiceId voice);
  // Plays from the first frame.
  void Start(VoiceId voice, bool loop, float gain);
  void Stop(VoiceId voice);
  void SetGain(VoiceId voice, float gain);
  bool IsPlaying(VoiceId voice) const;
  // Set when the voice played its last frame (never while looping).
  bool ReachedEnd(VoiceId voice) const;
  size_t VoiceCount() const;

  // Mixes frames stereo frames into out (overwriting it); a voice of gain 0
  // advances without adding anything, so a muted mix is exact zeros.
  void Render(float* out, size_t frames);
  uint64_t EngineTime() const { return engineTime_.load(std::memory_order_acquire); }

 private:
  struct Voice {
    std::shared_ptr<const PcmBuffer> pcm;
    std::shared_ptr<StreamRing> ring;
    size_t position = 0;
    bool used = false;
    std::atomic<bool> playing{false};
    std::atomic<bool> looping{false};
    std::atomic<bool> atEnd{false};
    std::atomic<float> gain{1.0f};
  };

  VoiceId Allocate();
  Voice* Find(VoiceId voice) const;
  void MixPcm(Voice& voice, float* out, size_t frames, float gain);
  void MixRing(Voice& voice, float* out, size_t frames, float gain);

  int sampleRate_;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<VoiceId> freeSlots_;
  std::vector<float> scratch_;
  std::atomic<uint64_t> engineTime_{0};
  mutable std::mutex mutex_;
};

}  // namespace qx::audio
