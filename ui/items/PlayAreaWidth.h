// How much of the screen's width is left for the world on the left while the
// classic side windows stand in 190-unit columns at the right edge.
#pragma once

#include <functional>

namespace qx::ui {

// Is the window of that id open?
using WindowOpenQuery = std::function<bool(unsigned id)>;

// The count of 190-unit columns (0..3) the open windows take.
int SideWindowColumns(const WindowOpenQuery& open);
// The play area's width on the 640-wide virtual screen: 640 - 190 x columns.
int GetGameViewWidth();
// The play area's right edge on the current screen width.
int GetGameViewRight();
// The same with the open windows given (tests, callers holding a query).
int GameViewWidthFor(const WindowOpenQuery& open);
int GameViewRightFor(const WindowOpenQuery& open, float screenWidth);

}  // namespace qx::ui
