// What the durability and pet status box asks of systems built elsewhere:
// windows shown, the play area's right edge, the hero's class, items and
// companions, the inventory's counts, the party list and the mini map's
// compact strip. The defaults answer from what exists; the mini map and
// tests register their own set.
#pragma once

namespace qx::assets {
struct ITEM;
}

namespace qx::ui::hud {

class IEnduranceNeighbours {
 public:
  virtual ~IEnduranceNeighbours() = default;

  // ---- Windows and the play area ----
  virtual bool IsVisible(unsigned id);
  // The right edge of the play area in UI units.
  virtual int GameViewRight();

  // ---- The hero ----
  // The hero's base class (-1 without a hero).
  virtual int HeroBaseClass();
  // The item kind of the item type's table record.
  virtual int ItemKind(int type);
  // The item's name from its table record.
  virtual const char* ItemName(int type);
  virtual int ItemMaxDurability(const assets::ITEM& item);
  // Items of the type in the inventory, piles counted by their size.
  virtual int CountInventoryItems(int type);
  // The mount and crow items at their in-use positions; null when none.
  virtual const assets::ITEM* MountItemInUse();
  virtual const assets::ITEM* CrowItemInUse();
  // The model number of the hero's companion part (-1 when empty).
  virtual int HeroMountModel();
  // The hero's crow is summoned.
  virtual bool HeroCrowOut();
  // Re-creates the mount and re-summons the crow when their items changed.
  virtual void SyncMountAndCrow() {}

  // ---- Party list ----
  virtual int PartyMemberCount();
  virtual int PartyListX();
  // The shown list's rows (UI units); false while no row is shown.
  virtual bool PartyListArea(float& left, float& top, float& right, float& bottom);
  virtual void PlacePartyListAtX(int x);
  // The party list follows the strip and the right edge.
  virtual bool PartyListFollowsStrip();
  // The top bar's location box at the top right (UI units); false while not shown.
  virtual bool LocationBoxArea(float& left, float& top, float& right, float& bottom);

  // ---- The mini map's compact strip ----
  virtual bool MiniMapCompact() { return false; }
  virtual void ZoomMiniMap(float delta);
  // The mini map's own strip handling took the mouse.
  virtual bool MiniMapStripMouse() { return false; }
};

// The registered set, or the defaults.
IEnduranceNeighbours& EnduranceNeighbours();
// Registers a set (not owned); null restores the defaults.
void SetEnduranceNeighbours(IEnduranceNeighbours* neighbours);

}  // namespace qx::ui::hud
