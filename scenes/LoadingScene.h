// The loading scene: the one-frame bridge between the character scene and
// the main scene. Its process step draws the 800 x 600 loading picture (four
// pieces scaled to the window) once, presents it and switches to the main
// scene; the picture stays on screen until the main scene presents its
// first frame.
#pragma once

namespace qx::scenes {

class CSprite;

inline constexpr int kFirstLoadingPicture = 31117;
inline constexpr int kLoadingPictureCount = 4;

// Loads the pictures and builds the sprites once per entry into the game.
void LoadLoadingScenePictures();
// The LOADING_SCENE process step: the picture, presented, then the main scene.
void RunLoadingSceneStep();
// Sprite i (0..3) of the picture; null before the first load.
const CSprite* LoadingSceneSprite(int i);

}  // namespace qx::scenes
