// The invasion tracker: the server's monster invasions, a toggle button in
// the main HUD and a movable panel with the shown invasion's name, its
// remaining time, the kill progress, one row per monster kind, a pager
// between simultaneous invasions and a tooltip with the statistics of the
// monster kind under the mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/kit/LeftPressOrigin.h"

namespace qx::ui::overhead {

inline constexpr int kMaxInvasionIds = 50;
inline constexpr int kInvasionVisibleRows = 12;
inline constexpr float kInvasionButtonWidth = 152;
inline constexpr float kInvasionButtonHeight = 22;
inline constexpr float kInvasionPanelWidth = 224;
inline constexpr float kInvasionRowHeight = 19;
inline constexpr double kMonsterInfoMaxAgeMs = 3000;
inline constexpr double kMonsterInfoRequestGapMs = 700;

struct InvasionMonsterRow {
  int32_t MonsterType = 0;
  int32_t Killed = 0;
  int32_t Total = 0;
};

struct InvasionRecord {
  int32_t Id = 0;
  std::string Name;
  int32_t SecondsLeft = 0;
  std::vector<InvasionMonsterRow> Monsters;
};

struct InvasionMonsterInfo {
  uint16_t Level = 0;
  uint32_t Life = 0;
  uint32_t MinDamage = 0;
  uint32_t MaxDamage = 0;
  uint32_t Defense = 0;
  uint32_t MagicDefense = 0;
  uint32_t AttackRate = 0;
  uint32_t DefenseRate = 0;
  uint8_t Resist[4] = {};  // ice, poison, lightning, fire
  uint16_t AliveNow = 0;
  uint16_t World = 0xFFFF;
  uint16_t Traits = 0;
  uint8_t Further = 0;
  double ArrivedMs = 0;
};

// The kill progress of an invasion: min(killed, total) summed, the totals
// summed and the percentage (0 with no total).
struct InvasionProgress {
  int64_t killed = 0;
  int64_t total = 0;
  int percent = 0;
};
InvasionProgress ProgressOf(const InvasionRecord& record);

// "%02d:%02d:%02d" of the seconds (hours may pass 99).
std::string FormatInvasionTime(int32_t seconds);
// The number with "." before every group of three digits (negatives as 0).
std::string GroupThousands(int64_t value);

// Where the pieces sit for the panel at (x, y).
struct InvasionPanelLayout {
  float x = 0, y = 0, height = 0;
  int rows = 0;
};

class CGMInvasionManager {
 public:
  static CGMInvasionManager& GetInstance();

  // The button centred on x at y.
  void SetPosition(float x, float y);
  void Render();
  // The once-per-second countdown.
  void Update();
  // True when the tracker took the mouse.
  bool UpdateMouseEvent();

  void SetInvasion(int id, int32_t secondsLeft, const std::string& name);
  // A negative killed count is kept as 0.
  void AddMonsterRow(int id, int32_t type, int32_t killed, int32_t total);
  void UpdateMonsterRow(int id, int32_t type, int32_t killed, int32_t total);
  // The monster-information answer (C1, at least 47 bytes); others are dropped.
  void ReceiveMonsterInfo(const uint8_t* packet, int size);

  // Everything back to the first-use state (a new session, tests).
  void Reset();

  // ---- State, for the HUD and tests
  int CurrentId() const { return currentId_; }
  int ActiveCount() const { return activeCount_; }
  bool IsOpen() const { return open_; }
  int Scroll() const { return scroll_; }
  float ButtonX() const { return buttonX_; }
  float ButtonY() const { return buttonY_; }
  const InvasionRecord* Find(int id) const;
  const InvasionMonsterInfo* FindInfo(int type) const;
  // The panel's place and rows for the current invasion.
  InvasionPanelLayout PanelLayout() const;
  // Whether anything is drawn or takes the mouse now.
  bool IsShown() const;
  // The tooltip's request rule for the type at the time: sends and stamps
  // when the info is missing or old and the last request is old enough.
  void RequestInfoIfDue(int type, double nowMs);
  int HoveredType() const { return hoveredType_; }
  // Where the monster-information requests go (by default to the server).
  void SetInfoRequestSink(std::function<void(uint16_t type)> sink);

 private:
  const InvasionRecord* Current() const;
  // The next (+1) or previous (−1) invasion with time left, or −1.
  int Neighbour(int direction) const;
  // The position of the current one among the active ones (1-based).
  int CurrentPosition() const;
  void RenderButton(bool hovered);
  void RenderPanel();
  void RenderTooltip(float panelX, float panelY);

  std::map<int, InvasionRecord> invasions_;
  std::map<int, InvasionMonsterInfo> infos_;
  std::map<int, double> requestedMs_;
  int currentId_ = -1;
  int activeCount_ = 0;
  int hoveredType_ = -1;
  bool open_ = false;
  int scroll_ = 0;
  float buttonX_ = 0, buttonY_ = 0;
  bool dragged_ = false;
  float panelX_ = 0, panelY_ = 0;
  bool dragging_ = false;
  LeftPressOrigin press_;  // where the left press began, for the button and the panel's boxes
  float lastMouseX_ = 0, lastMouseY_ = 0;
  float movedDistance_ = 0;
  float panelHeight_ = 0;
  double lastSecondMs_ = -1;
  std::function<void(uint16_t)> requestSink_;
};

}  // namespace qx::ui::overhead
