// What a right click on a carried item does: the first matching row of the
// use table decides between a use request, a confirmation box, a message, an
// event-item request, a switch of a toggle item, an inspection or the quick
// move. Pure: the window fills in what it knows of the hero and acts on the
// answer.
#pragma once

#include <cstdint>

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// What the use table reads of the hero and the moment of the click.
struct ItemUseHero {
  int baseClass = 0;
  int level = 0;
  // Strength, agility, vitality, energy, command: base plus added.
  int stats[5] = {};
  bool carriesBuff50To54 = false;
  bool teleportPending = false;
  bool safeZone = false;
  int world = 0;
  // Every equipment slot 0..19 is empty.
  bool equipmentEmpty = true;
  uint8_t condition = 0;
  bool shiftHeld = false;
  // A drag or right-click state flag of the hero control is set.
  bool dragOrClickFlags = false;
  bool cursorEmpty = true;
  // The state of quest 2 (2: finished).
  int quest2State = 0;
  // The inspection interval has passed since the last one.
  bool inspectAllowed = true;
  // The charm states of the portal manager.
  bool reviveCharmActive = false;
  bool reviveCharmUsable = true;
  bool portalCharmUsable = true;
  bool portalSaved = false;
  // The hero's event level bracket of event kinds 0, 1 and 3.
  int eventBracket[3] = {};
};

enum class ItemUseAction {
  kUse,           // use request with the item's position, target 0; handled
  kNotHandled,    // nothing, the click goes on
  kMessageBox,    // an OK box with text (and text2 after a space when set)
  kChatLine,      // a chat line of type 4 with text
  kEventUse,      // event-item request (eventKind, eventLevel); handled unless stated
  kFruitBox,      // remember the key, raise the fruit box
  kPartChargeFruitBox,
  kPortalCharmBox,
  kReturnCharmBox,
  kReviveCharmBox,
  kSantaInvitationBox,
  kToggle,        // switch request with toggleState
  kInspect,       // inspect request
  kQuickMove,     // the quick move
};

struct ItemUseDecision {
  ItemUseAction action = ItemUseAction::kNotHandled;
  bool handled = false;
  int text = 0, text2 = 0;
  uint32_t color = 0xFFFFFFFFu;
  int eventKind = 0, eventLevel = 0;
  uint8_t toggleState = 0;
  // The event request also remembers the item's key.
  bool rememberKey = false;
};

// The class's starting value of a stat (0 strength .. 4 command); 0 for an unknown class.
int StartingStat(int baseClass, int stat);
bool IsToggleItem(int type);
bool IsMountItem(int type);

// The decision for item (its attribute's requirements read from the item record).
ItemUseDecision DecideItemUse(const ItemUseHero& hero, const assets::ITEM& item);

}  // namespace qx::ui
