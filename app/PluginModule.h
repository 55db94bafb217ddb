// Loading of the plug-in library that the custom data may name.
#pragma once

#include <string>

namespace qx::client {

// Loads the library; false with an error text for the user when it cannot.
bool LoadPluginModule(const std::string& name, std::string& error);

}  // namespace qx::client
