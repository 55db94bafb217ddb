// The instant hunting log of the main HUD as the window manager sees it: it
// may take the mouse before every window. Until the HUD registers the log,
// the cursor is never over it.
#pragma once

#include <array>

namespace qx::ui {

class IInstantHuntingLog {
 public:
  virtual ~IInstantHuntingLog() = default;
  // The cursor is over the shown log.
  virtual bool IsMouseOver() = 0;
  // The log's mouse handling.
  virtual bool UpdateMouseEvent() = 0;
  // Where the shown log drew last (left, top, right, bottom in UI units);
  // false while it is not shown.
  virtual bool ShownArea(std::array<float, 4>& area) const = 0;
};

// The registered log, or null.
IInstantHuntingLog* GetInstantHuntingLog();
// Registers the log (not owned); null unregisters.
void SetInstantHuntingLog(IInstantHuntingLog* log);

}  // namespace qx::ui
