// What the notice board keeps clear of: every shown window, whatever its
// layer (the window system's windows with their HTML faces, a message box,
// the script windows), leaving out the HUD's own pieces, and the world's name
// banner while it shows, as of a window over its place. The board draws
// after the windows, so it moves beside a window over its place; the layout
// check reports a notice line still drawn over one.
#pragma once

#include <string>
#include <vector>

namespace qx::game {

struct NoticeObstacle {
  float left = 0, top = 0, right = 0, bottom = 0;
  std::string name;
};

// The top shown window over the rectangle (UI units) and its area; false
// when none lies over it.
bool FindWindowOverNotice(float x, float y, float width, float height, NoticeObstacle& over);

// The windows over the board's column (from `top`, `height` high, `left` to
// `left + width`), the name banner among them, as one block, from `blockTop`
// to `blockBottom`: those over it and every window meeting the block or
// leaving less than a line (`lineHeight` and a `gap` on each side) beside it. `lowest` and `highest`
// come in as the ends of the board's room (the HUD's top, the top bar's
// bottom) and go out as the ends of the free bands under and over the
// block: the next window down or up. False when no window lies over the
// column.
bool FindWindowBlockOverNotice(float left, float width, float top, float height, float lineHeight, float gap,
                               float& blockTop, float& blockBottom, float& lowest, float& highest);

// The layout check's look at one notice line drawn at the rectangle (UI
// units): a "[LAYOUT]" line when it lies over a shown window.
void CheckNoticeLineClear(const std::string& text, float x, float y, float width, float height);

}  // namespace qx::game
