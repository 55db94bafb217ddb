// The castle gate keeper's window (window 24): by the gate keeper's state,
// the entry fee with the button that pays it (1), the free entry (2), or the
// castle owner's settings (3): the public switch, the fee with its arrows,
// its step and maximum, and the button that applies it.
#pragma once

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kGatemanWindowId = 24;
inline constexpr int kGatemanWindowWidth = 190;
inline constexpr int kGatemanWindowHeight = 429;

class CNewUIGatemanWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIGatemanWindow() = default;
  ~CNewUIGatemanWindow() override;

  // Registers window 24 at (x, y), hidden, with its buttons; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // The buttons of the state's view, placed for it.
  CNewUIButton& MainButton() { return main_; }
  CNewUIButton& ApplyButton() { return apply_; }
  CNewUIButton& FeeUpButton() { return feeUp_; }
  CNewUIButton& FeeDownButton() { return feeDown_; }
  // The main button's action of the current state: the entry when it may be
  // paid (closing the window), the money box when the hero's zen is short;
  // false when it did neither.
  bool PressMain();

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.0f; }
  void Rescale(double oldWidth, double oldHeight) override;

 private:
  // Places and locks the buttons for the gate keeper's state.
  void LayOutForState();
  void Hide();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton close_;
  CNewUIButton main_;
  CNewUIButton apply_;
  CNewUIButton feeUp_;
  CNewUIButton feeDown_;
};

// Makes the gate keeper's window 24 of the window system.
void RegisterGatemanWindow();

}  // namespace qx::ui
