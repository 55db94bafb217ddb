// The server selection window's pictures as generated files: the group
// button strip (normal, hover, pressed, checked), the room button strip
// (normal, hover, pressed), the load bar, the column frames and group
// markers, and the three pieces of the description box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

// Width and height of the description box the window builds from these
// pictures (ten lines of the edge picture's height plus the top and bottom
// pieces); with them the window's layout follows from the screen size.
inline constexpr int kSampleServerSelDescriptionWidth = 512;
inline constexpr int kSampleServerSelDescriptionHeight = 52;

// One picture as RGBA texels.
struct ServerSelectPicture {
  const char* relative;  // '/'-separated image path under the game folder
  int width;
  int height;
  std::vector<uint8_t> rgba;
};

std::vector<ServerSelectPicture> ServerSelectPictures();
// Writes every picture, wrapped as the client reads it, under root.
void WriteServerSelectPictures(const std::filesystem::path& root);

}  // namespace qx::test
