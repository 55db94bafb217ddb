// The title scene, the first scene the main loop opens: it shows the classic
// loading screen while the start-up assets load in its one process step, then
// hands over to the login scene.
#pragma once

#include <string>

namespace qx::scenes {

inline constexpr int kTitleFirstTexture = 31117;
inline constexpr int kTitleTextureCount = 14;

// First scene set-up, run once when the main loop starts: loads the loading
// screen's pictures, builds the screen and enters the title scene.
void OpenTitleScene();
// The title scene's process step: the start-up load, then the login scene.
void RunTitleSceneOnce();
// The loading half of the step, without the release and the scene change.
bool LoadTitleInitialAssets();

// The picture of title slot 31117 + i; i from 8 to 13 are the background set,
// the alternative one when alternative is set.
std::string TitlePictureName(int i, bool alternative);
// True when a random number picks the alternative background set.
bool PicksAlternativeBackground(int random);

}  // namespace qx::scenes
