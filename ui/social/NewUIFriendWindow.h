// The friend window (window 1) of the window system: it owns the manager of
// the older social windows, draws them every frame it is shown, runs their
// update from its mouse step, keeps the friend window inside the screen, and
// takes the mouse while it lies over them. It draws nothing of its own.
#pragma once

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::social {

inline constexpr unsigned kFriendWindowId = 1;

class CNewUIFriendWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIFriendWindow() = default;
  ~CNewUIFriendWindow() override;
  CNewUIFriendWindow(const CNewUIFriendWindow&) = delete;
  CNewUIFriendWindow& operator=(const CNewUIFriendWindow&) = delete;

  // Registers the window under id 1, hidden, and creates the old windows'
  // manager with empty social stores; false without a manager.
  bool Create(CNewUIObjManager* manager);
  // The old windows closed and the friend list, letters and friend menu
  // emptied (a new friend list, a logout).
  void ResetSocialData();

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 6.0f; }

  void OpeningProcess() override { RecordWindowStep(kFriendWindowId, true); }
  bool ClosingProcess() override {
    RecordWindowStep(kFriendWindowId, false);
    return true;
  }

 private:
  CNewUIObjManager* manager_ = nullptr;
};

// Makes window 1 the friend window in the window system.
void RegisterFriendWindow();

}  // namespace qx::ui::social
