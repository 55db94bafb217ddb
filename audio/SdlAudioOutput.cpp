#include <SDL.h>

#include "audio/AudioOutput.h"
#include "audio/AudioResult.h"

namespace qx::audio {

namespace {

constexpr int kPeriodFrames = 1024;

class SdlAudioOutput final : public IAudioOutput {
 public:
  ~SdlAudioOutput() override { Close(); }

  int Open(AudioMixer& mixer) override {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return kAudioDeviceFailed;
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kPeriodFrames;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      Close();
      return kAudioDeviceFailed;
    }
    SDL_PauseAudioDevice(device_, 0);
    return kAudioOk;
  }

  void Close() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }

 private:
  static void Callback(void* user, Uint8* stream, int length) {
    const size_t frames = static_cast<size_t>(length) / (2 * sizeof(float));
    static_cast<AudioMixer*>(user)->Render(reinterpret_cast<float*>(stream), frames);
  }

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
};

}  // namespace

std::unique_ptr<IAudioOutput> CreateSdlAudioOutput() { return std::make_unique<SdlAudioOutput>(); }

}  // namespace qx::audio
