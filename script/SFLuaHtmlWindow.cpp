#include "script/SFLuaHtmlWindow.h"

#include <utility>

#include "framework/FrameworkMouse.h"
#include "html/SciterHost.h"
#include "script/ScriptWindowManager.h"
#include "ui/kit/KeyStates.h"

namespace qx::script {

SFLuaHtmlWindow::SFLuaHtmlWindow(CNewUIScriptWindowManager* manager, std::string document, bool movable)
    : manager_(manager), document_(std::move(document)), movable_(movable) {}

bool SFLuaHtmlWindow::ShowsPage() const {
  return manager_ != nullptr && IsOpen() && manager_->IsCurrentHtmlWindow(Id()) &&
         html::CSciterHost::Instance().IsDocumentOpen();
}

void SFLuaHtmlWindow::Render() {
  SFLuaWindow::Render();
  if (!ShowsPage()) return;
  int ax = 0, ay = 0;
  GetAbsolutePosition(ax, ay);
  html::CSciterHost& host = html::CSciterHost::Instance();
  host.SetViewRect(ax, ay, GetWidth(), GetHeight());
  host.Render();
}

bool SFLuaHtmlWindow::DragStep() {
  if (!Dragging()) return false;
  const bool releasedOrUp = ui::IsKeyRelease(ui::kKeyLeftButton) || ui::IsKeyNone(ui::kKeyLeftButton);
  if (IsOpen() && !releasedOrUp) {
    if (ui::IsKeyPress(ui::kKeyLeftButton) || ui::IsKeyRepeat(ui::kKeyLeftButton))
      SetWindowPosition(framework::MouseXUnits() - DragOffsetX(), framework::MouseYUnits() - DragOffsetY());
    return true;
  }
  EndDrag();
  return true;
}

bool SFLuaHtmlWindow::Update() {
  // Without its page the window is a plain frame: its own controls, close
  // button and header drag.
  if (!ShowsPage()) return SFLuaWindow::Update();
  if (Dragging()) return DragStep();
  // The controls over the page (render slots, the close button) first.
  for (size_t i = Children().size(); i-- > 0;) {
    if (i >= Children().size()) continue;
    framework::SFControl* child = Children()[i];
    if (child->IsVisible() && child->IsEnabled() && child->Update()) return true;
  }
  int ax = 0, ay = 0;
  GetAbsolutePosition(ax, ay);
  const int cx = framework::MouseXUnits(), cy = framework::MouseYUnits();
  if (cx < ax || cx >= ax + GetWidth() || cy < ay || cy >= ay + GetHeight()) return false;
  const bool inHeader = cy - ay < kHtmlWindowHeaderRows;
  const bool inCloseArea = cx - ax >= GetWidth() - kHtmlWindowCloseAreaWidth;
  if (movable_ && inHeader && !inCloseArea && ui::IsKeyPress(ui::kKeyLeftButton)) BeginMove();
  // Inside the window the mouse is taken; the page hears it through the
  // host's own window-message hook.
  return true;
}

}  // namespace qx::script
