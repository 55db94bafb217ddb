// Writes the pictures of the login flow's system menu, option window and
// server message window into a game folder, wrapped as the client reads
// them: generated frame pieces, button and check strips, slider parts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

struct SystemWindowPicture {
  std::string relative;  // '/'-separated, the wrapped file under the folder
  int width;
  int height;
  bool jpeg;
};

// Every picture of the three windows, at the sizes the windows draw them.
const std::vector<SystemWindowPicture>& SystemWindowPictures();
// The RGBA texels of one of them.
std::vector<uint8_t> SystemWindowPicturePixels(const SystemWindowPicture& picture);
void WriteSystemWindowPictures(const std::filesystem::path& root);

}  // namespace qx::test
