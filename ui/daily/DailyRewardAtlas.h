// The daily reward window's picture: "Interface\DailyReward\daily_ui.tga" in
// texture 35502, its texel rectangles, and their drawing at 0.63 of their
// texel size. While the picture is missing every region is drawn as a flat
// box of its own colour, so the window still shows where it takes clicks.
#pragma once

#include <cstdint>

namespace qx::ui::daily {

inline constexpr int32_t kDailyRewardTexture = 35502;
inline constexpr const char* kDailyRewardPicture = "Interface\\DailyReward\\daily_ui.tga";
inline constexpr float kDailyArtScale = 0.63f;

struct DailyAtlasRegion {
  float u, v, width, height;
};

namespace daily_atlas {
inline constexpr DailyAtlasRegion kBackground{0, 0, 687, 530};
inline constexpr DailyAtlasRegion kDayCell{690, 0, 90, 102};
inline constexpr DailyAtlasRegion kTodayCell{782, 0, 90, 102};
inline constexpr DailyAtlasRegion kClaimButton{690, 104, 124, 32};
inline constexpr DailyAtlasRegion kClaimHovered{690, 138, 124, 32};
inline constexpr DailyAtlasRegion kClaimDisabled{690, 172, 124, 32};
inline constexpr DailyAtlasRegion kClaimedMark{690, 206, 84, 84};
inline constexpr DailyAtlasRegion kCloseButton{876, 0, 28, 28};
inline constexpr DailyAtlasRegion kCloseHovered{876, 30, 28, 28};
inline constexpr DailyAtlasRegion kVeil{0, 532, 636, 309};
}  // namespace daily_atlas

// Loads the picture once (a failure is logged once); whether it is loaded.
bool EnsureDailyRewardPicture();
bool DailyRewardPictureLoaded();
// Forgets the load (the window's teardown, tests).
void ReleaseDailyRewardPicture();
// The region at (x, y), UI units, at 0.63 of its texel size.
void RenderDailyRegion(const DailyAtlasRegion& region, float x, float y);

}  // namespace qx::ui::daily
