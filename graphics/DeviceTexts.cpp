/*
 * Keeps one process-wide function pointer and tests it at each lookup, so calls made before
 * registration get an empty string.
 */
#include "graphics/DeviceTexts.h"

namespace qx::client::graphics {

namespace {
DeviceTextReader g_reader = nullptr;
}  // namespace

std::string DeviceText(int number) { return g_reader != nullptr ? g_reader(number) : std::string(); }

void SetDeviceTextReader(DeviceTextReader reader) { g_reader = reader; }

bool DeviceTextReaderRegistered() { return g_reader != nullptr; }

}  // namespace qx::client::graphics
