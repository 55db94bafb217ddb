#include "scenes/TitleScene.h"

#include "app/Preferences.h"
#include "scenes/SceneState.h"
#include "text/GlobalText.h"
#include "ui/kit/KitPictures.h"

namespace qx::scenes {

void OpenTitleScene() {
  // The first scene loads the interface data; every window after it reads
  // its texts from these tables.
  text::LoadTextTables(client::g_Preferences.LanguageCode);
  ui::LoadKitPictures();
  CurrentSceneId = kSceneTitle;
}

}  // namespace qx::scenes
