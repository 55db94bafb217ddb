// The helper's gauge window (81): keeps the running time of the auto-hunt
// helper across its runs and the charge value the start answer gives; it
// loads its frame and bar pictures but draws nothing and never takes the
// mouse or a key.
#pragma once

#include <cstdint>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::hud {

inline constexpr unsigned kMacroGaugeWindowId = 81;

class CNewUIMacroGaugeBar : public CNewUIObj {
 public:
  ~CNewUIMacroGaugeBar() override;

  // False for a null manager; registers under 81 and loads the pictures.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();

  void Start();
  void Stop();
  void SetValue(int value) { chargeValue_ = value; }

  bool Render() override { return true; }
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 4.4f; }

  bool Running() const { return running_; }
  int ChargeValue() const { return chargeValue_; }
  // Milliseconds of the finished runs.
  double TotalMs() const { return totalMs_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  bool running_ = false;  // GaugeRunning: set while the helper runs
  int chargeValue_ = 0;
  double startMs_ = 0.0, totalMs_ = 0.0;
  bool imagesLoaded_ = false;
};

// The window of the window system; null before the main scene's windows exist.
CNewUIMacroGaugeBar* GetMacroGaugeBar();

}  // namespace qx::ui::hud
