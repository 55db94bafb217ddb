/*
 * Reads the font settings from the custom config and answers queries from the copy in g_settings.
 * Settings() loads that copy on first use, so its callers need no set-up; the global font switch
 * is read on its own first query. ResetTextFontSettings clears the copy and any override, after
 * which the next query reads the file again.
 */
#include "text/TextFontSettings.h"

#include <algorithm>

#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "platform/ClientLogWrite.h"
#include "text/FreeTypeTextBackend.h"

namespace qx::text {

namespace {

constexpr int kMinSizeBonus = -4;
constexpr int kMaxSizeBonus = 8;
constexpr size_t kMaxFontNameLength = 63;

struct TextFontSettings {
  bool read = false;
  int freeType = 1;
  std::string faceName;
  int sizeBonus = 2;
  int overrideSwitch = -1;
  int uiGlobalFont = -1;
};

TextFontSettings g_settings;
int g_faceCacheClears = 0;

const TextFontSettings& Settings() {
  LoadFreeTypeConfig();
  return g_settings;
}

}  // namespace

void LoadFreeTypeConfig() {
  if (g_settings.read) return;
  const std::string path = clientconfig::kCustomConfigPath;
  g_settings.read = true;
  g_settings.freeType = clientconfig::ReadIniInt(path, "FONT", "FreeType", 1);
  std::string name = clientconfig::ReadIniText(path, "FONT", "FontName", "Arial Unicode MS");
  if (name.size() > kMaxFontNameLength) name.resize(kMaxFontNameLength);
  g_settings.faceName = name;
  // A bonus of 20 becomes 8 and one of -10 becomes -4.
  g_settings.sizeBonus =
      std::clamp(clientconfig::ReadIniInt(path, "FONT", "SizeBonus", 2), kMinSizeBonus, kMaxSizeBonus);
  ClientLogWrite("[FREETYPE] config: FreeType=%d FontName=%s SizeBonus=%d (ENABLE_FREETYPE_TEXT=%d)\r\n",
                      g_settings.freeType, g_settings.faceName.c_str(), g_settings.sizeBonus, 1);
}

bool IsFreeTypeTextEnabled() {
  const TextFontSettings& settings = Settings();
  // The override is -1 until SetFreeTypeOverride is called; from then on it wins over the
  // configured value, also when it is 0.
  if (settings.overrideSwitch >= 0) return settings.overrideSwitch == 1;
  return settings.freeType != 0;
}

bool IsUIGlobalFontEnabled() {
  // -1 means not read yet. The comparison stores 0 or 1, so the file is read once.
  if (g_settings.uiGlobalFont < 0) {
    g_settings.uiGlobalFont = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FONT", "UIGlobalFont", 1) != 0;
  }
  return g_settings.uiGlobalFont == 1;
}

bool IsUIGlobalShadowEnabled() { return clientconfig::ReadConfigIntCached("FONT", "UIGlobalShadow", 1) != 0; }

void SetFreeTypeOverride(int type) {
  // Loading first keeps the other settings filled in; the load itself leaves the override alone.
  LoadFreeTypeConfig();
  g_settings.overrideSwitch = type == 1 ? 1 : 0;
}

const std::string& GetFreeTypeFontName() { return Settings().faceName; }
int GetFontSizeBonus() { return Settings().sizeBonus; }

void ClearFontFaceCache() {
  ++g_faceCacheClears;
  GetFreeTypeTextBackend().ClearFaces();
}
int FontFaceCacheClears() { return g_faceCacheClears; }

void ResetTextFontSettings() { g_settings = TextFontSettings{}; }

}  // namespace qx::text
