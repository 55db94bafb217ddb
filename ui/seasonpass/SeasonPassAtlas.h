// The season pass window's picture: "Interface\bpass_ui.tga" in texture
// 35509, its named texel rectangles, a nine-slice box cut from one of them,
// and the class portraits of the character atlas (35508). While a picture
// is missing every region is drawn as a flat box of its own colour.
#pragma once

#include <cstdint>


namespace qx::ui::seasonpass {

inline constexpr const char* kSeasonPassPicture = "Interface\\bpass_ui.tga";

struct AtlasRegion {
  float u, v, width, height;
};

namespace atlas {
inline constexpr AtlasRegion kWindowTop{0, 0, 687, 113};
inline constexpr AtlasRegion kWindowMiddle{0, 113, 687, 314};
inline constexpr AtlasRegion kWindowBottom{0, 427, 687, 103};
inline constexpr AtlasRegion kFreeCell{700, 0, 90, 102};
inline constexpr AtlasRegion kPremiumCell{800, 0, 90, 102};
inline constexpr AtlasRegion kCheckMark{900, 0, 84, 84};
inline constexpr AtlasRegion kLitPlate{700, 110, 124, 32};
inline constexpr AtlasRegion kHoverPlate{700, 145, 124, 32};
inline constexpr AtlasRegion kDarkPlate{830, 110, 124, 32};
inline constexpr AtlasRegion kWidePlate{700, 180, 216, 32};
inline constexpr AtlasRegion kWideLitPlate{700, 215, 216, 32};
inline constexpr AtlasRegion kBarFill{712, 188, 192, 16};
inline constexpr AtlasRegion kLock{700, 250, 30, 30};
inline constexpr AtlasRegion kPageLeft{770, 250, 27, 30};
inline constexpr AtlasRegion kPageRight{800, 250, 27, 30};
inline constexpr AtlasRegion kClose{835, 250, 28, 28};
inline constexpr AtlasRegion kCloseLit{865, 250, 28, 28};
inline constexpr AtlasRegion kUnderline{530, 540, 124, 11};
// Event icon n (0..7).
inline constexpr AtlasRegion EventIcon(int n) { return {70.0f * static_cast<float>(n), 560, 64, 64}; }
}  // namespace atlas

// Loads the picture once (linear filter, edge clamping); true while loaded.
bool EnsureSeasonPassPicture();
void ReleaseSeasonPassPicture();
bool SeasonPassPictureLoaded();
// The region stretched over the rectangle at the alpha (1 opaque).
void RenderAtlasRegion(const AtlasRegion& region, float x, float y, float width, float height, float alpha = 1.0f);
// A nine-slice box of the region with corners of `corner` units and texels.
void RenderAtlasNineSlice(const AtlasRegion& region, float x, float y, float width, float height, float corner);
// Class portrait j (0..6) of the character atlas.
void RenderClassPortrait(int j, float x, float y, float width, float height);

}  // namespace qx::ui::seasonpass
