/*
 * Connects the auto-hunt helper to the client's systems and handles its start, stop and timers.
 * Code here reaches the client through HelperServices, which returns the registered services or a
 * default object. RequestToggle only sends a request; Start and Stop change the running state, and
 * each does nothing when that state is already reached. Start saves the player's auto-attack
 * option and Stop puts it back, so the two work as a pair.
 */
#include "game/AIController.h"
#include "game/HelperSettingsWindowAccess.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "game/HeroCastSteps.h"
#include "game/HeroControl.h"
#include "game/LineOfSight.h"
#include "game/SkillManager.h"
#include "html/AutoStatusBadge.h"
#include "html/RmlSettings.h"
#include "net/requests/HelperShopRequests.h"
#include "net/requests/InventoryWindows.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/hud/MacroGaugeBar.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "world/character/CharacterDrawPass.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/MasterSkillValues.h"
#include "world/items/ItemSystemServices.h"
#include "world/maps/MapManager.h"

namespace qx::game {

namespace {

constexpr int kInventoryPositions = 192;
constexpr int kHeroSkillList = 150;

IHelperServices g_defaultHelperServices;
IHelperServices* g_helperServices = nullptr;

// One epoch serves every IntervalTimer, so their LastMs values are times since that epoch and not
// raw clock readings.
bool g_epochSet = false;
double g_epochMs = 0.0;

}  // namespace

// ---- The client's answers ----

int IHelperServices::FindInventoryItem(int type) {
  network::IInventoryWindows& inventory = network::InventoryWindows();
  // The search goes upwards, so the lowest position wins when several items share the type.
  for (int index = 0; index < kInventoryPositions; ++index)
    if (const assets::ITEM* item = inventory.FindItem(index); item != nullptr && item->Type == type) return index;
  return -1;
}
bool IHelperServices::HasManaPotion() { return cast_steps::FindManaPotion() >= 0; }
bool IHelperServices::HasRoomFor(const assets::ITEM& item) {
  const ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  return inventory != nullptr && inventory->HasRoomFor(item);
}
bool IHelperServices::IsLineOfSightClear(int x1, int y1, int x2, int y2) {
  return game::IsLineOfSightClear(x1, y1, x2, y2, false);
}
bool IHelperServices::FindPath(world::CHARACTER& hero, int x, int y, int distance) {
  // The target fields are single bytes. Without the clamp a cell of 300 would wrap to 44; with it,
  // 255 is stored.
  hero.TargetX = static_cast<uint8_t>(std::clamp(x, 0, 255));
  hero.TargetY = static_cast<uint8_t>(std::clamp(y, 0, 255));
  return world::CharacterFrameServices().FindPath(hero.PositionX, hero.PositionY, x, y, hero.Path,
                                                  static_cast<float>(distance), 2);
}
void IHelperServices::StartWalk(world::CHARACTER& hero) { StartHeroWalk(hero, hero.Object); }
void IHelperServices::StopWalk(world::CHARACTER& hero) { StopHeroWalk(&hero, true); }
void IHelperServices::SkillCosts(int skill, int& mana, int& distance, int& ag) {
  CSkillManager::GetSkillInfo(skill, nullptr, 0, &mana, &distance, &ag);
}
int IHelperServices::BaseSkill(int skill) { return world::GetMasterSkillValues().GetBaseSkillIndex(skill); }
bool IHelperServices::IsMouseUsedByWindow() {
  const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  return windows != nullptr && windows->IsMouseUsedByWindow();
}
int IHelperServices::MaxDurability(const assets::ITEM& item) {
  return world::GetItemTextHelpers().GetItemMaxDurability(item);
}
void IHelperServices::ChatLine(const std::string& text, int type) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, type, 0, nullptr);
}
void IHelperServices::MessageBox(const std::string& text) { ui::CreateCommonMessageBox(text, 0xFFFFFFFFu); }
bool IHelperServices::AutoAttackOn() {
  ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  return windows != nullptr && windows->GetOptionWindow()->IsAutoAttackOn();
}
void IHelperServices::SetAutoAttack(bool on) {
  if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) windows->GetOptionWindow()->SetAutoAttack(on);
}
int IHelperServices::MinimumLevel() {
  return static_cast<int>(client::GetClientCustomData().BlockWord(156));
}
bool IHelperServices::InRazozUdezovWorld() { return world::GetMapManager().IsChaosCastleWorld(); }
void IHelperServices::StartGauge() {
  if (ui::hud::CNewUIMacroGaugeBar* gauge = ui::hud::GetMacroGaugeBar()) gauge->Start();
}
void IHelperServices::StopGauge() {
  if (ui::hud::CNewUIMacroGaugeBar* gauge = ui::hud::GetMacroGaugeBar()) gauge->Stop();
}
void IHelperServices::ShowStartEffect(int range) { world::ShowHelperPulseRing(range); }
// Without a loaded attribute record the answer is 0, the same as for a free account.
int IHelperServices::AccountType() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->account_level : 0; }

