// The look-6 top bar: the main menu button and the room button at the
// top-left, the location box with the server clock at the top-right, the
// pending-switch text, and the room list that the room button opens (drawn
// above the windows, with its own mouse step).
#pragma once

#include <vector>

#include "ui/hud/RoomSwitch.h"

namespace qx::ui::hud {

inline constexpr const char* kMainMenuButtonText = "Menu Principal (F10)";

// The top of a window placed at the screen's top-left corner: in look 6 it
// starts under the top bar, so the bar's buttons stay whole and clickable.
inline constexpr int kBelowTopBarY = 19;
int TopBelowTopBar(int y);
// The same for a window drawn as a tooltip box (a page of help, an item's
// values), whose background reaches above the top it is drawn at.
int TooltipTopBelowTopBar(int y);
// The bar's buttons as a panel of the layout check (`frame` is the main frame
// that draws them), so a window drawn over the bar is reported.
void NoteTopBarPanel(const void* frame);

// The location box's two rows in units: the place name from y 4, the
// server clock under it, each a band of 10 or the height of its font's
// line when that is taller, and the box (from y 2) 24 high or as high as
// the two rows need.
struct LocationBoxRows {
  float firstHeight = 10, secondY = 14, secondHeight = 10, height = 24;
};
LocationBoxRows LayoutLocationBox(float boldLine, float normalLine);

// Where the location box stood when the top bar was last drawn (units);
// false while the bar drew none (no hero, a window over its place).
bool LocationBoxArea(float& left, float& top, float& right, float& bottom);

// The buttons' widths in virtual-screen units (the text's width + 24).
float GetMenuButtonWidth();
float GetServerNameButtonWidth();

struct RoomListRect {
  float x = 0, y = 17, width = 150, height = 40;
};
// The popup's rectangle for a list of that many rooms (one row's height at least).
RoomListRect RoomListPopupRect(int rooms);

// The bar, the location box, the tooltips and the pending-switch text, then
// the popup queued (mainMenuOpen highlights the menu button).
void RenderTopBar(bool mainMenuOpen);
void RenderTopBarButton(float x, float y, float w, float h, bool highlighted);
void QueueRoomListPopup();
void RenderRoomListPopup(const RoomListRect& rect, const std::vector<SwitchRoom>& rooms);

// The popup's mouse step while the list is open: true when it took the mouse.
bool UpdateRoomListMouse();
bool IsMouseOverRoomList();

enum class TopBarButton { kNone, kMenu, kRoom };
// The button under the mouse.
TopBarButton TopBarButtonUnderMouse();
// A release on the room button: the click sound, then the "in progress"
// notice while a switch waits, else the list flips. True when it flipped
// (the main menu then closes).
bool PressRoomButton();

}  // namespace qx::ui::hud
