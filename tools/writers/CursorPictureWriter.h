// Writes the main scene's cursor pictures into a game folder with shapes a
// person tells apart at a glance: the white arrow, the walk arrow, the red
// sword of an attack (orange in the siege world), the green hand of a
// pick-up, the speech bubble sheet of a talk (2 x 2 frames), the grey hammer,
// the seat and lean marks, the red "no way" sign and the ID arrow. Each is
// 32 x 32 (the talk sheet 64 x 64), drawn with its tip in the top-left corner.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

struct CursorPicture {
  std::string file;  // under Data/Interface, as the load names it
  int width;
  int height;
};

const std::vector<CursorPicture>& CursorPictures();
// RGBA texels of a picture, rows from the top.
std::vector<uint8_t> CursorPicturePixels(const std::string& file);
// The main colour of a picture (the attack sword's red, the hand's green, ...).
void CursorPictureColour(const std::string& file, uint8_t (&rgb)[3]);
void WriteCursorPictures(const std::filesystem::path& root);

}  // namespace qx::test