IHelperServices& HelperServices() { return g_helperServices != nullptr ? *g_helperServices : g_defaultHelperServices; }
void SetHelperServices(IHelperServices* services) { g_helperServices = services; }
bool HelperServicesRegistered() { return g_helperServices != nullptr; }
void RegisterHelperServices() {
  // Static, because SetHelperServices keeps only the pointer and the object must outlive this
  // call.
  static IHelperServices client;
  SetHelperServices(&client);
  // The settings windows edit this engine's record.
  RegisterHelperSettingsWindowAccess();
  // The buff bar's auto-hunt banner runs from the start the ring records.
  ui::character::GetCharacterSheetHooks().autoHuntStartTick = [] { return world::GetHelperPulseRing().StartTick; };
  ui::character::GetCharacterSheetHooks().autoHuntHtmlBadge = [] {
    return qxrml::IsPanelEnabled("Enable") && qxrml::IsPanelEnabled(qxrml::kAutoStatusDocument);
  };
}

// ---- Clock and timers ----

uint32_t HelperNowMs() { return static_cast<uint32_t>(static_cast<int64_t>(client::GetClockSource().NowMs())); }

// Timers keep their own LastMs; only the shared starting point is taken anew at the next
// IsTimerElapsed call that gets past the interval check.
void ResetTimerEpoch() { g_epochSet = false; }

bool IsTimerElapsed(IntervalTimer& timer) {
  // An interval of 0 or less never elapses, so a default IntervalTimer is switched off.
  if (timer.IntervalMs <= 0.0) return false;
  const double now = client::GetClockSource().NowMs();
  // A clock that has moved back before the epoch starts a new one, which keeps t from turning
  // negative.
  if (!g_epochSet || now < g_epochMs) {
    g_epochSet = true;
    g_epochMs = now;
  }
  const double t = now - g_epochMs;
  // A LastMs of 0 means not armed yet. A 300 ms timer first asked at t = 1000 returns false and
  // elapses from 1300 on. If the first call falls on t = 0 it stays unarmed, and the next call
  // arms it.
  if (timer.LastMs == 0.0) timer.LastMs = t;
  if (t - timer.LastMs >= timer.IntervalMs) {
    // Restarts from the current time, not from the due time. If the 1300 mark is only noticed at
    // 1340, the next one is due at 1640, and missed intervals are not made up.
    timer.LastMs = t;
    return true;
  }
  return false;
}

// ---- Helpers of the tick and the windows ----

int HeroSkillIndexOf(int skill) {
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  // Skill 0 stands for no skill and must not match a list entry that holds 0.
  if (skill == 0 || attribute == nullptr) return -1;
  for (int i = 0; i < kHeroSkillList; ++i)
    if (attribute->skills[i] == skill) return i;
  return -1;
}

