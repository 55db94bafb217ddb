// The two saved places the return charms take the hero back to: the portal
// position (saved when a portal charm is charged) and the death position
// (saved when the hero dies in a charm world), each a world and a grid cell.
#pragma once

#include <string>

namespace qx::ui {

class CPortalMgr {
 public:
  virtual ~CPortalMgr() = default;

  void Reset();
  void ResetPortalPosition();
  void ResetDeathPosition();
  // The current world and the hero's cell; nothing without a hero.
  void SavePortalPosition();
  void SaveDeathPosition();
  // The same from given values (the savers above and tests).
  void SavePortalPosition(int world, int x, int y);
  void SaveDeathPosition(int world, int x, int y);

  bool HasPortalPosition() const { return portalWorld_ != -1; }
  bool HasDeathPosition() const { return deathWorld_ != -1; }
  int GetDeathWorld() const { return deathWorld_; }
  int GetDeathX() const { return deathX_; }
  int GetDeathY() const { return deathY_; }
  // "world name (x, y)" of the portal position; the text is left as it was without one.
  void GetPortalText(std::string& text) const;

  // The current world allows the charms.
  static bool IsCharmWorld();
  static bool IsCharmWorld(int world);

 private:
  int portalWorld_ = -1, portalX_ = 0, portalY_ = 0;
  int deathWorld_ = -1, deathX_ = 0, deathY_ = 0;
};

CPortalMgr& GetPortalMgr();

}  // namespace qx::ui
