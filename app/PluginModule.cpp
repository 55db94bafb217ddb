#include "app/PluginModule.h"

namespace qx::client {

bool LoadPluginModule(const std::string& name, std::string& error) {
  error = "Plug-in not loaded: " + name;
  return false;
}

}  // namespace qx::client
