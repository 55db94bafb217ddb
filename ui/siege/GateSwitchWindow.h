// A castle gate lever's window (window 25): the gate's picture, open or
// closed as it was when the lever was taken, and the button that switches it.
#pragma once

#include <functional>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kGateSwitchWindowId = 25;
inline constexpr int kGateSwitchWindowWidth = 190;
inline constexpr int kGateSwitchWindowHeight = 429;

class CNewUIGateSwitchWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIGateSwitchWindow() = default;
  ~CNewUIGateSwitchWindow() override;

  // Registers window 25 at (x, y), hidden, with its buttons; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // Whether the chosen gate was open when the lever was taken, and what
  // the switch button asks (the switch request of the chosen gate).
  void SetGate(bool wasOpen, std::function<void()> switchGate);
  bool GateWasOpen() const { return wasOpen_; }
  CNewUIButton& SwitchButton() { return switch_; }
  // The switch: its request, then the window closes.
  void PressSwitch();

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.0f; }

 private:
  void Hide();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton close_;
  CNewUIButton switch_;
  bool wasOpen_ = false;
  std::function<void()> switchGate_;
};

// The window 25 the window system made; null before.
CNewUIGateSwitchWindow* GetGateSwitchWindow();
// Makes the gate lever's window 25 of the window system.
void RegisterGateSwitchWindow();

}  // namespace qx::ui
