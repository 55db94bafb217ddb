// The event clocks above the main bar: the blood castle's (window 43), which
// other events may borrow with a title of their own, and the chaos
// castle's (window 44). The match objects open, feed and close them every
// frame; the windows hold no event logic.
#pragma once

#include <cstdint>
#include <string>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::events {

inline constexpr unsigned kBloodCastleTimeWindowId = 43;
inline constexpr unsigned kChaosCastleTimeWindowId = 44;
inline constexpr int32_t kFigureBloodTexture = 31584;
inline constexpr int kTimerFrameWidth = 124;
inline constexpr int kTimerFrameHeight = 81;
inline constexpr int kNoCounterLine = 0xFFFF;
inline constexpr int kTimeColourNormal = 1;
inline constexpr int kTimeColourAlarm = 2;
inline constexpr int kBloodCounterText = 864;
inline constexpr int kEventTimeLabelText = 865;
inline constexpr int kBloodStatueCounterText = 866;
inline constexpr int kChaosCounterText = 1161;

// " mm:ss:ff" with the fast field from the frame clock; alarm below 5 minutes.
std::string FormatEventTime(int seconds, int fastField);
int EventTimeColour(int seconds);

// Where both clocks sit: y of the plain frame above the main bar.
int EventTimerFrameY();

// What both clocks share: the registration under their window id with the
// figure image, the time text with its colour and the counter line.
class CEventClockWindow : public CNewUIObj {
 public:
  ~CEventClockWindow() override;

  // Registers the window under its id, hidden, and loads the figure image;
  // false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);

  void SetTime(int seconds);
  void SetCounters(int value, int total);

  bool UpdateKeyEvent() override { return true; }

  int X() const { return x_; }
  int Y() const { return y_; }
  int Seconds() const { return seconds_; }
  int TimeColour() const { return timeColour_; }
  const std::string& TimeText() const { return timeText_; }
  int CounterValue() const { return counterValue_; }
  int CounterTotal() const { return counterTotal_; }

 protected:
  explicit CEventClockWindow(unsigned windowId) : windowId_(windowId) {}

  unsigned windowId_;
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  std::string timeText_;
  int seconds_ = 0;
  int timeColour_ = kTimeColourNormal;
  int counterTotal_ = kNoCounterLine;
  int counterValue_ = 0;
};

class CNewUIBloodCastle : public CEventClockWindow {
 public:
  CNewUIBloodCastle() : CEventClockWindow(kBloodCastleTimeWindowId) {}

  // At most 63 characters; null clears it.
  void SetTitle(const char* title);
  void SetSharedMode(int flag) { sharedMode_ = flag; }
  void ResetTime();

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  float GetLayerDepth() override { return 1.2f; }
  void Rescale(double oldWidth, double oldHeight) override;

  const std::string& Title() const { return title_; }
  int SharedMode() const { return sharedMode_; }

 private:
  // The castle's own panel: in a blood castle world, not borrowed.
  bool UsesPanel() const;
  void RenderPlainFrame();
  void RenderPanel();

  std::string title_;
  int sharedMode_ = 0;
  int panelX_ = 0, panelY_ = 0, panelW_ = 0, panelH_ = 0;
};

class CNewUIChaosCastleTime : public CEventClockWindow {
 public:
  CNewUIChaosCastleTime() : CEventClockWindow(kChaosCastleTimeWindowId) {}

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  float GetLayerDepth() override { return 1.3f; }
  void Rescale(double oldWidth, double oldHeight) override;
};

}  // namespace qx::ui::events
