// The auto-hunt helper: its settings (kept by the game server as a 256-byte
// block), its start and stop (only on the server's answer) and its tick,
// which at most every 200 ms decides one thing for the hero and hands it to
// the hero control the mouse drives: a walk, a pointed monster with the
// current skill and a right press, a normal attack, a pick-up; potions,
// repairs, the pet command and the stop request go out directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/CharacterLookup.h"

namespace qx::world {
struct DroppedItem;
}
namespace qx::assets {
struct ITEM;
}

namespace qx::game {

inline constexpr size_t kHelperBlockSize = 256;
inline constexpr int kHelperItemFilters = 12;
inline constexpr size_t kHelperFilterSize = 28;
inline constexpr size_t kHelperFilterWire = 16;
inline constexpr int kHelperBuffSlots = 3;
inline constexpr int kHelperPartySlots = 10;

// A pacing timer on the helper clock: IsTimerElapsed arms it on its first
// call and then elapses it once per interval.
struct IntervalTimer {
  double IntervalMs = 0.0;
  double LastMs = 0.0;
};
// The interval test shared by the helper's timers.
bool IsTimerElapsed(IntervalTimer& timer);
// Forgets the timers' shared epoch (tests, a new clock).
void ResetTimerEpoch();

// One extra attack skill: every DelaySeconds, or when enough monsters are near.
struct HelperSkillSlot {
  int32_t Skill = 0;
  bool UseDelay = false;
  int32_t DelaySeconds = 0;
  bool UseCondition = false;
  int32_t ConditionKind = 0;
  int32_t ConditionCount = 0;  // 0..3: at least 2..5 monsters
};

// What the helper asks of the hero's surroundings: the inventory, the paths
// and walks, the skill table, the windows and the chat log. The default
// answers from the client's systems; tests register their own.
class IHelperServices {
 public:
  virtual ~IHelperServices() = default;
  // Inventory position of the first item of the type (any level), -1 none.
  virtual int FindInventoryItem(int type);
  virtual bool HasManaPotion();
  // The bag has room for the item.
  virtual bool HasRoomFor(const assets::ITEM& item);
  virtual bool IsLineOfSightClear(int x1, int y1, int x2, int y2);
  // A path from the hero's cell into its path record, ending within distance cells.
  virtual bool FindPath(world::CHARACTER& hero, int x, int y, int distance);
  virtual void StartWalk(world::CHARACTER& hero);
  virtual void StopWalk(world::CHARACTER& hero);
  // Mana cost, reach in cells and AG cost of a skill.
  virtual void SkillCosts(int skill, int& mana, int& distance, int& ag);
  // The buff a skill gives its target (0 none).
  virtual int SkillBuff(int /*skill*/) { return 0; }
  virtual int BaseSkill(int skill);
  virtual bool IsMouseUsedByWindow();
  virtual int MaxDurability(const assets::ITEM& item);
  virtual void ChatLine(const std::string& text, int type);
  virtual void MessageBox(const std::string& text);
  virtual bool AutoAttackOn();
  virtual void SetAutoAttack(bool on);
  // The hero level from which the helper may start.
  virtual int MinimumLevel();
  virtual bool InRazozUdezovWorld();
  // The gauge window's run clock.
  virtual void StartGauge();
  virtual void StopGauge();
  // The ring that spreads on the ground around the hero from the start (the
  // character pass's pulse ring of the hunting range).
  virtual void ShowStartEffect(int range);
  // The logged-in account's type (0 a free account).
  virtual int AccountType();
};
IHelperServices& HelperServices();
// Registers the services (not owned); null restores the client's own answers.
void SetHelperServices(IHelperServices* services);
bool HelperServicesRegistered();
// The boot's registration of the client's answers.
void RegisterHelperServices();

class CAIController {
 public:
  // The one engine; the first call binds it to the hero's character.
  static CAIController& GetInstance(world::CHARACTER* hero = nullptr);
  explicit CAIController(world::CHARACTER* hero);

  world::CHARACTER* HeroCharacter() const { return Hero; }
  // Binds the engine to the hero's new character and forgets its targets and combo.
  void SetHero(world::CHARACTER* hero);
  // SetHero when the hero's character is another one (every players' viewport answer calls it).
  void BindHero(world::CHARACTER* hero) {
    if (hero != Hero) SetHero(hero);
  }

  // ---- Settings and their block ----
  bool IsRunning() const { return Running; }
  void Reset();
  bool LoadSettings(const uint8_t* block);
  bool PackSettings(uint8_t* block) const;
  // Packs and sends the block, then the confirmation line.
  void SaveSettings();

