// The helper's tick: one decision at most every 200 ms, handed to the hero
// control through the pointed character, the current skill and the mouse
// button flags, or sent as a request.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "game/AIController.h"
#include "game/HeroControl.h"
#include "net/SocialState.h"
#include "net/requests/DuelPetRequests.h"
#include "net/requests/HelperShopRequests.h"
#include "net/requests/ItemRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"
#include "world/DroppedItems.h"
#include "world/character/CharacterActions.h"
#include "world/character/ObjectKinds.h"
#include "world/items/GemTable.h"

namespace qx::game {

namespace {

using world::CHARACTER;

using world::kMonsterKind;
// The order is a preference: Update asks the inventory for each type in turn and uses the first
// one it finds.
constexpr int kHealingPotions[] = {7168, 7169, 7170, 7171, 7206, 7207, 7208, 7238, 7262};
constexpr int kMoneyType = 7183;
// Least time between two potion checks, two heal attempts or two rounds of self buffs.
constexpr uint32_t kCheckSpacingMs = 500;
constexpr uint32_t kTargetPatienceMs = 5000;
constexpr uint32_t kBuffRetryMs = 2500;
constexpr float kPickupWalkDistance = 200.0f;
constexpr int64_t kReturnRetryNs = 5'000'000'000LL;
// A stop or repair request waits this long for the server before it goes again.
constexpr uint32_t kAnswerWaitMs = 3000;
constexpr int kEquipmentSlots = 22;

bool IsDying(const CHARACTER& c) { return c.Object.CurrentAction == 6 || c.Object.CurrentAction == 7; }
bool IsLiveMonster(const CHARACTER& c) { return c.Object.Live != 0 && c.Object.Kind == kMonsterKind && !IsDying(c); }
// The hero's action lets a combo step go: 14 or below, or 122..129.
bool ComboActionFree(const CHARACTER& hero) {
  // StepCombo waits on this between steps, and Update waits on it before a new combo is opened.
  const int action = hero.Object.CurrentAction;
  return action <= 14 || (action >= 122 && action <= 129);
}
// Straight-line distance in cells: offsets of 3 and 4 give 5. UpdateFollow adds the two offsets
// instead.
float CellDistance(const CHARACTER& hero, float x, float y) {
  const float dx = static_cast<float>(hero.PositionX) - x, dy = static_cast<float>(hero.PositionY) - y;
  return std::sqrt(dx * dx + dy * dy);
}
bool InParty() { return network::g_nPartyCount > 0; }
// Clamped because the result bounds loops and checks that index g_PartyMembers; a count outside
// the array's size must not get through.
int PartyCount() { return std::clamp(network::g_nPartyCount, 0, network::kMaxPartyMembers); }
// The in-view character of a party slot, not the hero; null otherwise.
CHARACTER* PartyMember(int slot, const CHARACTER* hero) {
  const int index = network::g_PartyMembers[static_cast<size_t>(slot)].viewportIndex;
  // Both values mean there is no character to look up, so they are caught before GetCharacter.
  if (index == -1 || index == -2) return nullptr;
  CHARACTER* member = world::GetCharacter(index);
  return member == hero ? nullptr : member;
}
// A skill that maps to no buff (0) reports false, the same as a buff that is missing. BuffSelf
// therefore sees such a skill as still to be cast.
bool BuffShown(int skill, const CHARACTER& on) {
  if (skill < 1 || skill > 649) return false;
  const int buff = HelperServices().SkillBuff(skill);
  return buff != 0 && on.Object.Buffs.HasBuff(buff);
}

}  // namespace

bool CAIController::HeroKnows(int skill) const { return HeroSkillIndexOf(skill) >= 0; }

// Two conditions: one of the listed actions is playing, and the monster's target index resolves to
// the hero. A monster that merely stands beside the hero does not count.
bool CAIController::IsAttackingHero(const CHARACTER& character) const {
  const int action = character.Object.CurrentAction;
  if (action != 3 && action != 4 && action != 8 && action != 9 && action != 11) return false;
  return Hero != nullptr && world::GetCharacter(character.TargetIndex) == Hero;
}

bool CAIController::IsAtStart(int x, int y) const {
  if (Hero == nullptr) return false;
  const int dx = Hero->PositionX - x, dy = Hero->PositionY - y;
  // Squares of whole numbers up to 2 are just 0 and 1, so each axis may be off by one cell. An
  // offset of (1, 1) is still at the start; (2, 0) is not.
  return dx * dx <= 2 && dy * dy <= 2;
}

// A missing character gives 0, which reads as "very near", so callers need their own null check.
float CAIController::DistanceTo(const CHARACTER* character) const {
  if (character == nullptr || Hero == nullptr) return 0.0f;
  return CellDistance(*Hero, static_cast<float>(character->PositionX), static_cast<float>(character->PositionY));
}

// The parts must occur in the name in the given order without overlapping. Parts "Ring" and "Fire"
// match "Ring of Fire": the first ends at 4 and the second is found at 8. They fail on "Fire
// Ring", where nothing is left after "Ring". Case counts, and a filter without parts matches any
// name.
bool CAIController::MatchesItemFilter(const std::string& name, const std::string& filter) {
  size_t p = 0;
  for (const std::string& part : SplitFilterText(filter)) {
    // The min keeps the unsigned subtraction from wrapping to a huge length.
    if (part.size() > name.size() - std::min(p, name.size())) return false;
    const size_t at = name.find(part, p);
    if (at == std::string::npos) return false;
    p = at + part.size();
  }
  return true;
}

// The old target is cleared before the checks, so a refused request ends with nobody followed. The
// name is compared as well as the slot, because the slot may by now belong to another member.
void CAIController::SetFollowTarget(int partySlot, const std::string& name) {
  FollowPartyIndex = -1;
  if (partySlot < 0 || partySlot >= PartyCount()) return;
  const network::PartyMemberEntry& member = network::g_PartyMembers[static_cast<size_t>(partySlot)];
  if (name != member.name || member.viewportIndex == -1 || member.viewportIndex == -2) return;
  FollowPartyIndex = partySlot;
}

void CAIController::UpdateFollow() {
  // Following and returning to the start would pull the hero in two directions, so ReturnToStart
  // wins.
  if (FollowPartyIndex == -1 || ReturnToStart || Hero == nullptr) return;
  HeroControlState& control = HeroControl();
  if (FollowPartyIndex < 0 || FollowPartyIndex >= PartyCount()) {
    control.FollowCharacter = -1;
    return;
  }
  const int p = network::g_PartyMembers[static_cast<size_t>(FollowPartyIndex)].viewportIndex;
  const CHARACTER* member = p == -1 || p == -2 ? nullptr : world::GetCharacter(p);
  if (member == nullptr) return;
  // Object positions are in world units, 100 to a cell. The two offsets are added: one cell off on
  // both axes gives 2 and the hero stays, while (2, 1) gives 3 and he follows.
  const int d = std::abs(Hero->PositionX - static_cast<int>(member->Object.Position[0] / 100.0f)) +
                std::abs(Hero->PositionY - static_cast<int>(member->Object.Position[1] / 100.0f));
  if (d > 2)
    control.FollowCharacter = p;
  else
    control.FollowCharacter = -1;
}

// Picks Target and returns how many live monsters are in reach. The count includes monsters behind
// an obstacle while the choice does not, so a positive result can come with a null Target;
// UseSkill copes with that. Hero must not be null.
int CAIController::SelectTarget() {
  const uint32_t now = HelperNowMs();
  IHelperServices& services = HelperServices();
  HeroControlState& control = HeroControl();
  if (Target != nullptr && (Target->Object.Kind != kMonsterKind ||
                            !services.IsLineOfSightClear(Hero->PositionX, Hero->PositionY, Target->PositionX,
                                                         Target->PositionY)))
    Target = nullptr;
  // A change of the hero's action since the last choice keeps the target. The
  // prior action alone cannot tell: it stays unlike the current one from the
  // hero's first change on, and would keep a target nobody answers for good.
  if (Hero->Object.CurrentAction != LastSeenAction) {
    LastSeenAction = Hero->Object.CurrentAction;
    LastActionChange = now;
  }
  // When the hero's action has not changed for more than five seconds, the target is given up and
  // a new choice starts. The clock restarts too, so the next target gets its full time. Unsigned
  // subtraction stays right when the millisecond counter wraps.
  if (now - LastActionChange > kTargetPatienceMs) {
    Target = nullptr;
    LastActionChange = now;
  }
  if (Target == nullptr) control.PointedCharacter = -1;
  // Holds the target as it was before this search. StepCombo aims at this one, so a combo stays on
  // the monster it began with.
  PreviousTarget = Target;
  int count = 0;
  CHARACTER* best = nullptr;
  float bestDistance = 0.0f;
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || c == Hero || !IsLiveMonster(*c)) continue;
    const float d = DistanceTo(c);
    // A monster outside the hunting range still counts if it is attacking the hero and the
    // long-range counter is on.
    if (!(static_cast<float>(HuntingRange) >= d) && !(LongRangeCounterAttack && IsAttackingHero(*c))) continue;
    ++count;
    if (!services.IsLineOfSightClear(Hero->PositionX, Hero->PositionY, c->PositionX, c->PositionY)) continue;
    // Once the scan has reached the current target, nothing replaces it, not even a nearer
    // monster. This stops the hero from switching back and forth; the nearest is taken only when
    // the old target is no longer eligible.
    if (best == Target && best != nullptr) continue;
    if (best == nullptr || c == Target || d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  Target = best;
  return count;
}

// Does not cast by itself. It sets the hero's skill slot, the pointed character and the right
// button flag, which the hero control then acts on. True therefore means the cast was handed over,
// not that it hit.
bool CAIController::UseSkill(int skill, CHARACTER* character, bool monsterOnly) {
  HeroControlState& control = HeroControl();
  // With no usable character the slot and the pointer are reset, so an earlier choice is not left
  // standing. monsterOnly is false for heals and buffs, which go to players.
  if (character == nullptr || (monsterOnly && character->Object.Kind != kMonsterKind)) {
    if (Hero != nullptr) Hero->CurrentSkillSlot = 0;
    control.PointedCharacter = -1;
    return false;
  }
  const int slot = HeroSkillIndexOf(skill);
  if (slot < 0 || Hero == nullptr) return false;
  IHelperServices& services = HelperServices();
  int mana = 0, distance = 0, ag = 0;
  services.SkillCosts(skill, mana, distance, ag);
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  // Too little mana is accepted when a mana potion is at hand. The second cost, checked next, has
  // no such exception.
  if (static_cast<int64_t>(mana) > static_cast<int64_t>(attribute->mana) && !services.HasManaPotion()) return false;
  if (static_cast<int64_t>(ag) > static_cast<int64_t>(attribute->skill_mana)) return false;
  // Out of reach, the hero starts walking and the skill is still set below. During a combo this
  // walk is left out.
  if (!Combo && DistanceTo(character) > static_cast<float>(distance) &&
      services.FindPath(*Hero, character->PositionX, character->PositionY, distance)) {
    Hero->Movement = 1;
    services.StartWalk(*Hero);
  }
  Hero->CurrentSkillSlot = static_cast<uint8_t>(slot);
  control.PointedCharacter = world::GetCharacterIndex(character);
  client::RightButtonPressed = 1;
  LastSkillTime = HelperNowMs();
  return true;
}

// UseDelay comes before UseCondition: with both set, the monster count is never looked at. With
// neither set the skill is not used here.
bool CAIController::UseConditionalSkill(const HelperSkillSlot& slot, uint32_t& lastUse) {
  if (slot.Skill == 0) return false;
  const uint32_t now = HelperNowMs();
  if (slot.UseDelay) {
    // The delay is tested first, so SelectTarget does not run while waiting. A delay of 10 needs
    // more than 10000 ms since lastUse, which moves on only after UseSkill accepts and so lets a
    // refused cast be tried again.
    if (now - lastUse > static_cast<uint32_t>(slot.DelaySeconds) * 1000u && SelectTarget() > 0 &&
        UseSkill(slot.Skill, Target, true)) {
      lastUse = now;
      return true;
    }
    return false;
  }
  if (slot.UseCondition) {
    // The stored count is two below the real minimum: 0 asks for 2 monsters in reach, 3 asks for
    // 5.
    if (SelectTarget() >= slot.ConditionCount + 2) {
      UseSkill(slot.Skill, Target, true);
      return true;
    }
  }
  return false;
}

// Self heal and party heal share LastHealTime, so one holds back the other for 500 ms. The time is
// stamped even when neither skill could be used.
bool CAIController::HealTarget(CHARACTER* character) {
  const uint32_t now = HelperNowMs();
  if (now - LastHealTime < kCheckSpacingMs) return false;
  // Skill 26 is tried first; 413 follows when 26 is unknown or refused.
  const bool healed = (HeroKnows(26) && UseSkill(26, character, false)) || (HeroKnows(413) && UseSkill(413, character, false));
  LastHealTime = now;
  return healed;
}

bool CAIController::HealParty() {
  if (!IsTimerElapsed(PartyHealTimer)) return false;
  for (int i = 0; i < PartyCount(); ++i) {
    CHARACTER* member = PartyMember(i, Hero);
    if (member == nullptr) continue;
    // lifeLevel is compared in tenths: a threshold of 50 gives 5, so members at level 5 or lower
    // are healed.
    if (network::g_PartyMembers[static_cast<size_t>(i)].lifeLevel > PartyHealThreshold / 10) continue;
    if (member->Object.Live == 0) continue;
    if (HealTarget(member)) return true;
  }
  return false;
}

// Casts one missing buff at a time and then waits for it to show. PendingBuffSkill remembers the
// cast across ticks, and 0 means that nothing is awaited.
bool CAIController::BuffSelf() {
  const uint32_t now = HelperNowMs();
  if (PendingBuffSkill > 0) {
    // The same buff is asked for on each tick until it shows, 2500 ms have passed or UseSkill
    // refuses.
    if (!BuffShown(PendingBuffSkill, *Hero) && now - PendingBuffStart < kBuffRetryMs &&
        UseSkill(PendingBuffSkill, Hero, false)) {
      // Replaces the 200 ms that Update has already set, giving the cast a longer gap before the
      // next decision.
      TickTimer = IntervalTimer{300.0, 0.0};
      return true;
    }
    PendingBuffSkill = 0;
    // Set in the future on purpose: together with the 500 ms spacing below, the next buff is
    // looked for 3000 ms from now.
    BuffCheckTime = now + kBuffRetryMs;
  }
  // The signed casts are needed because BuffCheckTime may lie ahead of now. A difference of -2500
  // counts as too early; unsigned, it would be huge and pass.
  if (static_cast<int32_t>(now - BuffCheckTime) < static_cast<int32_t>(kCheckSpacingMs)) return false;
  for (const int skill : BuffSkills) {
    if (skill <= 0 || BuffShown(skill, *Hero)) continue;
    if (UseSkill(skill, Hero, false)) {
      BuffCheckTime = now;
      PendingBuffSkill = skill;
      PendingBuffStart = now;
      TickTimer = IntervalTimer{300.0, 0.0};
      return true;
    }
  }
  return false;
}

// The result is 100 or 0, so there is no ranking among wanted items. PickAllItems overrides the
// single choices, and with both it and PickSelectedItems off nothing is wanted.
int CAIController::ScoreItem(const world::DroppedItem& dropped) {
  const assets::ITEM& item = dropped.Item;
  int score = 0;
  if (PickAllItems) {
    score = 100;
  } else if (PickSelectedItems) {
    bool wanted = (PickJewels && world::GetGemBundleIndex(item.Type, 0, false) != -1) ||
                  (PickSetItems && (item.AncientOption & 3) != 0) ||
                  (PickExcellentItems && ((item.ExcellentOption & 0x3F) != 0 || (item.AncientOption & 3) != 0)) ||
                  (PickZen && item.Type == kMoneyType);
    for (int i = 0; !wanted && PickNamedItems && i < kHelperItemFilters; ++i) {
      // strnlen bounds the read, so a filter that fills its array without a closing zero is
      // handled. An empty one is skipped below, since it would match every name.
      const std::string filter(ItemFilters[i], strnlen(ItemFilters[i], kHelperFilterSize));
      if (!filter.empty() && MatchesItemFilter(std::string(dropped.Name, strnlen(dropped.Name, sizeof dropped.Name)), filter))
        wanted = true;
    }
    score = wanted ? 100 : 0;
  }
  if (score == 0) return 0;
  // Money passes without the room check; other items need space in the inventory.
  if (item.Type != kMoneyType && !HelperServices().HasRoomFor(item)) return 0;
  return score;
}

// Returning true ends the tick, so nothing else is done while the hero stays in a safe zone.
// SafeZoneStopSent is 0 when no stop is pending, and leaving the zone resets it so that the next
// visit sends one at once.
bool CAIController::StepSafeZone(uint32_t now) {
  if (Hero->SafeZone == 0) {
    SafeZoneStopSent = 0;
    return false;
  }
  // The stop goes once and waits for the server's answer (or a time-out).
  if (SafeZoneStopSent == 0 || now - SafeZoneStopSent >= kAnswerWaitMs) {
    HelperServices().ChatLine(text::GetGlobalText(3581), ui::TYPE_SYSTEM_MESSAGE);
    network::SendRequestHelperToggle(network::kHelperStop);
    // A clock reading of exactly 0 is stored as 1, because 0 already means "not sent".
    SafeZoneStopSent = now == 0 ? 1 : now;
  }
  return true;
}

bool CAIController::StepPickUp() {
  const world::DroppedItem* best = nullptr;
  int bestScore = 0;
  for (int i = 0; i < world::kMaxDroppedItems; ++i) {
    const world::DroppedItem* dropped = world::GetDroppedItem(i);
    if (dropped == nullptr || dropped->Object.Live == 0 || dropped->Object.Visible == 0) continue;
    const float d = CellDistance(*Hero, dropped->Object.Position[0] / 100.0f, dropped->Object.Position[1] / 100.0f);
    if (!(static_cast<float>(PickupRange) >= d)) continue;
    const int score = ScoreItem(*dropped);
    // The strict comparison keeps the first of equal scores. As wanted items all score 100, the
    // lowest slot in range wins, not the nearest item.
    if (score > bestScore) {
      best = dropped;
      bestScore = score;
    }
  }
  // An item already asked for is not asked for again, and false lets the rest of the tick go on
  // instead of standing over it.
  if (best == nullptr || best == LastPickItem) return false;
  HeroControlState& control = HeroControl();
  // The slot number comes from pointer distance, which relies on the dropped items lying in one
  // array that begins at slot 0.
  const int index = static_cast<int>(best - world::GetDroppedItem(0));
  PickItem = best;
  control.PointedItem = index;
  // The walk's end picks up what the hero control holds as its pick-up:
  // the item walked to, not the last one asked for.
  control.PickupItem = index;
  // Set before the distance test, because a walk needs it on arrival. The branch that sends the
  // request directly takes it back.
  Hero->ArrivalAction = kPendingPickUp;
  float span = 0.0f;
  for (int k = 0; k < 3; ++k) span += std::pow(best->Object.Position[k] - Hero->Object.Position[k], 2.0f);
  // 200 units are two cells. The distance includes height, unlike the range test above.
  if (std::sqrt(span) > kPickupWalkDistance) {
    IHelperServices& services = HelperServices();
    if (services.FindPath(*Hero, static_cast<int>(best->Object.Position[0] / 100.0f),
                          static_cast<int>(best->Object.Position[1] / 100.0f), 0))
      services.StartWalk(*Hero);
  } else {
    // A request held back while an earlier pick-up waits for its answer is
    // no request: the item is asked for again on a later tick.
    if (!network::SendRequestGetItem(index)) {
      Hero->ArrivalAction = kPendingNone;
      return true;
    }
    ClientLogWrite("[HELPER] picks up item %d\r\n", index);
    LastPickItem = best;
    // The request just sent is the pick-up: left pending, it would go out
    // again when the hero's walk ends, for an item the server already gave.
    Hero->ArrivalAction = kPendingNone;
  }
  return true;
}

// Sends at most one request per tick, for the first worn item that needs it. While that request is
// waiting, later slots wait too.
void CAIController::StepRepair(uint32_t now) {
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  if (!AutoRepair || attribute->level < 50) return;
  IHelperServices& services = HelperServices();
  for (int slot = 0; slot < kEquipmentSlots; ++slot) {
    const assets::ITEM& item = attribute->equipment[slot];
    if (item.Type < 0) continue;
    // Repair starts below 70 percent in whole numbers: with a maximum of 50 the limit is 35, so 34
    // is repaired and 35 is not.
    const int maximum = services.MaxDurability(item);
    // An item without durability cannot be repaired.
    if (maximum <= 0 || item.Durability >= maximum * 7 / 10) continue;
    // One request per item, again only when the answer did not come in time.
    if (slot == RepairSlot && now - RepairSent < kAnswerWaitMs) return;
    network::SendRequestRepair(static_cast<uint8_t>(slot), 1);
    RepairSlot = slot;
    RepairSent = now;
    return;
  }
  // Reached when no slot needs repair. Forgetting the slot lets the same item be asked for at once
  // when it wears down again.
  RepairSlot = -1;
}

// ComboStep is 1 after the main attack, 2 after Skill2 and back to 0 after Skill3. A missing or
// dead PreviousTarget returns false, which lets Update go on to the later steps.
bool CAIController::StepCombo() {
  if (!Combo || ComboStep <= 0 || PreviousTarget == nullptr || PreviousTarget->Object.Live == 0 ||
      PreviousTarget->Object.CurrentAction == 6)
    return false;
  // True although nothing was cast: it ends the tick so that no other step disturbs the combo
  // while the current action plays.
  if (!ComboActionFree(*Hero)) return true;
  if (ComboStep == 1 && UseSkill(Skill2.Skill, PreviousTarget, true)) {
    ComboStep = 2;
    return true;
  }
  if (ComboStep == 2 && UseSkill(Skill3.Skill, PreviousTarget, true)) {
    ComboStep = 0;
    return true;
  }
  return false;
}

bool CAIController::StepPartyBuff(uint32_t now) {
  if (!PartySupport || !PartyBuff || !InParty() || !IsTimerElapsed(PartyBuffTimer)) return false;
  IHelperServices& services = HelperServices();
  for (int i = 0; i < PartyCount(); ++i) {
    CHARACTER* member = PartyMember(i, Hero);
    if (member == nullptr) continue;
    for (int j = 0; j < kHelperBuffSlots; ++j) {
      const int skill = PartyBuffSkills[j];
      if (skill <= 0) continue;
      // A buff is due when its interval has run out or when the member does not show it. An
      // interval of 0 makes it due each time. The times are kept per skill and party slot.
      const bool due = now - PartyBuffTimes[j][i] >= static_cast<uint32_t>(PartyBuffInterval) * 1000u ||
                       skill > 649 || services.SkillBuff(skill) == 0 ||
                       !member->Object.Buffs.HasBuff(services.SkillBuff(skill));
      if (!due || member->Object.Live == 0) continue;
      if (UseSkill(skill, member, false)) {
        // Stamped only after UseSkill accepts, so a refused buff stays due.
        PartyBuffTimes[j][i] = now;
        return true;
      }
    }
  }
  return false;
}

// AwaySince marks when the hero was last seen at the start; each check made there moves it
// forward, so the delay counts time spent away.
bool CAIController::StepReturn(int64_t nowNs) {
  if (!ReturnToStart) return false;
  HeroControlState& control = HeroControl();
  if (IsAtStart(StartCellX, StartCellY)) {
    if (Returning) {
      Returning = false;
      Target = nullptr;
      control.PointedCharacter = -1;
    }
    AwaySince = nowNs;
    return false;
  }
  // Seconds are widened to 64 bits before the conversion to nanoseconds; in 32 bits even 10
  // seconds would overflow.
  if (nowNs - AwaySince <= static_cast<int64_t>(ReturnDelay) * 1'000'000'000LL) return false;
  // Moving the mark five seconds on sets the retry pace. With a delay of 10, the first walk starts
  // after 10 seconds away and the next try can come after 15.
  AwaySince += kReturnRetryNs;
  PreviousTarget = Target = nullptr;
  IHelperServices& services = HelperServices();
  ClientLogWrite("[HELPER] walks back to the start %d,%d\r\n", StartCellX, StartCellY);
  if (services.FindPath(*Hero, StartCellX, StartCellY, 0)) {
    Hero->Movement = 1;
    Hero->ArrivalAction = kPendingNone;
    services.StartWalk(*Hero);
  }
  // Tells the walking check in Update that this walk may be broken off for an attacker. It is
  // cleared on arrival at the start.
  Returning = true;
  return true;
}

void CAIController::StepNormalAttack() {
  if (!NormalAttack || Target == nullptr) return;
  HeroControlState& control = HeroControl();
  control.PointedCharacter = world::GetCharacterIndex(Target);
  if (control.PointedCharacter == -1) return;
  control.AttackRepeatMode = 1;
  control.ActionTarget = control.PointedCharacter;
  // The click is held back while the mouse is over the interface or used by a window, and until
  // the click delay has passed, so it does not land in a window.
  if (!control.MouseOnInterface && !HelperServices().IsMouseUsedByWindow() && control.ClickFrames >= control.ClickDelay) {
    client::LeftButtonPressed = 1;
    Hero->ArrivalAction = kPendingAttack;
  }
  // A normal attack breaks the sequence, so the next combo begins again with the main attack.
  ComboStep = 0;
}

// The order of the steps is their priority: one that returns true ends the tick and those after it
// wait. The right button is cleared on every call, before the pace check, so a press set by
// UseSkill lasts until the next call.
void CAIController::Update() {
  // 1. The player's right presses do not reach the hero control while the helper runs.
  client::RightButtonPressed = 0;
  if (Hero == nullptr || assets::CharacterAttr == nullptr) return;
  HeroControlState& control = HeroControl();
  // 2. A vanished or dead target goes.
  if (Target != nullptr && (Target->Object.Live == 0 || Target->Object.CurrentAction == 6)) {
    Target = nullptr;
    control.PointedCharacter = -1;
  }
  // 3. The return delay's clock.
  const int64_t nowNs = static_cast<int64_t>(client::GetClockSource().NowMs() * 1e6);
  // 4. The pace.
  if (!IsTimerElapsed(TickTimer)) return;
  // Set before the steps run, because BuffSelf may replace it with a longer pause.
  TickTimer = IntervalTimer{200.0, 0.0};
  const uint32_t now = HelperNowMs();
  const assets::CharacterAttribute& attribute = *assets::CharacterAttr;
  // 5. No hunting in a safe zone: the server is asked to stop.
  if (StepSafeZone(now)) return;
  // 6. The pet's command, once per run.
  if (PetCommand && !PetCommandSent) {
    network::SendRequestPetCommand(0, PetMode, 0xFFFF);
    PetCommandSent = true;
  }
  // 7. Follow.
  UpdateFollow();
  const float life = static_cast<float>(attribute.life), maxLife = static_cast<float>(attribute.life_max);
  // 8. Potion and self heal.
  if (Hero->Object.Live != 0) {
    // With a threshold of 50 and a maximum life of 900, a potion is used below 450. Life 0 is left
    // out, as is a second check within 500 ms. Drinking does not end the tick, so an attack can
    // follow.
    if (AutoPotion && attribute.life != 0 && static_cast<float>(PotionThreshold) / 100.0f * maxLife > life &&
        now - LastPotionTime >= kCheckSpacingMs) {
      for (const int type : kHealingPotions) {
        if (const int position = HelperServices().FindInventoryItem(type); position >= 0) {
          network::SendRequestUseItem(position, 0);
          break;
        }
      }
      // Stamped even when no potion was found, so the inventory is searched at most every 500 ms.
      LastPotionTime = now;
    }
    if (AutoHeal && HeroKnowsHeal() && attribute.life != 0 &&
        static_cast<float>(HealThreshold) / 100.0f * maxLife > life && HealTarget(Hero))
      return;
  }
  // 9. Party heal first.
  if (InParty() && PartySupport && PartyHealFirst && HeroKnowsHeal() && HealParty()) return;
  // 10. Life drain.
  if (AutoDrainLife && (HeroKnows(214) || HeroKnows(458) || HeroKnows(462)) &&
      life < static_cast<float>(DrainLifeThreshold) / 100.0f * maxLife && Hero->Object.Live != 0 &&
      attribute.life > 0 && SelectTarget() > 0) {
    if (HeroKnows(214) && UseSkill(214, Target, true) && HeroKnows(462) && UseSkill(462, Target, true)) return;
    if (HeroKnows(458) && UseSkill(458, Target, true) && HeroKnows(462) && UseSkill(462, Target, true)) return;
  }
  // 11. Self buff.
  if (AutoBuff && BuffSelf()) return;
  // 12. Pick-up.
  if (StepPickUp()) return;
  // 13. Repair.
  StepRepair(now);
  // 14. While walking only a monster attacking the hero on the way back stops the walk.
  if (Hero->Movement != 0) {
    // An ordinary walk is left to finish, and the steps from the combo on wait for it.
    if (!Returning) return;
    for (int i = 0; i < world::kMaxCharacters; ++i) {
      const CHARACTER* c = world::GetCharacter(i);
      if (c != nullptr && c != Hero && IsLiveMonster(*c) && IsAttackingHero(*c)) {
        // The stand action follows the stop. The attacker is dealt with on a later tick, when
        // Movement no longer ends it here.
        HelperServices().StopWalk(*Hero);
        world::SetCharacterStandAction(*Hero);
        break;
      }
    }
    return;
  }
  // 15. Combo continuation.
  if (StepCombo()) return;
  // 16. Party heal.
  if (PartySupport && InParty() && HeroKnowsHeal() && HealParty()) return;
  // 17. Party buff.
  if (StepPartyBuff(now)) return;
  // 18. Return to the start.
  if (StepReturn(nowNs)) return;
  // 19. Conditional skills, 20. the main attack.
  const bool conditional = !Combo && (UseConditionalSkill(Skill3, Skill3LastUse) || UseConditionalSkill(Skill2, Skill2LastUse));
  // When a conditional skill was handed over, the main attack is skipped, but the normal attack
  // below still gets its turn.
  if (!conditional) {
    const int n = SelectTarget();
    // A new combo does not open until the hero's current action allows it; otherwise the first
    // step would cut into the last one.
    const bool held = Combo && ComboStep == 0 && !ComboActionFree(*Hero);
    if (n > 0 && BasicSkill != 0 && !held && UseSkill(BasicSkill, Target, true)) {
      // Marks the main attack as the combo's first step. StepCombo ignores the mark when Combo is
      // off.
      ComboStep = 1;
      return;
    }
  }
  // 21. Normal attack.
  StepNormalAttack();
}

}  // namespace qx::game
