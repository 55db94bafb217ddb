// The [FONT] settings and the FreeType rasteriser over the fixture fonts:
// refusals, the face cache, the symbol fallback and the raster it writes,
// against the font-handle layer's own text-out of the same text.
#include "text/FreeTypeTextBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/TestCaseName.h"
#include "tests/text/ClassicTextFixture.h"

namespace qx::text {
namespace free_type_text_backend_test {

using testing::ClassicTextFixture;

// ---- Settings -----------------------------------------------------------------

struct SettingsCase {
  const char* name;
  const char* freeType;   // null: key missing
  const char* sizeBonus;  // null: key missing
  bool enabled;
  int bonus;
};

// ClassicTextFixture is already a ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class FreeTypeSettingsTest : public ClassicTextFixture, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(FreeTypeSettingsTest, ReadsTheSwitchAndClampsTheBonus) {
  const SettingsCase& c = GetParam();
  test::IniWriter ini;
  ini.Section("FONT");
  if (c.freeType != nullptr) ini.Key("FreeType", c.freeType);
  if (c.sizeBonus != nullptr) ini.Key("SizeBonus", c.sizeBonus);
  // WriteConfig also resets the settings, so the getters below read this file. All of them
  // together may log the config line once, which shows that the values are kept after the first
  // read.
  WriteConfig(ini);
  EXPECT_EQ(IsFreeTypeTextEnabled(), c.enabled);
  EXPECT_EQ(GetFontSizeBonus(), c.bonus);
  EXPECT_EQ(GetFreeTypeFontName(), "Arial Unicode MS");
  EXPECT_EQ(Count(Log(), "[FREETYPE] config: FreeType="), 1u) << "read once";
}

// The bonus is held to -4..8: 20 becomes 8 and -9 becomes -4. A written 0 stays 0, while a missing
// or unreadable value gives 2. The switch counts as on for 5 as well as for 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, FreeTypeSettingsTest,
    ::testing::Values(SettingsCase{"DefaultsAreOnAndTwo", nullptr, nullptr, true, 2},
                      SettingsCase{"ZeroSwitchesOff", "0", "0", false, 0},
                      SettingsCase{"BonusAboveEightIsEight", "1", "20", true, 8},
                      SettingsCase{"BonusBelowMinusFourIsMinusFour", "5", "-9", true, -4},
                      SettingsCase{"UnreadableBonusIsTheDefault", "1", "big", true, 2}),
    test::CaseName());

using FreeTypeConfigTest = ClassicTextFixture;

TEST_F(FreeTypeConfigTest, ConfigLineShowsTheClampedBonusAndTheOverrideWins) {
  WriteConfig(test::IniWriter().Section("FONT").Key("FreeType", 0).Key("SizeBonus", 12).Key("FontName", "DejaVu Sans"));
  EXPECT_FALSE(IsFreeTypeTextEnabled());
  EXPECT_NE(Log().find("[FREETYPE] config: FreeType=0 FontName=DejaVu Sans SizeBonus=8 (ENABLE_FREETYPE_TEXT=1)\r\n"),
            std::string::npos);
  // The file says 0, so a true result here can only come from the override.
  SetFreeTypeOverride(1);
  EXPECT_TRUE(IsFreeTypeTextEnabled());
  SetFreeTypeOverride(2);
  EXPECT_FALSE(IsFreeTypeTextEnabled()) << "every type but 1 switches it off";
}

// ---- Rasterising ----------------------------------------------------------------

class FreeTypeRasterTest : public ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the raster
    // without checking it.
    ASSERT_TRUE(dc_.CreateRaster(kWidth, kHeight));
  }
  // Draws text with FreeType into the raster, pre-filled with a marker.
  bool Render(const std::u16string& text, int boxWidth = kWidth, int boxHeight = 40) {
    // The marker tells bytes the renderer wrote, even as zero, from those it left alone.
    std::fill(dc_.Pixels(), dc_.Pixels() + dc_.Raster().Stride() * kHeight, uint8_t{0x77});
    return GetFreeTypeTextBackend().RenderText(&dc_, text.c_str(), static_cast<int>(text.size()), dc_.Pixels(), kWidth,
                                               kHeight, boxWidth, boxHeight);
  }
  // Reads the first of the pixel's three bytes, which is enough because the renderer writes grey.
  // The coordinates are not checked against the raster.
  uint8_t At(int x, int y) const { return dc_.Raster().pixels[y * dc_.Raster().Stride() + 3 * x]; }

  static constexpr int kWidth = 200;
  static constexpr int kHeight = 48;
  TextDeviceContext dc_;
};

