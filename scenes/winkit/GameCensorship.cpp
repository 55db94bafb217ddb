/*
 * Loads the rating pictures once, builds a sprite for each and places them according to a mode.
 * The single instance does its loading and scaling in the constructor, so the first call of
 * Instance fixes the scale from the window size of that moment. SetMode and SetVisible work
 * independently of each other.
 */
#include "scenes/winkit/GameCensorship.h"

#include "assets/BitmapLoading.h"
#include "world/Input.h"

namespace qx::scenes {

const std::array<const char*, kCensorshipMarkCount> kCensorshipPictures = {
    "Interface\\gamecensorship_12.tga", "Interface\\gamecensorship_15.tga", "Interface\\gamecensorship_18.tga",
    "Interface\\gamecensorship_fear.tga", "Interface\\gamecensorship_vio.tga"};

namespace {

constexpr int kCensorshipLinearFilter = 0x2601;
constexpr int kCensorshipClampToEdge = 0x812F;

}  // namespace

CGameCensorship& CGameCensorship::Instance() {
  static CGameCensorship instance;
  return instance;
}

CGameCensorship::CGameCensorship() {
  for (int i = 0; i < kCensorshipMarkCount; ++i)
    assets::LoadBitmap(kCensorshipPictures[static_cast<size_t>(i)], kCensorshipFirstTexture + i,
                       kCensorshipLinearFilter, kCensorshipClampToEdge);
  const world::CInput& input = world::CInput::GetInstance();
  // Positions are laid out for 800 by 600; a 1600 by 1200 window gives a scale of 2.
  scaleX_ = static_cast<float>(input.width) / 800.0f;
  scaleY_ = static_cast<float>(input.height) / 600.0f;
  for (int i = 0; i < kCensorshipMarkCount; ++i) {
    CSprite& mark = sprites_[static_cast<size_t>(i)];
    mark.Create(99, 116, kCensorshipFirstTexture + i, 0, nullptr, 0, 0, false, 0, scaleX_, scaleY_);
    mark.SetSize(50, 58);
    mark.Show(true);
  }
}

void CGameCensorship::SetMode(int mode) {
  mode_ = mode;
  if (mode == 0) {
    // The row starts at x 550 in steps of 50, so the fifth mark covers 750 to 800.
    for (int i = 0; i < kCensorshipMarkCount; ++i) sprites_[static_cast<size_t>(i)].SetPosition(550 + 50 * i, 62);
  } else if (mode >= 1 && mode <= 3) {
    // Marks 0 and 1 keep the position they had.
    for (int i = 2; i < kCensorshipMarkCount; ++i) sprites_[static_cast<size_t>(i)].SetPosition(550 + 50 * i, 0);
  }
}

void CGameCensorship::SetVisible(int flag) {
  visible_ = static_cast<unsigned char>(flag);
  if (flag == 1) timer_.ResetTimer();
}

}  // namespace qx::scenes
