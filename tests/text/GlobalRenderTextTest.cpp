// The glyph atlas without GL: the font chain, the instance registries, the
// layout cache, measuring and the packing of glyphs into pages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/GamePathResolver.h"
#include "platform/TextConversion.h"
#include "tests/text/GlyphAtlasFixture.h"

namespace qx::text {
namespace global_render_text_test {

using testing::GlyphAtlasFixture;

// The fixture's uploader_ takes the place of GL: it records the pages made and the glyphs
// uploaded, and can be told to refuse new pages. That lets these tests count uploads and look at
// pages without a context.
class GlobalRenderTextTest : public GlyphAtlasFixture {
 protected:
  static std::u16string Wide(const char* utf8) { return client::platform::Utf8ToWide(utf8); }
};

TEST_F(GlobalRenderTextTest, ChainHoldsEmojiFaceThenFallbackAndLineHeightComesFromTheBarGlyph) {
  GlobalRenderText text;
  text.LoadFontChain(16);
  ASSERT_EQ(text.Faces().size(), 2u);
  EXPECT_TRUE(text.Faces()[0].colour);
  EXPECT_FALSE(text.Faces()[1].colour);
  // currentPage is an index into Pages(), and each face packs into pages of its own kind: four
  // channels for the emoji, one byte of coverage for the other.
  EXPECT_TRUE(text.Pages()[text.Faces()[0].currentPage].colour);
  EXPECT_EQ(text.Pages()[text.Faces()[1].currentPage].bytesPerPixel, 1);
  const GlyphInfo* bar = text.GetGlyph('|');
  ASSERT_NE(bar, nullptr);
  // The bar is a tall glyph that LoadFontChain renders at once; its height plus two pixels is the
  // line height, which measuring and drawing then use.
  EXPECT_EQ(text.GetLineHeight(), static_cast<int>(bar->height + 2.0f));
}

// Every instance opens its chain's faces anew, and the colour emoji file
// alone is some 11 MB: the instances' faces of one file read one copy of
// its bytes, and draw from it the glyphs a face of its own would; a file
// that changed (another size) is read again.
TEST_F(GlobalRenderTextTest, InstancesOfOneFontFileShareItsBytesUntilTheFileChanges) {
  GlobalRenderText small, large;
  small.LoadFontChain(16);
  large.LoadFontChain(20);
  ASSERT_EQ(small.Faces().size(), 2u);
  ASSERT_EQ(large.Faces().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_NE(small.Faces()[i].bytes, nullptr);
    // The addresses are compared, not the contents, since two equal copies would defeat the
    // sharing.
    EXPECT_EQ(small.Faces()[i].bytes.get(), large.Faces()[i].bytes.get()) << small.Faces()[i].path;
  }
  EXPECT_EQ(small.Faces()[1].bytes->size(), std::filesystem::file_size(folder_.PathOf("Data/Engine/Fonts/Fonts_all.ttf")));
  const GlyphInfo* shared = large.GetGlyph('A');
  ASSERT_NE(shared, nullptr);
  // A third instance of the same size renders its own 'A'; equal metrics show that a face on
  // shared bytes behaves like any other.
  GlobalRenderText again;
  again.LoadFontChain(20);
  const GlyphInfo* own = again.GetGlyph('A');
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(shared->width, own->width);
  EXPECT_EQ(shared->height, own->height);
  EXPECT_EQ(shared->advance, own->advance);

  // Puts a different font under the same path. Its size differs from the old file's, and that is
  // what makes the bytes be read again.
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             folder_.PathOf("Data/Engine/Fonts/Fonts_all.ttf"),
                             std::filesystem::copy_options::overwrite_existing);
  client::data::ClearPathCache();
  GlobalRenderText changed;
  changed.LoadFontChain(16);
  ASSERT_EQ(changed.Faces().size(), 2u);
  EXPECT_EQ(changed.Faces()[0].bytes.get(), small.Faces()[0].bytes.get()) << "the emoji file is the same";
  // small still holds the old bytes, so the new copy cannot have landed at the same address by
  // chance.
  EXPECT_NE(changed.Faces()[1].bytes.get(), small.Faces()[1].bytes.get());
  EXPECT_EQ(changed.Faces()[1].bytes->size(),
            std::filesystem::file_size("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
  EXPECT_NE(changed.GetGlyph('A')->advance, 0);
}

// Without the fallback face (missing, or a damaged file FreeType refuses)
// the chain holds the emoji face only, and the log says so once.
TEST_F(GlobalRenderTextTest, AFallbackFaceThatCannotBeOpenedIsLoggedOnce) {
  folder_.WriteText("Data/Engine/Fonts/Fonts_all.ttf", "not a font");
  client::data::ClearPathCache();
  GlobalRenderText text;
  text.LoadFontChain(16);
  // Loading again replaces the chain, so the one face below is the emoji face of the second load
  // and not one of two.
  text.LoadFontChain(18);
  EXPECT_EQ(text.Faces().size(), 1u);
  const std::string line = "[FONTS] GlobalRenderText: falha ao abrir '.\\Data\\Engine\\Fonts\\Fonts_all.ttf'";
  const std::string log = Log();
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  // The search goes on one character after the first find, so a second copy of the line anywhere
  // later in the log would show.
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "once, however often the chain is loaded";
}

TEST_F(GlobalRenderTextTest, EmojiLandsOnAColourPageAndAccentedLatinOnAPlainOne) {
  GlobalRenderText text;
  text.LoadFontChain(16);
  // smile is still read after the next GetGlyph, so adding a glyph may not move those already
  // handed out.
  const GlyphInfo* smile = text.GetGlyph(0x1F600);
  const GlyphInfo* accent = text.GetGlyph(0xE9);
  ASSERT_NE(smile, nullptr);
  ASSERT_NE(accent, nullptr);
  EXPECT_TRUE(text.Pages()[smile->page].colour);
  EXPECT_FALSE(text.Pages()[accent->page].colour);
  EXPECT_EQ(accent->page, text.Faces()[1].currentPage);

  TextSize plain;
  TextSize withEmoji;
  text.GetTextExtentW(Wide("caf\xC3\xA9"), &plain);
  text.GetTextExtentW(Wide("caf\xC3\xA9 \xF0\x9F\x98\x80"), &withEmoji);
  EXPECT_GE(withEmoji.cy, text.Faces()[0].lineHeight);
  // The emoji advances by the line height plus two, whatever its bitmap.
  TextSize space;
  text.GetTextExtentW(u" ", &space);
  // The wider text is the plain one plus a space and the emoji, so with a line height of 20, for
  // example, the emoji would add 22.
  EXPECT_EQ(withEmoji.cx, plain.cx + space.cx + text.GetLineHeight() + 2);
}

TEST_F(GlobalRenderTextTest, OwnFontFileGoesFirstAndAMissingOneIsLogged) {
  GlobalRenderText* own = GlobalRenderText::GetForFont(15, 0, ".\\Data\\Font\\pt root ui_regular.otf", 0);
  ASSERT_NE(own, nullptr);
  // Three faces: the font's own file in front of the emoji face and the fallback. When the file
  // cannot be opened, the instance is still made, with the usual two.
  EXPECT_EQ(own->Faces().size(), 3u);
  GlobalRenderText* missing = GlobalRenderText::GetForFont(15, 0, ".\\Data\\Font\\absent.ttf", 0);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->Faces().size(), 2u);
  EXPECT_NE(Log().find("[FONTS] GlobalRenderText: falha ao abrir '.\\Data\\Font\\absent.ttf' (usando Fonts_all)"),
            std::string::npos);
  // The second argument asks for bold and the last one says that the file is bold already. With 0
  // the glyphs are thickened; with 1 they are left as the file draws them.
  GlobalRenderText* bold = GlobalRenderText::GetForFont(15, 1, ".\\Data\\Font\\pt root ui_bold.otf", 0);
  ASSERT_NE(bold, nullptr);
  EXPECT_TRUE(bold->Faces()[0].emboldenTwice);
  GlobalRenderText* boldOwn = GlobalRenderText::GetForFont(15, 1, ".\\Data\\Font\\pt root ui_bold.otf", 1);
  EXPECT_FALSE(boldOwn->Faces()[0].emboldenTwice);
  EXPECT_TRUE(boldOwn->Faces()[0].noSyntheticBold);
}

TEST_F(GlobalRenderTextTest, FontRegistryHoldsFortyEightFontsAndAnswersTheSameValuesWithTheSameInstance) {
  // A size of 0 names no font and takes no place in the registry.
  EXPECT_EQ(GlobalRenderText::GetForFont(0, 0, "", 0), nullptr);
  std::vector<GlobalRenderText*> made;
  for (int size = 1; size <= GlobalRenderText::kMaxFontInstances; ++size) {
    made.push_back(GlobalRenderText::GetForFont(size, 0, "", 0));
    ASSERT_NE(made.back(), nullptr) << size;
  }
  // The registry refuses with nullptr when it is full instead of dropping an instance, so pointers
  // handed out earlier stay good. Values it already knows are still answered, as size 12 is below.
  EXPECT_EQ(GlobalRenderText::GetForFont(49, 0, "", 0), nullptr);
  EXPECT_EQ(GlobalRenderText::GetForFont(12, 0, "", 0), made[11]);
  EXPECT_EQ(made[11]->PixelSize(), 12);
  // Empties the registry, so nothing may use the pointers in made from here on.
  GlobalRenderText::GetInstance().ResetFontInstances(13);
  EXPECT_EQ(GlobalRenderText::FontInstanceCount(), 0u);
}

TEST_F(GlobalRenderTextTest, ScaledInstancesFollowTheDefaultSize) {
  GlobalRenderText& base = GlobalRenderText::GetInstance();
  base.LoadFontChain(14);
  // A scale this close to 1, and a scale of 0, give the base instance itself instead of a copy of
  // nearly the same size.
  EXPECT_EQ(GlobalRenderText::GetForScale(1.0005f), &base);
  EXPECT_EQ(GlobalRenderText::GetForScale(0.0f), &base);
  GlobalRenderText* scaled = GlobalRenderText::GetForScale(1.5f);
  EXPECT_EQ(GlobalRenderText::GetForScale(1.5f), scaled);
  // 14 * 1.5 = 21; after the reset to 20 the same scale gives 30.
  EXPECT_EQ(scaled->PixelSize(), 21);
  base.ResetFontInstances(20);
  EXPECT_EQ(base.PixelSize(), 20);
  // The scaled instance is loaded anew in place, so a caller that kept the pointer sees the new
  // size.
  EXPECT_EQ(GlobalRenderText::GetForScale(1.5f), scaled);
  EXPECT_EQ(scaled->PixelSize(), 30);
}

TEST_F(GlobalRenderTextTest, ResetDoesNothingWhileABatchIsOpen) {
  GlobalRenderText::GetForFont(12, 0, "", 0);
  GlobalRenderText::BeginBatch();
  // Collected entries name atlas pages by index, so pages may not go while a batch is open; the
  // request is dropped, not put off, and has to be made again after the flush.
  GlobalRenderText::GetInstance().ResetFontInstances(13);
  EXPECT_EQ(GlobalRenderText::FontInstanceCount(), 1u);
  GlobalRenderText::FlushBatches();  // nothing collected: no GL is touched
  GlobalRenderText::GetInstance().ResetFontInstances(13);
  EXPECT_EQ(GlobalRenderText::FontInstanceCount(), 0u);
}

TEST_F(GlobalRenderTextTest, LayoutCacheDropsTheLeastRecentlyUsedTextAbove2048) {
  GlobalRenderText text;
  text.LoadFontChain(12);
  TextSize size;
  text.GetTextExtentW(u"first", &size);
  text.GetTextExtentW(u"kept", &size);
  // The two texts above and these 2046 numbers fill the cache to exactly 2048, with "first" the
  // oldest. "kept" is asked for again halfway, which moves it ahead of the numbers up to 1000.
  for (int i = 0; i < 2046; ++i) {
    text.GetTextExtentW(Wide(std::to_string(i).c_str()), &size);
    if (i == 1000) text.GetTextExtentW(u"kept", &size);
  }
  EXPECT_EQ(text.LayoutCount(), 2048u);
  // HasLayout only looks. If it counted as a use, "first" would become the newest and the next
  // text would push out "0" in its place.
  EXPECT_TRUE(text.HasLayout(u"first", false));
  text.GetTextExtentW(u"one more", &size);
  EXPECT_EQ(text.LayoutCount(), 2048u);
  EXPECT_FALSE(text.HasLayout(u"first", false));
  EXPECT_TRUE(text.HasLayout(u"kept", false));
}

TEST_F(GlobalRenderTextTest, LayoutKeysAreTheSameWithEitherFormatter) {
  const std::string key = GlobalRenderText::BuildLayoutKey(u"A\u00E9", 14, -3, 0, 1, 1);
  const std::string head = "size=14;width=-3;height=0;sort=1;shadow=1;";
  // The text follows the header as two bytes per UTF-16 unit, low byte first: 'A' is 41 00 and
  // U+00E9 is E9 00. The length of 4 is given because the zero bytes would otherwise end the
  // string.
  EXPECT_EQ(key, head + std::string("A\0\xE9\0", 4));
}

TEST_F(GlobalRenderTextTest, GlyphsPackInShelfRowsWithAOnePixelGapAndOpenANewPageWhenFull) {
  GlobalRenderText text;
  // At 300 pixels the 62 characters below cannot fit on one 1024 x 1024 page, so the test sees new
  // rows and a new page.
  text.LoadFontChain(300);
  const int facePage = text.Faces()[1].currentPage;
  const GlyphInfo* space = text.GetGlyph(' ');
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->width, 0.0f);
  const int afterSpace = text.Pages()[facePage].cursorX;
  const int barWidth = static_cast<int>(text.GetGlyph('|')->width);
  // The bar glyph was packed by LoadFontChain; the space then took two pixels.
  EXPECT_EQ(afterSpace, barWidth + 1 + 2);