  // ---- Start and stop ----
  // The start check; a refusal shows its own box.
  bool CanStart();
  // The start and stop rule of every control: stop while running, else start when allowed.
  void RequestToggle();
  void Start();
  void Stop();

  // ---- Tick ----
  void Update();
  int SelectTarget();
  bool UseSkill(int skill, world::CHARACTER* character, bool monsterOnly);
  bool UseConditionalSkill(const HelperSkillSlot& slot, uint32_t& lastUse);
  bool HealTarget(world::CHARACTER* character);
  bool HealParty();
  bool BuffSelf();
  int ScoreItem(const world::DroppedItem& item);
  static bool MatchesItemFilter(const std::string& name, const std::string& filter);
  bool IsAttackingHero(const world::CHARACTER& character) const;
  bool IsAtStart(int x, int y) const;
  float DistanceTo(const world::CHARACTER* character) const;
  void SetFollowTarget(int partySlot, const std::string& name);
  void UpdateFollow();

  // ---- Running state ----
  world::CHARACTER* Hero = nullptr;
  bool Running = false;
  world::CHARACTER* Target = nullptr;
  world::CHARACTER* PreviousTarget = nullptr;
  const world::DroppedItem* LastPickItem = nullptr;
  const world::DroppedItem* PickItem = nullptr;
  uint32_t LastSkillTime = 0, Skill2LastUse = 0, Skill3LastUse = 0, LastHealTime = 0, LastPotionTime = 0,
           BuffCheckTime = 0;
  int32_t PendingBuffSkill = 0;
  uint32_t PendingBuffStart = 0;
  IntervalTimer PartyBuffTimer, PartyHealTimer, TickTimer{150.0, 0.0};
  int32_t StartCellX = 0, StartCellY = 0;
  int64_t AwaySince = 0;  // helper clock, nanoseconds
  int32_t ComboStep = 0;
  bool SavedAutoAttack = false;
  uint32_t PartyBuffTimes[kHelperBuffSlots][kHelperPartySlots] = {};
  bool PetCommandSent = false;
  uint32_t LastActionChange = 0;
  // The hero's action at the last target choice: a different one is a change.
  uint16_t LastSeenAction = 0;
  bool Returning = false;
  // The last safe-zone stop and repair request (helper clock, ms; 0 none),
  // so each goes once and waits for the answer.
  uint32_t SafeZoneStopSent = 0;
  uint32_t RepairSent = 0;
  int RepairSlot = -1;

  // ---- Settings ----
  int32_t HuntingRange = 1;
  bool AutoPotion = false;
  uint8_t PotionThreshold = 50;
  bool AutoHeal = false;
  uint8_t HealThreshold = 50;
  bool AutoDrainLife = false;
  uint8_t DrainLifeThreshold = 50;
  bool LongRangeCounterAttack = false;
  bool ReturnToStart = false;
  int32_t ReturnDelay = 0;
  int32_t BasicSkill = 0;
  HelperSkillSlot Skill2, Skill3;
  bool Combo = false, PartySupport = false, PartyHealFirst = false;
  uint8_t PartyHealThreshold = 50;
  bool PartyBuff = false;
  int32_t PartyBuffInterval = 0;
  bool PetCommand = false;
  int32_t PetMode = 0;
  bool AutoBuff = false;
  int32_t BuffSkills[kHelperBuffSlots] = {};
  int32_t PartyBuffSkills[kHelperBuffSlots] = {};
  int32_t PickupRange = 1;
  bool AutoRepair = false, PickAllItems = false, PickSelectedItems = true, PickJewels = false, PickSetItems = false,
       PickExcellentItems = false, PickZen = false, PickNamedItems = false;
  char ItemFilters[kHelperItemFilters][kHelperFilterSize] = {};
  bool ExtraOption1 = false, ExtraOption2 = false, ExtraOption3 = false;
  bool NormalAttack = false;
  int32_t FollowPartyIndex = -1;

 private:
  void ResetSettings();
  bool StepSafeZone(uint32_t now);
  bool StepPickUp();
  void StepRepair(uint32_t now);
  bool StepCombo();
  bool StepPartyBuff(uint32_t now);
  bool StepReturn(int64_t nowNs);
  void StepNormalAttack();
  bool HeroKnows(int skill) const;
  bool HeroKnowsHeal() const { return HeroKnows(26) || HeroKnows(413); }
};

// The helper clock in milliseconds (the injectable clock source).
uint32_t HelperNowMs();
// The position of the skill id in the hero's skill list; -1 for 0 or absent.
int HeroSkillIndexOf(int skill);
// The filter split at every plus sign, empty parts kept.
std::vector<std::string> SplitFilterText(const std::string& text);

}  // namespace qx::game
