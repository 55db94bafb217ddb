/*
 * Draws the event's result from two values in the shared event state: Result picks the picture and
 * timer slot, with -1 meaning none, and BannerAlpha carries the fade between frames. When the hold
 * ends both are reset, so the next result fades in from the start.
 */
#include "world/maps/event/ReravorResultBanner.h"

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "app/Timer.h"
#include "assets/BitmapIdsEventMaps.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GLStateCache.h"
#include "graphics/QuadPrimitives.h"
#include "world/maps/event/ReravorEventState.h"

namespace qx::world::Reravor3rdMap {

namespace {

constexpr float kBannerWidth = 372.0f;
constexpr float kBannerHeight = 99.0f;
constexpr int kBannerHoldMs = 5000;
constexpr float kBannerStartAlpha = 0.1f;

client::CTimeCheck& BannerTimers() {
  if (client::CTimeCheck* shared = client::CTimeCheck::GetSingleton()) return *shared;
  // Static, so that a hold started on one frame is still known on the next.
  static client::CTimeCheck own;
  return own;
}

}  // namespace

void RenderInterface() {
  if (IsReravor3World() && GetReravorEventState().Result != -1) RenderResultBanner();
}

void RenderResultBanner() {
  ReravorEventState& state = GetReravorEventState();
  int texture = 0;
  int slot = 0;
  if (state.Result == 1) {
    texture = assets::BITMAP_RERAVOR_SUCCESS;
    slot = 3;
  } else if (state.Result == 0) {
    texture = assets::BITMAP_RERAVOR_FAILED;
    slot = 4;
  } else {
    state.Result = -1;
    state.BannerAlpha = kBannerStartAlpha;
    return;
  }
  // Alpha must pass 1.0 before the hold is timed; from 0.1 that takes about 90 frames at a tick
  // factor of 1.
  if (state.BannerAlpha <= 1.0f) {
    state.BannerAlpha += 0.01f * static_cast<float>(client::GetTickFactor());
  } else if (BannerTimers().CheckTime(slot, kBannerHoldMs)) {
    state.BannerAlpha = kBannerStartAlpha;
    state.Result = -1;
  }
  client::graphics::EnableAlphaTest(true);
  const float x = (client::GetScreenWidth() - kBannerWidth) / 2.0f;
  const float y = (client::GetScreenHeight() - kBannerHeight) / 2.0f;
  // The picture covers only 372 by 99 of a 512 by 128 texture, so the coordinates stop near 0.73
  // and 0.77.
  client::graphics::RenderBitmap(texture, x, y, kBannerWidth, kBannerHeight, 0.0f, 0.0f, kBannerWidth / 512.0f,
                                 kBannerHeight / 128.0f, true, true, state.BannerAlpha);
}

}  // namespace qx::world::Reravor3rdMap
