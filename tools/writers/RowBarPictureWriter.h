// The list rows' art "Interface\HUD\newui_action_control.tga" (as the wrapped
// .OZT the client reads), 512 x 256 texels: the header tab (u 0..56, v 0..23),
// the plain row bar (u 422..454, v 0..20, a dark slate with a light rim), the
// hovered row (u 0..506, v 33..91, a lighter blue) and the chosen row (u
// 0..506, v 91..149, amber), so the three states of a row look different.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

inline constexpr int kRowBarPictureWidth = 512;
inline constexpr int kRowBarPictureHeight = 256;

// RGBA, top row first.
std::vector<uint8_t> RowBarPicturePixels();
void WriteRowBarPicture(const std::filesystem::path& root);

}  // namespace qx::test
