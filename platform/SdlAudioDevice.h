// The default audio output device through SDL: stereo 32-bit float frames
// pulled period by period on SDL's audio thread by a callback.
#pragma once

#include <cstddef>

namespace qx::client::platform {

class SdlAudioDevice {
 public:
  // Fills frames interleaved stereo float frames at out; runs on SDL's audio thread.
  using RenderCallback = void (*)(void* user, float* out, size_t frames);

  SdlAudioDevice() = default;
  // Closes the device.
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens and starts the default device at sampleRate with periods of
  // periodFrames; SDL converts to whatever the hardware takes. False (with
  // SDL's reason in LastError) when no device opens.
  bool Open(int sampleRate, int periodFrames, RenderCallback render, void* user);
  // Stops the callback (waiting for a running one) and closes the device.
  void Close();
  bool IsOpen() const { return device_ != 0; }
  const char* LastError() const;

 private:
  static void Callback(void* self, unsigned char* stream, int length);

  unsigned device_ = 0;
  bool subsystem_ = false;
  RenderCallback render_ = nullptr;
  void* user_ = nullptr;
};

}  // namespace qx::client::platform
