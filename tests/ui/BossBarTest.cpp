// The boss bar: compact and grouped numbers, the ten life layers and the
// texture rows they come from, the texts, and the board's visibility rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "ui/map/BossBar.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::map {
namespace boss_bar_test {

// Covers the boss bar from its plain helpers up to what it draws. The number and layer tests run
// tables of values through free functions, while the drawing tests use a fixture whose recorders
// keep the bitmap and text calls. RenderBossBarFor draws the board it is handed; RenderBossBar
// asks the source set with SetBossBoardSource and also wants a live, visible character with the
// board's key. The source and the character slot lie outside the fixture, so the last test puts
// both back.
TEST(BossBarNumbersTest, CompactNumbersTakeTheirSuffixAndOneDecimal) {
  const struct {
    uint64_t value;
    const char* text;
  } cases[] = {{0, "0"},         {999, "999"},      {1000, "1k"},          {1500, "1.5k"},
               {999949, "999.9k"}, {999950, "1kk"}, {2500000, "2.5kk"},    {999949999, "999.9kk"},
               {999950000, "1kkk"}, {12345678901ull, "12.3kkk"}};
  for (const auto& c : cases) {
    // The "x" makes a call that writes nothing fail the comparison, even for the value 0.
    char buffer[32] = "x";
    FormatCompactNumber(buffer, sizeof buffer, c.value);
    EXPECT_STREQ(buffer, c.text) << c.value;
  }
  char tiny[1] = {'x'};
  FormatCompactNumber(tiny, 0, 5);
  EXPECT_EQ(tiny[0], 'x') << "a zero size writes nothing";
  // Nothing is expected here beyond returning: a null buffer must not be written to, whatever size
  // is claimed.
  FormatCompactNumber(nullptr, 8, 5);
}

TEST(BossBarNumbersTest, GroupedNumbersPutDotsBetweenThreesOrFallBackToTheDigits) {
  // 1234567 grouped takes 9 characters and the terminator, 10 bytes, so a size of 9 gives the
  // plain digits (8 bytes). With size 4 even those are cut, to three digits and the terminator.
  const struct {
    uint32_t value;
    size_t size;
    const char* text;
  } cases[] = {{0, 16, "0"},          {999, 16, "999"},          {1000, 16, "1.000"},
               {1234567, 16, "1.234.567"}, {4294967295u, 16, "4.294.967.295"}, {1234567, 9, "1234567"},
               {1234567, 4, "123"}};
  for (const auto& c : cases) {
    char buffer[16];
    FormatGroupedUnsigned(c.value, buffer, c.size);
    EXPECT_STREQ(buffer, c.text) << c.value << " in " << c.size;
  }
}

TEST(BossBarLayersTest, TheLifeShareGivesTheLayerCountAndTheTopLayersFill) {
  // One layer is a tenth of the life: 0.15 is 1.5 layers, so count 2 with the top one half full.
  // An exact tenth stays one full layer instead of starting an empty second, and a share above 1
  // is held at ten full layers.
  const struct {
    float share;
    int count;
    float fill;
  } cases[] = {{0, 0, 0}, {0.001f, 1, 0.01f}, {0.1f, 1, 1}, {0.15f, 2, 0.5f}, {0.67f, 7, 0.7f}, {1, 10, 1}, {2, 10, 1}};
  for (const auto& c : cases) {
    const BossLayers layers = BossLayersOf(c.share);
    EXPECT_EQ(layers.count, c.count) << c.share;
    EXPECT_NEAR(layers.fill, c.fill, 0.001f) << c.share;
  }
}

class BossBarDrawTest : public kittest::KitFixture {
 protected:
  std::vector<kittest::DrawCall> Layers() const {
    std::vector<kittest::DrawCall> out;
    for (const kittest::DrawCall& c : draw.calls)
      if (c.kind == "bitmap" && c.texture == 35482 && c.y > 30 && c.y < 31) out.push_back(c);
    return out;
  }
};

TEST_F(BossBarDrawTest, AFullBossDrawsTheLastTwoLayersAndAnEmptyOneNone) {
  BossBoard board;
  board.key = 1001;
  board.name = "Coelho";
  board.current = board.maximum = 90;
  // Share 1 gives ten layers, so the strips expected are rows 8 and 9 of the sheet, at 947 and
  // 971. The lower one comes first because later calls paint over earlier ones.
  RenderBossBarFor(board);
  std::vector<kittest::DrawCall> layers = Layers();
  ASSERT_EQ(layers.size(), 2u);
  // Without a texture record the sheet counts as 1024 x 1024.
  EXPECT_NEAR(layers[0].v * 1024, 755 + 24 * 8, 0.01f) << "the grey layer below";
  EXPECT_NEAR(layers[1].v * 1024, 755 + 24 * 9, 0.01f);
  EXPECT_NEAR(layers[1].w, 311.2195f, 0.001f) << "the top layer at full width";
  bool textOk = false;
  for (const kittest::TextCall& t : text.calls) textOk = textOk || t.text == "90 / 90    100%";
  EXPECT_TRUE(textOk);

  // The recorders only append, so the full board's calls must go before the empty board is judged.
  draw.calls.clear();
  text.calls.clear();
  board.current = 0;
  RenderBossBarFor(board);
  EXPECT_TRUE(Layers().empty()) << "no life, no layer";
  std::vector<std::string> texts;
  for (const kittest::TextCall& t : text.calls) texts.push_back(t.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "0 / 90    0%"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "x0"), texts.end());
}

