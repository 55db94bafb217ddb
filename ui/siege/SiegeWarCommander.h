// The siege HUD's view of the guild master who leads the siege: seven group
// buttons, the attack, defence and wait commands of the chosen group, and a
// click on the mini map that orders the group there; his own side shows as
// the markers the server sends instead of their dots.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/siege/SiegeWarBase.h"

namespace qx::ui {

inline constexpr int32_t kSiegeGroupButtons = 31642;
inline constexpr int32_t kSiegeCommandButtons = 31643;
inline constexpr int kSiegeCommands = 3;
inline constexpr size_t kSiegeMarkerReserve = 1600;

struct SiegeAllyMarker {
  uint8_t kind = 0;
  uint8_t x = 0;
  uint8_t y = 0;
};

class CNewUISiegeWarCommander final : public CNewUISiegeWarBase {
 public:
  CNewUISiegeWarCommander();

  bool Create(int x, int y) override;
  bool Update() override { return true; }
  void RenderCharacters() override;
  void Release() override { markers_.clear(); }
  bool UpdateMapMouse() override;
  bool UpdateKeyEvent() override { return true; }
  bool UpdateButtons() override;
  void LoadImages() override;
  void UnloadImages() override;
  void SetPos(int x, int y) override;

  void ClearAllyMarkers() { markers_.clear(); }
  void AddAllyMarker(int kind, int x, int y);
  const std::vector<SiegeAllyMarker>& Markers() const { return markers_; }

  int SelectedGroup() const { return selectedGroup_; }
  int ChosenCommand() const { return chosenCommand_; }
  bool CursorOverMap() const { return cursorOverMap_ != 0; }
  CNewUIButton& GroupButton(int i) { return groups_[static_cast<size_t>(i)]; }
  CNewUIButton& CommandButton(int j) { return commands_[static_cast<size_t>(j)]; }
  // Where the command buttons of the selected group stand (they move with it).
  void PlaceCommandButtons();
  // The map cell a point of the mini map orders: x at most 255, y at least 0
  // and at most 255 (the top row is 255, never a wrapped 0).
  int OrderCellX(float cursorX) const;
  int OrderCellY(float cursorY) const;

 private:
  void ShowGroupSelected(int group, bool selected);

  int gx_ = 0, gy_ = 0;
  std::array<CNewUIButton, kSiegeGroups> groups_;
  std::array<CNewUIButton, kSiegeCommands> commands_;
  int selectedGroup_ = -1;
  int chosenCommand_ = -1;
  int cursorOverMap_ = 0;
  std::vector<SiegeAllyMarker> markers_;
};

}  // namespace qx::ui
