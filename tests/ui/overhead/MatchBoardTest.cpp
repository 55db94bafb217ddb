// The match board: the countdown's texts and colours by the time left, the
// result board's two sides with their verdicts, the close button lit under
// the pointer, and nothing without a first side's name.
#include "ui/overhead/MatchBoard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"

namespace qx::ui::kittest {
namespace match_board_test {

using overhead::GetMatchBoard;

// Red sits in the lowest byte and alpha in the highest, the order of the recorded text colours:
// (255, 10, 10) becomes 0xFF0A0AFF.
constexpr uint32_t Colour(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(r);
}

class MatchBoardTest : public KitFixture {
 protected:
  // The first two formats differ only in the zero before the seconds: 125 seconds give 2:05 with
  // the first, 130 give 2:10 with the second. Setting the texts here keeps the expected strings
  // independent of any text file.
  MatchBoardTest() {
    text::SetGlobalText(1390, "%d:0%d");
    text::SetGlobalText(1391, "%d:%d");
    text::SetGlobalText(1392, "%d s");
    text::SetGlobalText(1393, "Resultado");
    text::SetGlobalText(1394, "VS");
    text::SetGlobalText(1395, "Empate");
    text::SetGlobalText(1396, "Vitoria");
    text::SetGlobalText(1397, "Derrota");
  }
  // The board record and the text table are globals, so both are emptied for the next test.
  ~MatchBoardTest() override {
    overhead::ClearMatchBoard();
    text::ClearGlobalTexts();
  }
  // strncpy fills the rest of the field with zeros, so a shorter name leaves nothing of a longer
  // one set before.
  static void Sides(const char* first, const char* second, uint16_t firstScore, uint16_t secondScore) {
    overhead::MatchBoardRecord& board = GetMatchBoard();
    std::strncpy(board.sideNames[0], first, overhead::kMatchSideNameChars);
    std::strncpy(board.sideNames[1], second, overhead::kMatchSideNameChars);
    board.scores[0] = firstScore;
    board.scores[1] = secondScore;
  }
  // Returns the first call with exactly this text, or null. The pointer leads into text.calls and
  // goes stale once the calls are cleared or more are recorded.
  const TextCall* Find(const std::string& shown) const {
    for (const TextCall& c : text.calls)
      if (c.text == shown) return &c;
    return nullptr;
  }
};

TEST_F(MatchBoardTest, TheCountdownShowsMinutesAndSecondsOrSecondsOnly) {
  struct Case {
    const char* name;
    uint16_t seconds;
    uint8_t kind;
    const char* shown;
    uint32_t colour;
  };
  // With the seconds-only kind 130 shows the part past the full minutes, 130 - 120 = 10, and uses
  // the yellow of the last minute. 660 seconds are eleven minutes, where nothing is drawn, just as
  // for 0.
  const Case cases[] = {
      {"minutes with a leading zero", 125, 0, "2:05", Colour(255, 10, 10)},
      {"minutes and tens of seconds", 130, 0, "2:10", Colour(255, 10, 10)},
      {"the last minute turns yellow", 45, 0, "0:45", Colour(255, 255, 10)},
      {"seconds only", 130, overhead::kMatchTimerSecondsOnly, "10 s", Colour(255, 255, 10)},
      {"eleven minutes or more: none", 660, 0, nullptr, 0},
      {"no timer", 0, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    GetMatchBoard().timerSeconds = c.seconds;
    GetMatchBoard().timerKind = c.kind;
    // The recorder keeps adding calls, so without this the count of two would include the earlier
    // cases.
    text.calls.clear();
    overhead::DrawMatchBoard();
    if (c.shown == nullptr) {
      EXPECT_TRUE(text.calls.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(text.calls.size(), 2u) << c.name;
    EXPECT_EQ(text.calls[0].text, c.shown) << c.name;
    EXPECT_EQ(text.calls[0].textColor, c.colour) << c.name;
    EXPECT_EQ(text.calls[0].font, kKitFontBig) << c.name;
    EXPECT_EQ(text.calls[0].alignment, 8) << c.name;
    EXPECT_EQ(text.calls[0].x, 512) << c.name << ": the middle of the play area";
    EXPECT_EQ(text.calls[0].y, 350) << c.name;
    EXPECT_EQ(text.calls[1].x, 513) << c.name << ": then in white one unit aside";
    EXPECT_EQ(text.calls[1].textColor, Colour(255, 255, 255)) << c.name;
  }
  // The quads are not cleared between the cases, so this one check covers all of them.
  EXPECT_TRUE(draw.Quads().empty()) << "no board without a first side";
}

TEST_F(MatchBoardTest, TheResultBoardNamesBothSidesWithTheirScoresAndVerdicts) {
  // The board is 300 wide in a play area of 1024, so its left edge is at 362.
  const int bx = (1024 - 300) / 2;
  Sides("Brisa", "Halvard", 3, 1);
  overhead::DrawMatchBoard();
  const TextCall* first = Find("Brisa");
  const TextCall* second = Find("Halvard");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // A name starts 5 units per character left of its half's centre: the five letters of the first
  // begin at 362 + 60 - 25 = 397, the seven of the second at 362 + 230 - 35 = 557.
  EXPECT_EQ(first->x, bx + 10 + 50 - 5 * 5) << "centred on its half by its length";
  EXPECT_EQ(second->x, bx + 180 + 50 - 5 * 7);
  ASSERT_NE(Find("(3)"), nullptr);
  EXPECT_EQ(Find("(3)")->x, bx + 45);
  EXPECT_EQ(Find("(1)")->x, bx + 215);
  ASSERT_NE(Find("Vitoria"), nullptr);
  EXPECT_EQ(Find("Vitoria")->x, bx + 47) << "the first side won";
  EXPECT_EQ(Find("Derrota")->x, bx + 218);
  EXPECT_EQ(Find("Derrota")->textColor, Colour(255, 10, 10));
  EXPECT_EQ(Find("Empate"), nullptr);
  ASSERT_NE(Find("Resultado"), nullptr);
  EXPECT_EQ(Find("VS")->x, bx + 137);
  // Two edges, five rows and the close button.
  const std::vector<DrawCall> quads = draw.Quads();
  // The indexes below rely on the drawing order: the top edge is 0, the rows are 1 to 5, the
  // bottom edge is 6 and the button comes last.
  ASSERT_EQ(quads.size(), 8u);
  EXPECT_EQ(quads[0].texture, 31045);
  EXPECT_FLOAT_EQ(quads[0].y, 120);
  EXPECT_EQ(quads[5].texture, 31044);
  EXPECT_FLOAT_EQ(quads[5].y, 285);
  EXPECT_FLOAT_EQ(quads[6].y, 325);
  EXPECT_EQ(quads[7].texture, 31034);
  EXPECT_FLOAT_EQ(quads[7].x, (1024 - 70) / 2.0f);
  EXPECT_FLOAT_EQ(quads[7].y, (768 - 20) / 2.0f + 50);

  Sides("Brisa", "Halvard", 2, 2);
  // Five units inside the close button's upper left corner, at (482, 429).
  MoveMouse((1024 - 70) / 2.0f + 5, (768 - 20) / 2.0f + 55);
  // Both recordings are emptied so that the checks see only the second drawing; first and second
  // must not be used after this.
  text.calls.clear();
  draw.calls.clear();
  overhead::DrawMatchBoard();
  ASSERT_NE(Find("Empate"), nullptr) << "equal scores";
  EXPECT_EQ(Find("Empate")->x, bx + 115);
  EXPECT_EQ(Find("Vitoria"), nullptr);
  EXPECT_EQ(draw.Quads().back().texture, 31035) << "lit under the pointer";
}

}  // namespace match_board_test
}  // namespace qx::ui::kittest
