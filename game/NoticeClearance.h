// What the notice board keeps clear of: every shown window, whatever its
// layer (the window system's windows with their HTML faces, a message box,
// the script windows), leaving out the HUD's own pieces, and the world's name
// banner while it shows, as of a window over its place. The board draws
// after the windows, so it moves beside a window over its place; the layout
// check reports a notice line still drawn over one.
#pragma once

#include <array>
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

// Where a board `width` wide (UI units) stands beside the windows that
// reach down over the end of its column (above the hero's head) about its
// place (the character sheet, the side windows) rather than under them and
// him: the windows over the band from `top` to `end` that leave less than a
// line (`lineHeight` and a `gap` on each side) above that end. The centre
// nearest to `centre` that keeps the board, a `gap` off each end, inside
// the free run of the screen's width between those windows, the HUD's fixed
// parts over the band and the screen's edges that holds `heroX`, the hero's
// middle. False, `placed`
// untouched, when none of them meets the board at `centre`, one stands over
// `heroX`, or the run is too narrow for the board.
bool FindNoticeCentreBesideWindows(float centre, float width, float top, float end, float heroX, float lineHeight,
                                   float gap, float screenWidth, float& placed);

// The band (left, top, right, bottom) a board `width` wide about `centre`
// takes above the hero: from `top` to the column's `end` over his head, as
// wide as the board and a `gap` on each side, moved inside the screen's
// width near an edge. A window that keeps clear of it leaves the board its
// place above him. Empty when the column has no height or the board no width.
std::array<float, 4> BoardBandOverHero(float centre, float width, float top, float end, float gap, float screenWidth);

// The layout check's look at one notice line drawn at the rectangle (UI
// units): a "[LAYOUT]" line when it lies over a shown window.
void CheckNoticeLineClear(const std::string& text, float x, float y, float width, float height);

}  // namespace qx::game
