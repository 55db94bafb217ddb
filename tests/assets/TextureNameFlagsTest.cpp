/*
 * Checks how switches are read from a texture's file name: capital letters after the first
 * underscore, a fixed list of names and one exception. The parser returns whether the mesh gets a
 * record and fills the flags passed to it. Most rules are rows of one parameterised test; the raw
 * 32-character name field and the lookup tables have tests of their own.
 */
#include "assets/TextureNameFlags.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

struct FlagsCase {
  std::string name;
  std::string texture;
  // Rows with false list empty flags, so letters read before the parse gave up must not show in
  // the result.
  bool record;  // whether the mesh gets a record
  TextureFlags flags;
};

TextureFlags Flags(uint8_t selfBlend, uint8_t hidden, uint8_t selfStream, uint8_t noChrome) {
  return TextureFlags{selfBlend, hidden, selfStream, noChrome, 0};
}

class TextureNameFlagsTest : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(TextureNameFlagsTest, ParsesTheSwitchesAfterTheFirstUnderscore) {
  const FlagsCase& c = GetParam();
  TextureFlags flags{1, 1, 1, 1, 1};  // the parse starts from zero whatever it is given
  EXPECT_EQ(ParseTextureFlags(c.texture, flags), c.record);
  EXPECT_EQ(flags.SelfBlend, c.flags.SelfBlend);
  EXPECT_EQ(flags.Hidden, c.flags.Hidden);
  EXPECT_EQ(flags.SelfStream, c.flags.SelfStream);
  EXPECT_EQ(flags.NoChrome, c.flags.NoChrome);
  // Handed in as 1 and expected as 0 in every row: no name here switches it on, but the parser
  // must still clear it.
  EXPECT_EQ(flags.DropShadow, 0);
}

// In "ring_R2.jpg" the digit discards the R already read, whereas in "gem_R.x.jpg" the period ends
// the letters and R counts. The row of 27 letters has 33 characters, so the cut at 32 falls after
// the fourth H and only Hidden is set. The row with the embedded NUL passes its length of 12,
// because the string would otherwise already end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Names, TextureNameFlagsTest,
    ::testing::Values(
        FlagsCase{"CapitalRGlows", "hair_R.jpg", true, Flags(1, 0, 0, 0)},
        FlagsCase{"LowerCaseLetterIsNoSwitch", "hair_r.jpg", false, {}},
        FlagsCase{"HiddenAndStreaming", "cape_HS.tga", true, Flags(0, 1, 1, 0)},
        FlagsCase{"AnUnknownCapitalDropsLettersReadBefore", "cape_HSX.tga", false, {}},
        FlagsCase{"NoChrome", "blade_N.jpg", true, Flags(0, 0, 0, 1)},
        FlagsCase{"OnlyFourLettersAreRead", "body_RHSNR.jpg", true, Flags(1, 1, 1, 1)},
        FlagsCase{"AFifthLetterIsNotEvenLookedAt", "body_RHSNX.jpg", true, Flags(1, 1, 1, 1)},
        FlagsCase{"OnlyTheFirstUnderscoreCounts", "sky_cloud_R.jpg", false, {}},
        FlagsCase{"NoUnderscore", "armor.jpg", false, {}},
        FlagsCase{"NothingAfterTheUnderscore", "armor_.jpg", false, {}},
        FlagsCase{"UnderscoreAtTheEnd", "armor_", false, {}},
        FlagsCase{"FixedListIgnoresCase", "EVENTZONE__BG.JPG", true, Flags(1, 0, 0, 0)},
        FlagsCase{"FixedListNeedsTheWholeEntryWithItsPeriod", "EventZone__bg", false, {}},
        FlagsCase{"FixedListCraftZone", "craftzone__bg.tga", true, Flags(1, 0, 0, 0)},
        FlagsCase{"FixedListQuestZone", "QuestZone___Bg.jpg", true, Flags(1, 0, 0, 0)},
        FlagsCase{"FixedListNorwen", "norwen_lg.jpg", true, Flags(1, 0, 0, 0)},
        FlagsCase{"ExceptionNameGlows", "qx_rgb_lights.jpg", true, Flags(1, 0, 0, 0)},
        FlagsCase{"ExceptionIsCaseSensitive", "QX_RGB_LIGHTS.JPG", false, {}},
        FlagsCase{"LettersEndAtThePeriod", "gem_R.x.jpg", true, Flags(1, 0, 0, 0)},
        FlagsCase{"DigitEndsTheParse", "ring_R2.jpg", false, {}},
        FlagsCase{"NameFieldIsCutAt32", std::string(27, 'a') + "_HHHHR", true, Flags(0, 1, 0, 0)},
        FlagsCase{"NameFieldIsCutAtItsNul", std::string("hair_R\0S.jpg", 12), true, Flags(1, 0, 0, 0)}),
    qx::test::CaseName());

// A name filling its 32 characters has no NUL; what follows in memory is not its text.
TEST(TextureNameFlagsFieldTest, AFullFieldIsReadToItsEndOnly) {
  char memory[40] = {};
  std::memset(memory, 'x', 32);
  // Places a valid switch directly behind the full field. A reader that went on to the next NUL
  // would find "_R" and set SelfBlend.
  std::memcpy(memory + 32, "_R", 2);
  TextureFlags flags;
  EXPECT_FALSE(ParseTextureFlags(static_cast<const char*>(memory), flags));
  EXPECT_EQ(flags.SelfBlend, 0);
  EXPECT_FALSE(ParseTextureFlags(static_cast<const char*>(nullptr), flags));
  const char named[32] = "hair_R.jpg";
  EXPECT_TRUE(ParseTextureFlags(named, flags));
  EXPECT_EQ(flags.SelfBlend, 1);
}

TEST(TextureNameFlagsTableTest, TheTablesHoldTheSwitchesAndNames) {
  ASSERT_EQ(kTextureFlagLetters.size(), 4u);
  EXPECT_EQ(kTextureFlagLetters[0].letter, 'R');
  EXPECT_EQ(kTextureFlagLetters[1].letter, 'H');
  EXPECT_EQ(kTextureFlagLetters[2].letter, 'S');
  EXPECT_EQ(kTextureFlagLetters[3].letter, 'N');
  // The entries end in a period, which is why a name without an extension does not match the list.
  EXPECT_EQ(kSelfBlendTextureNames[0], "CraftZone__bg.");
  EXPECT_EQ(kSelfBlendTextureNames[3], "Norwen_Lg.");
  // Five one-byte flags with no padding between them.
  EXPECT_EQ(sizeof(TextureFlags), 5u);
}

}  // namespace
}  // namespace qx::assets
