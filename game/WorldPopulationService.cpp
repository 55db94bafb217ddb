/*
 * Carries out the game-side effects of server answers by passing each call to the subsystem
 * concerned: windows, effects, terrain, siege HUD, guild cache, health bars. The class keeps no
 * state of its own; it reads the hero, the current world and the shared objects afresh when
 * called. A missing hero or window usually just ends the call, or yields -1 where a guild index is
 * asked for. Where two subsystems follow the same monster, one method updates both so that they
 * stay in step.
 */
#include "game/WorldPopulationService.h"

#include "assets/CharacterAttribute.h"
#include "game/AIController.h"
#include "game/HealthBarRefresh.h"
#include "ui/character/BuffIconBar.h"
#include "net/SocialState.h"
#include "net/requests/PartyGuildRequests.h"
#include "answers/WorldEntryGuard.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/itemwindows/PortalRecord.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/hud/ServerHitGame.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/siege/SiegeWarfare.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterFrameServices.h"
#include "world/fx/DamagePoints.h"
#include "world/items/MonkSystem.h"
#include "world/session/GuildCache.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::game {

namespace {

constexpr int kSummonNameText = 485;
constexpr uint16_t kBlockedCellBit = 0x04;
constexpr int kPlayerPainAction = 230;
constexpr int kMonsterPainAction = 5;

// Sub-types whose objects keep their current action when hit; PlayHitReaction leaves them alone
// whatever the damage.
bool IgnoresHits(const world::OBJECT& object) {
  switch (object.SubType) {
    case 66: case 67: case 72: case 249: case 253: case 254: case 255: case 256:
      return true;
    default:
      return false;
  }
}

}  // namespace

void WorldPopulationService::RecalculateHero(network::HeroRecalculation step) {
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return;
  // The names of the two refresh steps do not tell what they do: A copies the defense, B the shown
  // magic damage.
  switch (step) {
    case network::HeroRecalculation::Recalculate: hero->Recalculate(); break;
    case network::HeroRecalculation::CalculateDamage: hero->CalculateDamage(); break;
    case network::HeroRecalculation::RefreshDerivedA: hero->CopyDefense(); break;
    case network::HeroRecalculation::RefreshDerivedB: hero->CopyShownMagicDamage(); break;
    // The third step has nothing to copy.
    case network::HeroRecalculation::RefreshDerivedC: break;
  }
}

void WorldPopulationService::SystemText(int number, int value) {
  ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow();
  if (chat == nullptr) return;
  const std::string format = text::GetGlobalText(number);
  // -1 stands for no argument, so the text goes out as it is and the number -1 cannot be filled
  // in. Any other value, 0 included, goes through the formatter.
  const std::string line = value == -1 ? format : text::FormatTextArgs(format, {value});
  chat->AddText("", line, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
}

void WorldPopulationService::HideAllWindows() {
  if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) windows->HideAll();
}

void WorldPopulationService::ForgetShopOf(int key) {
  world::CHARACTER* character = world::GetCharacter(world::FindCharacterIndex(key));
  if (character == nullptr) return;
  const ui::CNewUIPurchaseShopInventory* shop = ui::GetPurchaseShopWindow();
  ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  // Hides the shop window only when it is open on this very character; another seller's open shop
  // stays. The title goes in either case, so it is removed outside this test.
  if (shop != nullptr && windows != nullptr && windows->IsVisible(ui::kPurchaseShopWindowId) &&
      shop->ShopOwnerIndex() == world::GetCharacterIndex(character))
    windows->Hide(ui::kPurchaseShopWindowId);
  ui::overhead::CPersonalShopTitleMap::GetInstance()->RemoveTitle(character);
}

void WorldPopulationService::ShowWindow(int id, bool shown) {
  ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  // The negative test must precede the casts: -1 as a 32-bit unsigned would become 4294967295.
  if (windows == nullptr || id < 0) return;
  if (shown) {
    windows->Show(static_cast<unsigned>(id));
  } else {
    windows->Hide(static_cast<unsigned>(id));
  }
}

// The grid path of the character's frame services, over the cells a walker
// may enter (the event worlds 65 to 68 have a walk mask of their own).
bool WorldPopulationService::FindPath(world::CHARACTER& character, int x, int y, int tx, int ty) {
  const int world = world::GetMapManager().WorldActive;
  const int mask = world >= 65 && world <= 68 ? 4 : 2;
  return world::CharacterFrameServices().FindPath(x, y, tx, ty, character.Path, 0.0f, mask);
}

int WorldPopulationService::UnpackClassCode(uint8_t classByte) {
  return world::CCharacterManager::UnpackClassCode(classByte);
}

void WorldPopulationService::SpawnEffect(const network::EffectSpawn& spawn) {
  world::GetEffectSpawner().SpawnEffect(spawn.type, spawn.position, spawn.angle, spawn.light, spawn.subType,
                                        spawn.owner);
}

void WorldPopulationService::SpawnJoint(const network::EffectSpawn& spawn) {
  // The one position fills both point arguments, so the joint gets no separate aim. The light is
  // not passed on.
  world::GetEffectSpawner().SpawnJoint(spawn.type, spawn.position, spawn.position, spawn.angle, spawn.subType,
                                       spawn.owner, spawn.scale);
}

