/*
 * Draws a match countdown and a two-sided score board with a close button, both from one shared
 * record that callers fill through GetMatchBoard. The two parts are independent: the timer shows
 * by its seconds, while the result and its button show only when the first side has a name.
 * DrawMatchBoard sets the font and background that the helpers rely on, so they are not meant to
 * be called alone. ClearMatchBoard hides everything.
 */
#include "ui/overhead/MatchBoard.h"

#include <cstring>
#include <string>

#include "app/ClientWindowContext.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::overhead {

namespace {

constexpr int kMinutesText = 1390, kMinutesTensText = 1391, kSecondsText = 1392;
constexpr int kResultTitleText = 1393, kVersusText = 1394, kDrawText = 1395, kWinText = 1396, kLoseText = 1397;
constexpr int32_t kCloseTexture = 31034, kCloseLitTexture = 31035;
constexpr int32_t kBoardRowTexture = 31044, kBoardEdgeTexture = 31045;
constexpr int kBoardAlignLeft = 1, kBoardAlignCentre = 8;

MatchBoardRecord g_board;

// Packs red into the lowest byte and alpha into the highest, so (255, 255, 10) becomes 0xFF0AFFFF.
constexpr uint32_t BoardColour(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(r);
}

// The length is bounded because a name that fills its whole array has no terminating zero.
std::string BoardSideName(int side) {
  const char* name = g_board.sideNames[side];
  return std::string(name, strnlen(name, kMatchSideNameChars));
}

void BoardText(int x, int y, const std::string& text, uint32_t colour, int alignment = kBoardAlignLeft) {
  IKitTextRenderer& t = KitText();
  t.SetTextColor(colour);
  t.RenderText(x, y, text.c_str(), 0, 0, alignment);
}

void DrawBoardTimer() {
  const int s = g_board.timerSeconds;
  // Zero means no timer, and 11 minutes or more is hidden: 659 seconds still shows as 10 and 59,
  // 660 shows nothing.
  if (s == 0 || s / 60 >= 11) return;
  std::string text;
  uint32_t colour;
  if (g_board.timerKind == kMatchTimerSecondsOnly) {
    text = text::FormatTextArgs(text::GetGlobalText(kSecondsText), {s % 60});
    colour = BoardColour(255, 255, 10);
  } else {
    // Two texts cover the seconds with one or two digits: 65 passes 1 and 5 to the first, 75
    // passes 1 and 15 to the tens one.
    text = text::FormatTextArgs(text::GetGlobalText(s % 60 >= 10 ? kMinutesTensText : kMinutesText), {s / 60, s % 60});
    colour = s < 60 ? BoardColour(255, 255, 10) : BoardColour(255, 10, 10);
  }
  const int x = static_cast<int>(static_cast<float>(WindowNeighbours().GameViewRight()) * 0.5f);
  BoardText(x, 350, text, colour, kBoardAlignCentre);
  // The white copy, one pixel right and down, is drawn second and so lies over the coloured one.
  BoardText(x + 1, 351, text, BoardColour(255, 255, 255), kBoardAlignCentre);
}

void DrawBoardResult() {
  if (g_board.sideNames[0][0] == '\0') return;
  IKitDrawLayer& draw = KitDraw();
  const int bx = static_cast<int>((client::GetScreenWidth() - 300) * 0.5f);
  const float x = static_cast<float>(bx);
  draw.Bitmap(kBoardEdgeTexture, x, 120, 300, 5, 0, 0, 0.5859375f, 0.625f, true, true, 0);
  // Five rows of 40 run from 125 to 325, exactly where the lower edge starts; another row count
  // must move that edge too.
  for (int row = 0; row < 5; ++row)
    draw.Bitmap(kBoardRowTexture, x, 125.0f + 40.0f * row, 300, 40, 0, 0, 0.83203125f, 0.625f, true, true, 0);
  draw.Bitmap(kBoardEdgeTexture, x, 325, 300, 5, 0, 0, 0.5859375f, 0.625f, true, true, 0);
  draw.EnableBlendAdditive();
  draw.SetColor(1, 1, 1, 1);
  BoardText(bx + 100, 140, text::GetGlobalText(kResultTitleText), BoardColour(200, 240, 255));
  BoardText(bx + 137, 170, text::GetGlobalText(kVersusText), BoardColour(255, 255, 10));
  const uint32_t white = BoardColour(255, 255, 255);
  for (int side = 0; side < 2; ++side) {
    const std::string name = BoardSideName(side);
    const int left = side == 0 ? bx + 10 : bx + 180;
    // Centres the name by allowing 10 pixels per byte: 8 bytes start 10 right of left, and more
    // than 10 start before it.
    BoardText(left + 50 - 5 * static_cast<int>(name.size()), 170, name, white);
    BoardText(side == 0 ? bx + 45 : bx + 215, 195, text::FormatTextArgs("(%d)", {static_cast<int>(g_board.scores[side])}),
         white);
  }
  if (g_board.scores[0] == g_board.scores[1]) {
    BoardText(bx + 115, 235, text::GetGlobalText(kDrawText), BoardColour(255, 255, 10));
  } else {
    const bool firstWins = g_board.scores[0] > g_board.scores[1];
    BoardText(bx + 47, 235, text::GetGlobalText(firstWins ? kWinText : kLoseText), BoardColour(255, 255, 10, 10));
    BoardText(bx + 218, 235, text::GetGlobalText(firstWins ? kLoseText : kWinText), BoardColour(255, 10, 10));
  }
}

}  // namespace

MatchBoardRecord& GetMatchBoard() { return g_board; }

// Emptying the first name hides the result and zero seconds hides the timer. The timer kind stays
// as it was.
void ClearMatchBoard() {
  g_board.kind = 0;
  std::memset(g_board.sideNames, 0, sizeof g_board.sideNames);
  g_board.scores[0] = g_board.scores[1] = 0;
  g_board.timerSeconds = 0;
}

MatchBoardButton MatchBoardCloseButton() {
  return {(client::GetScreenWidth() - MatchBoardButton::kWidth) * 0.5f,
          (client::GetScreenHeight() - MatchBoardButton::kHeight) * 0.5f + 50};
}

void DrawMatchBoard() {
  // Repeats the range test of DrawBoardTimer, so a change to the limit must be made in both
  // places.
  const bool timer = g_board.timerSeconds != 0 && g_board.timerSeconds / 60 < 11;
  if (!timer && g_board.sideNames[0][0] == '\0') return;
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBig);
  text.SetBgColor(0);
  DrawBoardTimer();
  DrawBoardResult();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(BoardColour(255, 255, 255));
  if (g_board.sideNames[0][0] == '\0') return;
  const MatchBoardButton b = MatchBoardCloseButton();
  const bool over = CheckMouseIn(b.x, b.y, MatchBoardButton::kWidth, MatchBoardButton::kHeight);
  IKitDrawLayer& draw = KitDraw();
  draw.Bitmap(over ? kCloseLitTexture : kCloseTexture, b.x, b.y, MatchBoardButton::kWidth,
              MatchBoardButton::kHeight, 0, 0, 0.546875f, 0.625f, true, true, 0);
  draw.DisableAlphaBlend();
}

}  // namespace qx::ui::overhead
