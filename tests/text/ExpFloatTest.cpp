// The floating experience labels on an injected clock: the limit of six, the
// texts, the pop and fade table, the glide of older labels and the fall-back
// to the classic renderer when the SDF text is not asked for.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/FakeClockSource.h"
#include "tests/text/ClassicTextFixture.h"
#include "text/ExpFloat.h"

namespace qx::text {
namespace exp_float_test {

// The answer HeroHead gives. SetUp puts it back to true, since a test that clears it leaves it so.
bool g_hero = true;

bool HeroHead(float& x, float& y) {
  x = 100.0f;
  y = 200.0f;
  return g_hero;
}

class ExpFloatTest : public testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    ResetExpFloats();
    g_hero = true;
    SetExpFloatAnchorReader(&HeroHead);
  }
  // Undone in reverse order: the reader and the labels go before the base fixture drops its fonts
  // and window state.
  void TearDown() override {
    SetExpFloatAnchorReader(nullptr);
    ResetExpFloats();
    ClassicTextFixture::TearDown();
  }
  test::FakeClockSource clock_{5000.0};
};

TEST_F(ExpFloatTest, TextsAndAmountFormatting) {
  struct Case {
    int64_t amount;
    const char* formatted;
  };
  // Dots group the digits in threes from the right. INT64_MIN is the edge case, as its magnitude
  // does not fit an int64_t and a plain negation would overflow.
  const Case cases[] = {{0, "0"}, {999, "999"}, {1250, "1.250"}, {1234567, "1.234.567"}, {-1000, "-1.000"},
                        {INT64_MIN, "-9.223.372.036.854.775.808"}};
  for (const Case& c : cases) EXPECT_EQ(FormatExpAmount(c.amount), c.formatted) << c.amount;
  // Four calls leave two labels, because gains of zero or less add none. The flag picks the
  // "Master EXP" wording.
  AddExpFloat(1234567, true);
  AddExpFloat(1250, false);
  AddExpFloat(0, false);
  AddExpFloat(-5, false);
  ASSERT_EQ(GetExpFloats().size(), 2u);
  EXPECT_EQ(GetExpFloats()[0].text, "+1.234.567 Master EXP");
  EXPECT_EQ(GetExpFloats()[1].text, "+1.250 EXP");
  EXPECT_TRUE(IsExpFloatEnabled());
}

TEST_F(ExpFloatTest, SevenGainsKeepTheSixNewest) {
  // The list runs from oldest to newest. The seventh gain pushes out "+1 EXP", so the front is "+2
  // EXP".
  for (int i = 1; i <= 7; ++i) {
    AddExpFloat(i, false);
    clock_.Advance(100);
  }
  ASSERT_EQ(GetExpFloats().size(), kMaxExpFloats);
  EXPECT_EQ(GetExpFloats().front().text, "+2 EXP");
}

TEST_F(ExpFloatTest, PopAndFadeFollowTheAgeTable) {
  struct Case {
    uint32_t age;
    float scale;
    float alpha;
  };
  // A scale of -1 marks an age at which only alpha is checked. Alpha rises over the first 120 and
  // falls from 2100 to 2600, so 60 and 2350 both lie halfway at 0.5.
  const Case cases[] = {
      {0, 0.35f, 0.0f}, {60, -1.0f, 0.5f}, {120, -1.0f, 1.0f}, {220, 1.0f, 1.0f},
      {2100, 1.0f, 1.0f}, {2350, 1.0f, 0.5f}, {2600, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const ExpFloatLook look = ExpFloatLookAt(c.age);
    if (c.scale >= 0.0f) {
      EXPECT_NEAR(look.scale, c.scale, 1e-4) << c.age;
    }
    EXPECT_NEAR(look.alpha, c.alpha, 1e-4) << c.age;
  }
  // The pop overshoots before it settles at full size.
  EXPECT_GT(ExpFloatLookAt(180).scale, 1.0f);
}

TEST_F(ExpFloatTest, OlderLabelsGlideUpALineAndExpireAfterTheirLife) {
  client::UiScaleY = 0.8f;  // line height 20 x 0.8 / 1.6 + 5 = 15
  AddExpFloat(10, false);
  RenderExpFloats();
  clock_.Advance(50);
  AddExpFloat(20, false);
  // 40 frames of 16 make 640. The float comparison below allows only rounding error, so the glide
  // has to land on -15 and not merely come close.
  for (int frame = 0; frame < 40; ++frame) {
    clock_.Advance(16);
    RenderExpFloats();
  }
  ASSERT_EQ(GetExpFloats().size(), 2u);
  EXPECT_FLOAT_EQ(GetExpFloats()[0].offset, -15.0f);
  EXPECT_FLOAT_EQ(GetExpFloats()[1].offset, 0.0f);
  EXPECT_EQ(ExpFloatFontHeight(1.0f), 10);
  // A long pause moves the labels by at most a tenth of a second's step.
  AddExpFloat(30, false);
  clock_.Advance(1000);
  RenderExpFloats();
  // The second label was at 0 and now heads for -15. An exponent of 1.4 for a tenth of a second is
  // a rate of 14 per second, so the capped step covers about 0.753 of the way, to about -11.3. An
  // uncapped second would have brought it practically to -15.
  const float k = 1.0f - std::exp(-1.4f);
  EXPECT_NEAR(GetExpFloats()[1].offset, -15.0f * k, 0.01f);
  // Even the newest label is now 3600 old, past the age of 2600 at which it has faded out.
  clock_.Advance(2600);
  RenderExpFloats();
  EXPECT_TRUE(GetExpFloats().empty());
}

TEST_F(ExpFloatTest, WithoutAHeroTheListEmpties) {
  AddExpFloat(10, false);
  g_hero = false;
  // A reader that returns false makes the render call drop the labels, not just leave them
  // undrawn.
  RenderExpFloats();
  EXPECT_TRUE(GetExpFloats().empty());
}

TEST_F(ExpFloatTest, TheClassicPathDrawsWithTheFacadeAndRestoresIt) {
  ASSERT_TRUE(CUIRenderText::GetInstance().Create(0));
  const client::UiFont* font = MakeFont("DejaVu Sans", 14);
  CUIRenderText::GetInstance().SetFont(font);
  CUIRenderText::GetInstance().SetTextColor(0xFF112233u);
  CUIRenderText::GetInstance().SetBgColor(0x80000000u);
  AddExpFloat(10, false);
  // At age 300 the pop is over and the fade has not begun, so the label is drawn at full size and
  // alpha. The font and both colours set above must survive that drawing.
  clock_.Advance(300);
  RenderExpFloats();
  EXPECT_EQ(CUIRenderText::GetInstance().GetFont(), font);
  EXPECT_EQ(CUIRenderText::GetInstance().GetTextColor(), 0xFF112233u);
  EXPECT_EQ(CUIRenderText::GetInstance().GetBgColor(), 0x80000000u);
  EXPECT_NE(GetExpFloatFont(1.0f), nullptr);
  // Two calls with the same scale must return the same handle, so the font is kept between calls.
  EXPECT_EQ(GetExpFloatFont(1.0f), GetExpFloatFont(1.0f));
}

}  // namespace exp_float_test
}  // namespace qx::text
