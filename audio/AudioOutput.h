// Where the mixer's frames go: SDL's audio device in the client, nothing in
// tests that render the mixer themselves.
#pragma once

#include <memory>

#include "audio/AudioMixer.h"

namespace qx::audio {

class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Starts pulling periods from mixer (which outlives the output's use of
  // it until Close); an AudioResult.
  virtual int Open(AudioMixer& mixer) = 0;
  // Stops pulling; the mixer is no longer touched afterwards.
  virtual void Close() = 0;
};

// The default output device through SDL: 48 kHz stereo float, periods of
// 1024 frames; the callback only renders the mixer.
std::unique_ptr<IAudioOutput> CreateSdlAudioOutput();

}  // namespace qx::audio