TEST_F(BossBarDrawTest, TheNameAndItsOutlineLieInsideTheScreenAtEveryWindowSize) {
  BossBoard board;
  board.key = 1001;
  board.name = "Rei dos Coelhos";
  board.current = board.maximum = 90;
  // The bold font's line in pixels grows with the window (the vertical UI scale).
  const struct {
    const char* window;
    float scaleY;
    int linePixels;
  } kCases[] = {{"640x480", 1.0f, 12}, {"800x600", 1.25f, 16}, {"1024x768", 1.6f, 20}};
  for (const auto& c : kCases) {
    client::UiScaleY = c.scaleY;
    text.lineHeight = c.linePixels;
    text.calls.clear();
    RenderBossBarFor(board);
    // Pixels go back to interface units here: 12 / 1.0 / 2 = 6, 16 / 1.25 / 2 = 6.4 and 20 / 1.6 /
    // 2 = 6.25. At 800x600 each copy's y must therefore lie between 6.4 and 9.6.
    const float halfLine = static_cast<float>(c.linePixels) / c.scaleY / 2;
    int drawn = 0;
    for (const kittest::TextCall& t : text.calls) {
      if (t.text != board.name) continue;
      ++drawn;
      // Centred on its anchor (alignment 9): its top lies half a line above it.
      EXPECT_EQ(t.alignment, 9) << c.window;
      EXPECT_GE(static_cast<float>(t.y) - halfLine, 0.0f) << c.window << ": the name's box reaches above the screen";
      EXPECT_LE(static_cast<float>(t.y) + halfLine, 16.0f) << c.window << ": the name runs into the bar's frame";
    }
    // Without this count the loop would also pass when no name was drawn at all.
    EXPECT_EQ(drawn, 5) << c.window << ": four outline copies and the name";
  }
}

TEST_F(BossBarDrawTest, TheBarWaitsForAVisibleLivingBossAndABoard) {
  SetBossBoardSource(nullptr);
  RenderBossBar();
  EXPECT_TRUE(draw.calls.empty()) << "no board";
  world::CHARACTER* boss = world::GetCharacter(5);
  boss->Initialize();
  boss->Key = 1001;
  BossBoard board;
  board.key = 1001;
  board.current = 60;
  board.maximum = 90;
  // The board is captured by reference, so the later change to its maximum reaches the bar without
  // setting the source again. The source must be cleared before the board goes out of scope.
  SetBossBoardSource([&board] { return board; });
  RenderBossBar();
  EXPECT_TRUE(draw.calls.empty()) << "the monster is not in view";
  boss->Object.Live = 1;
  boss->Object.Visible = 1;
  RenderBossBar();
  EXPECT_FALSE(draw.calls.empty());
  draw.calls.clear();
  board.maximum = 0;
  RenderBossBar();
  EXPECT_TRUE(draw.calls.empty()) << "a board without a maximum";
  SetBossBoardSource(nullptr);
  boss->Initialize();
}

}  // namespace boss_bar_test
}  // namespace qx::ui::map
