// What the text code reads of a font handle, over the fixture fonts: cell and
// em heights, the face name, the font bytes, pen positions, and the text-out
// into the text context's raster.
#include "app/FontHandle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/text/ClassicTextFixture.h"

namespace qx::text {
namespace font_handle_test {

using FontHandleTest = testing::ClassicTextFixture;

// A cell height includes the internal leading, while the em is what remains without it. The test
// takes the em of a 20 pixel cell and asks for it back as a negative height. The em must match
// exactly, but the cell may differ from 20 by one through rounding.
TEST_F(FontHandleTest, PositiveHeightIsTheCellAndNegativeHeightTheEm) {
  client::FontTextMetrics cell;
  ASSERT_TRUE(client::GetFontTextMetrics(MakeFont("DejaVu Sans", 20), cell));
  EXPECT_EQ(cell.height, 20);
  EXPECT_EQ(cell.ascent + cell.descent, 20);
  EXPECT_GT(cell.ascent, cell.descent);
  const int em = cell.height - cell.internalLeading;
  EXPECT_GT(em, 14);
  EXPECT_LT(em, 20);

  client::FontTextMetrics byEm;
  ASSERT_TRUE(client::GetFontTextMetrics(MakeFont("DejaVu Sans", -em), byEm));
  EXPECT_EQ(byEm.height - byEm.internalLeading, em);
  EXPECT_NEAR(byEm.height, 20, 1);
  EXPECT_FALSE(client::GetFontTextMetrics(nullptr, cell));
}

TEST_F(FontHandleTest, FaceNameFontBytesAndTables) {
  const client::UiFont* font = MakeFont("DejaVu Sans", 20);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(client::GetFontFaceName(font), u"DejaVu Sans");
  // The fixture folder holds no file of this name, so another face stands in, yet the handle
  // reports the name it was asked for.
  const client::UiFont* standIn = MakeFont("Tahoma", 20);
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(client::GetFontFaceName(standIn), u"Tahoma") << "a system name is answered under its own name";

  EXPECT_EQ(client::GetFontData(font, client::kFontCollectionTag, 0, nullptr, 0), client::kFontDataError)
      << "a single font is no collection";
  // Tag 0 means the whole file, and a null buffer of length 0 asks only for the size, which the
  // next call then uses to fetch the bytes.
  const uint32_t size = client::GetFontData(font, 0, 0, nullptr, 0);
  EXPECT_EQ(size, std::filesystem::file_size(folder_.PathOf("Data/Font/DejaVuSans.ttf")));
  std::vector<uint8_t> bytes(size);
  ASSERT_EQ(client::GetFontData(font, 0, 0, bytes.data(), size), size);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 1) << "sfnt version 1.0";
  // With an offset, the size query answers what is left from there: size - (size - 4) = 4. An
  // offset beyond the end is an error, not zero.
  EXPECT_EQ(client::GetFontData(font, 0, size - 4, nullptr, 0), 4u);
  EXPECT_EQ(client::GetFontData(font, 0, size + 1, nullptr, 0), client::kFontDataError);
  // 'head' in the byte order the tag is stored in.
  const uint32_t head = 'h' | 'e' << 8 | 'a' << 16 | static_cast<uint32_t>('d') << 24;
  // The sfnt format gives this table a fixed length of 54 bytes, so the number does not depend on
  // the font.
  EXPECT_EQ(client::GetFontData(font, head, 0, nullptr, 0), 54u);
}

TEST_F(FontHandleTest, PenPositionsAddUpAndMissingGlyphsComeFromTheFallback) {
  const client::UiFont* serif = MakeFont("DejaVu Serif", 20);
  ASSERT_NE(serif, nullptr);
  int pens[3] = {};
  int cx = 0;
  int cy = 0;
  // Each pen value is the right edge of its character measured from the start of the text, so a
  // single advance is the difference of two neighbours and the last value is the full width.
  ASSERT_TRUE(client::GetFontTextExtentEx(serif, u"a★a", 3, pens, cx, cy));
  EXPECT_EQ(cx, pens[2]);
  EXPECT_EQ(pens[2] - pens[1], pens[0]) << "both a's advance alike";
  EXPECT_GT(pens[1] - pens[0], pens[0]) << "the star, from the fallback face, is wider than an a";
  EXPECT_EQ(cy, 20);

  client::SetFallbackFontFile("");
  const client::UiFont* plain = MakeFont("DejaVu Serif", 20);
  int plainPens[3] = {};
  ASSERT_TRUE(client::GetFontTextExtentEx(plain, u"a★a", 3, plainPens, cx, cy));
  // The fixture does not save this setting, so the test puts a fallback back itself, before an
  // expectation that may fail.
  client::SetFallbackFontFile(std::string(testing::kDejaVuFolder) + "/DejaVuSans.ttf");
  EXPECT_NE(plainPens[1] - plainPens[0], pens[1] - pens[0]) << "without a fallback the missing-glyph box is used";
}

TEST_F(FontHandleTest, TextOutFillsTheCellsBlackAndClipsToTheRaster) {
  TextDeviceContext dc;
  ASSERT_TRUE(dc.CreateRaster(40, 30));
  dc.SelectFont(MakeFont("DejaVu Sans", 20));
  // The marker differs from the black of the cell and from the white of the text, so a byte that
  // still holds 0x55 was not written.
  std::memset(dc.Pixels(), 0x55, static_cast<size_t>(dc.Raster().Stride()) * 30);
  // The raster is 40 wide, so only 10 columns of the text fit from x = 30. Its cell covers rows 5
  // to 24. The checks index bytes as y * stride + 3 * x, three bytes to a pixel.
  ASSERT_TRUE(dc.TextOutW(30, 5, u"MMMM", 4));
  TextExtent size;
  ASSERT_TRUE(dc.GetTextExtentPoint32W(u"MMMM", 4, size));
  const int stride = dc.Raster().Stride();
  EXPECT_EQ(dc.Pixels()[4 * stride + 3 * 35], 0x55) << "above the cell";
  EXPECT_EQ(dc.Pixels()[5 * stride + 3 * 30], 0) << "the cell's background";
  EXPECT_EQ(dc.Pixels()[5 * stride + 3 * 29], 0x55) << "left of the cell";
  bool white = false;
  for (int y = 5; y < 25; ++y)
    for (int x = 30; x < 40; ++x) white = white || dc.Pixels()[y * stride + 3 * x] > 200;
  EXPECT_TRUE(white);
  EXPECT_GT(size.cx, 40) << "the text runs past the raster, which is not written beyond its edge";
  EXPECT_FALSE(dc.CreateRaster(0, 10));
}

}  // namespace font_handle_test
}  // namespace qx::text
