// The classic text renderer without GL: a fake device with fixed advances
// measures and records text-outs, so layout, the two measure caches, the
// disable modes, rainbow colours, wrapping and splitting show exactly.
#include "text/UIRenderText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/FontHandle.h"
#include "app/ResolutionList.h"
#include "app/UiFonts.h"
#include "tests/support/TestCaseName.h"
#include "tests/text/ClassicTextFixture.h"
#include "text/TextWidthWrap.h"

namespace qx::text {
namespace ui_render_text_test {

// Runs the text facade and its classic back end against a device that computes widths from the
// character count and keeps the strings it is told to draw, so tests can assert exact pixels and
// call counts. The fixture first clears the disable switch, then creates the back end, hands it
// the device and selects a font. The renderer, the UI scales, the font generation and the shared
// measure cache are global state, which tests reach both through the facade and through backend_.
// Wrapping tests use the same fixture because line breaks depend on measured widths, while the
// byte-splitting tests need only a language with a double-byte code page.
constexpr int kAdvance = 10;
constexpr int kLineHeight = 16;

// Every UTF-16 unit is kAdvance pixels wide.
class FixedAdvanceDevice final : public ITextDevice {
 public:
  // The width comes from count alone and the text is not read. Measures goes up on each call that
  // reaches the device, so a count that stays the same proves a cache answered.
  bool GetTextExtentPoint32W(const char16_t* /*text*/, int count, TextExtent& size) override {
    ++measures;
    size = TextExtent{count * kAdvance, kLineHeight};
    return true;
  }
  // Copies count units, so the record outlives the caller's buffer. Positions are dropped: the
  // tests can tell what was rasterised and how often, not where.
  bool TextOutW(int /*x*/, int /*y*/, const char16_t* text, int count) override {
    drawn.emplace_back(text, static_cast<size_t>(count));
    return true;
  }
  int measures = 0;
  std::vector<std::u16string> drawn;
};

class ClassicRendererTest : public testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the rest
    // would run on a fixture that was not set up.
    if (IsSkipped()) return;
    unsetenv("QX_DISABLE_TEXT_RENDER");
    ResetTextRenderDisableMode();
    CUIRenderText& renderer = CUIRenderText::GetInstance();
    ASSERT_TRUE(renderer.Create(0));
    // The cast is unchecked and holds only while Create(0) selects the classic back end. The
    // pointer is borrowed from the renderer, so it must not be used after Destroy().
    backend_ = static_cast<CUIRenderTextOriginal*>(renderer.Backend());
    backend_->SetTextDevice(&device_);
    const client::UiFont* font = MakeFont("DejaVu Sans", 20);
    ASSERT_NE(font, nullptr);
    renderer.SetFont(font);
  }
  // The environment belongs to the whole process, so a mode left set here would carry over into
  // the next test.
  void TearDown() override {
    unsetenv("QX_DISABLE_TEXT_RENDER");
    ResetTextRenderDisableMode();
    ClassicTextFixture::TearDown();
  }
  // The variable must change before the reset, so that the mode is worked out again from the new
  // value.
  void SetDisableMode(const char* value) {
    setenv("QX_DISABLE_TEXT_RENDER", value, 1);
    ResetTextRenderDisableMode();
  }

  FixedAdvanceDevice device_;
  CUIRenderTextOriginal* backend_ = nullptr;
};

// ---- Layout -------------------------------------------------------------------

struct LayoutCase {
  const char* name;
  int alignment;
  // In UI units; 0 means the text has no box.
  int boxWidth;
  int outWidth;
};