void WorldPopulationService::SpawnParticle(const network::EffectSpawn& spawn) {
  world::GetEffectSpawner().SpawnParticle(spawn.type, spawn.position, spawn.angle, spawn.light, spawn.subType,
                                          spawn.scale);
}

void WorldPopulationService::RemoveEffects(network::EffectKind kind, int type, const world::OBJECT* owner,
                                           int subType) {
  world::IEffectSpawner& spawner = world::GetEffectSpawner();
  switch (kind) {
    case network::EffectKind::Effect: spawner.RemoveEffects(type, owner, subType); break;
    case network::EffectKind::Joint: spawner.RemoveJoints(type, owner, subType); break;
    // The spawner removes no particles yet: a standing particle ends by its own life.
    case network::EffectKind::Particle: break;
  }
}

bool WorldPopulationService::HasEffect(int type, const world::OBJECT* owner, int subType) {
  return world::GetEffectSpawner().HasEffect(type, owner, subType);
}

void WorldPopulationService::SetCastleGateBlock(int x, int y, bool blocked) {
  // The four cells in front of the gate: x - 1 to x + 2 of the row behind it.
  for (int cx = x - 1; cx <= x + 2; ++cx) {
    // A gate at x 10, y 20 changes cells 9, 10, 11 and 12 of row 21. Blocking and unblocking must
    // cover the same cells and the same bit, or part of the gate would stay shut.
    if (blocked) {
      world::AddTerrainAttributeBits(cx, y + 1, kBlockedCellBit);
    } else {
      world::RemoveTerrainAttributeBits(cx, y + 1, kBlockedCellBit);
    }
  }
}

void WorldPopulationService::RebindAutoHunt() {
  world::CHARACTER* hero = network::EnteredHero();
  if (hero == nullptr) return;
  CAIController::GetInstance(hero).BindHero(hero);
}

// In the siege world the HUD (52) builds the view of the hero's role: on the
// world's entry and, while it only observes, when guild data comes in; in
// any other world it keeps none.
void WorldPopulationService::RefreshSiegeWindow() {
  ui::CNewUISiegeWarfare* hud = ui::GetSiegeWarfare();
  const world::CHARACTER* hero = world::Hero;
  if (hud == nullptr) return;
  // This test comes before the one for the hero, so leaving the siege world drops the view even
  // while no hero exists.
  if (!world::GetMapManager().IsSiegeWorld()) {
    if (hud->View() != nullptr) hud->ResetView();
    return;
  }
  if (hero == nullptr) return;
  const ui::SiegeViewKind kind = hud->ViewKind();
  // A view for a real role is kept; only no view or an observer's goes on. A hero who observed
  // until his guild data came in therefore gets his new view below.
  if (kind != ui::SiegeViewKind::kNone && kind != ui::SiegeViewKind::kObserver) return;
  // An observer who would observe again keeps his view (and its pictures).
  if (kind == ui::SiegeViewKind::kObserver &&
      ui::CNewUISiegeWarfare::RoleOf(hero->GuildMarkIndex, hero->GuildStatus) == kind)
    return;
  // The order matters: the old view goes first, then the HUD takes the hero's guild mark and
  // status, and the new view is built last, for the role they give.
  hud->ResetView();
  hud->CopyHeroGuild(hero->GuildMarkIndex, hero->GuildStatus);
  hud->InitView();
}

// A character that comes into view while the battle runs: the hero who
// joins the battle gets the siege skills (once; the choice stays).
void WorldPopulationService::RefreshSiegeMarks() {
  ui::CNewUISiegeWarfare* hud = ui::GetSiegeWarfare();
  // View() is tested for null here because the next line reads through it. HasBattleSkills() then
  // keeps a second call from starting the skills again.
  if (hud == nullptr || !world::IsSiegeBattleOn() || hud->View() == nullptr) return;
  if (!hud->View()->HasBattleSkills()) hud->StartBattleSkills();
}

std::string WorldPopulationService::SummonNameText() { return text::GetGlobalText(kSummonNameText); }

void WorldPopulationService::PlayHitReaction(world::CHARACTER& target, int damage) {
  world::OBJECT& object = target.Object;
  // No reaction to a damage of 0 or less, for a character whose DieTimer is not zero, or for the
  // sub-types above.
  if (damage < 1 || target.DieTimer.current != 0.0 || IgnoresHits(object)) return;
  if (target.IsRidingHelper2() || target.IsRidingHelper3() || target.IsRidingHelper4()) return;
  // Kind is tested first, so a Kind 1 object with sub-type 3 still plays 230, while another kind
  // with sub-type 3 or 4 plays nothing.
  if (object.Kind == 1) {
    world::SetObjectAction(object, kPlayerPainAction, 1);
  } else if (object.SubType != 3 && object.SubType != 4) {
    world::SetObjectAction(object, kMonsterPainAction, 1);
  }
}

std::string WorldPopulationService::WorldName() { return world::GetMapManager().GetWorldName(-1); }

