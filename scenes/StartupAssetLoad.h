// The one-time loads of the title scene: the damage-number and font textures
// of its set-up, and the start-up asset set behind the loading screen.
#pragma once

#include <string>

namespace qx::scenes {

inline constexpr int kStartupLoadingSteps = 12;

// Loads the damage-number, hit-word and power-number textures, then brings up
// the classic text renderers; the result of the renderer's creation.
bool LoadDamageFontTextures();
// Everything the client keeps for the whole run, reporting steps 0 to 11 of
// 12; the caller sets step 12 when it returns. Nothing stops the sequence.
void LoadStartupAssets();
// The same for a given language code (the preferences' one above).
void LoadStartupAssets(const std::string& languageCode);

}  // namespace qx::scenes
