// The party window's layout file and its frame picture: the frame is the
// standard 190 x 429 window background (back, top, side borders and lower
// band) laid into one picture, so a folder that ships the file keeps the
// window's present dark frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

inline constexpr int kPartyFrameWidth = 190;
inline constexpr int kPartyFrameHeight = 429;
inline constexpr const char* kPartyLayoutFile = "Data/Engine/Layout/PartyWindow.layout";
inline constexpr const char* kPartyFrameTexture = "Interface\\PartyWindowFrame.tga";

// The frame's pixels (RGBA, rows from the top), from the kit's pictures.
std::vector<uint8_t> PartyWindowFramePixels();
// The layout's text: the frame picture over the whole window, the title's
// place, the remove buttons' place and row step as the window has them built in.
std::string PartyWindowLayoutText(const std::string& frameTexture = kPartyFrameTexture);
// Writes the layout file and the frame picture under the folder.
void WritePartyWindowLayout(const std::filesystem::path& root);

}  // namespace qx::test
