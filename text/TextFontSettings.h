// The [FONT] settings of the text layer (the FreeType switch, the face name
// of the interface fonts and their size bonus) and the switch's override.
#pragma once

#include <string>

namespace qx::text {

// Reads FreeType (default 1), FontName (default "Arial Unicode MS", at most
// 63 characters) and SizeBonus (default 2, clamped to -4..8) once, and logs them.
void LoadFreeTypeConfig();
// The override when one is set, else the FreeType setting.
bool IsFreeTypeTextEnabled();
// Type 1 forces FreeType rasterising on, every other type off.
void SetFreeTypeOverride(int type);
// Key "FontName"; empty means the caller's default face.
const std::string& GetFreeTypeFontName();
// Key "SizeBonus", clamped.
int GetFontSizeBonus();

// The names the interface font set-up reads.
inline const std::string& GetTextFontName() { return GetFreeTypeFontName(); }
inline int GetTextSizeBonus() { return GetFontSizeBonus(); }

// [FONT] UIGlobalFont (default 1), read once: classic texts may go through
// the glyph atlas.
bool IsUIGlobalFontEnabled();
// [FONT] UIGlobalShadow (default 1): atlas-drawn classic texts always get a shadow.
bool IsUIGlobalShadowEnabled();

// Releases every font face the FreeType rasteriser has loaded.
void ClearFontFaceCache();
// How many times the face cache was cleared.
int FontFaceCacheClears();
// Forgets the settings read and the override, so the next call reads the file again.
void ResetTextFontSettings();

}  // namespace qx::text