// The parameter comes in through WithParamInterface because the fixture already derives from the
// test base class; TestWithParam would bring in a second one.
class ClassicLayoutTest : public ClassicRendererTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ClassicLayoutTest, DrawnWidthFollowsTheAlignment) {
  const LayoutCase& c = GetParam();
  // A scale other than 1 makes window pixels and UI units differ, so a forgotten conversion shows:
  // the line height of 16 pixels has to come back as 8.
  client::UiScaleX = 2.0f;
  client::UiScaleY = 2.0f;
  TextExtent out{-1, -1};
  // 30 characters: 300 window pixels, 150 UI units.
  CUIRenderText::GetInstance().RenderText(10, 10, "abcdefghijklmnopqrstuvwxyz0123", c.boxWidth, 0, c.alignment, &out);
  EXPECT_EQ(out.cx, c.outWidth);
  EXPECT_EQ(out.cy, kLineHeight / 2);
  ASSERT_EQ(device_.drawn.size(), 1u) << "rasterised once through the text-out";
}

// The text is 150 units wide. Codes 1 to 4 and 7 to 9 cut it to the box of 100, while 0, 5 and the
// unknown 42 report all 150. A box of 200 does not stretch the result, and a box of 0 falls back
// to the text's own width even under a clipping code.
INSTANTIATE_TEST_SUITE_P(
    Codes, ClassicLayoutTest,
    ::testing::Values(LayoutCase{"HeadClipped", 1, 100, 100}, LayoutCase{"TailShown", 2, 100, 100},
                      LayoutCase{"MiddleShown", 3, 100, 100}, LayoutCase{"RightTail", 4, 100, 100},
                      LayoutCase{"EndingAtX", 7, 100, 100}, LayoutCase{"CentredOnX", 8, 100, 100},
                      LayoutCase{"CentredBothWays", 9, 100, 100}, LayoutCase{"ZeroNeverClips", 0, 100, 150},
                      LayoutCase{"FiveNeverClips", 5, 100, 150}, LayoutCase{"UnknownNeverClips", 42, 100, 150},
                      LayoutCase{"FitsWhole", 1, 200, 150}, LayoutCase{"OwnWidthWithoutBox", 3, 0, 150}),
    test::CaseName());

// The same out is used throughout, so the call without a box must come first: its proof is that
// the -1 survives. With a box, empty text reports the size of a single digit, 10 pixels, and a
// clipping alignment then limits that to the box of 5.
TEST_F(ClassicRendererTest, EmptyTextDrawsOnlyItsBoxAndMeasuresAsZero) {
  TextExtent out{-1, -1};
  CUIRenderText::GetInstance().RenderText(0, 0, "", 0, 0, 1, &out);
  EXPECT_EQ(out.cx, -1) << "no box: untouched";
  CUIRenderText::GetInstance().RenderText(0, 0, "", 40, 0, 0, &out);
  EXPECT_EQ(out.cx, kAdvance) << "the size of \"0\"";
  CUIRenderText::GetInstance().RenderText(0, 0, "", 5, 0, 1, &out);
  EXPECT_EQ(out.cx, 5) << "cut to the box when the alignment clips";
  EXPECT_TRUE(device_.drawn.empty());
}

// Only the leading line feed matters here: the letters after it are not drawn either. The null
// size pointer shows that the caller may decline the measurement.
TEST_F(ClassicRendererTest, TextBeginningWithALineFeedIsNotRasterised) {
  CUIRenderText::GetInstance().RenderText(0, 0, "\nabc", 0, 0, 1, nullptr);
  EXPECT_TRUE(device_.drawn.empty());
}

// ---- Measure caches -------------------------------------------------------------

TEST_F(ClassicRendererTest, NarrowMeasureKeyHoldsTheWholeMeasuredText) {
  TextExtent size;
  // The count of 3 does not shorten the narrow measure: all six characters are measured, giving
  // 60.
  ASSERT_TRUE(backend_->GetTextExtentPointA("abcdef", 3, &size));
  EXPECT_EQ(size.cx, 6 * kAdvance) << "the narrow measure takes the whole text";
  // Same count and same first three letters as before. A key built from only those three would
  // find the entry of 60 instead of measuring 30.
  ASSERT_TRUE(backend_->GetTextExtentPointA("abc", 3, &size));
  EXPECT_EQ(size.cx, 3 * kAdvance) << "a shorter text never gets the longer one's width";
  // The key starts with the font's part and ends with the kind tag and the text, so its last seven
  // characters are the tag 'a' followed by the six letters.
  const std::string key = BuildMeasureKey(backend_->CurrentFont(), 'a', "abcdef", 6);
  ASSERT_TRUE(GetSharedMeasureCache().count(key));
  EXPECT_EQ(key.substr(key.size() - 7), "aabcdef");
}

