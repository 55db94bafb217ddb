// Draws the notice board once a frame over the world, after the windows.
#pragma once

namespace qx::game {

void RenderNotices();

// Where the board draws its lines: from `top`, all of them; while a shown
// window lies over that place, in the free band under the window (down to
// `lowest`: the HUD's top, or the next window down) or over it (down from
// `highest`: the top bar's bottom, or the window above), whichever holds
// more lines, the newest lines that fit (none when neither band holds a
// line).
struct NoticePlace {
  float top = 0.0f;
  int firstLine = 0;
};
// The top bar and the target's bar end 48 units down.
inline constexpr float kNoticeTopBarBottom = 48.0f;
NoticePlace PlaceNoticeBoard(float top, int lineCount, int step, bool covered, float windowTop, float windowBottom,
                             float lowest, float highest = kNoticeTopBarBottom);

}  // namespace qx::game
