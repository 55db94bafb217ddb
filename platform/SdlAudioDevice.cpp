/*
 * Runs one SDL output device: Open stores the render callback and starts playback, Callback hands
 * SDL's buffers to it, and Close undoes whatever Open got done.
 */
#include "platform/SdlAudioDevice.h"

#include <SDL.h>

namespace qx::client::platform {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(int sampleRate, int periodFrames, RenderCallback render, void* user) {
  // Ends an earlier device first, so render_ and user_ do not change under a running callback.
  Close();
  if (render == nullptr || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_ = true;
  render_ = render;
  user_ = user;
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(periodFrames);
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // Gives back the audio subsystem reference taken above; SDL counts them.
    Close();
    return false;
  }
  // SDL opens a device paused; no period is pulled before this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

const char* SdlAudioDevice::LastError() const { return SDL_GetError(); }

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // A frame is two floats: 4096 bytes make 512 frames.
  const size_t frames = static_cast<size_t>(length) / (2 * sizeof(float));
  device->render_(device->user_, reinterpret_cast<float*>(stream), frames);
}

}  // namespace qx::client::platform
