// The two stages of the upscale computed on the processor, written from the
// algorithm they implement (not from their shader text), so that a pixel test
// can hold the shaders' pictures: one tap weight, the lobe or a guard changed
// in a shader moves its picture away from these.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qx::test {

// The enlargement of an RGBA8 picture of inWidth × inHeight (row 0 at the
// bottom) to outWidth × outHeight: each output pixel is a twelve-tap
// Lanczos-2 approximation around the four nearest input texels, stretched
// along the edge that the luma of their crosses finds and narrowed across
// it, and held within those four texels. RGB in 0..1, before the target
// stores it in 8 bits.
std::vector<std::array<float, 3>> UpscaleEdgePicture(const std::vector<uint8_t>& rgba, int inWidth, int inHeight,
                                                     int outWidth, int outHeight);

// The sharpening of an RGBA8 picture (row 0 at the bottom) with the given
// stops (0 the strongest, each stop halves it): every pixel pushed away from
// its four neighbours by the largest lobe that keeps each channel within 0..1,
// halved where the pixel stands alone against its neighbours (noise). RGB.
std::vector<std::array<float, 3>> UpscaleSharpenPicture(const std::vector<uint8_t>& rgba, int width, int height,
                                                        float stops);

}  // namespace qx::test
