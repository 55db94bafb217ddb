#include "scenes/ClientLoginFlowServices.h"

#include <cstring>

#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "game/HeroControl.h"
#include "game/Notices.h"
#include "game/session/ServerMove.h"
#include "answers/HeroStateAnswers.h"
#include "answers/HeroStateServices.h"
#include "answers/HeroVitalsAnswers.h"
#include "net/LoginFlowState.h"
#include "net/SocialState.h"
#include "answers/MoveCombatServices.h"
#include "answers/ViewportAnswers.h"
#include "answers/WorldPopulationServices.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "scenes/CharacterSceneWorld.h"
#include "scenes/MainSceneWorld.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharacterRoster.h"
#include "ui/ReconnectSession.h"
#include "ui/NewUISystem.h"
#include "ui/ServerImmigrationErrorMsgBox.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/UIManager.h"
#include "ui/UIMapName.h"
#include "ui/WorldInterfaceReset.h"
#include "ui/hud/MasterSkillTree.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/GuildMarkDraw.h"
#include "world/character/CharacterClasses.h"
#include "world/maps/EventDirections.h"
#include "world/maps/WorldModuleChains.h"
#include "world/session/ClassicQuests.h"
#include "world/session/DuelState.h"
#include "world/session/GuildCache.h"

namespace qx::scenes {

namespace {

constexpr int kRirUrazWorld = 34;
constexpr unsigned kEventMatchWindow = 67;
constexpr unsigned kGuardianEventWindow = 71;
constexpr int kBloodCastleSound = 139;
constexpr int kChaosCastleSounds[] = {153, 158};
constexpr int kFirstGuardianSound = 902;
constexpr int kLastGuardianSound = 905;

bool InWorlds(int world, int first, int last) { return world >= first && world <= last; }

// The monster marks the damage answers set for the hero's targets.
void ClearMonsterMarks() {
  if (world::g_iCharacterKeyMarkCount == 0) return;
  std::memset(world::g_byCharacterKeyMark, 0, sizeof world::g_byCharacterKeyMark);
  world::g_iCharacterKeyMarkCount = 0;
}

// The experience values go to the master set while the hero is in master
// mode by the class and level the selection left and the threshold the
// record already holds.
void FillExperience(assets::CharacterAttribute& attr, const HeroJoinValues& join) {
  const bool master = attr.IsMasterLevel();
  network::MasterLevelValues& masterValues = network::g_MasterLevel;
  attr.experience = attr.base_experience = attr.next_experience = 0;
  masterValues.experience = masterValues.baseExperience = masterValues.nextExperience = 0;
  if (master) {
    masterValues.experience = join.experience;
    masterValues.baseExperience = join.levelStartExperience;
    masterValues.nextExperience = join.nextLevelExperience;
  } else {
    attr.experience = join.experience;
    attr.base_experience = join.levelStartExperience;
    attr.next_experience = join.nextLevelExperience;
  }
}

void FillAttributes(assets::CharacterAttribute& attr, const HeroJoinValues& join) {
  attr.level_up_point = static_cast<int32_t>(join.levelUpPoints);
  attr.strength = join.stats[0];
  attr.dexterity = join.stats[1];
  attr.vitality = join.stats[2];
  attr.energy = join.stats[3];
  attr.charisma = join.stats[4];
  attr.life = join.life;
  attr.life_max = join.maxLife;
  attr.mana = join.mana;
  attr.mana_max = join.maxMana;
  attr.shield = join.shield;
  attr.shield_max = join.maxShield;
  attr.skill_mana = join.ag;
  attr.skill_mana_max = join.maxAg;
  attr.ability = 0;
  for (uint16_t& times : attr.ability_times) times = 0;
  attr.add_point = static_cast<int16_t>(join.valuesAfterAg[0]);
  attr.max_add_point = static_cast<int16_t>(join.valuesAfterAg[1]);
  attr.minus_point = join.valuesAfterAg[2];
  attr.max_minus_point = join.valuesAfterAg[3];
  attr.gold = join.money;
  attr.gold_clamped = static_cast<int32_t>(join.shownMoney);
  attr.account_level = join.secondAttributeByte;
  attr.reset = static_cast<int32_t>(join.valueAfterLevel);
  attr.max_character_level = static_cast<int32_t>(join.masterThreshold);
  // The inventory-expansion window (23) takes join.inventoryExpansions and
  // join.expansionValue when the custom data enables expansions; the record
  // keeps no hero counter of its own yet.
}

// The hero's record leaves the pool, and so does any record of its key.
void DeletePreviousHero(uint16_t key) {
  world::CHARACTER* previous = world::Hero;
  if (previous != nullptr && previous->IsLive() && world::GetCharacterIndex(previous) != world::kNoCharacter)
    world::DeleteCharacterRecord(previous, nullptr);
  world::DeleteCharacter(key);
}

world::CHARACTER& MakeHero(const assets::CharacterAttribute& attr, const HeroJoinValues& join) {
  const uint16_t key = network::g_wHeroKey;
  DeletePreviousHero(key);
  world::CHARACTER& hero = *world::CreateCharacter(key, world::MODEL_PLAYER, join.gridX, join.gridY, join.angle);
  hero.Key = key;
  hero.Class = attr.class_code;
  hero.Skin = 0;
  hero.PKLevel = join.pkLevel;
  hero.StatusFlags = join.statusFlags;
  // The same byte is the control code the game-master tests read.
  hero.CtlCode = join.statusFlags;
  hero.Object.Kind = 1;
  world::Hero = &hero;
  world::ApplyHeroEquipment(hero);
  // The Gear Score (33) stays the creation's 0 until the score is computed.
  std::memset(hero.Name, 0, sizeof hero.Name);
  std::memcpy(hero.Name, attr.name, strnlen(attr.name, sizeof attr.name));
  return hero;
}

// Sounds of the event worlds that loop on when the hero leaves them.
void StopSoundsOfOtherWorlds(int world) {
  if (!world::IsBloodCastleWorld(world)) audio::StopSoundEffect(kBloodCastleSound);
  if (!world::IsChaosCastleWorld(world))
    for (int sound : kChaosCastleSounds) audio::StopSoundEffect(sound);
  if (!InWorlds(world, 69, 72))
    for (int sound = kFirstGuardianSound; sound <= kLastGuardianSound; ++sound) audio::StopSoundEffect(sound);
}

}  // namespace

void ClientLoginFlowServices::ReleaseGameWorld(bool resetHeroSpeeds) {
  // Only the tracks of the music table stop: music that came from another
  // path plays on.
  audio::StopAllMusicTracks();
  audio::StopAllSoundEffects();
  network::MoveCombatServices().ReturnPickedItem();
  ui::ClearInterfaceOfTheWorld();
  LeaveGameWorld();
  // The world's notices and its name banner stay with the world: the
  // character or login scene after it shows neither.
  game::ClearNoticeTable();
  if (ui::CUIMapName* banner = ui::GetUIMapName()) banner->Reset();
  world::ResetWorldModuleState();
  world::ResetDirectionOnLeavingGame();
  // What the pointer last rested on (an NPC, an item, a monster) was the
  // world's: the scene after it draws the plain pointer, not the talk, pick
  // up or attack picture of the last pick.
  game::ResetHeroControlTargets();
  // The boss's damage board ("Top Dano") was the leaving hero's: the next
  // one must not see that hero's damage until his own server sends a board.
  network::ClearTargetPanel();
  if (resetHeroSpeeds && assets::CharacterAttr != nullptr) {
    assets::CharacterAttr->attack_speed = 0;
    assets::CharacterAttr->magic_speed = 0;
  }
}

// The interface's own world textures (16) go with its windows.
void ClientLoginFlowServices::ReleaseInterfaceWorldTextures() { world::ClearCharacters(-1); }

void ClientLoginFlowServices::ClearPerAccountState() { ClearMonsterMarks(); }

void ClientLoginFlowServices::RefreshGuildRelationMarks() { network::RefreshGuildRelationMarks(); }

// The creation result's class byte is in the list's packed form.
void ClientLoginFlowServices::CreateNewCharacter(const SelectCharacter& character) {
  if (world::CHARACTER* old = GetRosterCharacter(character.slot); old != nullptr && old->IsLive())
    world::DeleteCharacterRecord(old, nullptr);
  FillRosterCharacter(character);
}

// The account keeps its other characters: deleting them would leave a roster
// of the new one alone until the next login brings the list again.
void ClientLoginFlowServices::StepOtherSelectCharactersAside(int slot) { PlaceRosterOnFrontSpot(slot); }

void ClientLoginFlowServices::DeleteSelectedCharacter() {
  world::CHARACTER* selected = GetRosterCharacter(SelectedCharacterSlot);
  if (selected != nullptr && selected->IsLive()) world::DeleteCharacterRecord(selected, nullptr);
}

void ClientLoginFlowServices::OnCharacterCreated() {
  CUIMng& manager = CUIMng::GetInstance();
  manager.HideWin(&manager.MsgWin());
  ILoginFlowWindows& windows = GetLoginFlowWindows();
  windows.RefreshInfoBalloons(windows.RefreshSelectionButtons());
}

void ClientLoginFlowServices::ShowServerImmigrationError() {
  ui::ShowServerImmigrationErrorBox();
}

void ClientLoginFlowServices::EnterWorld(const HeroJoinValues& join) {
  assets::CharacterAttribute* record = assets::CharacterAttr;
  if (record == nullptr) {
    ClientLogWrite("[WORLD] world %d: no hero record to enter with\r\n", join.world);
    return;
  }
  assets::CharacterAttribute& attr = *record;
  // The item-feature record (33) and the two interface flags of the
  // windows (16) are cleared by their owners.
  ClearMonsterMarks();
  world::BattleRoyaleState = 0;

  FillExperience(attr, join);
  FillAttributes(attr, join);

  const bool loaded = LoadGameWorld(join.world);
  if (join.world == kRirUrazWorld) network::SendRequestRirUrazStatus();
  network::MoveCombatServices().CreateMatchForWorld(join.world);
  if (!loaded) return;

  world::CHARACTER& hero = MakeHero(attr, join);
  network::IWorldPopulationServices& population = network::WorldPopulationServices();
  for (int i = 0; i < 2; ++i)
    population.SpawnEffect({assets::BITMAP_MAGIC + 2, 0, hero.Object.Position, hero.Object.Angle, nullptr, 1.0f, &hero.Object});
  ArrivalCountdown = kArrivalCountdownJoined;
  // The hero control's own hold starts over with the entry too: a gate
  // move the last hero sent and no answer came for must not keep the new
  // one from walking.
  game::HeroControl().WarpWaitFrames = game::kWarpWaitAfterTeleport;
  network::HeroStateServices().RefreshDarkSpirit();
  // The command-filter window (34) re-reads its filters with the new hero.

  if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) windows->HideAll();
  // The game menu's exit choices lock the hot keys until the next entry.
  ui::SetHotKeysBlocked(false);
  SelectedCharacterSlot = -1;
  HighlightedCharacterSlot = -1;
  world::SetCharacterStandAction(hero);
  StopSoundsOfOtherWorlds(join.world);
  // The master skill tree takes the class of a second or third evolution.
  const int classStep = world::CCharacterManager::GetClassStepIndex(hero.Class);
  if (classStep >= 26) ui::hud::GetMasterSkillTree().SetClassTree(classStep);
  ClientLogWrite("[WORLD] entered world %d at %d,%d\r\n", join.world, join.gridX, join.gridY);
}

