// The market-place NPC's window (window 75): a few fixed lines about the
// market place (others inside its world, 79) and one button that asks the
// server to move the hero there, locked once pressed until the window is
// shown again.
#pragma once

#include <functional>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kMarketPlaceWindowId = 75;
inline constexpr int kMarketPlaceWorld = 79;

// What the move button sets before it asks: the scenes' arrival countdown
// to its loading value (the roof wires it); unset, nothing is set.
void SetMarketMoveArrivalHook(std::function<void()> hook);

class CNewUIUnitedMarketPlaceWindow : public CNewUIObj, public INewUIWindowSteps, public INewUI3DRenderObj {
 public:
  CNewUIUnitedMarketPlaceWindow() = default;
  ~CNewUIUnitedMarketPlaceWindow() override;
  CNewUIUnitedMarketPlaceWindow(const CNewUIUnitedMarketPlaceWindow&) = delete;
  CNewUIUnitedMarketPlaceWindow& operator=(const CNewUIUnitedMarketPlaceWindow&) = delete;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderer, int x, int y);
  void Release();
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.0f; }
  void Rescale(double scaleX, double scaleY) override;
  void OpeningProcess() override;
  bool ClosingProcess() override {
    RecordWindowStep(kMarketPlaceWindowId, false);
    return true;
  }
  void Render3D() override {}
  bool IsVisible3D() override { return IsVisible(); }

  // The move button's press: the countdown, the request, and the lock.
  void PressMove();
  bool RequestSent() const { return requestSent_; }
  // The numbered texts the window shows in the current world, top to bottom.
  static std::vector<int> ShownLines(int world);

 private:
  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderer_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton moveButton_, closeButton_;
  bool requestSent_ = false;
  bool created_ = false;
};

}  // namespace qx::ui