TEST_F(ClassicRendererTest, WideMeasureIsCachedByItsUnits) {
  TextExtent size;
  ASSERT_TRUE(backend_->GetTextExtentPointW(u"abcdef", 3, &size));
  const int measures = device_.measures;
  // Unlike the narrow measure, the wide one honours the count: only "abc" goes into the key, so
  // the different tail still hits the entry made above.
  ASSERT_TRUE(backend_->GetTextExtentPointW(u"abcxyz", 3, &size));
  EXPECT_EQ(device_.measures, measures) << "same three units, same key";
  EXPECT_EQ(size.cx, 3 * kAdvance);
  ASSERT_TRUE(backend_->GetTextExtentPointW(u"abd", 3, &size));
  EXPECT_EQ(device_.measures, measures + 1);
  // Null text fails and also zeroes the size, so the 30 left from the earlier call cannot be taken
  // for a result.
  EXPECT_FALSE(backend_->GetTextExtentPointW(nullptr, 3, &size));
  EXPECT_EQ(size.cx, 0);
}

TEST_F(ClassicRendererTest, CachesOffMeasureEveryTimeAndLayoutKeysCarryFontAndGeneration) {
  // Turns off the shared cache only. The two narrow measures therefore both reach the device,
  // while MeasureText below still reuses its own entries.
  SetMeasureCacheEnabledForTest(0);
  TextExtent size;
  backend_->GetTextExtentPointA("abc", 3, &size);
  backend_->GetTextExtentPointA("abc", 3, &size);
  EXPECT_TRUE(GetSharedMeasureCache().empty());
  EXPECT_EQ(device_.measures, 2);

  backend_->MeasureText("hello", size);
  backend_->MeasureText("hello", size);
  EXPECT_EQ(device_.measures, 3) << "the layout cache is the back end's own";
  // The generation is part of the layout key, so the same text and font miss once after the bump.
  // The old entry is not removed, which is why the cache ends with two entries for one word.
  ++client::FontGeneration;
  backend_->MeasureText("hello", size);
  EXPECT_EQ(device_.measures, 4) << "a rebuilt font set never reuses old entries";
  EXPECT_EQ(backend_->LayoutCacheSize(), 2u);
}

TEST_F(ClassicRendererTest, SharedCacheIsEmptiedWholesalePastItsLimit) {
  TextExtent size;
  // Makes limit + 2 different texts. Limit + 1 of them may stand in the cache together; the last
  // one finds it past the limit, empties it and remains as the only entry. With a limit of 4, t0
  // to t4 would fill it and t5 would end up alone.
  for (size_t i = 0; i <= kMeasureCacheLimit + 1; ++i) {
    const std::string text = "t" + std::to_string(i);
    backend_->GetTextExtentPointA(text.c_str(), static_cast<int>(text.size()), &size);
  }
  EXPECT_EQ(GetSharedMeasureCache().size(), 1u);
}

// ---- Facade ----------------------------------------------------------------------

