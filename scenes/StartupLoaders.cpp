#include "scenes/StartupLoaders.h"

#include "scenes/LoadingProgressBar.h"
#include "scenes/StartupAssetLoad.h"
#include "ui/NewUISystem.h"
#include "ui/hud/LoadingLogo.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitPictures.h"
#include "ui/tooltip/NewUIItemTooltip.h"

namespace qx::scenes {

namespace {

class BuiltInStartupLoaders final : public IStartupLoaders {
 public:
  bool LoadDamageFontTextures() override {
    scenes::LoadDamageFontTextures();
    ui::RegisterClassicKitText();
    ui::LoadKitPictures();
    return true;
  }
  // Marks loading steps 0 to 11 itself.
  void LoadStartupAssets() override { scenes::LoadStartupAssets(); }
  void LoadMainSceneInterface() override {
    if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->LoadMainSceneInterface();
    // The item tooltip is built with the interface; a missing or corrupt
    // table has asked the client to quit.
    ui::CreateItemTooltip();
  }
  void LoadLoadingLogo() override {
    ui::hud::LoadingLogo& logo = ui::hud::LoadingLogo::GetInstance();
    logo.SetAlternativeScreenQuery(&IsLoadingOverlayEnabled);
    logo.Load();
  }
};

BuiltInStartupLoaders g_builtInStartupLoaders;
IStartupLoaders* g_startupLoaders = &g_builtInStartupLoaders;

}  // namespace

IStartupLoaders& GetStartupLoaders() { return *g_startupLoaders; }
void SetStartupLoaders(IStartupLoaders* loaders) {
  g_startupLoaders = loaders != nullptr ? loaders : &g_builtInStartupLoaders;
}

}  // namespace qx::scenes
