// The numbered texts the graphics device shows the user (the captions of its
// failure messages). They live in the text tables above the device: the
// boot registers the reader. Unset, every text is empty.
#pragma once

#include <string>

namespace qx::client::graphics {

using DeviceTextReader = std::string (*)(int number);

// The text with that number from the registered reader; "" without one.
std::string DeviceText(int number);
void SetDeviceTextReader(DeviceTextReader reader);
// True while a reader is registered.
bool DeviceTextReaderRegistered();

}  // namespace qx::client::graphics
