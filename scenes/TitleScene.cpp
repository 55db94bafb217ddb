#include "scenes/TitleScene.h"

#include "app/Preferences.h"
#include "scenes/SceneState.h"
#include "scenes/login/ServerListManager.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitPictures.h"

namespace qx::scenes {

void OpenTitleScene() {
  // The first scene loads the interface data; every window after it reads
  // its texts from these tables.
  text::LoadTextTables(client::g_Preferences.LanguageCode);
  text::LoadClassicTextRenderer();
  ui::RegisterClassicKitText();
  ui::LoadKitPictures();
  CServerListManager::GetInstance().LoadServerList();
  CurrentSceneId = kSceneTitle;
}

}  // namespace qx::scenes
