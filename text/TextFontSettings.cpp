#include "text/TextFontSettings.h"

#include "app/ConfigCache.h"
#include "app/IniFile.h"

namespace qx::text {

namespace {

struct TextFontSettings {
  bool read = false;
  std::string faceName;
  int sizeBonus = 0;
};

TextFontSettings g_settings;
int g_faceCacheClears = 0;

const TextFontSettings& Settings() {
  if (!g_settings.read) {
    g_settings.faceName =
        clientconfig::ReadIniText(clientconfig::kCustomConfigPath, "FONT", "FontName", "Arial Unicode MS");
    g_settings.sizeBonus = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FONT", "SizeBonus", 0);
    g_settings.read = true;
  }
  return g_settings;
}

}  // namespace

const std::string& GetTextFontName() { return Settings().faceName; }
int GetTextSizeBonus() { return Settings().sizeBonus; }

// No faces are loaded by the text layer yet; the count lets callers see the release.
void ClearFontFaceCache() { ++g_faceCacheClears; }
int FontFaceCacheClears() { return g_faceCacheClears; }

void ResetTextFontSettings() { g_settings = TextFontSettings{}; }

}  // namespace qx::text