int WorldPopulationService::HeroGuildIndex() {
  const world::CHARACTER* hero = network::EnteredHero();
  // -1 without an entered hero; a caller must test for it before using the result as an index.
  return hero != nullptr ? hero->GuildMarkIndex : -1;
}

bool WorldPopulationService::GuildWarOn() { return network::GetGuildWarState().inWar; }

std::string WorldPopulationService::EnemyGuildName() { return network::GetGuildWarState().enemyName; }

// The cache keys guilds by their number as a signed 32-bit key.
int WorldPopulationService::FindGuildIndex(uint32_t number) {
  return world::CGuildCache::Instance().FindGuild(static_cast<int32_t>(number));
}

int WorldPopulationService::AppendGuild(uint32_t number) {
  // The cast must match the one in FindGuildIndex: 0xFFFFFFFF goes in as -1, and a lookup under a
  // different key would miss it.
  return world::CGuildCache::Instance().AddGuild(static_cast<int32_t>(number));
}

void WorldPopulationService::RequestGuildInfo(uint32_t number) { network::SendRequestGuildInfo(number); }

int WorldPopulationService::FindGuildMarkIndexByName(const std::string& name) {
  // Scans the cache from the start with an exact comparison, case included. With equal names the
  // lowest index wins, and -1 tells that none matched.
  const world::CGuildCache& cache = world::CGuildCache::Instance();
  for (int i = 0; i < cache.Count(); ++i)
    if (name == cache.GuildName(i)) return i;
  return -1;
}

// A plain number rises without the ground test and without a pop.
void WorldPopulationService::CreateDamageNumber(const float* position, int value, const float* colour, float size) {
  world::fx::CreatePoint(position, value, colour, size, true, false, 0.0f);
}

void WorldPopulationService::ShowDamagePoints(const network::DamageNumber& number) {
  world::fx::ShowDamagePoints(number.position, number.damage, number.kind, number.onHero, number.colour, number.size,
                              number.twoLayer, number.threeLayer);
}

void WorldPopulationService::QueueComboNumber(int damage, int kind, bool twoLayer, bool last) {
  // Bit 0x20 marks the last hit and 0x10 the ones before it; 0x40 is added for two layers. A last,
  // two-layer hit gives 0x60, a plain earlier one 0x10.
  const uint8_t flag = static_cast<uint8_t>((last ? 0x20 : 0x10) | (twoLayer ? 0x40 : 0));
  world::GetMonkSystem().QueueDamageNumber(damage, kind, flag, last);
}

void WorldPopulationService::ShowComboNumbers(int key, world::OBJECT& object) {
  world::GetMonkSystem().FlushDamageNumbers(key, object);
}

void WorldPopulationService::AddHuntingDamage(uint64_t damage) {
  ui::hud::CInstantHuntingLog::GetInstance().AddDamage(damage);
}

void WorldPopulationService::UpdateHeroBar() {
  const assets::CharacterAttribute* attr = assets::CharacterAttr;
  // Both pointers are needed: the key comes from the world's hero, life and shield from the
  // attributes.
  if (world::Hero == nullptr || attr == nullptr) return;
  ui::hud::HealthBarOverlay::GetInstance().UpdateHeroBar(world::Hero->Key, attr->level, attr->life, attr->life_max,
                                                         attr->shield, attr->shield_max);
}

void WorldPopulationService::OnHeroHit() { ui::hud::ServerHitGame::GetInstance().Trigger(); }

void WorldPopulationService::ApplyMonsterBarDamage(int key, int damage) {
  // Both calls take the key cut to 16 bits, so the bar and the hit note refer to the same monster;
  // key 65537 would become 1.
  ui::hud::HealthBarOverlay::GetInstance().ApplyDamage(static_cast<uint16_t>(key), damage);
  NoteMonsterHit(static_cast<uint16_t>(key));
}

void WorldPopulationService::RemoveHealthBar(int key) {
  // Counterpart of ApplyMonsterBarDamage: the bar goes here, the noted target in the next call,
  // both under the same 16-bit key.
  ui::hud::HealthBarOverlay::GetInstance().RemoveBar(static_cast<uint16_t>(key));
  ForgetMonsterTarget(static_cast<uint16_t>(key));
}

// The siege side buffs mark the character; other buffs of a viewport record
// are no side.
void WorldPopulationService::SetSiegeBuffCostume(world::CHARACTER& character, int id) {
  if (id >= 14 && id <= 17) world::SetSiegeSideMark(character, id);
}

void WorldPopulationService::ClearSiegeBuffCostume(world::CHARACTER& character, int id) {
  // No id range is tested here, unlike in SetSiegeBuffCostume: the id of the removed buff is
  // passed on as it is.
  world::OnSiegeBuffRemoved(character, id);
}

void WorldPopulationService::RefreshHeroBuffList() {
  if (world::Hero != nullptr) ui::character::RefreshBuffBarFor(&world::Hero->Object);
}

void WorldPopulationService::SaveDeathPosition(int world, int x, int y) {
  ui::GetPortalMgr().SaveDeathPosition(world, x, y);
}

}  // namespace qx::game
