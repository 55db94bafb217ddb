// The quick command menu (window 39): five player interactions (trade,
// personal shop, party, follow, duel) for one other player, opened at the
// mouse by Alt with a right click. It stays while that player is live and
// within 300 units, and closes after a choice, on Escape or a click outside.
#pragma once

#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kQuickCommandWindowId = 39;
inline constexpr int kQuickCommandWidth = 112;
inline constexpr int kQuickCommandHeight = 140;
inline constexpr int kQuickCommandRows = 5;
inline constexpr float kQuickCommandReach = 300.0f;

class CNewUIQuickCommandWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIQuickCommandWindow() = default;
  ~CNewUIQuickCommandWindow() override;

  bool Create(CNewUIObjManager* manager);
  // Shows the menu for the player at the pool index, its top left at (x, y).
  void Open(const std::string& name, int index, int x, int y);
  void CloseIfOpen();
  void ResetTarget();

  void OpeningProcess() override { ResetTarget(); }
  bool ClosingProcess() override {
    ResetTarget();
    return true;
  }

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 2.0f; }
  float GetKeyEventOrder() override { return 10.0f; }

  int TargetIndex() const { return target_; }
  int HighlightedRow() const { return highlighted_; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  void Hide();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int highlighted_ = -1;
  LeftClickZoneArm rowArm_;  // the row the left press began on
  int target_ = -1;
  std::string name_;
};

// The window of the running window system, null when there is none.
CNewUIQuickCommandWindow* GetQuickCommandWindow();

}  // namespace qx::ui
