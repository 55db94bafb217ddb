// The readers of the player's setting values over arbitrary files: the
// preferences from the registry file and config.ini, the UI font sizes from
// config.ini's [FONT] values and the frame limit from its [FPS] values. Each
// reads without a crash or overflow and keeps its values in their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "app/IniFile.h"
#include "app/Preferences.h"
#include "app/ResolutionList.h"
#include "app/UiFonts.h"
#include "platform/RegistryStore.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using namespace qx::client;

void CheckPreferences(const std::filesystem::path& folder) {
  platform::RegistryStore registry((folder / "registry.ini").string());
  LoadPreferencesFrom(registry);
  if (g_Preferences.AccountId.back() != '\0') std::abort();
  if (std::strlen(g_Preferences.AccountId.data()) > 10) std::abort();
  if (g_Preferences.LanguageCode.size() > 3) std::abort();
}

void CheckFontSizes() {
  UiFontSizeInputs inputs;
  const std::string path = qx::clientconfig::kCustomConfigPath;
  inputs.userFontSize = qx::clientconfig::ReadIniInt(path, "FONT", "UserFontSize", 0);
  inputs.minPx = qx::clientconfig::ReadIniInt(path, "FONT", "MinPx", 14);
  inputs.fixFontSize = qx::clientconfig::ReadIniInt(path, "FONT", "FixFontSize", 0);
  inputs.tooltipScale = qx::clientconfig::ReadIniInt(path, "FONT", "TooltipScale", 100);
  for (float scale : {1.0f, 2.5f}) {
    inputs.scale = scale;
    (void)ComputeUiFontSizes(inputs);
  }
}

void CheckFrameLimit() {
  ResetFrameRateTarget();
  const int limit = ReadFrameLimitConfig();
  if (limit != 0 && limit != 1 && (limit < 25 || limit > 244)) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzSettingValues)(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = qx::fuzz::EnterFuzzFolder();
  qx::fuzz::WriteFuzzFile(folder / "registry.ini", data, size);
  qx::fuzz::WriteFuzzFile(folder / "Data" / "Custom" / "config.ini", data, size);
  qx::fuzz::WriteFuzzFile(folder / "config.ini", data, size);
  qx::clientconfig::ClearConfigIntCache();
  CheckPreferences(folder);
  CheckFontSizes();
  CheckFrameLimit();
  return 0;
}
