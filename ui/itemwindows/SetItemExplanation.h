// The set explanation (window 38): drawn above the ordinary windows and
// given the keys first, it lets the set option store draw the explanation of
// the set the "/name" chat command chose; Escape or F1 closes it.
#pragma once

#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kSetItemExplanationWindowId = 38;

class CNewUISetItemExplanation : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUISetItemExplanation() = default;
  ~CNewUISetItemExplanation() override;
  CNewUISetItemExplanation(const CNewUISetItemExplanation&) = delete;
  CNewUISetItemExplanation& operator=(const CNewUISetItemExplanation&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 6.6f; }
  float GetKeyEventOrder() override { return 10.0f; }
  void OpeningProcess() override { RecordWindowStep(kSetItemExplanationWindowId, true); }
  bool ClosingProcess() override {
    RecordWindowStep(kSetItemExplanationWindowId, false);
    return true;
  }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
};

// "/" and the exact name of a defined set: the explanation windows 37 and 36
// close, window 38 opens with that set chosen; false (nothing changes) for any
// other line.
bool OpenSetExplanationByName(const std::string& line);

}  // namespace qx::ui
