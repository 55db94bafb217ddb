// The frame the castle siege's side windows share: the skinned panel frame
// when the look has one, else the classic back, top, sides and bottom
// pictures (31330, 31361, 31363, 31364, 31365, which each window loads).
#pragma once

namespace qx::ui {

inline constexpr int kSiegeWindowWidth = 190;
inline constexpr int kSiegeWindowHeight = 429;

void RenderSiegeWindowFrame(float x, float y);

}  // namespace qx::ui
