// Numbers in window texts on an injected clock: which tokens roll, how they
// ease and are written back, and where nothing is animated.
#include "text/NumberAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/FakeClockSource.h"
#include "tests/support/TestCaseName.h"

namespace qx::text {
namespace number_animation_test {

const int kWindow = 0;

class NumberAnimationTest : public ::testing::Test {
 protected:
  // The animation keeps its state outside the fixture, so it is reset first; without that a roll
  // begun by an earlier test could carry into this one.
  void SetUp() override {
    ResetNumberAnimation();
    SetCurrentDrawWindow(&kWindow);
    Draw("");  // fixes the clock's origin
  }
  void TearDown() override { ResetNumberAnimation(); }
  std::string Draw(const char* text) { return ApplyNumberAnimation(text, 10, 20, 100); }
  // Keeps the text on screen for ms, drawn every 250 ms, and draws it once more.
  std::string DrawFor(const char* text, int ms) {
    // Steps of 250 ms stay below the 400 ms gap that restarts a roll. For 1000 there are draws at
    // 250, 500 and 750 and the returned one at 1000; 300 would round up and advance the clock by
    // 500.
    for (int passed = 0; passed < ms; passed += 250) {
      clock_.Advance(250);
      if (passed + 250 < ms) Draw(text);
    }
    return Draw(text);
  }