TEST_F(ClassicRendererTest, DisableModesDrawAndMeasureAsTheSwitchSays) {
  client::UiScaleX = 2.0f;
  client::UiScaleY = 2.0f;
  CUIRenderText& renderer = CUIRenderText::GetInstance();
  TextExtent out{-1, -1};
  // Mode 2 neither draws nor measures, but it still writes the size, as zero, over the -1.
  SetDisableMode("2");
  renderer.RenderText(0, 0, "abcd", 0, 0, 1, &out);
  EXPECT_EQ(out.cx, 0);
  EXPECT_EQ(out.cy, 0);
  // Mode 1 skips the drawing yet still measures, so layout that depends on the size keeps working.
  // Four characters are 40 pixels: RenderText reports 20 at scale 2, RenderTextF the 40 itself.
  SetDisableMode("1");
  renderer.RenderText(0, 0, "abcd", 0, 0, 1, &out);
  EXPECT_EQ(out.cx, 4 * kAdvance / 2) << "UI units";
  EXPECT_EQ(out.cy, kLineHeight / 2);
  renderer.RenderTextF(0, 0, "abcd", 0, 0, 1, &out);
  EXPECT_EQ(out.cx, 4 * kAdvance) << "window pixels";
  renderer.RenderTextFormat(0, 0, 0, 0, 1, "%d zen", {5});
  // Nothing has cleared the list since the test began, so this covers the calls under both modes.
  EXPECT_TRUE(device_.drawn.empty());
  // An empty value counts as no mode at all, so the next call draws again.
  SetDisableMode("");
  renderer.RenderTextFormat(0, 0, 0, 0, 1, "%d zen %s", {5, "ok"});
  ASSERT_EQ(device_.drawn.size(), 1u);
  EXPECT_EQ(device_.drawn[0], u"5 zen ok");
}

TEST_F(ClassicRendererTest, SetRenderTextTypeSwitchesFreeTypeAndLogsTheState) {
  CUIRenderText& renderer = CUIRenderText::GetInstance();
  renderer.SetRenderTextType(1);
  EXPECT_EQ(renderer.FreeTypeFlag(), 1);
  // Taken after FreeType was switched on, so the comparison below covers only the switch back to
  // 0.
  const int clears = FontFaceCacheClears();
  renderer.SetRenderTextType(0);
  EXPECT_EQ(renderer.FreeTypeFlag(), 0);
  EXPECT_FALSE(renderer.IsFreeTypeActive());
  EXPECT_EQ(FontFaceCacheClears(), clears) << "the facade empties the rasteriser's faces itself";
  const std::string log = Log();
  EXPECT_NE(log.find("[FREETYPE] SetRenderTextType(1) -> ativo=1\r\n"), std::string::npos);
  EXPECT_NE(log.find("[FREETYPE] SetRenderTextType(0) -> ativo=0\r\n"), std::string::npos);
}

TEST_F(ClassicRendererTest, ForwardersPackColoursAndDoNothingWithoutABackEnd) {
  CUIRenderText& renderer = CUIRenderText::GetInstance();
  EXPECT_EQ(renderer.GetTextColor(), 0xFFFFFFFFu) << "a new back end draws white";
  EXPECT_EQ(renderer.GetBgColor(), 0u);
  // Red goes into the lowest byte and alpha into the highest: 0x11, 0x22, 0x33, 0x44 become
  // 0x44332211.
  renderer.SetTextColorRGBA(0x11, 0x22, 0x33, 0x44);
  EXPECT_EQ(renderer.GetTextColor(), 0x44332211u);
  renderer.SetBgColorRGBA(1, 2, 3, 4);
  EXPECT_EQ(renderer.GetBgColor(), 0x04030201u);
  // From here on the getters answer 0 or null. The two size calls differ: RenderText leaves out
  // alone, while GetTextExtentPoint fails and sets it to zero.
  renderer.Destroy();
  EXPECT_EQ(renderer.GetTextColor(), 0u);
  EXPECT_EQ(renderer.GetFont(), nullptr);
  TextExtent out{7, 7};
  renderer.RenderText(0, 0, "abc", 0, 0, 1, &out);
  EXPECT_EQ(out.cx, 7) << "untouched without a back end";
  EXPECT_FALSE(renderer.GetTextExtentPoint("abc", 3, &out));
  EXPECT_EQ(out.cx, 0);
}

