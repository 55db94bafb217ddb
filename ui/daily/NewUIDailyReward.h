// The daily reward window (id 126): the 21-day calendar with each day's
// reward model and its claimed mark, today's status, the claim button and a
// footer note. Opening it asks the server for the state; a click on the claim
// button or on today's cell claims today's reward. While the HTML panel
// "DailyStreak" shows it, the document draws and takes the input instead.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/StubWindows.h"
#include "ui/kit/ItemIconPass.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::daily {

inline constexpr unsigned kDailyRewardWindowId = 126;
inline constexpr int kDailyRewardWidth = 432;
inline constexpr int kDailyRewardHeight = 333;
inline constexpr int kDailyClickSound = 25;

// The HTML face: shows the window for this frame and answers true, or false
// when the classic face must draw (the panel is off or its document did not
// open). The html floor registers it; without one the classic face draws.
using DailyStreakDocumentHook = std::function<bool()>;
void SetDailyStreakDocument(DailyStreakDocumentHook hook);
bool DailyStreakDocumentRegistered();

class CNewUIDailyReward : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIDailyReward() = default;
  ~CNewUIDailyReward() override;
  CNewUIDailyReward(const CNewUIDailyReward&) = delete;
  CNewUIDailyReward& operator=(const CNewUIDailyReward&) = delete;

  bool Create(CNewUIObjManager* manager);
  // Places the window and asks for the state.
  void OnOpen();
  void SetPos();

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.36f; }
  void Rescale(double, double) override { SetPos(); }
  void OpeningProcess() override { OnOpen(); }
  bool ClosingProcess() override { return true; }

  int X() const { return x_; }
  int Y() const { return y_; }
  // Whether the last frame drew the classic face (and so it takes the mouse).
  bool ClassicFaceShown() const { return classicShown_; }
  // The day under the mouse in the last classic frame, 0 for none.
  int HoveredDay() const { return hoveredDay_; }
  const ItemIconPass& Icons() const { return icons_; }

 private:
  void Close();
  void RenderClassic();
  // The 21 reward models in one 3D pass over the window.
  void RenderRewardItems();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  uint32_t lastClaimTick_ = 0;
  LeftPressOrigin press_;  // where the left press began, for the close, claim and today zones
  bool classicShown_ = false;
  int hoveredDay_ = 0;
  ItemIconPass icons_;
};

// Whether the mouse is in the rectangle given in atlas units from the window's corner.
bool IsMouseInDailyRewardRect(const CNewUIDailyReward& window, float rx, float ry, float rw, float rh);

// The registered window; null while none exists.
CNewUIDailyReward* GetDailyReward();
// Lets the window system make window 126 with the main-scene windows.
void RegisterDailyRewardWindow();

}  // namespace qx::ui::daily
