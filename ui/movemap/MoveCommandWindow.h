// The warp list (window 2): a scrolling table of the warp destinations with
// the level and zen each needs. Entries the hero cannot use are red; a click
// on a usable one sends the warp request with the next check key and closes
// the window. In look 6 a star marks favourites, kept in config.ini
// [WarpFavorites] and listed first.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"
#include "world/session/MoveCommandData.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kMoveCommandWindowId = 2;
inline constexpr int kMoveCommandMaxRows = 31;
inline constexpr const char* kWarpFavoritesPath = ".\\Data\\Custom\\config.ini";
inline constexpr const char* kWarpFavoritesSection = "WarpFavorites";

// The two-thirds level rule of three-stage classes ("MoveLevelByClass" of
// the server's settings); registered by the game, off until then.
void SetMoveLevelByClassRule(bool (*rule)());

// The usable flag of one entry for the hero's class, level, money, PK level,
// faction and equipment (wing, helper, rings). The level is the one shown.
int RequiredMoveLevel(const world::MoveCommandRecord& entry);
// A warp from these worlds or to these places first sends the option block.
bool NeedsOptionSaveBeforeMove(int world, int warpIndex);
// Sends the option block (through the window system's hook) when the warp
// needs it, saying so in the log, since the player did not ask for it.
void SaveOptionsBeforeMove(int world, int warpIndex);
bool IsMoveEntryUsable(const world::MoveCommandRecord& entry);
// The list's row height in UI units: the normal font's pixel height over the
// vertical UI scale, and two units between lines.
int MoveListRowHeight();

// Re-evaluates the warp list of the running window system against the
// hero's money and level; nothing while there is none.
void UpdateMoveWindowAvailability();

class CNewUIMoveCommandWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIMoveCommandWindow() = default;
  ~CNewUIMoveCommandWindow() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void RebuildList(int x, int y);
  void UpdateMoveAvailability();
  // The warp index of the first listed entry whose display name or second
  // name is the name, ignoring letter case; Varnel's older names lead to
  // Varnel. -1 for null or none.
  int FindWarpIndexByName(const char* name) const;

  void OpeningProcess() override;
  bool ClosingProcess() override { return true; }

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 8.3f; }
  float GetKeyEventOrder() override { return 3.0f; }

  // The list in shown order and the visible rows.
  const std::vector<world::MoveCommandRecord*>& Entries() const { return entries_; }
  int FirstRow() const { return first_; }
  int RowCount() const { return rows_; }
  int RowHeight() const { return rowHeight_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int ListLeft() const { return x_ + 2; }
  int ListTop() const { return y_ + kListTopOffset; }
  bool IsFavourite(int index) const { return favourites_.count(index) != 0; }
  // The close bar's rectangle.
  int CloseBarY() const { return y_ + height_ - rowHeight_ - 6; }

 private:
  static constexpr int kListTopOffset = 38;
  // The top at or under y where the title band lies clear of the HUD's
  // fixed parts as they last drew.
  int TopClearOfHud(int x, int y) const;
  bool HandleMouse();
  void Hide();
  void ScrollBy(int rows);

  CNewUIObjManager* manager_ = nullptr;
  // Where the list was asked to stand (RebuildList's place), and where it
  // stands clear of the HUD.
  int askedX_ = 0, askedY_ = 0;
  int x_ = 0, y_ = 0, width_ = 170, height_ = 0, rowHeight_ = 14;
  int nameX_ = 0, levelX_ = 0, zenX_ = 0;
  int rows_ = 1, first_ = 0;
  LeftPressOrigin press_;  // where the left press began, for the rows, stars and close bar
  std::vector<world::MoveCommandRecord*> entries_;
  std::set<int> favourites_;
};

// The same search over a list of entries in its order.
int FindWarpIndexByName(const std::vector<world::MoveCommandRecord*>& entries, const char* name);

// The window of the running window system, null when there is none.
CNewUIMoveCommandWindow* GetMoveCommandWindow();

}  // namespace qx::ui
