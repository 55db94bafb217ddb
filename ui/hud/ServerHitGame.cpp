/*
 * Flashes a picture over the window from a single timer: Trigger arms it when its conditions hold,
 * and Render draws it with falling opacity until the time is up and then disarms it. Create must
 * run first to load the texture, and Resize after a change of window size, since Render uses the
 * stored size.
 */
#include "ui/hud/ServerHitGame.h"

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/SceneId.h"
#include "assets/CharacterAttribute.h"
#include "assets/BitmapLoading.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::hud {

namespace {

constexpr const char* kHitPicture = "Engine\\HUD\\lol_ingame_hit.tga";
constexpr float kLowLifeShare = 0.4f;

}  // namespace

ServerHitGame& ServerHitGame::GetInstance() {
  static ServerHitGame instance;
  return instance;
}

void ServerHitGame::Create() {
  texture_ = assets::LoadBitmapAutoIndex(kHitPicture, kKitFilterLinear, kKitWrapClampToEdge, false);
  Resize();
}

void ServerHitGame::Resize() {
  width_ = static_cast<int>(client::WindowPixelWidth);
  height_ = static_cast<int>(client::WindowPixelHeight);
}

void ServerHitGame::Trigger() {
  if (client::CurrentSceneId != client::kSceneMainGame) return;
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  // With no hook registered the option counts as on.
  if (hooks.bloodScreenOn && !hooks.bloodScreenOn()) return;
  const assets::CharacterAttribute* attr = assets::CharacterAttr;
  if (attr == nullptr) return;
  // Strictly below the share: with a maximum of 100, a life of 39 flashes and 40 does not.
  if (!(static_cast<float>(attr->life) < kLowLifeShare * static_cast<float>(attr->life_max))) return;
  active_ = true;
  startMs_ = client::GetMonotonicMs();
}

void ServerHitGame::Render() {
  if (!active_) return;
  const double elapsed = client::GetMonotonicMs() - startMs_;
  if (elapsed >= durationMs_) {
    active_ = false;
    return;
  }
  // 125 ms into the 500 the opacity is 0.75.
  const float opacity = static_cast<float>(1.0 - elapsed / durationMs_);
  // The picture tints through its own alpha: whatever drew before may have left blending off,
  // and an unblended picture would cover the world with its flat colour.
  KitDraw().EnableAlphaTestWhite();
  KitDraw().Bitmap(texture_, 0, 0, static_cast<float>(width_), static_cast<float>(height_), 0, 0, 1, 1, false, false,
                   opacity);
}

}  // namespace qx::ui::hud
