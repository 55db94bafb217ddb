// The mix window (window 9), beside the inventory at a mix NPC: an 8 × 4 box
// the player drags items into. Every frame the box's items go to the recipe
// database, and the window shows what they match: the recipe name (yellow
// when matched, red when not), the rate, the zen cost and the conditions of
// the most likely recipe. The mix button checks money, level and room, asks
// for confirmation and sends the mix request; the server's answer puts the
// result into the box. Fourteen mix types share the window.
#pragma once

#include <cstdint>
#include <string>

#include "ui/StubWindows.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/MixListBoxes.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUIObjManager;
class CNewUI3DRenderMng;

inline constexpr unsigned kMixInventoryWindowId = 9;
inline constexpr int kMixWindowWidth = 190;
inline constexpr int kMixWindowHeight = 429;
inline constexpr int kMixColumns = 8;
inline constexpr int kMixRows = 4;

// 0 idle, 1 waiting for the server's answer, 2 the result shown.
enum MixWindowState : int { kMixWindowIdle = 0, kMixWindowMixing = 1, kMixWindowResult = 2 };

class CNewUIMixInventory : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIMixInventory() = default;
  ~CNewUIMixInventory() override;
  CNewUIMixInventory(const CNewUIMixInventory&) = delete;
  CNewUIMixInventory& operator=(const CNewUIMixInventory&) = delete;

  // Registers window 9 hidden with its grid at (x + 15, y + 110); false without a manager or an item manager.
  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, int x, int y);
  void Release();
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // ---- The mix answers ----
  void SetMixState(int state);
  int GetMixState() const { return mixState_; }
  void DeleteAllItems() { grid_.RemoveAllItems(); }
  bool InsertItem(int cell, const uint8_t* itemBytes);

  CNewUIInventoryCtrl* GetInventoryCtrl() { return &grid_; }
  int GetPointedItemIndex() const { return grid_.GetHoverCell(); }
  const CNewUIButton& MixButton() const { return mixButton_; }
  int EffectFrames() const { return effectFrames_; }
  // The sockets of the item the seed sphere goes into or comes out of (mix types 12 and 13).
  CUISocketListBox& SocketList() { return socketList_; }

  // The mix button's checks, then the confirmation box; false when a check refused.
  bool Mix();
  // The confirmation's OK: the mix request goes out and the box is locked.
  void ConfirmMix();

  // ---- Window ----
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 3.4f; }
  void Rescale(double scaleX, double scaleY) override;
  void OpeningProcess() override;
  bool ClosingProcess() override;

 private:
  bool InventoryProcess();
  void RenderFrame();
  void RenderMixDescriptions(int textX) const;
  void RenderMixEffect();
  void UpdateSocketList();
  // The socket the seed sphere mixes choose (types 12 and 13); false with its refusal written.
  bool ChooseSocket(int type);

  CNewUIObjManager* manager_ = nullptr;
  CNewUIInventoryCtrl grid_;
  CNewUIButton mixButton_;
  CUISocketListBox socketList_;
  int x_ = 0, y_ = 0;
  int mixState_ = kMixWindowIdle;
  int effectFrames_ = 0;
  GridColor normalColour_{}, warningColour_{};
  bool created_ = false;
};

// The registered window; null while none exists.
CNewUIMixInventory* GetMixInventory();

}  // namespace qx::ui
