// The castle siege HUD (window 52): in the siege world it draws the mini map
// of the castle through the view of the hero's role (observer, soldier or
// commander), runs the battle's countdown while the battle is on and hands
// the server's group orders and side markers to the view.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/kit/NewUIWindow.h"
#include "ui/siege/SiegeWarBase.h"

namespace qx::ui {

class CNewUIObjManager;
class CNewUISiegeWarCommander;

inline constexpr unsigned kSiegeWarfareWindowId = 52;
inline constexpr int kSiegeHudWidth = 154;
inline constexpr int kSiegeHudHeight = 246;
// The timer's box (134 x 37): under the map, 20 units in, 158 down.
inline constexpr int kSiegeTimerWidth = 134, kSiegeTimerHeight = 37;

// Where the timer's box stands for the HUD at (x, y): under the map, where
// it ends on the classic looks' 51-unit frame; in the look-6 HUD, whose art
// (artLeft..artRight, from artTop down) is taller, a box that would meet the
// art stands left of the map instead, ending over the art's top, so it
// clears the orbs and bars.
struct SiegeTimerPlace {
  int x = 0, y = 0;
};
SiegeTimerPlace SiegeTimerPlaceFor(int x, int y, int look, float artLeft, float artRight, float artTop);

// The view kind: none, observer, commander, soldier.
enum class SiegeViewKind : int { kNone = -1, kObserver = 0, kCommander = 1, kSoldier = 2 };

class CNewUISiegeWarfare final : public CNewUIObj {
 public:
  CNewUISiegeWarfare() = default;
  ~CNewUISiegeWarfare() override;

  // Registers window 52 at (x, y), visible and without a view.
  bool Create(CNewUIObjManager* manager, int x, int y);
  // Builds the view of the hero's role (see the role rules in the source).
  void InitView();
  void ResetView();
  // The view InitView would build for the hero with that guild.
  static SiegeViewKind RoleOf(int16_t guildIndex, uint8_t guildStatus);
  // The guild index and status the next view is chosen by.
  void CopyHeroGuild(int16_t guildIndex, uint8_t guildStatus);
  void StartBattleSkills();
  void ClearBattleSkills();
  // The countdown restarts with a whole minute to go.
  void SetBattleTime(int hours, int minutes);
  void SetGroupOrder(int group, int x, int y, int command);
  // The commander's markers of his side (only while the view is the commander's).
  void ClearAllyMarkers();
  void AddAllyMarker(int kind, int x, int y);

  SiegeViewKind ViewKind() const { return viewKind_; }
  CNewUISiegeWarBase* View() { return view_.get(); }
  CNewUISiegeWarCommander* Commander();
  bool HasRole() const { return hasRole_ != 0; }
  int X() const { return x_; }
  int Y() const { return y_; }
  int Hours() const { return hours_; }
  int Minutes() const { return minutes_; }
  int MsLeft() const { return msLeft_; }

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 1.6f; }

 private:
  // Keeps the HUD beside the side windows open at the right edge.
  void FollowRightEdge();
  void DropView();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  // The place followed the play area's edge once (and the client logged it).
  bool placed_ = false;
  SiegeTimerPlace timer_;
  std::unique_ptr<CNewUISiegeWarBase> view_;
  int16_t guildIndex_ = -1;
  uint8_t guildStatus_ = 255;
  SiegeViewKind viewKind_ = SiegeViewKind::kNone;
  int hours_ = 0, minutes_ = 0;
  int msLeft_ = 0;
  uint32_t lastTick_ = 0;
  uint8_t hasRole_ = 1;
};

// The window 52 the window system made; null before.
CNewUISiegeWarfare* GetSiegeWarfare();
// Makes the siege HUD, window 52, of the window system.
void RegisterSiegeWarfareWindow();

}  // namespace qx::ui
