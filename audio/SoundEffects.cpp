/*
 * Forwards sound-effect calls to the sink registered last, held as a plain pointer, so it must be
 * replaced or cleared before it is destroyed.
 */
#include "audio/SoundEffects.h"

namespace qx::audio {

namespace {
ISoundEffectSink* g_soundEffectSink = nullptr;
}  // namespace

void SetSoundEffectSink(ISoundEffectSink* sink) { g_soundEffectSink = sink; }

void PlaySoundEffect(int soundId, const void* object, bool loop) {
  if (g_soundEffectSink != nullptr) g_soundEffectSink->Play(soundId, object, loop);
}

void StopSoundEffect(int soundId) {
  if (g_soundEffectSink != nullptr) g_soundEffectSink->Stop(soundId);
}

}  // namespace qx::audio
