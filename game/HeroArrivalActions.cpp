// The action the hero runs when its walk arrives, or when a click can be
// served where it stands: attack, pick up, talk, sit or lean, cast.
#include "game/HeroArrivalActions.h"

#include <cmath>
#include <cstdlib>

#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "net/LoginFlowState.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/boxes/EventMapMsgBoxes.h"
#include "ui/boxes/HolyItemProgressBox.h"
#include "ui/events/CursedTempleSystem.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/HeadingHelpers.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::game {

namespace {

using world::CHARACTER;
using world::OBJECT;

constexpr int kMoneyItemType = 7183;
constexpr int kNpcKind = 4;
constexpr int kSystemLine = 3;
constexpr int kBagFullText = 375;
constexpr int kLowLevelNpcText = 663;
constexpr int kSeatSound = 30;

// Each row gives the world, the model, the use and whether the hero takes the object's angle: in
// world 0, model 133 is leaned on facing its way. FindSeatRow returns the first match, so a second
// row for the same world and model would have no effect.
constexpr SeatRow kSeatRows[] = {
    {0, 6, SeatUse::kSeat, false},    {0, 146, SeatUse::kSeat, false}, {0, 145, SeatUse::kSeat, true},
    {0, 133, SeatUse::kLean, true},   {1, 59, SeatUse::kSeat, false},  {1, 60, SeatUse::kLean, true},
    {2, 45, SeatUse::kSeat, false},   {2, 73, SeatUse::kSeat, false},  {2, 22, SeatUse::kSeat, true},
    {2, 25, SeatUse::kSeat, true},    {2, 40, SeatUse::kSeat, true},   {2, 55, SeatUse::kSeat, true},
    {2, 91, SeatUse::kLean, true},    {3, 8, SeatUse::kSeat, false},   {3, 38, SeatUse::kSpecialPose, true},
    {7, 39, SeatUse::kLean, true},    {8, 78, SeatUse::kSeat, false},  {30, 77, SeatUse::kCastleSeat, true},
    {30, 84, SeatUse::kSeat, true},   {38, 3, SeatUse::kSeat, false},  {51, 103, SeatUse::kSeat, true},
    {79, 67, SeatUse::kLean, true},
};

// The NPC types whose shop repairs.
constexpr int kRepairNpcTypes[] = {243, 246, 251, 416, 578};

bool AltAnimationClass(const CHARACTER& hero) {
  return world::CCharacterManager::IsAltAnimationClass(hero.Class);
}

// Sends a path of one step, the cell the hero already stands on, together with the goal cell and
// its present heading.
void SendOwnCellMove(const CHARACTER& hero, int goalX, int goalY) {
  const uint8_t x = static_cast<uint8_t>(hero.PositionX);
  const uint8_t y = static_cast<uint8_t>(hero.PositionY);
  network::SendRequestMove(network::g_wHeroKey, hero.Object.Angle[2], 1, &x, &y, goalX, goalY);
}

// Strikes at once when the target is in reach. Otherwise a hero with a ranged weapon walks closer
// and tries again on arrival, and one without simply stops.
void AttackTarget(CHARACTER& hero, OBJECT& o) {
  HeroControlState& s = HeroControl();
  const float reach = HeroAttackReach(hero);
  if (s.ActionTarget == -1) return;
  // A hero drawn with a model other than the player's starts no new attack while action 3 or 4 is
  // playing.
  if (o.Type != world::MODEL_PLAYER && (o.CurrentAction == 3 || o.CurrentAction == 4)) return;
  if (hero.SafeZone != 0) return;
  CHARACTER* target = world::GetCharacter(s.ActionTarget);
  // Looked up again by index, since the target may have died or left during the walk.
  if (target == nullptr || !target->IsLive()) return;
  if (TargetWithinReach(hero, *target)) {
    s.ClickFrames = s.ClickDelay;
    world::SetCharacterAttackAction(hero);
    hero.AttackTimer.current = 1.0;
    hero.SkillTargetPosition[0] = target->Object.Position[0];
    hero.SkillTargetPosition[1] = target->Object.Position[1];
    // The heading has to be turned before the two requests below, as both carry it.
    o.Angle[2] = world::CalcHeadingAngle(o.Position, target->Object.Position);
    SendOwnCellMove(hero, s.TargetCellX, s.TargetCellY);
    hero.Movement = 0;
    hero.TargetIndex = static_cast<int16_t>(s.ActionTarget);
    hero.Skill = 0;
    network::SendRequestAttack(target->Key, DirectionSector(o.Angle[2]));
    // Lasts between calls so that repeated blows on one target write a single log line.
    static int lastLoggedKey = -1;
    if (lastLoggedKey != target->Key) ClientLogWrite("[HERO] attack on key %u\r\n", static_cast<unsigned>(target->Key));
    lastLoggedKey = target->Key;
    return;
  }
  if (world::CCharacterManager::GetHeroRangedWeaponType() == 0) return;
  if (world::CharacterFrameServices().FindPath(hero.PositionX, hero.PositionY, s.TargetCellX, s.TargetCellY,
                                               hero.Path, reach, 2)) {
    // Leaves the attack pending, so the end of this walk leads back into AttackTarget, which
    // measures the reach afresh.
    hero.Movement = 1;
    hero.ArrivalAction = kPendingAttack;
    StartHeroWalk(hero, o);
  }
}

void PickUpTargetItem(CHARACTER& hero, OBJECT& /*o*/) {
  HeroControlState& s = HeroControl();
  IHeroControlServices& services = HeroControlServices();
  // A pick-up by key skips both the distance test and the click delay.
  if (!s.PickupByKey) {
    const double dx = hero.PositionX - s.TargetCellX;
    const double dy = hero.PositionY - s.TargetCellY;
    // Measured in cells: a diagonal neighbor at 1.41 passes, an item two cells straight ahead does
    // not.
    if (std::sqrt(dx * dx + dy * dy) > 1.5) return;
    s.ClickDelay = 6;
  }
  world::DroppedItem* item = world::GetDroppedItem(s.PickupItem);
  if (item == nullptr) return;
  // Money is exempt from the room test. Any other item that does not fit is lifted 3 units off the
  // ground to drop again, and no request is sent.
  if (item->Item.Type != kMoneyItemType && !services.InventoryHasRoomFor(s.PickupItem)) {
    services.AddChatLine(text::GetGlobalText(kBagFullText), kSystemLine);
    item->Object.Gravity = 50.0f;
    item->Object.Position[2] = world::GetTerrainHeight(item->Object.Position[0], item->Object.Position[1]) + 3.0f;
    return;
  }
  network::SendRequestGetItem(s.PickupItem);
  ClientLogWrite("[HERO] pick-up of item %d\r\n", s.PickupItem);
}

void UseTargetObject(CHARACTER& hero, OBJECT& o) {
  HeroControlState& s = HeroControl();
  // The larger of the two distances counts, so all eight neighboring cells and the object's own
  // cell are near enough.
  if (std::max(std::abs(hero.PositionX - s.TargetCellX), std::abs(hero.PositionY - s.TargetCellY)) > 1) return;
  const SeatRow* row = FindSeatRow(world::GetMapManager().WorldActive, s.TargetModelType);
  SeatUse use = row != nullptr ? row->use : SeatUse::kNothing;
  // Settled into a plain seat or nothing before the next line, so a hero who fails the guild test
  // is not turned toward the seat.
  if (use == SeatUse::kCastleSeat) use = HeroControlServices().PassesCastleGuildTest() ? SeatUse::kSeat : SeatUse::kNothing;
  // Comes before the requests, which send this angle to the server.
  if (row != nullptr && row->facing && use != SeatUse::kNothing) o.Angle[2] = s.TargetAngle;
  // The special pose is taken on the spot: it returns before the move to the object's cell and
  // before the sound.
  if (use == SeatUse::kSpecialPose) {
    world::SetObjectAction(o, AltAnimationClass(hero) ? 238 : 237, 1);
    network::SendRequestAction(130, DirectionSector(o.Angle[2]));
    return;
  }
  const uint8_t x = static_cast<uint8_t>(s.TargetCellX);
  const uint8_t y = static_cast<uint8_t>(s.TargetCellY);
  network::SendRequestMove(network::g_wHeroKey, o.Angle[2], 1, &x, &y, s.TargetCellX, s.TargetCellY);
  // Drops what is left of the old path, so the hero does not walk on out of the seat.
  hero.Path.Count = 0;
  if (use == SeatUse::kLean) {
    world::SetObjectAction(o, AltAnimationClass(hero) ? 240 : 239, 1);
    network::SendRequestAction(129, DirectionSector(o.Angle[2]));
  } else if (use == SeatUse::kSeat) {
    // Outside a safe zone a hero riding one of these helpers does not sit down; leaning has no
    // such test.
    if (hero.SafeZone == 0 && (hero.IsRidingHelper2() || hero.IsRidingHelper3() || hero.IsRidingHelper4() ||
                               hero.IsRidingHelper37()))
      return;
    world::SetObjectAction(o, AltAnimationClass(hero) ? 235 : 233, 1);
    network::SendRequestAction(128, DirectionSector(o.Angle[2]));
  }
  HeroControlServices().PlaySoundAt(kSeatSound, o);
}

constexpr int kAltarTalkBaseClass = 2;
constexpr int kHolyItemStatueType = 380;
constexpr int kLastTempleNpcType = 384;

// In a temple world the temple's NPCs answer through its HUD: the holy
// item's statue and the hero's storage raise the take or delivery bar,
// whose end talks to them, the two team NPCs show their texts. While a bar
// runs (or its talk is pending) another talk to them does nothing. True
// when the NPC was one of them.
bool TalkToHolyItemNpc(const CHARACTER& /*hero*/, const CHARACTER& npc) {
  const int type = npc.MonsterIndex;
  if (type < kHolyItemStatueType || type > kLastTempleNpcType) return false;
  if (!world::GetMapManager().IsCursedTempleWorld()) return false;
  ui::events::CNewUICursedTempleSystem* hud = ui::events::GetCursedTempleSystem();
  // Without the HUD the NPC is left to the ordinary talk request.
  if (hud == nullptr) return false;
  world::TALVEN3A::CursedTemple& temple = world::GetCursedTemple();
  // Reports the click as handled, so the caller does not send an ordinary talk while one is
  // already under way.
  if (temple.IsTalkPending()) return true;
  // Raised before the HUD is asked and taken back if it declines, so the flag stays up just for a
  // talk the HUD accepted. The result is true either way.
  temple.SetTalkPending(true);
  if (!hud->TalkToEventNpc(type, npc.Key)) temple.SetTalkPending(false);
  return true;
}

// Every way out sets TalkNpc back to -1, so one click gives one talk. The altar box is passed
// TalkNpc, so the reset has to stay behind it.
void TalkToTargetNpc(CHARACTER& hero, OBJECT& /*o*/) {
  HeroControlState& s = HeroControl();
  IHeroControlServices& services = HeroControlServices();
  s.ClickDelay = 12;
  const bool rirUraz = world::IsRirUrazWorld();
  const bool rirUrazBattle = rirUraz && world::IsRirUrazBattleState();
  // During the battle the hero is neither stopped nor put into its standing pose by a talk.
  if (!rirUrazBattle) {
    world::SetCharacterStandAction(hero);
    hero.Movement = 0;
  }
  CHARACTER* npc = world::GetCharacter(s.TalkNpc);
  if (npc == nullptr || !npc->IsLive()) {
    s.TalkNpc = -1;
    return;
  }
  if (npc->Object.Kind != kNpcKind) {
    s.TalkNpc = -1;
    return;
  }
  const int type = npc->MonsterIndex;
  // Without attributes the level counts as 0, which the NPC of type 238 turns away; level 9 is
  // refused and 10 passes.
  const int level = assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0;
  if (type == 238 && level < 10) {
    services.AddChatLine(text::FormatTextArgs(text::GetGlobalText(kLowLevelNpcText), {10}), kSystemLine);
    s.TalkNpc = -1;
    return;
  }
  bool repairs = false;
  for (const int t : kRepairNpcTypes) repairs = repairs || t == type;
  // Set on every talk that gets this far, false included, so the repair option of an earlier shop
  // does not carry over.
  services.SetNpcShopRepair(repairs);
  if (!services.QuestStateKnown()) services.SendRequestQuestState();
  // While the battle is on, the Riruraz altars answer heroes of base class 2
  // with their boxes (and nobody outside it); the map guides offer their
  // maps beside the conversation.
  const int model = npc->Object.Type;
  // The altars are kAltarCount consecutive model ids, the upper bound excluded.
  const bool altar = model >= assets::MODEL_RIRURAZ_ALTAR1 && model < assets::MODEL_RIRURAZ_ALTAR1 + ui::kAltarCount;
  if (TalkToHolyItemNpc(hero, *npc)) {
    // The bar's end talks to the NPC.
  } else if (rirUrazBattle && altar && hero.GetBaseClass() == kAltarTalkBaseClass) {
    ui::RaiseAltarTalkBox(s.TalkNpc);
  } else if (!(rirUraz && !rirUrazBattle && altar)) {
    // An altar outside the battle reaches no branch and stays silent. During the battle a hero of
    // another base class ends up here and talks to it in the ordinary way.
    if (rirUraz && !rirUrazBattle && model == assets::MODEL_NPC_QUARREL)
      ui::RaiseEventMapBox<ui::CMapEnterWerwolfMsgBoxLayout>();
    services.SendRequestTalkNpc(npc->Key);
    if (world::GetMapManager().WorldActive == ui::kGatekeeperWorld)
      ui::RaiseEventMapBox<ui::CMapEnterGateKeeperMsgBoxLayout>();
  }
  // Assigned rather than only raised, so talking to any other NPC clears it again.
  s.QuestNpcTalk = type == 229;
  if (type == 226 && assets::CharacterAttr != nullptr) {
    const assets::ITEM& pet = assets::CharacterAttr->equipment[8];
    // Slot 8 goes first and slot 1 is looked at only when slot 8 holds something else, so one talk
    // asks about one pet at most.
    if (pet.Type == 6660) services.SendRequestPetInfo(1, 0, 8);
    else if (assets::CharacterAttr->equipment[1].Type == 6661) services.SendRequestPetInfo(0, 0, 1);
  }
  s.TalkNpc = -1;
}

}  // namespace

