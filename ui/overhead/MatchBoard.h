// The match board of the timed events: the countdown in the middle of the
// screen, the result board of two sides with their scores and verdicts, and
// the board's close button. The record stays until its close button is
// pressed (the hero control clears it).
#pragma once

#include <cstdint>

namespace qx::ui::overhead {

inline constexpr int kMatchSideNameChars = 10;
// The countdown of this timer kind shows seconds only.
inline constexpr uint8_t kMatchTimerSecondsOnly = 3;

struct MatchBoardRecord {
  uint8_t kind = 0;  // 0..2
  char sideNames[2][kMatchSideNameChars + 1] = {};
  uint16_t scores[2] = {};
  uint16_t timerSeconds = 0;
  uint8_t timerKind = 0;
};

MatchBoardRecord& GetMatchBoard();
// Its kind, both side names, both scores and the timer become 0.
void ClearMatchBoard();
// The close button: 70 × 20 units at ((W − 70) / 2, (H − 20) / 2 + 50).
struct MatchBoardButton {
  float x, y;
  static constexpr float kWidth = 70, kHeight = 20;
};
MatchBoardButton MatchBoardCloseButton();
// The 2D pass after the world overlays: the countdown while fewer than 11
// minutes are left, the result board while the first side has a name, and
// its close button (lit under the pointer).
void DrawMatchBoard();

}  // namespace qx::ui::overhead