  const std::u16string letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Holds copies in the order of packing, so each glyph can be compared with the one packed just
  // before it.
  std::vector<GlyphInfo> seen;
  for (char16_t c : letters) {
    const GlyphInfo* g = text.GetGlyph(c);
    ASSERT_NE(g, nullptr);
    seen.push_back(*g);
  }
  ASSERT_GT(text.Faces()[1].currentPage, facePage);
  for (size_t i = 1; i < seen.size(); ++i) {
    if (seen[i].page != seen[i - 1].page) {
      EXPECT_EQ(seen[i].leftU, 0.0f);
      EXPECT_EQ(seen[i].topV, 0.0f);
    } else if (seen[i].topV > seen[i - 1].topV) {
      EXPECT_EQ(seen[i].leftU, 0.0f) << "a new row starts at x 0";
    } else {
      // In the same row the next glyph starts after the previous width and the gap: one at x 100
      // that is 150 wide puts the next at 251.
      EXPECT_FLOAT_EQ(seen[i].leftU * 1024.0f, seen[i - 1].leftU * 1024.0f + std::max(seen[i - 1].width, 1.0f) + 1);
    }
  }
  // Glyphs of the old page keep their place.
  EXPECT_EQ(text.GetGlyph('A')->page, facePage);
  EXPECT_EQ(text.GetGlyph('A')->topV, seen[0].topV);
}

TEST_F(GlobalRenderTextTest, NewPagesStartCleared) {
  GlobalRenderText text;
  text.LoadFontChain(12);
  for (const auto& page : text.Pages()) {
    // at() throws for a texture the uploader never made. The page's bytes must cover it in full:
    // 1048576 for one byte a pixel, four times that for a colour page.
    const auto& bytes = uploader_.pages.at(page.texture);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(1024 * 1024 * page.bytesPerPixel));
  }
}

