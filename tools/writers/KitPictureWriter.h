// Writes the pictures of the classic control kit into a game folder, wrapped
// as the client reads them: the window, message-box and panel artwork under
// their interface names and our own frame pictures under Interface/Kit/.
// Each is a generated panel: a flat fill inside a lighter two-texel edge; a
// button strip holds one such panel per frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

struct KitPictureFile {
  std::string relative;  // '/'-separated, the wrapped file under the folder
  int width;
  int height;
  bool jpeg;
  int frames = 1;  // panels stacked vertically (button strips), each a little lighter
  // The buttons' own labels: 'v' a tick, 'x' a cross, '<' '>' arrows, '?' a question mark, 'h' a hammer,
  // 'i' an arrow into a tray, 'o' one out of it, 'L' a shut lock, 'U' an open one, '+' a plus, '*' a spark,
  // 'S' an open stall, 's' a shut one, 'J' a jewel.
  char mark = 0;
  int markedFrames = 0;  // the panels from the first that carry the mark; 0: every panel
  // Rows from the top left clear inside the side borders' rim columns, so
  // what lies behind shows through (a frame's lower edge over the window's back).
  int clearTop = 0;
  // A panel of this colour (0xRRGGBB) instead of the list's running shade:
  // the windows' top pieces stay dark under their titles, red and grey alike.
  int fixedRgb = -1;
  // Columns kept at the left (right) edge, every other one clear: a window's
  // side border is a thin edge over the window's back, which shows through
  // where the windows lay their texts (15 units in from the window's side).
  int rimLeft = 0;
  int rimRight = 0;
  // Where a piece of a box stacked from pieces meets the next one: no
  // lighter edge there, only on its sides and its outer end, so the pieces
  // join into one body instead of bands parted by light lines (the message
  // box's top piece is open at its foot, the row tiled down its middle at
  // both ends, its bottom piece at its head).
  bool openTop = false;
  bool openBottom = false;
};

// Every picture the kit draws that the sample folder carries.
const std::vector<KitPictureFile>& KitPictureFiles();
// width x height RGBA texels of the generated panel in the fill colour.
std::vector<uint8_t> PanelPixels(int width, int height, uint8_t r, uint8_t g, uint8_t b);
// Writes every picture of KitPictureFiles under root.
void WriteKitPictures(const std::filesystem::path& root);
// The pixels (RGBA, rows from the top) that WriteKitPictures writes for one
// of KitPictureFiles(), before any JPEG coding; empty for a name not listed.
std::vector<uint8_t> KitPicturePixels(const std::string& relative);
// Writes the pictures of a list under root as generated panels.
void WriteKitPictureList(const std::filesystem::path& root, const std::vector<KitPictureFile>& files);
// The pictures of the classic loading screen (both background sets).
const std::vector<KitPictureFile>& TitlePictureFiles();
// Writes every picture of TitlePictureFiles under root.
void WriteTitlePictures(const std::filesystem::path& root);

}  // namespace qx::test
