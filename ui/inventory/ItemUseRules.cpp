/*
 * Works out what a click on a carried item should lead to without carrying it out: DecideItemUse
 * compares the item's type, level, durability and kind with the hero's state and returns an
 * ItemUseDecision. Rows are tried from top to bottom and the first that returns wins, so their
 * order is part of the rules. A row whose inner condition fails without a return falls through, in
 * the end to LastRow, which covers inspection and the quick move.
 */
#include "ui/inventory/ItemUseRules.h"

#include "assets/InventoryItem.h"

namespace qx::ui {

namespace {

constexpr uint32_t kBuffWarningRed = 0xFF001EFFu;  // red 255, green 30, blue 0 (bytes r, g, b, a)

bool InRange(int value, int first, int last) { return value >= first && value <= last; }
// The use level sits in bits 3 to 6 of Level: a Level of 112 (0x70) gives 14, the value the 7179
// row asks for.
int UseLevelOf(const assets::ITEM& item) { return (item.Level >> 3) & 15; }

ItemUseDecision Decision(ItemUseAction action, bool handled) {
  ItemUseDecision d;
  d.action = action;
  d.handled = handled;
  return d;
}
ItemUseDecision UseIt() { return Decision(ItemUseAction::kUse, true); }
ItemUseDecision PassOn() { return Decision(ItemUseAction::kNotHandled, false); }
ItemUseDecision BoxDecision(int text, int text2 = 0) {
  ItemUseDecision d = Decision(ItemUseAction::kMessageBox, false);
  d.text = text;
  d.text2 = text2;
  return d;
}
ItemUseDecision ChatDecision(int text) {
  ItemUseDecision d = Decision(ItemUseAction::kChatLine, false);
  d.text = text;
  return d;
}
ItemUseDecision EventDecision(int kind, int level, bool handled, bool rememberKey = false) {
  ItemUseDecision d = Decision(ItemUseAction::kEventUse, handled);
  d.eventKind = kind;
  d.eventLevel = level;
  d.rememberKey = rememberKey;
  return d;
}

bool IsSkillItem(const assets::ITEM& item) {
  const int t = item.Type;
  return InRange(t, 7680, 8191) || InRange(t, 6151, 6158) || InRange(t, 6160, 6168) || t == 6179 || InRange(t, 6188, 6192) ||
         t == 7708 || t == 7709 || InRange(item.Kind, 36, 39);
}

// A refusal here ends the decision as kNotHandled. LastRow is not reached, so a skill item whose
// requirements are not met is neither inspected nor quick-moved.
ItemUseDecision SkillItem(const ItemUseHero& hero, const assets::ITEM& item) {
  const int t = item.Type;
  if ((t == 7698 || t == 7708 || t == 6188 || t == 6189 || t == 6190) && hero.quest2State != 2) return PassOn();
  if (t == 6192 && hero.level < 220) return PassOn();
  if (hero.level >= item.RequireLevel && hero.stats[3] >= item.RequireEnergy && hero.stats[0] >= item.RequireStrength)
    return UseIt();
  return PassOn();
}

// 6685 and 6777: the event ticket that only works in the safe zone.
ItemUseDecision SafeZoneTicket(const ItemUseHero& hero, const assets::ITEM& item) {
  if (hero.safeZone) return EventDecision(4, UseLevelOf(item), false, true);
  return BoxDecision(2330);
}

// An occupied cursor blocks both actions. Shift pressed again before the inspection interval has
// passed also passes the click on instead of turning into a quick move.
ItemUseDecision LastRow(const ItemUseHero& hero) {
  if (!hero.cursorEmpty) return PassOn();
  if (hero.shiftHeld) {
    if (!hero.inspectAllowed) return PassOn();
    return Decision(ItemUseAction::kInspect, true);
  }
  return Decision(ItemUseAction::kQuickMove, false);
}

}  // namespace

// Rows are classes, columns are stats. The 0 for an unknown class makes the hero's whole stat
// count as room in the fruit row of DecideItemUse.
int StartingStat(int baseClass, int stat) {
  static constexpr int kStart[7][5] = {
      {18, 18, 15, 30, 0}, {28, 20, 25, 10, 0}, {22, 25, 20, 15, 0}, {26, 26, 26, 26, 0},
      {26, 20, 20, 15, 25}, {21, 21, 18, 23, 0}, {32, 27, 25, 20, 0},
  };
  if (baseClass < 0 || baseClass > 6 || stat < 0 || stat > 4) return 0;
  return kStart[baseClass][stat];
}

bool IsToggleItem(int type) { return InRange(type, 6784, 6790) || InRange(type, 6833, 6835) || type == 7132; }

bool IsMountItem(int type) { return InRange(type, 6658, 6661) || type == 6693; }

ItemUseDecision DecideItemUse(const ItemUseHero& hero, const assets::ITEM& item) {
  const int t = item.Type;
  const int level = UseLevelOf(item);
  if (IsMountItem(t)) return UseIt();
  if (t == 7178 && !hero.teleportPending) return UseIt();
  if (InRange(t, 7168, 7177)) return UseIt();
  if (t == 7188 && level == 0) return UseIt();
  if (InRange(t, 7203, 7208) || InRange(t, 7214, 7218) || t == 7238 || t == 7239 || (t == 7179 && level == 14)) return UseIt();
  if (t == 6716 || InRange(t, 7240, 7245) || t == 7262 || InRange(t, 7253, 7255) || t == 7265 || t == 7266 || t == 6737 ||
      t == 6738 || t == 7301 || t == 7454 || item.Kind == 51)
    return UseIt();
  if (InRange(t, 7246, 7250)) {
    if (!hero.carriesBuff50To54) return UseIt();
    ItemUseDecision d = BoxDecision(2530);
    d.color = kBuffWarningRed;
    return d;
  }
  if (InRange(t, 6710, 6713) || (t == 6714 && hero.baseClass == 4)) {
    const int stat = t - 6710;
    const int room = hero.stats[stat] - StartingStat(hero.baseClass, stat);
    // Each point of Durability takes 10 stat points, and the stat must not drop below its starting
    // value. Class 1 with strength 100 has room 100 - 28 = 72: durability 7 (70) is used at once,
    // durability 8 (80) raises the part-charge box.
    if (item.Durability * 10 <= room) return UseIt();
    return Decision(ItemUseAction::kPartChargeFruitBox, false);
  }
  if (t == 6714) return BoxDecision(1905);
  if (t == 6685) {
    if (hero.world == 79) return BoxDecision(3014, 3015);
    return SafeZoneTicket(hero, item);
  }
  if (t == 6702 || t == 6703 || t == 6717) {
    const int kind = t == 6702 ? 1 : t == 6703 ? 2 : 5;
    const int bracket = hero.eventBracket[t == 6702 ? 0 : t == 6703 ? 1 : 2];
    return EventDecision(kind, bracket, false);
  }
  if (t == 6704) {
    if (hero.safeZone || InRange(hero.world, 24, 29) || hero.world == 36) return ChatDecision(1238);
    return UseIt();
  }
  if (t == 6777) return SafeZoneTicket(hero, item);
  if (t == 6707) return EventDecision(5, level, true);
  if (t == 7187) return EventDecision(1, level, true);
  if (t == 6674) {
    // The request carries the level less one, so a level 3 item asks for event level 2; level 0
    // has no event and only gets the chat line.
    if (level > 0) return EventDecision(2, level - 1, true);
    return ChatDecision(2089);
  }
  if (IsSkillItem(item)) return SkillItem(hero, item);
  if (t == 6671) {
    if (hero.level < 10) return BoxDecision(749);
    if (!hero.equipmentEmpty) return BoxDecision(1909);
    if (level == 4 && hero.baseClass != 4) return BoxDecision(1905);
    return Decision(ItemUseAction::kFruitBox, false);
  }
  // Level 1 under condition 0x80, and levels above 1, match nothing here and go on to LastRow.
  if (t == 6667) {
    if (level == 0) return UseIt();
    if (level == 1 && hero.condition != 0x80) return UseIt();
  }
  if (t == 6725 && hero.reviveCharmActive) {
    if (!hero.reviveCharmUsable) return BoxDecision(2608);
    return Decision(ItemUseAction::kReviveCharmBox, false);
  }
  if (t == 6726) {
    if (!hero.portalCharmUsable) return BoxDecision(2608);
    // Durability picks the box: 2 offers to save a portal, refused while one is saved, and 1
    // offers the return. Other values go on to LastRow.
    if (item.Durability == 2) {
      if (hero.portalSaved) return BoxDecision(2610);
      return Decision(ItemUseAction::kPortalCharmBox, false);
    }
    if (item.Durability == 1) return Decision(ItemUseAction::kReturnCharmBox, false);
  }
  if (t == 6722) return Decision(ItemUseAction::kSantaInvitationBox, false);
  if (IsToggleItem(t)) {
    if (hero.dragOrClickFlags || item.Durability == 0) return PassOn();
    ItemUseDecision d = Decision(ItemUseAction::kToggle, true);
    // Durability doubles as the switch state: 255 asks for 254, and any other value that gets here
    // asks for 255. Zero was passed on above.
    d.toggleState = item.Durability == 255 ? 254 : 255;
    return d;
  }
  if (t == 7330 || t == 7331) return UseIt();
  return LastRow(hero);
}

}  // namespace qx::ui
