// The names of the machine's audio output devices and of the input method
// state, as the platform layer sees them, for the start-up log.
#pragma once

#include <string>
#include <vector>

namespace qx::client::platform {

struct AudioDeviceList {
  bool available = false;  // the audio subsystem could be asked
  std::string error;       // why not, when unavailable
  std::string driver;      // the audio driver in use
  std::vector<std::string> names;
};

// Lists the output devices (opens the audio subsystem for the query when it
// is not open yet).
AudioDeviceList ListAudioOutputDevices();

// Whether text input (and so the input method) is active for the window.
bool IsTextInputActive();

}  // namespace qx::client::platform
