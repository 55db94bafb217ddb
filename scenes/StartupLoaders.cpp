#include "scenes/StartupLoaders.h"

#include "app/Preferences.h"
#include "scenes/LoadingScreen.h"
#include "scenes/login/ServerListManager.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitPictures.h"

namespace qx::scenes {

namespace {

class BuiltInStartupLoaders final : public IStartupLoaders {
 public:
  bool LoadDamageFontTextures() override {
    text::LoadTextTables(client::g_Preferences.LanguageCode);
    text::LoadClassicTextRenderer();
    ui::RegisterClassicKitText();
    return true;
  }
  void LoadStartupAssets() override {
    SetLoadingStep(0, 12);
    ui::LoadKitPictures();
    SetLoadingStep(1, 12);
    CServerListManager::GetInstance().LoadServerList();
    for (int step = 2; step < 12; ++step) SetLoadingStep(step, 12);
  }
  void LoadMainSceneInterface() override {}
  void LoadLoadingLogo() override {}
};

BuiltInStartupLoaders g_builtInStartupLoaders;
IStartupLoaders* g_startupLoaders = &g_builtInStartupLoaders;

}  // namespace

IStartupLoaders& GetStartupLoaders() { return *g_startupLoaders; }
void SetStartupLoaders(IStartupLoaders* loaders) {
  g_startupLoaders = loaders != nullptr ? loaders : &g_builtInStartupLoaders;
}

}  // namespace qx::scenes