TEST_F(FreeTypeRasterTest, AccentedTextMatchesTheHandlesOwnTextOut) {
  const client::UiFont* font = MakeFont("DejaVu Sans", 20);
  ASSERT_NE(font, nullptr);
  dc_.SelectFont(font);
  const std::u16string text = u"Olá, ação ★";
  int cx = 0;
  int cy = 0;
  ASSERT_TRUE(client::GetFontTextExtentEx(font, text.c_str(), static_cast<int>(text.size()), nullptr, cx, cy));
  ASSERT_TRUE(Render(text, cx, cy));
  // Both renderers draw into the same raster, so the first result is copied out before the raster
  // is cleared for the second.
  std::vector<uint8_t> freeType(dc_.Pixels(), dc_.Pixels() + dc_.Raster().Stride() * kHeight);

  std::fill(dc_.Pixels(), dc_.Pixels() + dc_.Raster().Stride() * kHeight, uint8_t{0});
  ASSERT_TRUE(dc_.TextOutW(0, 0, text.c_str(), static_cast<int>(text.size())));
  int lit = 0;
  for (int y = 0; y < cy; ++y) {
    for (int x = 0; x < cx; ++x) {
      const size_t at = static_cast<size_t>(y) * dc_.Raster().Stride() + 3 * x;
      ASSERT_EQ(freeType[at], dc_.Pixels()[at]) << x << "," << y;
      ASSERT_EQ(freeType[at], freeType[at + 2]) << "grey coverage in all three bytes";
      lit += freeType[at] > 0;
    }
  }
  // Two blank pictures would also match, so a minimum of lit pixels is required.
  EXPECT_GT(lit, 100);
  EXPECT_EQ(freeType[static_cast<size_t>(cy) * dc_.Raster().Stride()], 0x77) << "rows below the box are untouched";
  EXPECT_NE(Log().find("[FREETYPE] face 'DejaVu Sans' h=20 w=400 em="), std::string::npos);
}

TEST_F(FreeTypeRasterTest, RefusesBadArgumentsAndCharactersOutsideTheRanges) {
  const client::UiFont* font = MakeFont("DejaVu Sans", 20);
  ASSERT_NE(font, nullptr);
  dc_.SelectFont(font);
  EXPECT_FALSE(Render(u"中文")) << "CJK lies outside the supported ranges";
  // This has to come before the calls below, which may open a face and write the log line that
  // must be missing here.
  EXPECT_EQ(Log().find("[FREETYPE] face"), std::string::npos) << "refused before any font work";
  EXPECT_FALSE(Render(u"abc", kWidth + 1)) << "box wider than the raster";
  EXPECT_FALSE(Render(u"abc", kWidth, 0));
  EXPECT_FALSE(Render(std::u16string(513, u'a'))) << "more than 512 units";
  // A length of 0 is refused even though the text pointer, the raster and the box are good.
  EXPECT_FALSE(GetFreeTypeTextBackend().RenderText(&dc_, u"abc", 0, dc_.Pixels(), kWidth, kHeight, 10, 10));
  dc_.SelectFont(nullptr);
  EXPECT_FALSE(Render(u"abc")) << "no font selected";
}

TEST_F(FreeTypeRasterTest, SpacesOnlyWriteAnAllZeroBox) {
  dc_.SelectFont(MakeFont("DejaVu Sans", 20));
  // Spaces have no ink, yet the call succeeds and clears the whole 30 x 20 box. Column 30, the
  // first outside it, keeps the marker.
  ASSERT_TRUE(Render(u"    ", 30, 20));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(At(x, y), 0) << x << "," << y;
  EXPECT_EQ(At(30, 0), 0x77);
}

TEST_F(FreeTypeRasterTest, SynthesisedBoldIsRefusedOnceAndLeftToTheTextOut) {
  // The folder has no bold serif face: the system would embolden the regular one.
  const client::UiFont* font = MakeFont("DejaVu Serif", 20, 700);
  ASSERT_NE(font, nullptr);
  dc_.SelectFont(font);
  // Both calls are refused but the reason is logged once, so the refusal is remembered for the
  // font. The text-out below then has to draw the same text with the same handle.
  EXPECT_FALSE(Render(u"Bold"));
  EXPECT_FALSE(Render(u"Bold"));
  EXPECT_EQ(Count(Log(), "estilo sintetizado (pedido bold=1 ital=0, face bold=0 ital=0): GDI"), 1u);

  std::fill(dc_.Pixels(), dc_.Pixels() + dc_.Raster().Stride() * kHeight, uint8_t{0});
  ASSERT_TRUE(dc_.TextOutW(0, 0, u"Bold", 4));
  int lit = 0;
  // Row 10 is the middle of the 20 pixel cell, where the upright strokes of the letters cross it.
  for (int x = 0; x < kWidth; ++x) lit += At(x, 10) > 0;
  EXPECT_GT(lit, 4) << "the refused text still appears through the text-out";
}

