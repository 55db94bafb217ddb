#include "app/Preferences.h"

#include <cstdio>
#include <strings.h>
#include <filesystem>
#include <system_error>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/ExecutableIdentity.h"
#include "app/IniFile.h"
#include "app/RegistryKeys.h"
#include "app/ShellHooks.h"
#include "platform/DataFileSystem.h"
#include "platform/ExecutablePath.h"
#include "platform/RegistryStore.h"

namespace qx::client {

Preferences g_Preferences;
int NativeTextInputMode = 0;
std::string ClientVersionText;
std::string ExecutableVersionText;

namespace {

constexpr const char* kWorkingConfigPath = "config.ini";
constexpr size_t kClientVersionSize = 11;
constexpr size_t kMaxAccountIdLength = 10;
constexpr size_t kMaxLanguageLength = 3;

struct FpsChoice {
  int choice;
  int fps;
};
constexpr FpsChoice kFpsChoices[] = {{1, 30}, {2, 40}, {3, 60}, {4, 120}};
constexpr int kDefaultFps = 25;

// A DWORD value, or the fallback when it is missing or not a DWORD.
int ReadPreference(const platform::RegistryStore& registry, const char* name, int fallback, bool* read = nullptr) {
  uint32_t value = 0;
  const bool ok = registry.ReadDword(kConfigSection, name, value);
  if (read != nullptr) *read = ok;
  return ok ? static_cast<int>(value) : fallback;
}

void ReadRegistryPreferences(const platform::RegistryStore& registry) {
  Preferences& p = g_Preferences;
  p.SaveAccount = ReadPreference(registry, "SaveAccount", 1);
  std::string id;
  if (registry.ReadString(kConfigSection, "ID", id) && id.size() <= kMaxAccountIdLength) {
    p.AccountId.fill('\0');
    id.copy(p.AccountId.data(), id.size());
  }
  p.SoundOnOff = ReadPreference(registry, "SoundOnOff", 1);
  p.MusicOnOff = ReadPreference(registry, "MusicOnOff", 0);
  p.Resolution = ReadPreference(registry, "Resolution", 1);
  bool frameRateRead = false;
  p.FrameRateLimit = ReadPreference(registry, "FrameRateLimit", 0, &frameRateRead);
  ClientCustomData& custom = GetClientCustomData();
  if (frameRateRead && custom.ShowFpsDialog()) custom.SetFrameRateLimit(FrameRateChoiceToFps(p.FrameRateLimit));
  p.RenderState = ReadPreference(registry, "RenderState", 0);
  if (GetShellHooks().modernRenderRequested != nullptr) GetShellHooks().modernRenderRequested(p.RenderState == 1);
  p.WindowMode = ReadPreference(registry, "WindowMode", 1);
  std::string language;
  const bool languageRead = registry.ReadString(kConfigSection, "LangSelection", language) && !language.empty() &&
                            language.size() <= kMaxLanguageLength;
  p.LanguageCode = languageRead ? language : "Por";
}

}  // namespace

int FrameRateChoiceToFps(int choice) {
  for (const FpsChoice& entry : kFpsChoices)
    if (entry.choice == choice) return entry.fps;
  return kDefaultFps;
}

std::string FormatExecutableVersion(int major, int minor, int build) {
  char text[32];
  std::snprintf(text, sizeof(text), "%d.%02d", major, minor);
  std::string version = text;
  if (build >= 1 && build <= 26) {
    version.push_back(static_cast<char>(0x60 + build));
  } else if (build >= 27) {
    if (38 + build <= '~') version.push_back(static_cast<char>(38 + build));
    version.push_back('+');
  }
  return version;
}

bool PreferencesKeyOpens(const platform::RegistryStore& registry) {
  const std::filesystem::path file = registry.FilePath();
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return std::filesystem::is_regular_file(file, ec);
  const std::filesystem::path folder = file.parent_path();
  if (folder.empty()) return true;
  if (std::filesystem::is_directory(folder, ec)) return true;
  return registry.CreateFolders();
}

int LoadPreferences() { return LoadPreferencesFrom(platform::GetRegistry()); }

int LoadPreferencesFrom(platform::RegistryStore& registry) {
  char version[kClientVersionSize] = {};
  // The working folder's config.ini carries only the [LOGIN] version, and a
  // game folder rarely has one (its settings are .\Data\Custom\config.ini):
  // without it the version text stays empty, which is no fault to log.
  if (data::DataFileExists(kWorkingConfigPath))
    clientconfig::ReadIniString(kWorkingConfigPath, "LOGIN", "Version", "", version, sizeof(version));
  ClientVersionText = version;

  if (GetShellHooks().applyConnectSettings != nullptr) GetShellHooks().applyConnectSettings();

  FileVersion fileVersion;
  if (ReadFileVersion(platform::ExecutablePath(), fileVersion) == 1)
    ExecutableVersionText = FormatExecutableVersion(fileVersion.major, fileVersion.minor, fileVersion.build);
  else
    ExecutableVersionText = ClientVersionText;

  g_Preferences = Preferences{};
  NativeTextInputMode = 1;
  if (GetShellHooks().reloadSavedAccounts != nullptr) GetShellHooks().reloadSavedAccounts();

  if (PreferencesKeyOpens(registry)) ReadRegistryPreferences(registry);

  const int mode = g_Preferences.WindowMode;
  WindowMode = mode == kWindowModeBorderless || mode == kWindowModeExclusiveFullscreen ? mode : kWindowModeCaption;
  ClientWindowContext& context = ClientWindowContext::Instance();
  context.SetResolutionSizedWindow(true);
  context.ApplyResolution(g_Preferences.Resolution & 0xFF, true);
  return 1;
}

void SaveVolumeLevel() {
  const int volume = GetShellHooks().optionWindowVolume != nullptr ? GetShellHooks().optionWindowVolume() : -1;
  if (volume < 0) return;
  platform::RegistryStore& registry = platform::GetRegistry();
  if (!PreferencesKeyOpens(registry)) return;
  platform::WriteDwordOrLog(registry, kConfigSection, "VolumeLevel", static_cast<uint32_t>(volume));
}

const char* SelectLanguageText(const char* portuguese, const char* english, const char* spanish) {
  // The code is compared without regard to case: "eng" is English too.
  const std::string& code = g_Preferences.LanguageCode;
  if (strcasecmp(code.c_str(), "Eng") == 0) return english;
  if (strcasecmp(code.c_str(), "Spn") == 0) return spanish;
  return portuguese;
}

}  // namespace qx::client
