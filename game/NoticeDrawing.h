// Draws the notice board once a frame over the world, after the windows.
#pragma once

namespace qx::game {

void RenderNotices();

// Where the board draws its lines: from `top`, all of them; while a shown
// window lies over that place, in the free band under the window (down to
// the HUD's top) or over it (down from the top bar), whichever holds more
// lines, the newest lines that fit (none when neither band holds a line).
struct NoticePlace {
  float top = 0.0f;
  int firstLine = 0;
};
NoticePlace PlaceNoticeBoard(float top, int lineCount, int step, bool covered, float windowTop, float windowBottom,
                             float hudTop);

}  // namespace qx::game
