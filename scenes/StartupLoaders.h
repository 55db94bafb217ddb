// The loaders the title scene runs once per run: the font and damage-number
// textures, the start-up asset set behind the loading screen, the in-game
// windows, and the configured loading logo. The built-in set runs the
// client's own start-up loads; tests register recorders.
#pragma once

namespace qx::scenes {

class IStartupLoaders {
 public:
  virtual ~IStartupLoaders() = default;
  // The font and damage-number textures, and the classic text renderer.
  virtual bool LoadDamageFontTextures() = 0;
  // Everything the client keeps for the whole run, marking loading steps 0
  // to 11 of 12 (step 0 first).
  virtual void LoadStartupAssets() = 0;
  // Creates every in-game window.
  virtual void LoadMainSceneInterface() = 0;
  // The configured loading-screen logo layout.
  virtual void LoadLoadingLogo() = 0;
};

IStartupLoaders& GetStartupLoaders();
// Registers the loaders (null puts the built-in set back).
void SetStartupLoaders(IStartupLoaders* loaders);

}  // namespace qx::scenes