TEST_F(ClassicRendererTest, FontsOfARebuiltSetAreNeverUsedAgain) {
  CUIRenderText& renderer = CUIRenderText::GetInstance();
  // A copy on the heap, so the test can delete the selected font while the fixture's own fonts
  // stay alive.
  auto old = std::make_unique<client::UiFont>(*MakeFont("DejaVu Sans", 24));
  renderer.SetFont(old.get());
  ASSERT_EQ(renderer.GetFont(), old.get());
  // The font set-up deletes the fonts and makes new ones under a new generation.
  old.reset();
  const client::UiFont* fresh = MakeFont("DejaVu Sans", 18);
  client::UiFont* savedNormal = client::UiFontNormal;
  client::UiFontNormal = const_cast<client::UiFont*>(fresh);
  // The back end still holds the deleted font's address and may not read through it. The changed
  // generation is what tells it to take the normal font instead, so that font has to be in place
  // before a measure follows.
  ++client::FontGeneration;
  TextExtent size;
  backend_->GetTextExtentPointA("abc", 3, &size);
  EXPECT_EQ(renderer.GetFont(), fresh) << "the stale font gave way to the new normal font";
  // Put back by hand. The check above is an EXPECT, which carries on after a failure, so this line
  // is still reached.
  client::UiFontNormal = savedNormal;
}

// The Tooltips setting rebuilds the font set while script-window labels keep
// the fonts they were given and select them again each time they draw.
TEST_F(ClassicRendererTest, ALabelsFontKeptAcrossAFontRebuildDrawsAtItsOwnSize) {
  // Resets the global fonts in a destructor because a failed ASSERT returns early and would skip a
  // reset written at the end.
  struct Fonts {
    ~Fonts() { client::ResetUiFonts(); }
  } fonts;
  client::ResetUiFonts();
  WriteConfig(test::IniWriter().Section("FONT").Key("Defaults", 1).Key("TooltipScale", 100));
  client::ResolutionInfo entry;
  client::LoadFontConfig(0, "DejaVu Sans", entry);
  const client::UiFont* held = client::UiFontNormal;
  ASSERT_NE(held, nullptr);
  CUIRenderText& renderer = CUIRenderText::GetInstance();
  renderer.SetFont(held);
  const int em = backend_->FontEmSize();
  ASSERT_GT(em, 0);

  // Changing the scale from 100 to 60 is what makes the second load rebuild the set; the
  // generation check below confirms that it did.
  ASSERT_TRUE(clientconfig::SetCustomConfigInt("FONT", "TooltipScale", 60));
  const int generation = client::FontGeneration;
  client::LoadFontConfig(0, "DejaVu Sans", entry);
  ASSERT_EQ(client::FontGeneration, generation + 1) << "the set was rebuilt";
  // held comes from the set before the rebuild. Selecting it must lead to the font that now has
  // the normal role, with the same em size as before although the tooltip scale changed.
  renderer.SetFont(held);
  EXPECT_EQ(renderer.GetFont(), client::UiFontNormal) << "the label's font is still the normal one";
  EXPECT_EQ(backend_->FontEmSize(), em) << "and is described at its own size, not the tooltip's";
  EXPECT_EQ(client::GetFontFaceName(held), u"DejaVu Sans");
}

TEST(RainbowColorTest, ChannelsFollowASineAroundTheCentre) {
  for (int frequency = 0; frequency < 256; frequency += 7) {
    // Each channel is 127 * sin(frequency * 0.5 + phase) + 128, which stays within 1 to 255. At
    // frequency 0 the phases 0, 2 and 4 give about 128, 243 and 32, from the lowest byte upwards.
    const uint32_t colour = MakeRainbowColor(0.5f, 0.5f, 0.5f, 0, 2, 4, 128, 127, static_cast<uint8_t>(frequency));
    EXPECT_EQ(colour >> 24, 0xFFu);
    const int phases[3] = {0, 2, 4};
    for (int channel = 0; channel < 3; ++channel) {
      const double expected = 127.0 * std::sin(frequency * 0.5 + phases[channel]) + 128.0;
      const int got = static_cast<int>((colour >> (8 * channel)) & 0xFF);
      EXPECT_NEAR(got, expected, 3.0) << "frequency " << frequency << " channel " << channel;
    }
  }
}

