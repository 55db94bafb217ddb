// The party search window's picture "Interface\PartySearch\partysearch_ui.tga"
// (as the wrapped .OZT the client reads): four list-row bars of 760 x 84
// texels stacked at v 0, 86, 172 and 258 (an open party, a full one, and
// each of them chosen), each with rounded caps and a lighter middle band.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

inline constexpr int kPartySearchPictureWidth = 760;
inline constexpr int kPartySearchPictureHeight = 344;

// RGBA, top row first.
std::vector<uint8_t> PartySearchPicturePixels();
void WritePartySearchPicture(const std::filesystem::path& root);

}  // namespace qx::test