  test::FakeClockSource clock_{1000.0};
};

TEST_F(NumberAnimationTest, ZenAmountRollsUpFromZeroWithGroupedSteps) {
  const char* text = "Zen: 1.234.567";
  EXPECT_EQ(Draw(text), "Zen: 0");
  clock_.Advance(300);
  const std::string early = Draw(text);
  clock_.Advance(300);
  const std::string later = Draw(text);
  EXPECT_NE(early, later);
  for (const std::string& shown : {early, later}) {
    const std::string number = shown.substr(5);
    // Groups of three digits after the first, joined by '.'.
    for (size_t dot = number.find('.'); dot != std::string::npos; dot = number.find('.', dot + 1)) {
      // What follows a separator is 3 digits plus 4 characters for each further group, so its
      // length leaves 3 when divided by 4: in "1.234.567" the dots at 1 and 5 are followed by 7
      // and 3 characters.
      EXPECT_EQ((number.size() - dot - 1) % 4, 3u) << shown;
    }
    EXPECT_GT(number.size(), 4u) << shown;
  }
  // Drawing every 300 ms keeps the roll alive to its end; a single jump of 3000 ms would restart
  // it at zero.
  for (int step = 0; step < 10; ++step) {
    clock_.Advance(300);
    Draw(text);
  }
  EXPECT_EQ(Draw(text), text) << "settled after 2.5 s";
}

TEST_F(NumberAnimationTest, EasesOutOverTwoAndAHalfSeconds) {
  EXPECT_EQ(Draw("1000 zen"), "0 zen");
  clock_.Advance(250);
  // e(0.1) = 1 - 0.9^3 = 0.271
  EXPECT_EQ(Draw("1000 zen"), "271 zen");
  // e(0.5) = 0.875
  EXPECT_EQ(DrawFor("1000 zen", 1000), "875 zen");
}

TEST_F(NumberAnimationTest, AGapOfMoreThan400MsStartsOverAndSmallChangesJump) {
  Draw("500 zen");
  DrawFor("500 zen", 250);
  clock_.Advance(3000);
  EXPECT_EQ(Draw("500 zen"), "0 zen") << "reopened: rolls up again";
  DrawFor("500 zen", 3000);
  EXPECT_EQ(Draw("501 zen"), "501 zen") << "a change of at most 1 shows at once";
  clock_.Advance(100);
  EXPECT_NE(Draw("900 zen"), "900 zen") << "a larger change rolls";
}

struct TokenCase {
  const char* name;
  const char* text;
  const char* first;  // what the first draw shows
};

class NumberTokenTest : public NumberAnimationTest, public ::testing::WithParamInterface<TokenCase> {};

// A token that rolls shows zero on its first draw and one that does not shows itself, so a single
// draw decides each case.
TEST_P(NumberTokenTest, OnlyPlainNumbersRoll) { EXPECT_EQ(Draw(GetParam().text), std::string(GetParam().first)); }

// Every text holds "zen", which leaves the token's neighbours to decide. One digit after a comma
// makes a decimal, shown first as "0,0"; three make a thousands group, shown as "0".
INSTANTIATE_TEST_SUITE_P(
    Tokens, NumberTokenTest,
    ::testing::Values(TokenCase{"TimeOfDay", "zen 10:30", "zen 10:30"}, TokenCase{"Minutes", "zen 5m", "zen 5m"},
                      TokenCase{"Version", "zen v1.2.3", "zen v1.2.3"},
                      TokenCase{"LeadingZero", "zen 007", "zen 007"}, TokenCase{"GluedAfter", "zen x2", "zen x2"},
                      TokenCase{"GluedInside", "zen item3abc", "zen item3abc"},
                      TokenCase{"Multiplier", "zen 2x", "zen 0x"}, TokenCase{"LevelAfterDot", "zen Lv.10", "zen Lv.0"},
                      TokenCase{"CommaDecimal", "zen 1,5", "zen 0,0"},
                      TokenCase{"CommaThousands", "zen 1,500", "zen 0"},
                      TokenCase{"TwoNumbers", "zen 50 e 70", "zen 0 e 0"}),
    test::CaseName());

TEST_F(NumberAnimationTest, CommaDecimalAnimatesAsADecimalAndKeepsItsComma) {
  // Starts the roll now. Without this draw it would start at DrawFor's first draw, 250 ms later,
  // and reach only 9.5 x 0.784, shown as 7,4.
  Draw("zen 9,5");
  EXPECT_EQ(DrawFor("zen 9,5", 1250), "zen 8,3");  // 9.5 x 0.875 = 8.31
}

TEST_F(NumberAnimationTest, RecentFormattedNumbersQualifyForTwoSeconds) {
  EXPECT_EQ(Draw("Count 4500"), "Count 4500") << "neither zen nor a recent number";
  RegisterRecentNumber("4500");
  RegisterRecentNumber("12");  // too short to be kept
  EXPECT_TRUE(HasAnimatableNumber("Count 4500"));
  EXPECT_FALSE(HasAnimatableNumber("Count 45001")) << "only whole numbers";
  EXPECT_FALSE(HasAnimatableNumber("Count 12"));
  EXPECT_EQ(Draw("Count 4500"), "Count 0");
  clock_.Advance(2001);
  EXPECT_FALSE(HasAnimatableNumber("Count 4500"));
}

TEST_F(NumberAnimationTest, NothingRollsOutsideWindowsTooltipsBoxedTextsOrInputBoxes) {
  SetCurrentDrawWindow(nullptr);
  EXPECT_EQ(Draw("1000 zen"), "1000 zen");
  SetCurrentDrawWindow(&kWindow);
  // The depth counters live outside the fixture, so each increment is undone before the next
  // check; one left raised could stop numbers from rolling in later tests.
  ++BoxedTextDrawDepth;
  EXPECT_EQ(Draw("1000 zen"), "1000 zen");
  --BoxedTextDrawDepth;
  ++InputBoxDrawDepth;
  EXPECT_EQ(Draw("1000 zen"), "1000 zen");
  --InputBoxDrawDepth;
  EXPECT_EQ(Draw("1000 zen"), "0 zen");
}

TEST_F(NumberAnimationTest, StatesUnseenForAMinuteArePruned) {
  Draw("1000 zen");
  EXPECT_EQ(GetNumberAnimationRegistry().size(), 1u);
  clock_.Advance(70000);
  // Another text at another place makes its own state, and this draw is also what prunes: the
  // first state was last seen 70 s ago.
  ApplyNumberAnimation("5 zen", 1, 1, 1);
  EXPECT_EQ(GetNumberAnimationRegistry().size(), 1u) << "the old state went, the new one stays";
}

TEST(GroupSeparatorTest, GroupsFromTheRight) {
  EXPECT_EQ(FormatWithGroupSeparator(0, '.'), "0");
  EXPECT_EQ(FormatWithGroupSeparator(999, '.'), "999");
  EXPECT_EQ(FormatWithGroupSeparator(1000, '.'), "1.000");
  EXPECT_EQ(FormatWithGroupSeparator(-1234567, ','), "-1,234,567");
}

}  // namespace number_animation_test
}  // namespace qx::text
