// The slide window (window id 46): the host of the two scrolling help lines.
// It owns the help-line manager, loads the language's tip file into it and
// forwards drawing and the per-frame update to it.
#pragma once

#include <memory>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;
class CSlideHelpMgr;

class CNewUISlideWindow : public CNewUIObj {
 public:
  CNewUISlideWindow();
  ~CNewUISlideWindow() override;

  // Registers the window as id 46 (it stays visible), makes the help-line
  // manager and opens "Data\Local\<language>\Slide.bmd"; false with a null
  // manager.
  bool Create(CNewUIObjManager* manager);
  // The tip timer's expiry: a random tip of the hero's level band.
  void PickNextNotice();
  CSlideHelpMgr* GetSlideMgr() { return slideMgr_.get(); }

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.91f; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  std::unique_ptr<CSlideHelpMgr> slideMgr_;
};

// The slide window of the window system; null while it does not exist.
CNewUISlideWindow* GetSlideWindow();

}  // namespace qx::ui
