#include "app/PluginModule.h"

#include <filesystem>
#include <system_error>

#include "app/PluginExports.h"
#include "platform/ClientLogWrite.h"
#include "platform/GamePathResolver.h"
#include "platform/SharedLibrary.h"

namespace qx::client {

namespace {

constexpr const char* kNotFound = "[LOADLIBRARY] Plugin No Fount error!!: ";

bool Fail(const char* name, std::string& error) {
  error = std::string(kNotFound) + (name != nullptr ? name : "(null)");
  return false;
}

}  // namespace

bool IsPluginFileName(std::string_view name) {
  if (name.size() <= 3 || name.substr(name.size() - 3) != ".so") return false;
  return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool LoadPluginModule(const char* name, std::string& error) {
  if (name == nullptr) {
    ClientLogWrite("[PLUGIN] No library named\r\n");
    return Fail(nullptr, error);
  }
  if (!IsPluginFileName(name)) {
    ClientLogWrite("[PLUGIN] Refused \"%s\": only a .so file of the game folder is loaded\r\n", name);
    return Fail(name, error);
  }
  std::string diskPath;
  std::error_code ec;
  if (!data::ResolveGamePath(name, diskPath) || !std::filesystem::is_regular_file(diskPath, ec)) {
    ClientLogWrite("[PLUGIN] \"%s\" is not in the game folder\r\n", name);
    return Fail(name, error);
  }
  // A path with a folder keeps the loader from searching the library path.
  const std::string fullPath = std::filesystem::absolute(diskPath, ec).string();
  ClientLogWrite("[PLUGIN] Loading %s\r\n", fullPath.c_str());
  std::string why;
  void* library = platform::OpenSharedLibrary(fullPath, why);
  if (library == nullptr) {
    ClientLogWrite("[PLUGIN] Load failed: %s\r\n", why.c_str());
    return Fail(name, error);
  }
  void* entry = platform::FindSharedLibrarySymbol(library, kPluginEntryName);
  if (entry == nullptr) {
    ClientLogWrite("[PLUGIN] Loaded %s without %s\r\n", name, kPluginEntryName);
    return true;
  }
  reinterpret_cast<PluginEntryFn>(entry)(&GetFunctionOffset);
  ClientLogWrite("[PLUGIN] Loaded %s, %s ran\r\n", name, kPluginEntryName);
  return true;
}

bool LoadPluginModule(const std::string& name, std::string& error) {
  return LoadPluginModule(name.empty() ? nullptr : name.c_str(), error);
}

}  // namespace qx::client