TEST_F(ClassicRendererTest, RainbowTextDrawsShrinkingPrefixesAndRestoresItsState) {
  CUIRenderText& renderer = CUIRenderText::GetInstance();
  renderer.SetTextColor(0xFF00FF00u);
  renderer.SetBgColor(0);
  renderer.RenderRainbowText(0, 0, "abcd", 0, 0, 1, nullptr, 0, true);
  ASSERT_EQ(device_.drawn.size(), 1u) << "count 0 draws the text once";
  // Empties the record so that the indexes below count only the draws of the second call.
  device_.drawn.clear();
  // A count of 3 adds three draws to the one for the text, each a character shorter than the last:
  // entry i holds 4 - i characters. The colour set before the call must be back afterwards, since
  // each rainbow step draws in a colour of its own.
  renderer.RenderRainbowText(0, 0, "abcd", 0, 0, 1, nullptr, 3, true);
  ASSERT_EQ(device_.drawn.size(), 4u);
  EXPECT_EQ(device_.drawn[1], u"abc");
  EXPECT_EQ(device_.drawn[2], u"ab");
  EXPECT_EQ(device_.drawn[3], u"a");
  EXPECT_EQ(renderer.GetTextColor(), 0xFF00FF00u);
}

// ---- Wrapping, measuring and splitting ---------------------------------------------

struct WrapCase {
  const char* name;
  const char* text;
  int width;  // UI units; the limit is width - 5 pixels
  int maxLines;
  std::vector<std::string> lines;
};

class WrapToWidthTest : public ClassicRendererTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapToWidthTest, LinesFitTheWidth) {
  const WrapCase& c = GetParam();
  // One block holds all lines, 256 bytes apart. It is filled with '#' so that a line lacking its
  // terminator would read on into the filler and fail the comparison.
  std::vector<char> buffers(static_cast<size_t>(c.maxLines) * 256, '#');
  const int count = WrapTextToWidth(c.text, buffers.data(), c.width, c.maxLines, 256, 0);
  // An ASSERT, because the loop below indexes the expected lines by count and would run past them
  // if more came back.
  ASSERT_EQ(count, static_cast<int>(c.lines.size()));
  for (int i = 0; i < count; ++i) EXPECT_EQ(std::string(buffers.data() + i * 256), c.lines[i]) << "line " << i;
}

// The character that takes a line past the limit stays on it when there is no space to break at.
// At width 50 the limit is 45: four characters measure 40 and five 50, so "abcdefghijkl" is cut
// after "abcde". In "abc defgh" the fifth character is 'd', so the line goes back to the space and
// ends as "abc". The same rule keeps a negative limit from looping without progress, as each line
// takes at least one character.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapToWidthTest,
    ::testing::Values(WrapCase{"FitsOnOneLine", "abc def", 200, 5, {"abc def"}},
                      // limit 45: five characters measure 50
                      WrapCase{"BreaksAtTheLastSpace", "abc defgh ij", 50, 5, {"abc", "defgh", "ij"}},
                      WrapCase{"TrailingSpaceAddsNoLine", "abcde ", 50, 5, {"abcde"}},
                      WrapCase{"LongWordIsCutWithoutLoss", "abcdefghijkl", 50, 5, {"abcde", "fghij", "kl"}},
                      WrapCase{"MaxLinesDropsTheRest", "abcdefghijkl", 50, 2, {"abcde", "fghij"}},
                      WrapCase{"TinyLimitStillTakesACharacter", "abc", 3, 5, {"a", "b", "c"}},
                      WrapCase{"NegativeWidthStillTakesACharacter", "ab", -10, 5, {"a", "b"}}),
    test::CaseName());

TEST_F(ClassicRendererTest, WrapRefusesMissingBuffers) {
  char lines[256];
  EXPECT_EQ(WrapTextToWidth(nullptr, lines, 100, 1, 256, 0), 0);
  EXPECT_EQ(WrapTextToWidth("a", nullptr, 100, 1, 256, 0), 0);
  // A line of one byte has room for the terminator only, so no text could ever be placed and the
  // call is refused.
  EXPECT_EQ(CutText("a", lines, 100, 1, 1, 0, 7), 0) << "line size below 2";
  EXPECT_EQ(CutText("abc", lines, 100, 1, 256, 0, 7), 1);
}

