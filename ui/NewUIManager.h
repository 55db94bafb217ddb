// The window manager: a non-owning list of the registered windows and a map
// from window id to window; each frame it routes the mouse, then the keys,
// then the update to them, and later draws them back to front, timing each
// draw when the frame profiler is on.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager {
 public:
  CNewUIObjManager() = default;
  CNewUIObjManager(const CNewUIObjManager&) = delete;
  CNewUIObjManager& operator=(const CNewUIObjManager&) = delete;
  virtual ~CNewUIObjManager();

  // The first registration of an id wins; false for a repeated id or null.
  virtual bool AddUIObj(unsigned id, INewUIBase* window);
  virtual void RemoveUIObj(INewUIBase* window);
  // The window registered under the id, or null.
  INewUIBase* FindUIObj(unsigned id) const;
  size_t Count() const { return list_.size(); }
  const std::vector<INewUIBase*>& Windows() const { return list_; }

  void ShowInterface(unsigned id, bool show);
  bool IsVisible(unsigned id) const;
  void SetEnabled(unsigned id, bool enabled);
  INewUIBase* GetActiveMouseUIObj() const { return activeMouse_; }
  INewUIBase* GetActiveKeyUIObj() const { return activeKey_; }
  void ClearActiveUIObj() {
    activeMouse_ = nullptr;
    activeKey_ = nullptr;
  }
  void RescaleAll(double scaleX, double scaleY);
  void SetAllVisible(bool visible);
  // Empties the list and the map; the windows stay registered for placement.
  void RemoveAll();

  // The frame's passes, in this order, then Render in the 2D pass.
  bool UpdateMouseEvent();
  bool UpdateKeyEvent();
  bool Update();
  bool Render();

 private:
  int IdOf(const INewUIBase* window) const;
  bool Listed(const INewUIBase* window) const;

  std::vector<INewUIBase*> list_;
  std::map<unsigned, INewUIBase*> ids_;
  INewUIBase* activeMouse_ = nullptr;
  INewUIBase* activeKey_ = nullptr;
  bool huntingLogHasMouse_ = false;
};

// The window being drawn, read by the text renderer's number hook; null
// outside the draw pass and for the windows that must not see it.
INewUIBase* GetCurrentRenderWindow();
// Windows whose drawing does not become the current render window.
bool IsHiddenFromNumberHook(int id);

// The keyboard focus of a native window: the main window's input focus
// while none of its classic text boxes holds it, or whether the text box
// behind an edit handle holds the focus.
bool HasKeyboardFocus(client::platform::NativeWindowHandle window);

// The render profile table's report (drawn windows by time); run at the end
// of every profiled draw pass. Exposed for the profiler line's tests.
void UIRenderProfiler();
// Forgets the profile table (tests).
void ResetUIRenderProfile();

}  // namespace qx::ui
