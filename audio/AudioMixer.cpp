/*
 * Mixes the playing voices into one interleaved stereo float buffer. The control thread adds,
 * starts, stops and removes voices; Render adds up each playing voice from its PCM buffer or its
 * stream ring and then clamps the sum. Both sides share voices_ under mutex_, while gain, playing
 * and atEnd are atomics that the control thread can use without waiting for a mix to finish. A
 * removed voice's slot stays in voices_ and is reused.
 */
#include "audio/AudioMixer.h"

#include <algorithm>
#include <cstring>

namespace qx::audio {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {}

// Removed ids come back: after RemoveVoice(3) the next voice is 3 again, so an old copy of the id
// would control the new sound.
AudioMixer::VoiceId AudioMixer::Allocate() {
  if (!freeSlots_.empty()) {
    const VoiceId id = freeSlots_.back();
    freeSlots_.pop_back();
    return id;
  }
  voices_.push_back(std::make_unique<Voice>());
  return static_cast<VoiceId>(voices_.size() - 1);
}

// Voices are only added and removed by the control thread, which is the
// caller here, so the vector itself may be read without the lock.
AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return nullptr;
  Voice* v = voices_[static_cast<size_t>(voice)].get();
  return v->used ? v : nullptr;
}

AudioMixer::VoiceId AudioMixer::AddVoice(std::shared_ptr<const PcmBuffer> pcm) {
  std::lock_guard<std::mutex> lock(mutex_);
  const VoiceId id = Allocate();
  Voice& v = *voices_[static_cast<size_t>(id)];
  v.pcm = std::move(pcm);
  v.ring.reset();
  v.position = 0;
  v.playing = false;
  v.looping = false;
  v.atEnd = false;
  v.gain = 1.0f;
  v.used = true;
  return id;
}

AudioMixer::VoiceId AudioMixer::AddStreamVoice(std::shared_ptr<StreamRing> ring) {
  // AddVoice takes and releases the lock itself, so it must run before the lock below. Render
  // skips the voice in between because it is not playing yet.
  const VoiceId id = AddVoice(nullptr);
  std::lock_guard<std::mutex> lock(mutex_);
  voices_[static_cast<size_t>(id)]->ring = std::move(ring);
  return id;
}

void AudioMixer::RemoveVoice(VoiceId voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Find(voice);
  // A second removal of the same id ends here, which keeps a slot from entering freeSlots_ twice
  // and serving two voices.
  if (v == nullptr) return;
  v->playing = false;
  v->used = false;
  v->pcm.reset();
  v->ring.reset();
  freeSlots_.push_back(voice);
}

void AudioMixer::Start(VoiceId voice, bool loop, float gain) {
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* v = Find(voice);
  if (v == nullptr) return;
  // Rewinds PCM only: MixRing reads neither position nor looping, so a stream goes on from where
  // its ring stands.
  v->position = 0;
  v->looping = loop;
  v->atEnd = false;
  v->gain = gain;
  v->playing = true;
}

void AudioMixer::Stop(VoiceId voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Leaves atEnd alone, so ReachedEnd can tell a sound that ran out from one that was stopped.
  if (Voice* v = Find(voice)) v->playing = false;
}

void AudioMixer::SetGain(VoiceId voice, float gain) {
  if (Voice* v = Find(voice)) v->gain.store(gain, std::memory_order_relaxed);
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v != nullptr && v->playing.load(std::memory_order_acquire);
}

bool AudioMixer::ReachedEnd(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v != nullptr && v->atEnd.load(std::memory_order_acquire);
}

size_t AudioMixer::VoiceCount() const { return voices_.size() - freeSlots_.size(); }

void AudioMixer::MixPcm(Voice& voice, float* out, size_t frames, float gain) {
  const size_t length = voice.pcm ? voice.pcm->FrameCount() : 0;
  // An empty sound ends at once; with looping set, the loop below would otherwise never advance.
  if (length == 0) {
    voice.playing.store(false, std::memory_order_release);
    voice.atEnd.store(true, std::memory_order_release);
    return;
  }
  const float* samples = voice.pcm->samples.data();
  size_t done = 0;
  while (done < frames) {
    if (voice.position >= length) {
      if (voice.looping.load(std::memory_order_relaxed)) {
        voice.position = 0;
      } else {
        voice.playing.store(false, std::memory_order_release);
        voice.atEnd.store(true, std::memory_order_release);
        return;
      }
    }
    // With 100 frames, position 90 and 30 wanted, a looping voice mixes 10, wraps to 0 and mixes
    // 20 more.
    const size_t n = std::min(frames - done, length - voice.position);
    // A silent voice still advances and ends on time.
    if (gain != 0.0f) {
      const float* from = samples + voice.position * 2;
      float* to = out + done * 2;
      for (size_t i = 0; i < n * 2; ++i) to[i] += from[i] * gain;
    }
    voice.position += n;
    done += n;
  }
  // A sound that ends exactly with the period ends now, not a period later.
  if (voice.position >= length && !voice.looping.load(std::memory_order_relaxed)) {
    voice.playing.store(false, std::memory_order_release);
    voice.atEnd.store(true, std::memory_order_release);
  }
}

void AudioMixer::MixRing(Voice& voice, float* out, size_t frames, float gain) {
  scratch_.resize(frames * 2);
  const size_t got = voice.ring->Read(scratch_.data(), frames);
  if (gain != 0.0f)
    for (size_t i = 0; i < got * 2; ++i) out[i] += scratch_[i] * gain;
  // A short read leaves silence in the rest of the period; the voice ends only once the ring is
  // drained.
  if (voice.ring->Drained()) {
    voice.playing.store(false, std::memory_order_release);
    voice.atEnd.store(true, std::memory_order_release);
  }
}

void AudioMixer::Render(float* out, size_t frames) {
  std::memset(out, 0, frames * 2 * sizeof(float));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::unique_ptr<Voice>& slot : voices_) {
      Voice& voice = *slot;
      if (!voice.used || !voice.playing.load(std::memory_order_relaxed)) continue;
      const float gain = voice.gain.load(std::memory_order_relaxed);
      if (voice.ring)
        MixRing(voice, out, frames, gain);
      else
        MixPcm(voice, out, frames, gain);
    }
  }
  // Clamped after the whole sum: 0.8, 0.7 and -0.6 give 0.9, whereas clamping after each voice
  // would give 0.4.
  for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  // Counts rendered frames, silent ones included.
  engineTime_.fetch_add(frames, std::memory_order_acq_rel);
}

}  // namespace qx::audio
