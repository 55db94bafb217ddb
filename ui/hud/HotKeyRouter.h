// The global hot-key router (window 82): an invisible window with the lowest
// key-event order that turns the keys no other window took into window
// commands, the Esc menu, the space-bar pick-up and camera switches, and
// handles the Shift and Alt clicks on other players.
#pragma once

#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::hud {

inline constexpr unsigned kHotKeyWindowId = 82;

class CNewUIHotKey : public CNewUIObj {
 public:
  CNewUIHotKey();
  ~CNewUIHotKey() override;

  bool Create(CNewUIObjManager* manager);
  void Release();

  bool Render() override { return true; }
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 1.0f; }
  float GetKeyEventOrder() override { return 1.0f; }

  void SetLocked(bool locked);
  bool IsLocked() const;

  // No NPC or event dialogue window is open.
  static bool CanUseHotKey();
  // One of the item exchange windows is open.
  static bool IsItemWindowOpen();

 private:
  bool RouteEscape(bool& taken);
  bool RouteCameraKeys(bool& taken);
  bool PickUpNearItem();
  bool RouteItemWindowKeys();
  bool RouteTable();
  bool InventoryExtensionKey();
  bool CashShopKey();

  CNewUIObjManager* manager_ = nullptr;
  // The character a left press began on: Shift and a release over the same
  // hero opens the command window.
  LeftClickZoneArm heroArm_;
};

}  // namespace qx::ui::hud
