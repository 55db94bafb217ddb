// The two backgrounds the classic side windows draw on the 640 x 480 screen:
// the 190-unit side-window back (with its optional bottom line) and the
// translucent framed box that lists and panels put behind their contents.
#pragma once


namespace qx::ui {

inline constexpr int kTradingLineTexture = 31073;     // "Interface\Trading_line.jpg"

// The side-window back at (x, y); a bottom other than 0 adds the dividing
// line that many units below the top.
void RenderSideWindowBack(int x, int y, int bottom);
// A box with a 2-unit edge on each side; style 1 fills it light grey at
// alpha 200/255, 2..4 black at 0.4, 0.6 and 0.8; other styles draw no fill.
void RenderFramedBox(float x, float y, float width, float height, int style);

}  // namespace qx::ui