// The recorded number is the text's length capped at the limit of 4, while the returned width
// covers the whole text: ten characters record 4 but measure 100.
TEST_F(ClassicRendererTest, SlideHelpRecordsItsPrefixAndMeasuresTheWholeText) {
  int recorded = -1;
  EXPECT_EQ(MeasureSlideHelpText(recorded, "abc", 4), 3 * kAdvance);
  EXPECT_EQ(recorded, 3);
  EXPECT_EQ(MeasureSlideHelpText(recorded, "abcdefghij", 4), 10 * kAdvance);
  EXPECT_EQ(recorded, 4);
  // Set back to -1 to show that empty text leaves the record as it was instead of storing 0.
  recorded = -1;
  EXPECT_EQ(MeasureSlideHelpText(recorded, "", 4), 0);
  EXPECT_EQ(recorded, -1);
}

struct SplitCase {
  const char* name;
  std::string text;
  int maxBytes;
  // Both buffer sizes include the terminator, so a size of 4 holds three bytes of text.
  int firstSize;
  int secondSize;
  std::string first;
  std::string second;
};

// Builds on the plain fixture, since splitting works on bytes and the code page and needs neither
// a renderer nor a device.
class SplitAtBytesTest : public testing::ClassicTextFixture, public ::testing::WithParamInterface<SplitCase> {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    // A double-byte page: 0x81 leads a two-byte character.
    folder_.WriteText("Data/Local/Jpn/config.ini",
                      test::IniWriter().Section("Config").Key("LanguageId", 2).Key("CodePage", 932).Text());
    // Paths looked up before the config file was written may be remembered, so the cache is
    // cleared before the language service reads its folder.
    client::data::ClearPathCache();
    language_ = std::make_unique<CLanguageService>("Jpn");
  }
};

TEST_P(SplitAtBytesTest, NeverSplitsACharacterNorWritesPastABuffer) {
  const SplitCase& c = GetParam();
  // Eight guard bytes follow each buffer, but only the size without them is passed on. With a size
  // of 4, bytes 4 to 11 must still be '#' afterwards.
  std::vector<char> first(static_cast<size_t>(c.firstSize) + 8, '#');
  std::vector<char> second(static_cast<size_t>(c.secondSize) + 8, '#');
  SplitTextAtBytes(c.text.c_str(), first.data(), c.firstSize, second.data(), c.secondSize, c.maxBytes);
  EXPECT_EQ(std::string(first.data()), c.first);
  EXPECT_EQ(std::string(second.data()), c.second);
  for (size_t i = static_cast<size_t>(c.firstSize); i < first.size(); ++i) ASSERT_EQ(first[i], '#') << i;
  for (size_t i = static_cast<size_t>(c.secondSize); i < second.size(); ++i) ASSERT_EQ(second[i], '#') << i;
}

// In "ab\x81\x40z" a limit of 3 would fall between lead and trail byte, so the cut moves back to
// 2; a limit of 4 takes the pair whole. A small first buffer moves the cut and loses nothing:
// three bytes fit and the rest starts at '3'. A small second buffer does drop text. The letter
// after \x40 must not be a hex digit, or the escape would swallow it.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitAtBytesTest,
    ::testing::Values(SplitCase{"FourOfTen", "0123456789", 4, 64, 64, "0123", "456789"},
                      SplitCase{"AllFits", "0123456789", 20, 64, 64, "0123456789", ""},
                      SplitCase{"DoubleByteAtTheLimitGoesToTheRest", "ab\x81\x40z", 3, 64, 64, "ab", "\x81\x40z"},
                      SplitCase{"DoubleByteWithinTheLimitStays", "ab\x81\x40z", 4, 64, 64, "ab\x81\x40", "z"},
                      SplitCase{"SmallFirstBufferCapsThePrefix", "0123456789", 8, 4, 64, "012", "3456789"},
                      SplitCase{"SmallSecondBufferCutsTheRest", "0123456789", 2, 64, 4, "01", "234"}),
    test::CaseName());

}  // namespace ui_render_text_test
}  // namespace qx::text
