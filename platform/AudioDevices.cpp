/*
 * Asks SDL for the audio output devices and the text input state.
 */
#include "platform/AudioDevices.h"

#include <SDL.h>

namespace qx::client::platform {

AudioDeviceList ListAudioOutputDevices() {
  AudioDeviceList list;
  // Remembered so that only a subsystem opened here is closed again.
  const bool wasOpen = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  if (!wasOpen && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    list.error = SDL_GetError();
    return list;
  }
  list.available = true;
  if (const char* driver = SDL_GetCurrentAudioDriver()) list.driver = driver;
  // SDL answers -1 when it cannot tell the count; the loop then adds no names.
  const int count = SDL_GetNumAudioDevices(0);
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 0);
    list.names.emplace_back(name != nullptr ? name : "");
  }
  if (!wasOpen) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return list;
}

bool IsTextInputActive() { return SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace qx::client::platform
