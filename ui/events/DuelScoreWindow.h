// The duel score window (window 49): both duellists' names and scores, read
// every frame from the duel manager. With HUD look 1 or 2 it is a box
// centred under the buff bar; with the other looks the figure panel at its
// own position. It takes no input.
#pragma once

#include <cstdint>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::events {

inline constexpr unsigned kDuelWindowId = 49;
inline constexpr int32_t kFigureGroundTexture = 31595;
inline constexpr int kDuelVersusText = 1394;
inline constexpr int kDuelPanelWidth = 131;
inline constexpr int kDuelPanelHeight = 70;

// The scoreboard box of the compact looks, centred on cx with its top edge
// at by + 20; the spectator bar draws the same board.
void RenderDuelScoreboard(int cx, int by);

class CNewUIDuelWindow : public CNewUIObj {
 public:
  CNewUIDuelWindow() = default;
  ~CNewUIDuelWindow() override;

  // Registers the window under id 49, hidden, and loads its figure image;
  // false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.1f; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace qx::ui::events
