#include "audio/AudioOutput.h"
#include "audio/AudioResult.h"
#include "platform/SdlAudioDevice.h"

namespace qx::audio {

namespace {

constexpr int kPeriodFrames = 1024;

class SdlAudioOutput final : public IAudioOutput {
 public:
  int Open(AudioMixer& mixer) override {
    return device_.Open(mixer.SampleRate(), kPeriodFrames, &SdlAudioOutput::Render, &mixer) ? kAudioOk
                                                                                              : kAudioDeviceFailed;
  }
  void Close() override { device_.Close(); }

 private:
  // The device thread only mixes: it never reads a file or waits on the facade.
  static void Render(void* mixer, float* out, size_t frames) { static_cast<AudioMixer*>(mixer)->Render(out, frames); }

  client::platform::SdlAudioDevice device_;
};

}  // namespace

std::unique_ptr<IAudioOutput> CreateSdlAudioOutput() { return std::make_unique<SdlAudioOutput>(); }

}  // namespace qx::audio
