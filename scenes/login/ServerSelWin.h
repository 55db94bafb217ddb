// The classic server selection window of the login scene: the server groups
// as buttons in a centre place and two columns, the rooms of the chosen
// group with a load bar and the connect server's round trip beside each, and
// the saved logins beside the rooms. Choosing an open room sends the server
// choice to the connect server.
#pragma once

#include <array>

#include "scenes/winkit/Button.h"
#include "scenes/winkit/GaugeBar.h"
#include "scenes/winkit/Sprite.h"
#include "scenes/winkit/Win.h"
#include "scenes/winkit/WinEx.h"

namespace qx::scenes {

class CServerGroup;
class CServerInfo;

inline constexpr int kServerSelGroupButtons = 21;
inline constexpr int kServerSelRoomButtons = 16;
inline constexpr int kServerSelColumnRows = 10;
inline constexpr int kServerSelWidth = 465;
// The window is this much taller than its description box.
inline constexpr int kServerSelHeightAboveBox = 452;
inline constexpr int kGroupButtonWidth = 108;
inline constexpr int kGroupButtonHeight = 26;
inline constexpr int kRoomButtonWidth = 193;
inline constexpr int kRoomButtonHeight = 26;
inline constexpr int kLoadBarWidth = 160;
inline constexpr int kLoadBarHeight = 4;
// Popup of a full room.
inline constexpr int kPopupRoomFull = 99;

struct ServerSelRect {
  int x = 0, y = 0, width = 0, height = 0;
  int Right() const { return x + width; }
  int CentreX() const { return x + width / 2; }
  int CentreY() const { return y + height / 2; }
  bool Holds(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// Where the window and its controls lie, in window pixels. Group button 0
// is the centre place, 1..10 the left column, 11..20 the right column (a
// group of column kind 0 takes the next free left button in ascending sort
// key, kind 1 the next right one, the first kind-2 group button 0); rooms
// are those of the selected group in list order.
struct ServerSelLayout {
  ServerSelRect window;
  ServerSelRect descriptionBox;
  std::array<ServerSelRect, kServerSelGroupButtons> groupButtons;
  std::array<ServerSelRect, kServerSelRoomButtons> rooms;
  std::array<ServerSelRect, kServerSelRoomButtons> loadBars;
};

// The layout of a window at (x, y) with a description box of that size and
// a selected group of roomCount rooms (a column of more than ten rooms moves
// up by the whole count).
ServerSelLayout LayoutServerSelWin(int x, int y, int descriptionWidth, int descriptionHeight, int roomCount);
// The same for the window as the login-flow manager places it: centred on a
// client area of screenWidth x screenHeight window pixels.
ServerSelLayout LayoutServerSelWinOnScreen(int screenWidth, int screenHeight, int descriptionWidth,
                                           int descriptionHeight, int roomCount);

class CServerSelWin final : public CWin {
 public:
  ~CServerSelWin() override;

  void Create();
  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void PreRelease() override;
  void UpdateWhileActive(double dt) override;
  void RenderControls() override;

  // Rebuilds the group buttons and the selected group's rooms from the server list.
  void RefreshList();

  // ---- Read by tests and the login-flow services ----
  CButton& GroupButton(int i) { return groupButtons_[static_cast<size_t>(i)]; }
  CButton& RoomButton(int i) { return roomButtons_[static_cast<size_t>(i)]; }
  const CGaugeBar& LoadBar(int i) const { return loadBars_[static_cast<size_t>(i)]; }
  const CSprite& ColumnFrame(int i) const { return columnFrames_[static_cast<size_t>(i)]; }
  const CSprite& GroupMarker(int i) const { return groupMarkers_[static_cast<size_t>(i)]; }
  const CWinEx& DescriptionBox() const { return descriptionBox_; }
  int GroupCount() const { return groupCount_; }
  int LeftCount() const { return leftCount_; }
  int RightCount() const { return rightCount_; }
  int RoomCount() const { return roomCount_; }
  bool HasCentreGroup() const { return hasCentreGroup_; }
  int SelectedGroupIndex() const { return selectedGroupIndex_; }
  CServerGroup* SelectedGroup() const { return selectedGroup_; }
  // The group a choice made elsewhere (the HTML panel) went to, with its button.
  void SetSelectedGroup(CServerGroup* group);
  // The layout of the window where it stands now.
  ServerSelLayout Layout() const;

 private:
  // Places the markers, rooms and load bars from the group buttons.
  void LayOutRooms();
  // The saved-login list's anchor in window pixels.
  void SavedListAnchor(float& x, float& y) const;
  // A saved-login click or a room click that went through; false when the frame goes on.
  bool HandleSavedLoginClick();
  // Sends the choice of an open room of the group and remembers it.
  void ConnectToRoom(CServerGroup& group, const CServerInfo& room);
  void RenderPingIndicators() const;

  std::array<CButton, kServerSelGroupButtons> groupButtons_;
  std::array<CButton, kServerSelRoomButtons> roomButtons_;
  std::array<CGaugeBar, kServerSelRoomButtons> loadBars_;
  std::array<CSprite, 2> columnFrames_;
  std::array<CSprite, 2> groupMarkers_;
  CWinEx descriptionBox_;
  int groupCount_ = 0;
  int leftCount_ = 0;
  int rightCount_ = 0;
  int roomCount_ = 0;
  bool hasCentreGroup_ = false;
  int selectedGroupIndex_ = -1;
  CServerGroup* selectedGroup_ = nullptr;
};

}  // namespace qx::scenes
