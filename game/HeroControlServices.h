// What the hero control, the mouse picking and the cursor ask of the
// systems around them: the windows and locks that take the mouse or hold the
// hero, the attack rules, the ground under the mouse, the inventory's room,
// the NPC, pet and quest requests and the chat log. The boot registers the
// client's set; tests register fakes that record what was asked.
#pragma once

#include <string>

#include "world/CharacterLookup.h"
#include "world/maps/SiegeState.h"

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::game {

class IHeroControlServices {
 public:
  virtual ~IHeroControlServices() = default;

  // ---- Locks and windows that take the mouse ----
  // A cinematic direction holds the hero.
  virtual bool IsHeroLocked() { return false; }
  // The hero's unstick step runs.
  virtual bool IsUnstickActive() { return false; }
  // The in-game admin tool has the mouse.
  virtual bool IsAdminToolMouseOver() { return false; }
  // A friend window waits for a name, and takes the one given.
  virtual bool FriendWindowWaitsForName() { return false; }
  virtual void GiveFriendWindowName(const std::string& /*name*/) {}
  // The main frame reports the mouse over its area.
  virtual bool IsMouseOverMainFrame() { return false; }
  // A window used the mouse this frame.
  virtual bool IsMouseUsedByWindow();
  // The play area's right edge: the screen width less the columns the open
  // side windows take.
  virtual int GameViewRight();
  // The pointer lies on the interface: a window used the mouse, or it rests
  // on the main frame, a window's area, the open box or an HTML panel. Over
  // the interface nothing of the world is pointed at and the cursor is the
  // interface's.
  virtual bool IsPointerOverInterface();
  // The party list shows a member under the mouse.
  virtual bool PartyMemberUnderMouse() { return false; }
  // Something is held on the cursor.
  virtual bool HoldsItemOnCursor() { return false; }
  // The dropped item whose drawn name lies under the pointer; -1 none.
  virtual int DroppedItemNameUnderPointer() { return -1; }
  virtual bool IsMixWindowOpen();
  virtual bool IsWindowOpen(int id);
  virtual void CloseInteractionWindows();
  // The auto-attack option.
  virtual bool IsAutoAttackOn();
  // The input-hold counter of the classic controls is not zero.
  virtual bool ControlHoldsInput() { return false; }
  // The command window's mode while it is open; -1 when closed.
  virtual int CommandWindowMode() { return -1; }
  // The inventory or the NPC shop is in repair mode.
  virtual bool RepairMode();

  // ---- Mini map route ----
  // One step of the mini map's walk; true when no route is active.
  virtual bool StepMiniMapWalk() { return true; }
  virtual void CancelMiniMapWalk() {}

  // ---- Attack rules and skills ----
  // Whether the hero may attack the character of the pool index.
  virtual bool CanAttackCharacter(int index);
  // The wall test between two cells.
  virtual bool IsLineOfSightClear(int x1, int y1, int x2, int y2);
  // A hero without a bow or crossbow, or with its arrows or bolts (durability
  // left) in the second hand; without them the reload runs.
  virtual bool HasRequiredAmmunition();
  // The right-button skill step.
  virtual void UseSkillByMouse(world::CHARACTER& hero);
  // The hero's skill of the current slot casts a party skill first on players.
  virtual bool PartySkillSelected();
  // The cast of the pending skill on arrival.
  virtual void CastPendingSkill(world::CHARACTER& hero, world::OBJECT& object);

  // ---- The ground under the mouse ----
  // The ground point the mouse ray meets; false when none.
  virtual bool PickGround(float point[3]);

  // ---- Inventory, requests and texts ----
  // The inventory has a place for the dropped item of the index.
  virtual bool InventoryHasRoomFor(int /*droppedItemIndex*/) { return true; }
  // The quest record has its current entry already.
  virtual bool QuestStateKnown() { return true; }
  virtual void SendRequestTalkNpc(int key);
  virtual void SendRequestQuestState();
  virtual void SendRequestPetInfo(int petType, int inventoryType, int slot);
  virtual void SendRequestInteractionEnd() {}
  // Chat macro slot 1..10.
  virtual void SendMacroText(int /*slot*/) {}
  // A chat log line of the type (3 system, 4 error) with an empty sender.
  virtual void AddChatLine(const std::string& text, int type);
  virtual void PlaySoundAt(int sound, world::OBJECT& object);
  // The ground click marker (effect 342): removes the old ones, and spawns a new one unless spawn is false.
  virtual void PlaceClickMarker(const float point[3], const float angle[3], bool spawn);
  // Saves the game options and the macro file before a move to worlds 30 and 31.
  virtual void SaveOptionsAndMacros();
  // A castle siege runs.
  virtual bool IsSiegeBattleOn() { return world::IsSiegeBattleOn(); }
  // The castle guild's rule for the siege world's seat 77: the hero leads its alliance.
  virtual bool PassesCastleGuildTest() { return world::Hero != nullptr && world::IsSiegeAllianceLeader(*world::Hero); }
  // The NPC shop's repair flag for the NPC talked to.
  virtual void SetNpcShopRepair(bool repairs);
  // The hero carries item 7232 (in the grid or on the cursor).
  virtual bool CarriesGateBlockItem() { return false; }
};

IHeroControlServices& HeroControlServices();
bool HeroControlServicesRegistered();
void SetHeroControlServices(IHeroControlServices* services);

}  // namespace qx::game