// Gives the reach in cells. The tests run from weakest to strongest and each overwrites the one
// before: a first-hand type of 1600 gives 2.2, a ranged weapon raises that to 6.0, and a
// MonsterIndex of 9 makes it 7.0 whatever is held.
float HeroAttackReach(const CHARACTER& hero) {
  float reach = 1.8f;
  const int firstHand = assets::CharacterAttr != nullptr ? assets::CharacterAttr->equipment[0].Type : -1;
  if (firstHand >= 1536 && firstHand <= 2047) reach = 2.2f;
  if (world::CCharacterManager::GetHeroRangedWeaponType() != 0) reach = 6.0f;
  if (hero.MonsterIndex == 9) reach = 7.0f;
  return reach;
}

// Compares world positions, not cells, at 100 units to the cell. A reach of 1.8 is 180 units, so a
// target 100 off on both axes (141) is in reach and one 200 straight ahead is not.
bool TargetWithinReach(const CHARACTER& hero, const CHARACTER& target) {
  const float dx = target.Object.Position[0] - hero.Object.Position[0];
  const float dy = target.Object.Position[1] - hero.Object.Position[1];
  return std::sqrt(dx * dx + dy * dy) <= HeroAttackReach(hero) * 100.0f;
}

const SeatRow* FindSeatRow(int world, int model) {
  for (const SeatRow& row : kSeatRows)
    if (row.world == world && row.model == model) return &row;
  return nullptr;
}

// Runs whatever ArrivalAction names and does not clear it; a value without a case does nothing.
void RunArrivalAction(CHARACTER& hero, OBJECT& o, int /*atOnce*/) {
  switch (hero.ArrivalAction) {
    case kPendingPickUp: PickUpTargetItem(hero, o); break;
    case kPendingTalk: TalkToTargetNpc(hero, o); break;
    case kPendingAttack: AttackTarget(hero, o); break;
    case kPendingUseObject: UseTargetObject(hero, o); break;
    case kPendingSkill: HeroControlServices().CastPendingSkill(hero, o); break;
    default: break;
  }
}

}  // namespace qx::game
