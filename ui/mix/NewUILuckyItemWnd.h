// The lucky-item window (window 76) of the lucky-item NPC: one item goes
// into an 8 × 4 grid and the server exchanges it. Mode 1 takes the types
// 6791-6801, mode 2 an item whose third kind byte is 4. It shares the mix
// protocol: moves go to storage 15 or 16, the mix request carries 51 or 52.
#pragma once

#include <array>
#include <cstdint>

#include "ui/StubWindows.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUIObjManager;
class CNewUI3DRenderMng;

inline constexpr unsigned kLuckyItemWindowId = 76;
inline constexpr int kLuckyLines = 20;

struct LuckyItemLine {
  int text = -1;  // -1 ends the list, 0 an empty line
  uint32_t colour = 0;
  int alignment = 0;
};

class CNewUILuckyItemWnd : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUILuckyItemWnd() = default;
  ~CNewUILuckyItemWnd() override;
  CNewUILuckyItemWnd(const CNewUILuckyItemWnd&) = delete;
  CNewUILuckyItemWnd& operator=(const CNewUILuckyItemWnd&) = delete;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, int x, int y);
  void Release();
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // Set by the NPC's menu before the window opens: 1 or 2; 0 none.
  void SetMode(int mode) { mode_ = mode; }
  int Mode() const { return mode_; }
  // The storage code of the box in the item moves: 15 in mode 1, 16 in mode 2, else 255.
  int StorageCode() const { return mode_ == 1 ? 15 : mode_ == 2 ? 16 : 255; }
  int Pending() const { return pending_; }
  int Display() const { return display_; }
  int EffectFrames() const { return effectFrames_; }
  const std::array<LuckyItemLine, kLuckyLines>& Lines() const { return lines_; }
  int Title() const { return title_; }

  bool IsAcceptedItem(const assets::ITEM& item) const;
  // Stores the action as pending: 15 or 51 in mode 1, 16 or 52 in mode 2, -1 without a mode.
  int GetRequestCode(int action);
  CNewUIInventoryCtrl* GetInventoryCtrl() { return &grid_; }
  // The server's answer to a move (success 1, its cell) or to the exchange.
  void ReceiveResult(int success, int cell, const uint8_t* itemBytes);
  // The button: the checks, then the confirmation box; false when a check refused.
  bool ButtonProcess();
  // The confirmation's OK.
  void ConfirmExchange();

  bool Render() override;
  bool Update() override { return grid_.Update(); }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 3.4f; }
  void OpeningProcess() override;
  bool ClosingProcess() override;

 private:
  void InventoryProcess();
  void SetLine(int i, int text, uint32_t colour, int alignment);

  CNewUIObjManager* manager_ = nullptr;
  CNewUIInventoryCtrl grid_;
  CNewUIButton button_;
  std::array<LuckyItemLine, kLuckyLines> lines_{};
  int lineCount_ = 0;
  int title_ = 0;
  int x_ = 0, y_ = 0;
  int effectFrames_ = 0;
  int mode_ = 0;
  int pending_ = 0;
  int display_ = 0;
  bool created_ = false;
};

CNewUILuckyItemWnd* GetLuckyItemWnd();

}  // namespace qx::ui