void ClientLoginFlowServices::FinishWorldEntry(int world) {
  if (ui::CUIMapName* banner = ui::GetUIMapName()) banner->Show();
  // The siege HUD (52) builds its view in the siege world and drops it elsewhere.
  network::WorldPopulationServices().RefreshSiegeWindow();
  if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) {
    if (!InWorlds(world, 65, 68)) windows->Hide(kEventMatchWindow);
    if (!InWorlds(world, 69, 72)) windows->Hide(kGuardianEventWindow);
  }
  ReconnectOnWorldEntered();
  client::RefreshMainWindowTitle();
  network::IHeroStateServices& heroState = network::HeroStateServices();
  heroState.UpdateMoveAvailability();
  network::WorldPopulationServices().UpdateHeroBar();
  heroState.CaptureHeroStatSnapshot();
}

std::string ClientLoginFlowServices::WorldName(int world) { return world::GetMapManager().GetWorldName(world); }

void ClientLoginFlowServices::ReconnectRememberGameServer(const std::string& address, uint16_t port) {
  ui::GetReconnectSession().RememberGameServer(address, port);
}
void ClientLoginFlowServices::ReconnectOnLoginResult(int result) { ui::GetReconnectSession().OnLoginResult(result); }
void ClientLoginFlowServices::ReconnectOnLogoutResult(int result) { ui::GetReconnectSession().OnLogoutResult(result); }
void ClientLoginFlowServices::ReconnectOnCharacterList() { ui::GetReconnectSession().OnCharacterList(); }
void ClientLoginFlowServices::ReconnectOnWorldEntered() { ui::GetReconnectSession().OnJoinMapResult(); }
void ClientLoginFlowServices::ReconnectSetMoveTarget(const std::string& address, uint16_t port) {
  ui::GetReconnectSession().OnServerMoveOrder(address, port);
}
void ClientLoginFlowServices::ReconnectOnServerMoveResult(int result) {
  ui::GetReconnectSession().OnServerMoveResult(result);
}

void ClientLoginFlowServices::ContinueServerMove() { game::CSMServer::Instance().SendServerMoveAuth(); }

void ClientLoginFlowServices::SetServerMoveTarget(const std::string& address, uint16_t port,
                                                  const std::array<uint32_t, 4>& codes) {
  game::CSMServer::Instance().BeginServerMove(address, port, codes);
}

void ClientLoginFlowServices::ResetServerMove() { game::CSMServer::Instance().Reset(); }

void ClientLoginFlowServices::ClearGuildMarks() { world::CGuildCache::Instance().Clear(); }

void ClientLoginFlowServices::ResetGameServerValues() {
  if (ui::CUIManager* classic = ui::GetUIManager()) classic->ResetClassicState();
  network::ClearPartyState();
  world::CDuelMgr::Instance().Reset();
  world::CSQuest::Instance().Reset();
}

ClientLoginFlowServices& GetClientLoginFlowServices() {
  static ClientLoginFlowServices services;
  return services;
}

}  // namespace qx::scenes