TEST_F(FreeTypeRasterTest, SeventeenthFontEmptiesTheFaceCache) {
  // Heights 10 to 26 make 17 different fonts. The first 16 fill the cache, and the last finds it
  // full, empties it and is stored alone, which leaves one face.
  for (int height = 10; height < 27; ++height) {
    dc_.SelectFont(MakeFont("DejaVu Sans", height));
    ASSERT_TRUE(Render(u"a", 20, 20)) << height;
  }
  EXPECT_EQ(Count(Log(), "[FREETYPE] cache de faces cheio (16): limpando\r\n"), 1u);
  EXPECT_EQ(GetFreeTypeTextBackend().CachedFaces(), 1u);
}

TEST_F(FreeTypeRasterTest, GlyphCacheIsEmptiedPastItsLimitAndMissesAreNotKept) {
  // This test calls GetFace and GetGlyph directly instead of going through RenderText, so it
  // starts the library itself.
  ASSERT_TRUE(GetFreeTypeTextBackend().EnsureInitialized());
  const client::UiFont* font = MakeFont("DejaVu Sans", 12);
  client::FontTextMetrics metrics;
  ASSERT_TRUE(client::GetFontTextMetrics(font, metrics));
  FreeTypeFaceEntry* entry = GetFreeTypeTextBackend().GetFace(&dc_, metrics, *font, client::GetFontFaceName(font));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(GetFreeTypeTextBackend().GetGlyph(*entry, 0x4E2D), nullptr) << "in neither face";
  EXPECT_TRUE(entry->glyphs.empty()) << "a miss is looked up again next time";
  size_t stored = 0;
  // Only glyphs that were found count, and the loop ends at the one after the limit. The bound
  // stays below 0xFFFF because a char16_t would wrap to 0 after it and never end the loop by
  // itself.
  for (char16_t unit = 0x21; unit < 0xFFFF && stored <= kMaxCachedGlyphs; ++unit) {
    if (GetFreeTypeTextBackend().GetGlyph(*entry, unit) != nullptr) ++stored;
  }
  // A font with too few glyphs would end the loop early and prove nothing about the limit, so the
  // count is checked first.
  ASSERT_EQ(stored, kMaxCachedGlyphs + 1);
  EXPECT_EQ(entry->glyphs.size(), 1u) << "emptied at 2048, then the next glyph stored";
}

TEST_F(FreeTypeRasterTest, MissingStarComesFromTheSymbolFaceCentredInItsCell) {
  const client::UiFont* font = MakeFont("DejaVu Serif", 20);
  ASSERT_NE(font, nullptr);
  dc_.SelectFont(font);
  const std::u16string text = u"a★b";
  int penEnds[3] = {};
  int cx = 0;
  int cy = 0;
  ASSERT_TRUE(client::GetFontTextExtentEx(font, text.c_str(), 3, penEnds, cx, cy));
  ASSERT_TRUE(Render(text, cx, cy));
  EXPECT_NE(Log().find("[FREETYPE] fonte de simbolos: /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\r\n"),
            std::string::npos);
  // The start values are inverted, so a cell without any ink leaves right below left and fails the
  // check after the loops.
  int left = kWidth;
  int right = -1;
  for (int y = 0; y < cy; ++y) {
    for (int x = penEnds[0]; x < penEnds[1]; ++x) {
      if (At(x, y) > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GE(right, left) << "the star is drawn";
  // The middle is kept doubled to avoid halves. For a cell from 12 to 28 it is 40, and ink in
  // columns 14 to 25 gives 14 + 25 + 1 = 40, the 1 being there because right is the last lit
  // column itself. A difference of 2 is therefore one pixel.
  const int cellMiddle2 = penEnds[0] + penEnds[1];
  EXPECT_LE(std::abs((left + right + 1) - cellMiddle2), 2) << "centred in the advance cell " << penEnds[0] << ".."
                                                            << penEnds[1] << ", drawn " << left << ".." << right;
}

TEST_F(FreeTypeRasterTest, WithoutASymbolFaceTheStarIsRefusedAndTheSearchLogged) {
  // The folder has to change before the first Render, because the search runs once and its failure
  // is kept. SetUp points it back to the fixture fonts for the next test.
  FreeTypeTextBackend::SetSymbolFontFolder(folder_.PathOf("NoFonts"));
  dc_.SelectFont(MakeFont("DejaVu Serif", 20));
  EXPECT_FALSE(Render(u"★"));
  EXPECT_FALSE(Render(u"★"));
  EXPECT_EQ(Count(Log(), "[FREETYPE] nenhuma fonte de simbolos encontrada\r\n"), 1u) << "searched once";
}

}  // namespace free_type_text_backend_test
}  // namespace qx::text