std::vector<std::string> SplitFilterText(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  // The part after the last plus ends the loop, so there is always at least one part. "a++b" gives
  // "a", an empty part and "b", and an empty text gives one empty part.
  for (;;) {
    const size_t plus = text.find('+', from);
    parts.push_back(text.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
    if (plus == std::string::npos) return parts;
    from = plus + 1;
  }
}

// ---- The engine ----

CAIController::CAIController(world::CHARACTER* hero) : Hero(hero) {}

CAIController& CAIController::GetInstance(world::CHARACTER* hero) {
  // The argument counts only in the call that creates the controller. Later calls ignore it, so a
  // new character has to come through SetHero or BindHero.
  static CAIController controller(hero);
  return controller;
}

void CAIController::SetHero(world::CHARACTER* hero) {
  Hero = hero;
  PetCommandSent = false;
  ComboStep = 0;
  // Targets and items are plain pointers picked for the former character, so none is carried over.
  // Running and the settings stay as they are.
  Target = PreviousTarget = nullptr;
  PickItem = LastPickItem = nullptr;
}

bool CAIController::CanStart() {
  IHelperServices& services = HelperServices();
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  const int minimum = services.MinimumLevel();
  // The null test has to come before the level is read. A missing attribute record is answered
  // with the same box as a level that is too low.
  if (attribute == nullptr || attribute->level < minimum) {
    services.MessageBox(text::FormatTextArgs(text::GetGlobalText(3573), {minimum}));
    return false;
  }
  if ((Hero != nullptr && Hero->SafeZone != 0) || services.InRazozUdezovWorld()) {
    services.MessageBox(text::GetGlobalText(3574));
    return false;
  }
  // One configured attack skill is enough. A hero whose base class is 2 may start without any.
  if (BasicSkill > 0 || Skill2.Skill > 0 || Skill3.Skill > 0 || (Hero != nullptr && Hero->GetBaseClass() == 2))
    return true;
  services.MessageBox(text::GetGlobalText(3577));
  return false;
}

// CanStart is asked only on the way to a start, so a stop request is never held back by level,
// place or skills.
void CAIController::RequestToggle() {
  if (Running)
    network::SendRequestHelperToggle(network::kHelperStop);
  else if (CanStart())
    network::SendRequestHelperToggle(network::kHelperStart);
}

void CAIController::Start() {
  // A second call during a run would save the helper's own auto-attack setting as the player's,
  // and Stop would then restore the wrong one.
  if (Running) return;
  IHelperServices& services = HelperServices();
  SavedAutoAttack = services.AutoAttackOn();
  // Auto-attack runs along with the helper except in combo mode, where it is turned off.
  services.SetAutoAttack(!Combo);
  Running = true;
  PetCommandSent = false;
  Target = PreviousTarget = nullptr;
  PickItem = nullptr;
  StartCellX = Hero != nullptr ? Hero->PositionX : 0;
  StartCellY = Hero != nullptr ? Hero->PositionY : 0;
  LastActionChange = 0;
  LastSeenAction = Hero != nullptr ? Hero->Object.CurrentAction : 0;
  // AwaySince is kept in nanoseconds, unlike the millisecond times below: 1500 ms becomes
  // 1,500,000,000.
  AwaySince = static_cast<int64_t>(client::GetClockSource().NowMs() * 1e6);
  LastHealTime = LastPotionTime = BuffCheckTime = Skill2LastUse = Skill3LastUse = 0;
  // With LastMs at 0, both timers arm on their first check and elapse 300 ms later at the
  // earliest.
  PartyBuffTimer = PartyHealTimer = IntervalTimer{300.0, 0.0};
  Returning = false;
  SafeZoneStopSent = RepairSent = 0;
  RepairSlot = -1;
  for (auto& row : PartyBuffTimes) std::fill(std::begin(row), std::end(row), 0u);
  for (int j = 0; j < kHelperBuffSlots; ++j) {
    const int skill = BuffSkills[j];
    // BaseSkill is asked only for ids 1 to 649; anything else gets base 0 and so no party buff.
    const int base = skill >= 1 && skill <= 649 ? services.BaseSkill(skill) : 0;
    // The test is on the base skill, but the configured id is stored. A skill with base 27 enters
    // the party list under its own id, and one with another base leaves a 0 in its slot.
    PartyBuffSkills[j] = base == 16 || base == 27 || base == 28 ? skill : 0;
  }
  services.StartGauge();
  services.ShowStartEffect(HuntingRange);
  services.ChatLine(text::GetGlobalText(3578), ui::TYPE_ERROR_MESSAGE);
  ClientLogWrite("[HELPER] started at %d,%d, range %d, skill %d\r\n", StartCellX, StartCellY, HuntingRange, BasicSkill);
}

void CAIController::Stop() {
  // Without a run there is no saved option from Start, so a stray call must not overwrite the
  // player's auto-attack setting.
  if (!Running) return;
  IHelperServices& services = HelperServices();
  Running = false;
  // Following a party member ends with the run; -1 means nobody is followed.
  FollowPartyIndex = -1;
  services.SetAutoAttack(SavedAutoAttack);
  services.StopGauge();
  services.ChatLine(text::GetGlobalText(3579), ui::TYPE_ERROR_MESSAGE);
  ClientLogWrite("[HELPER] stopped\r\n");
}

}  // namespace qx::game
