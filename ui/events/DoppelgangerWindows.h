// The doppelganger event's two windows: the entry NPC's panel (window 66),
// whose enter button sends the entry with a ticket from the inventory, and
// the event bar at the bottom right (window 67) with the stage, the clock,
// the monsters' progress bar, the goal marker and the party's markers.
#pragma once

#include <cstdint>
#include <map>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
class CNewUI3DRenderMng;
}  // namespace qx::ui

namespace qx::ui::events {

inline constexpr unsigned kDoppelgangerEntryWindowId = 66;
inline constexpr unsigned kDoppelgangerFrameWindowId = 67;
inline constexpr int kDoppelgangerTicketType = 7279;     // group 14, index 111, level 0
inline constexpr int kDoppelgangerAnyTicketType = 6781;  // group 13, index 125, any level
inline constexpr int kDoppelgangerNoTicketText = 2779;
inline constexpr int kDoppelgangerEntryWidth = 190;
inline constexpr int kDoppelgangerEntryHeight = 429;
inline constexpr int kDoppelgangerFrameWidth = 227;
inline constexpr int kDoppelgangerFrameHeight = 138;  // the bar's distance from the bottom
inline constexpr int kDoppelgangerStartSeconds = 600;
inline constexpr float kDoppelgangerHiddenMarker = -1.0f;
inline constexpr float kDoppelgangerEaseStep = 0.01f;
inline constexpr uint32_t kDoppelgangerLockedCaption = 0xFF646464u;

// The shown value one frame nearer the target, by at most the ease step.
float DoppelgangerEase(float shown, float target);
// The bar's place of a server position byte: 22 is the left end, 0 the right.
float DoppelgangerBarPosition(int position);

// The entry panel: the texts, the ticket's model, the enter button (grey and
// deaf while the server says the hero entered) and the server's number.
class CNewUIDoppelGangerWindow final : public CNewUIObj, public INewUIWindowSteps, public INewUI3DRenderObj {
 public:
  CNewUIDoppelGangerWindow() = default;
  ~CNewUIDoppelGangerWindow() override;
  CNewUIDoppelGangerWindow(const CNewUIDoppelGangerWindow&) = delete;
  CNewUIDoppelGangerWindow& operator=(const CNewUIDoppelGangerWindow&) = delete;

  // Registers id 66 hidden, joins the 3D pass when given one and loads the
  // images; false without a manager.
  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.0f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override;
  bool ClosingProcess() override;
  void Render3D() override;
  bool IsVisible3D() override { return IsVisible(); }

  // The NPC window's number; a non-zero one means the hero entered already.
  void SetEnterInfo(int number);
  // The server's entry answer locks (1) or frees (0) the enter button.
  void SetEntered(int flag) { entered_ = flag != 0 ? 1 : 0; }
  int Entered() const { return entered_; }
  int ServerNumber() const { return serverNumber_; }
  // The enter button's click: the tickets searched in order, then the
  // request or the no-ticket box.
  void Enter();
  int X() const { return x_; }
  int Y() const { return y_; }
  CNewUIButton& EnterButton() { return enter_; }
  CNewUIButton& CloseButton() { return close_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderManager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton enter_;
  CNewUIButton close_;
  int serverNumber_ = 0;
  int entered_ = 0;
};

// The event bar while the event runs.
class CNewUIDoppelGangerFrame final : public CNewUIObj, public INewUIWindowSteps {
 public:
  struct Member {
    float target = kDoppelgangerHiddenMarker;
    float shown = 0.0f;
  };

  CNewUIDoppelGangerFrame() = default;
  ~CNewUIDoppelGangerFrame() override;
  CNewUIDoppelGangerFrame(const CNewUIDoppelGangerFrame&) = delete;
  CNewUIDoppelGangerFrame& operator=(const CNewUIDoppelGangerFrame&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.2f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override;
  bool ClosingProcess() override;

  // 0..1 of the monsters' path.
  void SetMonsterProgress(float value) { barTarget_ = value; }
  // Off, or on with its target; switched on, the marker starts at its target.
  void SetGoalMarker(bool on, float target);
  void SetTimeLeft(int seconds) { timeLeft_ = seconds; }
  // Every member's marker hidden; the keys and their last places stay.
  void HideAllMembers();
  void SetMemberPosition(int key, float target);
  void ClearMembers() { members_.clear(); }
  void SetStage(int stage, int value) {
    stage_ = stage;
    stageValue_ = value;
  }
  // The event ended: the clock stops and the bar no longer runs.
  void SetClockStopped(bool stopped) { clockStopped_ = stopped ? 1 : 0; }
  void SetRunning(bool running) { running_ = running ? 1 : 0; }
  // One frame of the shown values moving toward their targets (Render runs it).
  void Advance();

  bool Running() const { return running_ != 0; }
  bool ClockStopped() const { return clockStopped_ != 0; }
  int TimeLeft() const { return timeLeft_; }
  int Stage() const { return stage_; }
  int StageValue() const { return stageValue_; }
  float BarShown() const { return barShown_; }
  float BarTarget() const { return barTarget_; }
  bool GoalOn() const { return goalOn_ != 0; }
  float GoalShown() const { return goalShown_; }
  const std::map<uint16_t, Member>& Members() const { return members_; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  void RenderBar(float left);

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int stage_ = 0, stageValue_ = 0;
  float barShown_ = 0.0f, barTarget_ = 0.0f;
  std::map<uint16_t, Member> members_;
  int timeLeft_ = 1800;
  int clockStopped_ = 0;
  int goalOn_ = 0;
  float goalTarget_ = 0.0f, goalShown_ = 0.0f;
  int running_ = 0;
};

// The windows as the event answers and the NPC window reach them; null
// before the main scene made them.
CNewUIDoppelGangerWindow* GetDoppelGangerWindow();
CNewUIDoppelGangerFrame* GetDoppelGangerFrame();
// Whether the event bar says the event runs (the doppelganger maps ask it).
bool DoppelgangerEventRunning();

}  // namespace qx::ui::events
