// The text layer's face name and size bonus from [FONT] of the custom config
// file, and its cache of loaded font faces.
#pragma once

#include <string>

namespace qx::text {

// Key "FontName" of [FONT] (default "Arial Unicode MS"), read once on first use.
const std::string& GetTextFontName();
// Key "SizeBonus" of [FONT] (default 0), read once together with the face name.
int GetTextSizeBonus();
// Releases every font face the text layer has loaded.
void ClearFontFaceCache();
// How many times the face cache was cleared.
int FontFaceCacheClears();
// Forgets the settings read, so the next call reads the file again.
void ResetTextFontSettings();

}  // namespace qx::text