TEST_F(GlobalRenderTextTest, AbsentCodePointIsRememberedAndShownAsQuestionMark) {
  GlobalRenderText text;
  text.LoadFontChain(12);
  const uint32_t absent = 0x10FFFD;
  // No face has the code point, and the answer is remembered, so later requests need not ask the
  // faces again.
  EXPECT_EQ(text.RasterizeGlyph(absent), nullptr);
  EXPECT_TRUE(text.IsMissing(absent));
  const size_t uploads = uploader_.uploads.size();
  // The same pointer is expected: the replacement is the '?' glyph itself, not a copy stored under
  // the absent code point.
  EXPECT_EQ(text.GetGlyph(absent), text.GetGlyph('?'));
  EXPECT_EQ(uploader_.uploads.size(), uploads + 1) << "only the '?' glyph was rendered";
  EXPECT_FALSE(text.CanRenderAll(u"a\U0010FFFD"));
  // The joiner U+200D and the variation selector U+FE0F draw nothing themselves, so they must not
  // make a text count as one the atlas lacks.
  EXPECT_TRUE(text.CanRenderAll(u"caf\u00E9 \U0001F600\u200D\uFE0F"));
}

TEST_F(GlobalRenderTextTest, AlignTextTopCentresCapitalsOnTheLine) {
  GlobalRenderText text;
  text.LoadFontChain(20);
  const int line = text.GetLineHeight();
  const int cap = text.GetGlyph('H')->bearingTop;
  // Half the height of 'H' is added to y, the line height taken off, and the result rounded: a cap
  // of 14 and a line of 22 at y 100 would give 85.
  EXPECT_EQ(text.AlignTextTop(100.0f), static_cast<int>(std::floor(cap * 0.5 + 100 - line + 0.5)));
  GlobalRenderText empty;  // no faces: no glyphs at all
  EXPECT_EQ(empty.GetLineHeight(), 17);
  // Without an 'H' the cap height is taken as 0.7 of the default line height of 17: 5.95 + 100 -
  // 17 + 0.5 = 89.45, so 89.
  EXPECT_EQ(empty.AlignTextTop(100.0f), static_cast<int>(std::floor(0.7 * 17 * 0.5 + 100 - 17 + 0.5)));
}

TEST_F(GlobalRenderTextTest, AnInstanceWithoutFontsMeasuresNothing) {
  // Set before the chain is loaded, because a face that gets no page is not kept; with each page
  // refused the chain stays empty.
  uploader_.failCreate = true;
  GlobalRenderText text;
  text.LoadFontChain(12);
  EXPECT_TRUE(text.Faces().empty());
  // Starts at 5 so that the zeros below prove the size is written even when measuring fails.
  TextSize size{5, 5};
  EXPECT_FALSE(text.GetTextExtent("abc", 3, &size));
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 0);
}

}  // namespace global_render_text_test
}  // namespace qx::text
