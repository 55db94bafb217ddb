/*
 * Paints the damage font from small character patterns, enlarging each # into a solid block on a
 * cleared RGBA picture, then encodes and wraps the result for the game folder. The glyph rows end
 * above the middle of the picture, and the miss mark starts below it.
 */
#include "tools/writers/DamageFontWriter.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

// Three columns by five rows per glyph, one string per row.
constexpr const char* kGlyphs[11][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"}, {"...", "...", "...", ".#.", "#.."},
};
// The miss word's place: a cross.
constexpr const char* kMiss[5] = {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};

// Does no clipping, so the rectangle must lie inside the picture.
void Fill(std::vector<uint8_t>& pixels, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kDamageFontWidth + x) * 4];
      p[0] = p[1] = p[2] = p[3] = 255;
    }
}

}  // namespace

std::vector<uint8_t> DamageFontPixels() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kDamageFontWidth) * kDamageFontHeight * 4, 0);
  // Kept fractional, about 11.64, so the cells span the full width. The comma, glyph 10, starts at
  // 116 + 1 = 117 and its nine pixels end before 128; a whole-number cell of 11 would put it at
  // 111.
  const float cell = kDamageFontWidth / 11.0f;
  for (int g = 0; g < 11; ++g) {
    const int left = static_cast<int>(g * cell) + 1;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (kGlyphs[g][row][col] == '#') Fill(pixels, left + col * 3, 4 + row * 5, 3, 5);
  }
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col)
      if (kMiss[row][col] == '#') Fill(pixels, 4 + col * 5, 36 + row * 5, 5, 5);
  return pixels;
}

void WriteDamageFont(const std::filesystem::path& root) {
  WriteFileUnder(root, "Data/Engine/DamageReference/FontHit.OZT",
                 WrapImage(EncodeTga(kDamageFontWidth, kDamageFontHeight, 4, DamageFontPixels()), kOztPrefix));
}

}  // namespace qx::test
