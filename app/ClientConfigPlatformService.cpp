/*
 * Answers the custom data's operating system requests through one replaceable service, and ends
 * the process in an orderly way when asked. Until a service is registered, requests reach a null
 * object that gives an empty folder and refuses with an error text, so callers need no null test.
 */
#include "app/ClientConfigPlatformService.h"

#include <unistd.h>

#include "app/ExitDiagnostics.h"
#include "app/PluginModule.h"
#include "platform/DisplayModes.h"
#include "platform/ClientLogFile.h"
#include "platform/ExecutablePath.h"
#include "platform/TextConversion.h"

namespace qx::client {

namespace {

constexpr size_t kMaxModulePath = 260;

NullClientConfigPlatformService g_nullService;
IClientConfigPlatformService* g_service = nullptr;

}  // namespace

std::u16string ModuleDirectoryOf(const std::u16string& executablePath) {
  // The limit leaves room for a terminating zero: 259 characters pass, 260 give an empty result.
  if (executablePath.empty() || executablePath.size() >= kMaxModulePath) return {};
  const size_t cut = executablePath.find_last_of(u"\\/");
  // The separator stays, so a file name can be appended directly: "/opt/qx/client" gives
  // "/opt/qx/".
  return cut == std::u16string::npos ? executablePath : executablePath.substr(0, cut + 1);
}

std::u16string PosixClientConfigPlatformService::ModuleDirectory() {
  return ModuleDirectoryOf(platform::Utf8ToWide(platform::ExecutablePath()));
}

bool PosixClientConfigPlatformService::ReadVersionInfo(const std::string& fileName, FileVersion& version,
                                                        std::string& error) {
  return ReadFileVersionInfo(fileName, version, error);
}

bool PosixClientConfigPlatformService::LoadPluginModule(const char* name, std::string& error) {
  return qx::client::LoadPluginModule(name, error);
}

void PosixClientConfigPlatformService::RequestImmediateExit(int exitCode) {
  // _exit runs neither atexit handlers nor static destructors, so the diagnostics, log and display
  // must be closed by hand before it.
  MarkCleanExit("plug-in library could not be loaded");
  ExitDiagnosticsStaticCleanup();
  ClientLogClose();
  platform::ShutdownVideo();
  _exit(exitCode);
}

bool NullClientConfigPlatformService::ReadVersionInfo(const std::string&, FileVersion&, std::string& error) {
  error = "No active client image version service.";
  return false;
}

bool NullClientConfigPlatformService::LoadPluginModule(const char*, std::string& error) {
  error = "Plugin modules are not supported by the active client config platform service.";
  return false;
}

IClientConfigPlatformService& GetClientConfigPlatformService() {
  return g_service != nullptr ? *g_service : static_cast<IClientConfigPlatformService&>(g_nullService);
}

void SetClientConfigPlatformService(IClientConfigPlatformService* service) { g_service = service; }

}  // namespace qx::client
