// The Reravor event's windows: the gate NPC's window in the second world
// (29), which shows the event's state as the server reports it, asks again
// every two seconds while open and lets the player enter once the hero's
// equipment allows it (the gate NPC's animation then sends the entry), and
// the small panel of the third world (40) with the event's two counts and a
// countdown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"
#include "world/maps/event/ReravorEntryServices.h"

namespace qx::ui {
class CNewUIObjManager;
}  // namespace qx::ui

namespace qx::ui::events {

inline constexpr unsigned kReravorEntryWindowId = 29;
inline constexpr unsigned kReravorInfoWindowId = 40;
inline constexpr int kReravorEntryWidth = 230;
inline constexpr int kReravorEntryHeight = 267;
inline constexpr int kReravorInfoWidth = 99;
inline constexpr int kReravorInfoHeight = 78;
inline constexpr int kReravorBottomBar = 51;
inline constexpr int kReravorRefreshEveryMs = 2000;
inline constexpr int kReravorRefreshLockMs = 1000;
inline constexpr uint32_t kReravorLockedCaption = 0xFF646464u;  // 100, 100, 100

// The text of an entry refusal or equipment check code.
int ReravorEntryMessageText(int code);
// The entry check of the hero's equipment: 0 allows the entry (the gate NPC
// starts its animation), else the code of the box to show.
class IEventNpcWindowServices;
int ReravorEquipmentCheck(IEventNpcWindowServices& services);

// The lines window 29 shows for a state answer: the text number of each
// line and what it is formatted with, and how many lines follow the first.
struct ReravorLines {
  std::array<int, 4> text{};
  std::array<int, 4> value{};
  std::array<bool, 4> formatted{};
  int further = 0;
};
ReravorLines MakeReravorLines(int state, int detail, int count, int seconds, bool enterLocked);

class CNewUIReravor2ndEnterNpc final : public CNewUIObj, public INewUIWindowSteps, public world::IReravorEntryServices {
 public:
  CNewUIReravor2ndEnterNpc() = default;
  ~CNewUIReravor2ndEnterNpc() override;
  CNewUIReravor2ndEnterNpc(const CNewUIReravor2ndEnterNpc&) = delete;
  CNewUIReravor2ndEnterNpc& operator=(const CNewUIReravor2ndEnterNpc&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.1f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override { RecordWindowStep(kReravorEntryWindowId, true); }
  bool ClosingProcess() override;

  // The state answer: the lines, the enter button, and the window opened.
  void SetStateInfo(int state, int detail, int allowed, int count, int seconds);
  // The entry answer: its box, the gate NPC stopped, the window closed.
  void ShowEntryResult(int result);

  // ---- What the gate NPC's animation uses ----
  void SetGateNpc(world::OBJECT* device) override { gate_ = device; }
  void ClearState() override { state_ = 0; }
  bool RequestSent() const override { return requestSent_ != 0; }
  void SendEnterRequest() override;
  void ClearRequestSent() override { requestSent_ = 0; }
  world::OBJECT* GateNpc() const { return gate_; }

  int State() const { return state_; }
  // The shown lines: the first and those after it.
  int FurtherLines() const { return lines_.further; }
  std::string Line(int i) const;
  CNewUIButton& RefreshButton() { return refresh_; }
  CNewUIButton& EnterButton() { return enter_; }
  CNewUIButton& CloseButton() { return close_; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  void Enter();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int state_ = 0;
  world::OBJECT* gate_ = nullptr;
  uint8_t requestSent_ = 0;
  uint32_t lastRefreshMs_ = 0;
  uint32_t refreshLockMs_ = 0;
  ReravorLines lines_;
  CNewUIButton refresh_;
  CNewUIButton enter_;
  CNewUIButton close_;
};

// The countdown as window 40 shows it: the minutes (never below 0) and the
// seconds (0 once it has run out).
struct ReravorClock {
  int minutes = 0;
  int seconds = 0;
};
ReravorClock ReravorCountdown(int lengthSeconds, uint32_t startMs, uint32_t nowMs);

class CNewUIReravorInfoWindow final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIReravorInfoWindow() = default;
  ~CNewUIReravorInfoWindow() override;
  CNewUIReravorInfoWindow(const CNewUIReravorInfoWindow&) = delete;
  CNewUIReravorInfoWindow& operator=(const CNewUIReravorInfoWindow&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.92f; }
  float GetKeyEventOrder() override { return 9.1f; }
  void OpeningProcess() override { RecordWindowStep(kReravorInfoWindowId, true); }
  bool ClosingProcess() override;

  void StartCountdown(uint32_t milliseconds);
  int CountdownSeconds() const { return lengthSeconds_; }
  int MinutesShown() const { return minutes_; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int minutes_ = 0;
  int lengthSeconds_ = 0;
  uint32_t startMs_ = 0;
};

// The windows as the answers reach them; null before the main scene made them.
CNewUIReravor2ndEnterNpc* GetReravorEntryWindow();
CNewUIReravorInfoWindow* GetReravorInfoWindow();

}  // namespace qx::ui::events
