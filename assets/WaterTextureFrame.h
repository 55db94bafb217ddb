// The frame of the animated water texture (BITMAP_WATER + frame), advanced
// by the main scene's frame body and read by model drawing.
#pragma once

namespace qx::assets {

inline constexpr int kWaterTextureFrames = 32;

// 0..31; the main scene advances it by one on each logic tick.
extern int WaterTextureFrame;

}  // namespace qx::assets
