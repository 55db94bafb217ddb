// The siege catapult's window (window 26): the catapult's targets as a group
// of buttons (four for catapult type 1, three for type 2), one of which is
// chosen and fired. While a stone of the hero's shot flies, the window holds
// the point the stone reports each frame, and the camera looks at it.
#pragma once

#include <array>
#include <cstdint>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kCatapultWindowId = 26;
inline constexpr int kCatapultWindowWidth = 190;
inline constexpr int kCatapultWindowHeight = 429;

class CNewUICatapultWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  // The target buttons of one catapult type, laid out at the window's place.
  class CCatapultGroupButton {
   public:
    static constexpr int kMaxButtons = 4;
    // Builds the type's buttons (none for a type other than 1 and 2); the
    // selection is cleared.
    void Create(int type, int x, int y);
    int Count() const { return count_; }
    int Type() const { return type_; }
    int Selected() const { return selected_; }
    CNewUIButton& Button(int index) { return buttons_[static_cast<size_t>(index)]; }
    // Locks the clicked button grey and frees the others; the clicked index or -1.
    int UpdateMouseEvent();
    void Select(int index);
    void Render();

   private:
    std::array<CNewUIButton, kMaxButtons> buttons_;
    int type_ = 0;
    int selected_ = -1;
    int count_ = 0;
  };

  CNewUICatapultWindow() = default;
  ~CNewUICatapultWindow() override;

  // Registers window 26 at (x, y), hidden, with its close and fire buttons,
  // and takes the flying stones' positions; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // The catapult the window aims: its character key and type (1 or 2 build
  // the targets).
  void SetCatapult(int key, int type);
  int CatapultKey() const { return key_; }
  int CatapultType() const { return type_; }
  CCatapultGroupButton& Targets() { return targets_; }
  CNewUIButton& FireButton() { return fire_; }
  // Chooses a target as its click does: it turns grey and the fire button opens.
  void ChooseTarget(int index);
  // Sends the fire request for the chosen target and closes; false without one.
  bool Fire();

  void SetFocusPoint(float x, float y, float z);
  bool HasFocusPoint() const;
  // The focus point while there is one, else the hero's position.
  void GetFocusPoint(float out[3]) const;

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.0f; }
  void Rescale(double oldWidth, double oldHeight) override;

 private:
  void LockFire(bool locked);
  void Hide();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton close_;
  CNewUIButton fire_;
  CCatapultGroupButton targets_;
  int type_ = 0;
  int key_ = 0;
  float focus_[3] = {};
};

// The catapult window while the window system holds it, else null.
CNewUICatapultWindow* GetCatapultWindow();
// Makes the catapult window 26 of the window system.
void RegisterCatapultWindow();

}  // namespace qx::ui
