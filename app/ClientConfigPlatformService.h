// What the client custom data needs of the operating system: the executable's
// folder, a file's version block, loading a plug-in library and ending the
// process at once. One process-wide slot holds the current service.
#pragma once

#include <string>

#include "app/DataFileHelpers.h"

namespace qx::client {

class IClientConfigPlatformService {
 public:
  virtual ~IClientConfigPlatformService() = default;
  // The executable's folder with its trailing separator (UTF-16).
  virtual std::u16string ModuleDirectory() = 0;
  // The four numbers of a file's version block; false with an error text.
  virtual bool ReadVersionInfo(const std::string& fileName, FileVersion& version, std::string& error) = 0;
  // Loads a plug-in library of the game folder and runs its entry; false with an error text.
  virtual bool LoadPluginModule(const char* name, std::string& error) = 0;
  // Ends the process at once with the exit code.
  virtual void RequestImmediateExit(int exitCode) = 0;
};

// The service of this platform.
class PosixClientConfigPlatformService final : public IClientConfigPlatformService {
 public:
  // The folder of /proc/self/exe; empty when unknown.
  std::u16string ModuleDirectory() override;
  bool ReadVersionInfo(const std::string& fileName, FileVersion& version, std::string& error) override;
  bool LoadPluginModule(const char* name, std::string& error) override;
  // Records the failed plug-in load with the exit diagnostics, closes the log
  // and the display and ends the process.
  [[noreturn]] void RequestImmediateExit(int exitCode) override;
};

// Current whenever no service is registered: it refuses everything.
class NullClientConfigPlatformService final : public IClientConfigPlatformService {
 public:
  std::u16string ModuleDirectory() override { return {}; }
  bool ReadVersionInfo(const std::string& fileName, FileVersion& version, std::string& error) override;
  bool LoadPluginModule(const char* name, std::string& error) override;
  // Returns without ending the process.
  void RequestImmediateExit(int exitCode) override {}
};

// The folder of an executable path: cut after its last '\' or '/' (kept); the
// whole path without a separator; empty for an empty path or one longer than
// 259 characters.
std::u16string ModuleDirectoryOf(const std::u16string& executablePath);

// The registered service, or the null one. Never null.
IClientConfigPlatformService& GetClientConfigPlatformService();
// Registers a service (not owned); null restores the null service.
void SetClientConfigPlatformService(IClientConfigPlatformService* service);

}  // namespace qx::client
