// The friend window (window 1) of the window system: it owns the manager of
// the older social windows, draws them every frame it is shown, runs their
// update from its mouse step, keeps the friend window inside the screen, and
// takes the mouse while it lies over them. It draws nothing of its own; with
// the HTML community face switched on, the face takes its frames.
#pragma once

#include "ui/RaisedWindow.h"
#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::social {

inline constexpr unsigned kFriendWindowId = 1;

// The HTML face that may take the window's frames instead of the old windows.
class ICommunityDocument {
 public:
  virtual ~ICommunityDocument() = default;
  // The face's panel is switched on: the HTML layer feeds it the mouse.
  virtual bool PanelOn() = 0;
  // True when the face drew the frame.
  virtual bool UpdateCommunityDocument() = 0;
};
// Null leaves the window on the old windows.
void SetCommunityDocument(ICommunityDocument* document);

class CNewUIFriendWindow : public CNewUIObj, public INewUIWindowSteps, public IRaisedWindow {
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
  // The old windows' queued requests (a box answered by Escape closes).
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 6.0f; }
  // While an old window asks a question (a question, a notice, the modal
  // window) the boxes are raised: above the windows and the boxes opened
  // before them, under the ones opened after; the friend window and the
  // other old windows keep their layer and lie under every box.
  bool IsRaised() const override;
  uint64_t RaisedStamp() const override;
  bool RaisesPartOnly() const override { return true; }
  // With the pointer on a box the old windows hear the mouse here, before
  // the windows, and the box takes it; elsewhere they hear it in their turn.
  bool UpdateRaisedPartMouse() override;
  void RenderRaisedPart() override;
  bool IsPointerOnRaised() const override;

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
