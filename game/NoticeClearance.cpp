#include "game/NoticeClearance.h"

#include <cmath>

#include "script/ScriptWindowManager.h"
#include "text/LayoutCheck.h"
#include "ui/InterfaceNames.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"

namespace qx::game {

namespace {

int Rounded(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

bool FindWindowOverNotice(float x, float y, float width, float height, NoticeObstacle& over) {
  if (width <= 0.0f || height <= 0.0f) return false;
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) {
    ui::CNewUIObjManager::PanelOver panel;
    if (system->GetWindowManager()->ShownPanelOver(x, y, width, height, panel)) {
      over = {panel.left, panel.top, panel.right, panel.bottom, ui::GetLayoutPanelName(panel.id)};
      return true;
    }
  }
  // The script windows draw in one window of the system: each is looked at itself.
  const script::CNewUIScriptWindowManager* scripts = script::GetScriptWindowManager();
  float top = 0, bottom = 0;
  if (scripts != nullptr && scripts->ShownWindowOver(x, y, width, height, top, bottom)) {
    over = {x, top, x + width, bottom, "script window"};
    return true;
  }
  return false;
}

void CheckNoticeLineClear(const std::string& text, float x, float y, float width, float height) {
  if (!text::LayoutCheckOn()) return;
  NoticeObstacle over;
  // A line touching a window's edge by a unit lies beside it.
  constexpr float kTouch = 1.0f;
  if (!FindWindowOverNotice(x + kTouch, y + kTouch, width - 2 * kTouch, height - 2 * kTouch, over)) return;
  text::ReportTextOverWindow(text, {Rounded(x), Rounded(y), Rounded(width), Rounded(height)}, over.name,
                             {Rounded(over.left), Rounded(over.top), Rounded(over.right - over.left),
                              Rounded(over.bottom - over.top)});
}

}  // namespace qx::game
