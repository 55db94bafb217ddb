// The Zidoze Dovadudi event's two windows: the entry NPC's panel (window 70),
// whose enter button asks the server to enter, and the small clock at the
// bottom right (window 71) with the day and zone, the phase and the time and
// monster count the server sends (the window does not count down).
#pragma once

#include <cstdint>
#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
class CNewUI3DRenderMng;
}  // namespace qx::ui

namespace qx::ui::events {

inline constexpr unsigned kEmpireGuardianEntryWindowId = 70;
inline constexpr unsigned kEmpireGuardianTimerWindowId = 71;
inline constexpr int kEmpireGuardianEntryItem = 7270;  // group 14, index 102
inline constexpr int kEmpireGuardianEnterSound = 28;
inline constexpr int kEmpireGuardianTimerWidth = 133;  // its distance from the right edge
inline constexpr int kEmpireGuardianTimerBottom = 138;
inline constexpr int kEmpireGuardianBattlePhase = 2;

// The clock's minutes and seconds with the monster count, "%.2d:%.2d(%d)".
std::string FormatEmpireGuardianClock(int millisecondsLeft, int monsters);
// Its colour: orange from 3 minutes, darker at 1 or 2, red below a minute.
uint32_t EmpireGuardianClockColour(int millisecondsLeft);

class CNewUIEmpireGuardianNPC final : public CNewUIObj, public INewUIWindowSteps, public INewUI3DRenderObj {
 public:
  CNewUIEmpireGuardianNPC() = default;
  ~CNewUIEmpireGuardianNPC() override;
  CNewUIEmpireGuardianNPC(const CNewUIEmpireGuardianNPC&) = delete;
  CNewUIEmpireGuardianNPC& operator=(const CNewUIEmpireGuardianNPC&) = delete;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 1.2f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override { RecordWindowStep(kEmpireGuardianEntryWindowId, true); }
  bool ClosingProcess() override;
  void Render3D() override;
  bool IsVisible3D() override { return IsVisible(); }

  // The enter button's click: the request with its sound.
  void Enter();
  bool EnterAllowed() const { return enterAllowed_ != 0; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderManager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton enter_;
  CNewUIButton close_;
  int enterAllowed_ = 1;
};

class CNewUIEmpireGuardianTimer final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIEmpireGuardianTimer() = default;
  ~CNewUIEmpireGuardianTimer() override;
  CNewUIEmpireGuardianTimer(const CNewUIEmpireGuardianTimer&) = delete;
  CNewUIEmpireGuardianTimer& operator=(const CNewUIEmpireGuardianTimer&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.2f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override { RecordWindowStep(kEmpireGuardianTimerWindowId, true); }
  bool ClosingProcess() override;

  // The entry answer: the day, the zone and the time left.
  void SetDay(int day, int zone, int millisecondsLeft);
  // The stage clock: the phase, the time left and the monsters left.
  void SetPhase(int phase, int millisecondsLeft, int monsters);
  int Day() const { return day_; }
  int Zone() const { return zone_; }
  int Phase() const { return phase_; }
  int MillisecondsLeft() const { return millisecondsLeft_; }
  int Monsters() const { return monsters_; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int phase_ = 1;
  int millisecondsLeft_ = 600000;
  int day_ = 0;
  int zone_ = 1;
  int monsters_ = 0;
};

// The windows as the answers reach them; null before the main scene made them.
CNewUIEmpireGuardianTimer* GetEmpireGuardianTimerWindow();

}  // namespace qx::ui::events
