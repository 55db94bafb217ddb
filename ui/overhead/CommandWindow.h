// The command window (window 10): eleven buttons of player interactions.
// A button arms its command; the next left click in the world runs it
// against the player under the cursor and clears the choice. While a command
// is armed and the cursor is outside the window, a label with the pointed
// player's name follows the cursor.
#pragma once

#include <array>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/overhead/PlayerCommands.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::overhead {

inline constexpr unsigned kCommandWindowId = 10;
inline constexpr int kCommandWindowWidth = 190;
inline constexpr int kCommandWindowHeight = 429;
// Cursor modes.
inline constexpr int kCursorModeNormal = 0;
inline constexpr int kCursorModeHeld = 1;
inline constexpr int kCursorModePicking = 9;

class CNewUICommandWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUICommandWindow();
  ~CNewUICommandWindow() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  void ClearSelection();
  int GetSelectedCommand() const { return m_iSelectedCommand; }
  int GetCursorMode() const { return m_iCursorMode; }
  bool IsTargetPointed() const { return m_bTargetPointed; }
  bool IsTargetValid() const { return targetValid_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  const CNewUIButton& CommandButton(int i) const { return buttons_[static_cast<size_t>(i)]; }

  // Show and hide clear the armed command.
  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.6f; }
  float GetKeyEventOrder() override { return 3.0f; }

 private:
  void InitButtons();
  void Arm(int command);
  void Disarm();
  void RenderTargetLabel();
  void Hide();

  CNewUIObjManager* manager_ = nullptr;  // m_pNewUIMng: the registering manager
  int x_ = 0;
  int y_ = 0;
  std::array<CNewUIButton, kCommandCount> buttons_;  // m_CommandButtons, in command order
  CNewUIButton exit_;
  int m_iSelectedCommand = -1;
  int m_iCursorMode = kCursorModeNormal;
  bool m_bTargetPointed = false;
  bool targetValid_ = false;
};

// The window of the running window system, null when there is none.
CNewUICommandWindow* GetCommandWindow();

}  // namespace qx::ui::overhead
