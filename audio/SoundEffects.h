// The legacy sound-effect calls of the game code (sound ids of the game's
// sound table). They reach the registered sink; with none registered they do
// nothing. The mixer registers itself when it starts.
#pragma once

namespace qx::audio {

class ISoundEffectSink {
 public:
  virtual ~ISoundEffectSink() = default;
  // Plays a registered sound at the object (may be null), looping when asked.
  virtual void Play(int soundId, const void* object, bool loop) = 0;
  // Stops the sound.
  virtual void Stop(int soundId) = 0;
};

// Registers the sink (not owned); null drops every call.
void SetSoundEffectSink(ISoundEffectSink* sink);

void PlaySoundEffect(int soundId, const void* object = nullptr, bool loop = false);
void StopSoundEffect(int soundId);

}  // namespace qx::audio
