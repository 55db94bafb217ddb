#include "scenes/TitleScene.h"

#include "scenes/SceneState.h"
#include "scenes/StartupAssetLoad.h"
#include "scenes/UIMng.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitPictures.h"

namespace qx::scenes {

void OpenTitleScene() {
  // The first scene loads the interface data; every window after it reads
  // its texts, pictures and models from what is loaded here.
  LoadDamageFontTextures();
  ui::RegisterClassicKitText();
  ui::LoadKitPictures();
  LoadStartupAssets();
  CUIMng::GetInstance().SetLoadingStep(kStartupLoadingSteps, kStartupLoadingSteps);
  CurrentSceneId = kSceneTitle;
}

}  // namespace qx::scenes
