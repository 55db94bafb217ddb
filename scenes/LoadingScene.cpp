/*
 * Shows a four-piece picture for a single frame and hands over to the main game scene.
 * RunLoadingSceneStep has LoadLoadingScenePictures load the bitmaps and build the sprites, draws
 * and presents them, then frees the frames and bitmaps and changes the scene id.
 */
#include "scenes/LoadingScene.h"

#include <array>
#include <memory>

#include "app/DebugConsole.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/RenderPasses.h"
#include "scenes/SceneState.h"
#include "scenes/winkit/Sprite.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {

constexpr int kLoadingLinearFilter = 9729;
constexpr int kLoadingClampToEdge = 33071;
constexpr const char* kLoadingPictureFileNames[kLoadingPictureCount] = {
    "Interface\\LSBg01.JPG", "Interface\\LSBg02.JPG", "Interface\\LSBg03.JPG", "Interface\\LSBg04.JPG"};
constexpr const char* kLoadingStopMusic = "data\\music\\login_theme.mp3";
constexpr int kLoadingConsoleLine = 4;

std::unique_ptr<std::array<CSprite, kLoadingPictureCount>> g_loadingSprites;

}  // namespace

// Gives null for an index out of range as well as before the sprites exist.
const CSprite* LoadingSceneSprite(int i) {
  if (!g_loadingSprites || i < 0 || i >= kLoadingPictureCount) return nullptr;
  return &(*g_loadingSprites)[static_cast<size_t>(i)];
}

void LoadLoadingScenePictures() {
  // The flag makes repeated calls harmless: the countdown, the music and the sprites are left
  // alone until it is cleared.
  if (LoadingImagesLoaded) return;
  ArrivalCountdown = kArrivalCountdownLoading;
  LoadingImagesLoaded = true;
  for (int i = 0; i < kLoadingPictureCount; ++i)
    assets::LoadBitmap(kLoadingPictureFileNames[i], kFirstLoadingPicture + i, kLoadingLinearFilter,
                                 kLoadingClampToEdge);
  audio::StopMusicTrack(kLoadingStopMusic, false);
  const world::CInput input = world::CInput::GetInstance();
  // The layout is fixed at 800 x 600 and stretched to the window, so a 1600 x 900 window gives
  // scales 2 and 1.5.
  const float scaleX = static_cast<float>(input.width) / 800.0f;
  const float scaleY = static_cast<float>(input.height) / 600.0f;
  g_loadingSprites = std::make_unique<std::array<CSprite, kLoadingPictureCount>>();
  static constexpr int kPositions[kLoadingPictureCount][2] = {{0, 0}, {400, 0}, {0, 512}, {400, 512}};
  for (int i = 0; i < kLoadingPictureCount; ++i) {
    CSprite& sprite = (*g_loadingSprites)[static_cast<size_t>(i)];
    // Two pieces of 400 fill the width of 800, and rows of 512 and 88 fill the height of 600.
    sprite.Create(400, i < 2 ? 512 : 88, kFirstLoadingPicture + i, 1, nullptr, 0, 0, false, 0, scaleX, scaleY);
    sprite.Show(true);
    if (i > 0) sprite.SetPosition(kPositions[i][0], kPositions[i][1]);
  }
}

void RunLoadingSceneStep() {
  DebugConsoleWrite(GetDebugConsole(), kLoadingConsoleLine, "LoadingScene_Start");
  LoadLoadingScenePictures();
  namespace gfx = client::graphics;
  gfx::BeginPerspective3D(0, 0, 640, 480, true);
  gfx::ClearGraphics(gfx::kClearColor | gfx::kClearDepth);
  gfx::BeginOrtho2D();
  for (const CSprite& sprite : *g_loadingSprites) sprite.Render();
  gfx::EndOrtho2D();
  gfx::EndPerspective3D();
  gfx::FlushGraphics();
  gfx::PresentGraphics();
  // Frames and bitmaps go only after the picture was flushed and presented, since drawing still
  // needs them.
  for (CSprite& sprite : *g_loadingSprites) sprite.ReleaseFrames();
  CurrentSceneId = kSceneMainGame;
  for (int i = 0; i < kLoadingPictureCount; ++i) assets::DeleteBitmap(kFirstLoadingPicture + i);
  DebugConsoleWrite(GetDebugConsole(), kLoadingConsoleLine, "LoadingScene_End");
}

}  // namespace qx::scenes
