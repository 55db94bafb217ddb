// The event timer (window 88, toggled by H): the server's timed events of the
// event-info provider's three tabs in one list, sorted by the time left, with
// a live countdown. Each opening asks the server for a fresh schedule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::framework {

class SFDataEventInfo;

inline constexpr unsigned kEventTimerWindowId = 88;
inline constexpr int kEventTimerWidth = 190;
inline constexpr int kEventTimerHeight = 264;
inline constexpr int32_t kEventTimerTexture = 35486;
inline constexpr int kEventTimerRowsShown = 10;
inline constexpr const char* kEventTimerTitle = "Events Timer";
inline constexpr const char* kEventTimerLoadingText = "Carregando eventos...";
inline constexpr const char* kEventTimerOpenText = "ABERTO";

struct EventTimerRow {
  int32_t id = 0;
  int32_t category = 0;
  std::string name;
  int32_t seconds = 0;
  bool operator==(const EventTimerRow&) const = default;
};

// The provider's entries with seconds >= 0, sorted by seconds, category, id.
std::vector<EventTimerRow> BuildEventTimerRows(const SFDataEventInfo& provider);
// "hh : mm : ss", or "ABERTO" at 0.
std::string EventTimerTimeText(int32_t seconds);
// The text's width in UI units in the font in use, and the text cut with
// "..." to fit the width.
int EventTimerTextWidth(const std::string& text);
std::string EventTimerCutText(const std::string& text, int width);

struct EventTimerThumb {
  float top = 54;  // from the window top
  float length = 194;
};
EventTimerThumb EventTimerThumbFor(int rows, int scroll);

class CNewUIScheduledEvent : public ui::CNewUIObj, public ui::INewUIWindowSteps {
 public:
  explicit CNewUIScheduledEvent(SFDataEventInfo& provider);
  ~CNewUIScheduledEvent() override;
  CNewUIScheduledEvent(const CNewUIScheduledEvent&) = delete;
  CNewUIScheduledEvent& operator=(const CNewUIScheduledEvent&) = delete;

  bool Create(ui::CNewUIObjManager* manager);
  void SetPos(int x, int y);
  // Rebuilds the rows when the provider's version moved: a list received
  // since (CNewUIScheduledEvent::OnEventListReceived) shows at the next
  // frame's update.
  void Refresh();

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.0f; }
  float GetKeyEventOrder() override { return 3.0f; }
  void Rescale(double previousWidth, double previousHeight) override;

  int X() const { return x_; }
  int Y() const { return y_; }
  int Scroll() const { return scroll_; }
  const std::vector<EventTimerRow>& Rows() const { return rows_; }

 private:
  void ClampScroll();
  void RenderBackground();
  void RenderRow(const EventTimerRow& row, int rowY, bool hovered);

  SFDataEventInfo& provider_;
  ui::CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  bool windowDrag_ = false;
  int grabX_ = 0;
  int grabY_ = 0;
  int scroll_ = 0;
  std::vector<EventTimerRow> rows_;
  int64_t seenVersion_ = -1;
  bool textureLoaded_ = false;
};

// Registers the window's maker with the window system.
void RegisterEventTimerWindow();

}  // namespace qx::framework
