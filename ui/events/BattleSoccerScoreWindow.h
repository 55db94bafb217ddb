// The guild battle score window (window 45): during a guild war of the
// hero's guild, the two guilds' scores, marks and names over the figure
// panel, the hero's guild first in the colour of its side. The war answers
// open and close it; it takes no input.
#pragma once

#include <string>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::events {

inline constexpr unsigned kBattleSoccerScoreWindowId = 45;
inline constexpr int kBattleScoreWidth = 131;
inline constexpr int kBattleScoreHeight = 70;

// The first guild-mark record (0..1998) whose guild name equals the name; 0 when none.
int FindGuildMarkIndex(const std::string& name);

class CNewUIBattleSoccerScore : public CNewUIObj {
 public:
  CNewUIBattleSoccerScore() = default;
  ~CNewUIBattleSoccerScore() override;

  // Registers the window under id 45, hidden, and loads its figure image;
  // false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.8f; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace qx::ui::events
