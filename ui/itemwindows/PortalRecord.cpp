/*
 * Keeps two remembered places, one for the portal and one for the death, each a world number with
 * a cell. A world of -1 marks a place as unset, and the resets, the Has checks and GetPortalText
 * all go by it.
 */
#include "ui/itemwindows/PortalRecord.h"

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::ui {

void CPortalMgr::Reset() {
  ResetPortalPosition();
  ResetDeathPosition();
}

void CPortalMgr::ResetPortalPosition() {
  portalWorld_ = -1;
  portalX_ = portalY_ = 0;
}

void CPortalMgr::ResetDeathPosition() {
  deathWorld_ = -1;
  deathX_ = deathY_ = 0;
}

void CPortalMgr::SavePortalPosition(int world, int x, int y) {
  portalWorld_ = world;
  portalX_ = x;
  portalY_ = y;
}

void CPortalMgr::SaveDeathPosition(int world, int x, int y) {
  deathWorld_ = world;
  deathX_ = x;
  deathY_ = y;
}

void CPortalMgr::SavePortalPosition() {
  // Without a hero the place saved earlier is kept, not cleared.
  if (world::Hero == nullptr) return;
  SavePortalPosition(world::GetMapManager().WorldActive, world::Hero->PositionX, world::Hero->PositionY);
}

void CPortalMgr::SaveDeathPosition() {
  if (world::Hero == nullptr) return;
  SaveDeathPosition(world::GetMapManager().WorldActive, world::Hero->PositionX, world::Hero->PositionY);
}

void CPortalMgr::GetPortalText(std::string& text) const {
  if (portalWorld_ == -1) return;
  text = world::GetMapManager().GetWorldName(portalWorld_) + " (" + std::to_string(portalX_) + ", " +
         std::to_string(portalY_) + ")";
}

// The list has gaps: 0 to 4 and 6 to 8 are in it, 5 and 9 are not. An unlisted number, -1
// included, gives false.
bool CPortalMgr::IsCharmWorld(int world) {
  switch (world) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 10:
    case 33: case 37: case 38: case 51: case 56: case 57:
      return true;
    default:
      return false;
  }
}

bool CPortalMgr::IsCharmWorld() { return IsCharmWorld(world::GetMapManager().WorldActive); }

CPortalMgr& GetPortalMgr() {
  static CPortalMgr record;
  return record;
}

}  // namespace qx::ui
