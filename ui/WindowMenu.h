// The small pop-up menu of six rows in the bottom right corner (window 34):
// a click closes it and opens the system menu, the help window, the guild
// manager, the warp list or the mini map; with the reset-panel option on the
// first two rows drive the reset panels instead.
#pragma once

#include <functional>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kWindowMenuId = 34;
inline constexpr int kWindowMenuWidth = 112;
inline constexpr int kWindowMenuRows = 6;
inline constexpr int32_t kWindowMenuTop = 31597;
inline constexpr int32_t kWindowMenuMiddle = 31598;
inline constexpr int32_t kWindowMenuBottom = 31599;
inline constexpr int32_t kWindowMenuLine = 31600;
inline constexpr int32_t kWindowMenuArrowLeft = 31601;
inline constexpr int32_t kWindowMenuArrowRight = 31602;

// What the rows ask of subsystems not built yet; empty hooks answer false
// and do nothing, but for the reset ones: empty, the client custom data
// gives the option and the reset panel manager (ui/GMResetManager) answers
// and toggles.
struct WindowMenuHooks {
  std::function<bool()> resetPanelOption;
  std::function<bool()> hasResetInfo;
  std::function<void()> toggleResetPanel;
  std::function<void()> toggleMasterResetPanel;
  // No message box is open and the hero is a game master.
  std::function<bool()> editorAllowed;
  // Raises the editor box; empty: the render-effect editor box.
  std::function<void()> raiseEditorBox;
  std::function<bool()> hasMiniMapImage;
};
WindowMenuHooks& GetWindowMenuHooks();
// The client custom data's feature byte that switches the reset panel on.
inline constexpr int kResetPanelFeatureByte = 68;
// The reset-panel option: the hook when one is registered, else that byte.
bool IsResetPanelOptionOn();

class CNewUIWindowMenu : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIWindowMenu();
  ~CNewUIWindowMenu() override;

  // Registers the window as id 34, hidden, with its frame's bottom edge on
  // bottomY; false with a null manager.
  bool Create(CNewUIObjManager* manager, int x, int bottomY);
  // Puts the frame's bottom edge on the asked one, or above the HUD's fixed
  // parts (the main frame at the bottom) that lie across the menu's columns
  // there, as they last drew, and logs the place; the opening step runs it.
  void PlaceClearOfHud();
  void ClearSelection() { selected_ = -1; }
  int GetSelectedRow() const { return selected_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  int Height() const { return 20 * rows_ + 25; }
  // The numbered text of the row's label as things stand now.
  int RowTextId(int row) const;
  void OpeningProcess() override;
  bool ClosingProcess() override { return true; }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.4f; }
  float GetKeyEventOrder() override { return 10.0f; }

 private:
  void RenderFrame();
  void RunRow(int row);

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  // The bottom edge Create asked for.
  int askedBottom_ = 0;
  int rows_ = kWindowMenuRows;
  int selected_ = -1;
};

}  // namespace qx::ui
