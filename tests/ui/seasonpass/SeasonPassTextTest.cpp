// The season pass window's text fitting over a measurer whose characters
// are 8 units wide: the ellipsis, the two-line split, the doubled count
// suffix, the dotted numbers and the tab places.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/KitTestSupport.h"
#include "ui/seasonpass/SeasonPassText.h"

namespace qx::ui::kittest {
namespace season_pass_text_test {

using namespace qx::ui::seasonpass;

// Calls the season pass's free text functions with literal input and compares the strings, widths
// and positions they return, the widths coming from the fixture's text recorder, so an expected
// result can be worked out by multiplying characters by the recorder's advance.
class SeasonPassTextTest : public KitFixture {};

TEST_F(SeasonPassTextTest, TextsAreShortenedWithDotsOrToOneCharacter) {
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"fits as it is", "abcd", 32, "abcd"},
      {"the longest head with the dots", "abcdefgh", 48, "abc..."},
      {"never fits: its first character alone", "abcdefgh", 4, "a"},
      {"an accented letter is cut whole", "aaãããã", 40, "aa..."},
  };
  // The dots take 24 units, so a width of 48 leaves 24 for "abc" and a width of 40 leaves 16 for
  // "aa". A width below one character still gives that character, so the result is not empty.
  for (const Case& c : cases) EXPECT_EQ(FitTextWithEllipsis(c.text, c.width, kKitFontNormal), c.expected) << c.name;
  // Four characters at 16 window pixels make 64, and the scale of 2 brings that back to 32
  // interface units.
  text.advance = 16;
  client::UiScaleX = 2.0f;
  EXPECT_EQ(MeasureTextWidth("abcd", kKitFontBold), 32) << "window pixels over the interface scale";
  EXPECT_EQ(text.font, kKitFontBold);
}

TEST_F(SeasonPassTextTest, RewardNamesSplitAtTheLastSpaceThatFits) {
  struct Case {
    const char* name;
    std::string text;
    std::string first, second;
  };
  // 82 units hold ten characters.
  const Case cases[] = {
      {"one line", "Joia x10", "Joia x10", ""},
      {"split at the last fitting space", "Joia da Bencao Grande", "Joia da", "Bencao ..."},
      {"one long word", "Supercalifragilistico", "Superca...", ""},
  };
  for (const Case& c : cases) {
    // Both outputs start with old text, so a row that expects an empty second line shows that the
    // function overwrites it.
    std::string first = "stale", second = "stale";
    // In the second row "Joia da Bencao" needs 112 units, so the break falls after "Joia da". The
    // rest needs 104, so it is cut to seven characters, its space included, plus the dots.
    SplitTextInTwoLines(c.text, 82, kKitFontNormal, first, second);
    EXPECT_EQ(first, c.first) << c.name;
    EXPECT_EQ(second, c.second) << c.name;
  }
}

TEST_F(SeasonPassTextTest, CountSuffixesNumbersAndTabPlaces) {
  // A suffix goes only when the one before it is the same: x10 x10 loses one, x10 x20 keeps both.
  EXPECT_EQ(TrimRepeatedCountSuffix("Poção x10 x10"), "Poção x10");
  EXPECT_EQ(TrimRepeatedCountSuffix("Poção x10 x20"), "Poção x10 x20");
  EXPECT_EQ(TrimRepeatedCountSuffix(" x5"), " x5") << "a suffix at the start stays";
  EXPECT_EQ(TrimRepeatedCountSuffix("Joia"), "Joia");

  EXPECT_EQ(FormatSeasonNumber(-5), "0");
  EXPECT_EQ(FormatSeasonNumber(999), "999");
  EXPECT_EQ(FormatSeasonNumber(1000), "1.000");
  EXPECT_EQ(FormatSeasonNumber(1234567), "1.234.567");
  // Room for three characters and the terminator, so 123.456 ends before its dot.
  char small[4];
  FormatSeasonNumber(123456, small, sizeof(small));
  EXPECT_EQ(std::string(small), "123") << "at most size - 1 characters";

  EXPECT_EQ(GetMissionTabX(0, 34), 34);
  const int allWidth = static_cast<int>(std::string(kSeasonMissionTabLabels[0]).size()) * 8;
  // A tab starts after the label to its left plus a gap of 30.
  EXPECT_EQ(GetMissionTabX(1, 34), 34 + allWidth + 30);
}

}  // namespace season_pass_text_test
}  // namespace qx::ui::kittest
