/*
 * Runs the title scene from set-up to the hand-over to the login scene. OpenTitleScene fills a run
 * of texture slots and then creates the title images; RunTitleSceneOnce performs the whole
 * start-up load in one call, then releases the images and the same slots. Both loops go by
 * kTitleFirstTexture and kTitleTextureCount and must keep matching.
 */
#include "scenes/TitleScene.h"

#include "assets/BitmapLoading.h"
#include "graphics/GLStateCache.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneState.h"
#include "scenes/StartupLoaders.h"
#include "scenes/UIMng.h"

namespace qx::scenes {

namespace {

constexpr int kTitleFilterLinear = 0x2601;
constexpr int kTitleWrapClampToEdge = 0x812F;
constexpr int kTitleWrapRepeat = 0x2901;
constexpr int kTitleRepeatSlot = 5;  // "lo_lo.jpg", the gauge strip

constexpr const char* kTitleFixedPictures[8] = {
    "Interface\\New_lo_back_01.jpg", "Interface\\New_lo_back_02.jpg",      "Interface\\QX_TITLE.tga",
    "Interface\\lo_121518.tga",      "Interface\\New_lo_halvor_logo.tga", "Interface\\lo_lo.jpg",
    "Interface\\lo_back_tv5_03.jpg", "Interface\\lo_back_tv5_04.jpg",
};

}  // namespace

std::string TitlePictureName(int i, bool alternative) {
  if (i < 0 || i >= kTitleTextureCount) return {};
  if (i < 8) return kTitleFixedPictures[i];
  // Numbering starts again at 1 after the eight fixed names: i = 8 gives lo_back_im01.jpg, or
  // lo_back_tv5_im01.jpg for the alternative set. An index outside the range has already returned
  // an empty name.
  const std::string n = std::to_string(i - 7);
  return alternative ? "Interface\\lo_back_tv5_im0" + n + ".jpg" : "Interface\\lo_back_im0" + n + ".jpg";
}

// Remainders 71 to 99 pick the alternative, 29 of the 100 possible ones.
bool PicksAlternativeBackground(int random) { return random % 100 > 70; }

void OpenTitleScene() {
  CUIMng& manager = CUIMng::GetInstance();
  IStartupLoaders& loaders = GetStartupLoaders();
  loaders.LoadDamageFontTextures();
  // Drawn once before the loop, so all the numbered pictures come from the same set.
  const bool alternative = PicksAlternativeBackground(client::Rand());
  for (int i = 0; i < kTitleTextureCount; ++i) {
    const int wrap = i == kTitleRepeatSlot ? kTitleWrapRepeat : kTitleWrapClampToEdge;
    assets::LoadBitmap(TitlePictureName(i, alternative), kTitleFirstTexture + i, kTitleFilterLinear, wrap);
  }
  loaders.LoadLoadingLogo();
  manager.CreateTitleImages();
  CurrentSceneId = kSceneTitle;
}

bool LoadTitleInitialAssets() {
  client::graphics::EnableAlphaTest(true);
  StartupTimer timer("InitialAssets");
  IStartupLoaders& loaders = GetStartupLoaders();
  loaders.LoadStartupAssets();
  loaders.LoadMainSceneInterface();
  CUIMng::GetInstance().SetLoadingStep(12, 12);
  client::graphics::DisableAlphaBlend();
  return true;
}

void RunTitleSceneOnce() {
  LoadTitleInitialAssets();
  // The images are released before the bitmaps loaded for them are deleted.
  CUIMng::GetInstance().ReleaseTitleImages();
  for (int i = 0; i < kTitleTextureCount; ++i) assets::DeleteBitmap(kTitleFirstTexture + i);
  ::ClientLogWrite("> Loading ok.\r\n");
  // Reached only when the load returns normally; an exception from it leaves the scene id
  // unchanged.
  CurrentSceneId = kSceneLogin;
}

}  // namespace qx::scenes
