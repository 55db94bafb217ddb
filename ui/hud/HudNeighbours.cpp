/*
 * Holds the one process-wide set of hooks through which the HUD reaches other systems, and fills
 * it with defaults. Some defaults forward to existing managers, the others return a fixed value or
 * do nothing until they are replaced. Changes made through the returned reference take effect for
 * every later reader.
 */
#include "ui/hud/HudNeighbours.h"

#include "net/requests/GameOptionRequests.h"
#include "ui/ChatLogWindow.h"
#include "ui/GMResetManager.h"
#include "ui/hud/LetterNotification.h"
#include "ui/hud/ServerHitGame.h"
#include "ui/hud/SkillNameTooltip.h"
#include "ui/social/PartyManager.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "world/character/CharacterClasses.h"
#include "world/items/MonkSystem.h"
#include "world/items/SetItemOptions.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::ui::hud {

namespace {

// Skills 44 to 46, 57, 73, 74 and 269 count as siege skills; skillAllowedOnMap lets any other id
// through on every map.
bool IsSiegeSkill(int id) { return (id >= 44 && id <= 46) || id == 57 || id == 73 || id == 74 || id == 269; }

// The item of a chat-log line's link under the mouse shows its tooltip at (300, 100).
void RenderChatItemLinkTooltip() {
  CNewUIChatLogWindow* log = GetChatLogWindow();
  CNewUIItemTooltip* tooltip = GetItemTooltip();
  if (log == nullptr || tooltip == nullptr) return;
  // No hovered link gives a null item, and then nothing is drawn.
  if (const assets::ITEM* item = log->GetHoveredLinkItem())
    tooltip->RenderItemTooltip(kChatLinkTooltipX, kChatLinkTooltipY, item, false, 0, false);
}

// The lambdas fetch their managers when a hook is called, not when the set is built, so building
// the defaults does not create those singletons.
HudNeighbourHooks DefaultHooks() {
  HudNeighbourHooks hooks;
  hooks.hudOptionOn = [] { return true; };
  hooks.pvpModeActive = [] { return false; };
  hooks.flipPvpMode = [] {};
  hooks.experienceRate = [] { return -1; };
  hooks.masterExperience = [] { return MasterExperience{}; };
  // While this default stands, the hunting log neither counts nor draws, since it asks this hook
  // before doing either.
  hooks.helperRunning = [] { return false; };
  // The siege skills work only in the siege world while its battle runs.
  hooks.skillAllowedOnMap = [](int id) {
    // A siege skill needs both conditions: in the siege world with no battle running it is still
    // refused.
    return !IsSiegeSkill(id) || (world::GetMapManager().IsSiegeWorld() && world::IsSiegeBattleOn());
  };
  hooks.setOptionForbids = world::CSItemOption::IsSkillRequirementUnmet;
  hooks.grantedByEquipment = [](int) { return true; };
  hooks.dualWeaponCombination = world::CCharacterManager::GetHeroAmmunitionMatch;
  hooks.monkWeaponRule = [](int id) { return world::GetMonkSystem().IsSkillUsableWithWeapons(id); };
  hooks.inParty = [] { return social::PartyRosterCount() > 0; };
  hooks.doppelgangerWorld = [] { return world::GetMapManager().IsDoppelGangerWorld(); };
  hooks.razozUdezovWorld = [] { return world::GetMapManager().IsChaosCastleWorld(); };
  hooks.saveGameOptions = [] { network::SaveGameOptions(); };
  hooks.itemScriptScale = [](int) { return 0.0f; };
  hooks.invasionBar = [](float, float) {};
  hooks.invasionStep = [] {};
  hooks.invasionMouse = [] { return false; };
  hooks.resetLoadArt = [] { CGMResetManager::GetInstance().LoadImages(); };
  hooks.resetRenderHud = [] { CGMResetManager::GetInstance().Render(); };
  hooks.resetRender3D = [] { CGMResetManager::GetInstance().RenderRequirementItems(); };
  hooks.resetOverlay = [] { CGMResetManager::GetInstance().RenderRequirementCounts(); };
  hooks.resetReleaseArt = [] { CGMResetManager::GetInstance().UnloadImages(); };
  hooks.chatItemLinkTooltip = RenderChatItemLinkTooltip;
  hooks.hitFlashCreate = [] { ServerHitGame::GetInstance().Create(); };
  hooks.bloodScreenOn = [] { return true; };
  hooks.skillTooltip = RenderSkillNameTooltip;
  hooks.friendWindowOpen = IsFriendWindowOpen;
  hooks.showNewestLetter = [] { ShowNewestLetter(); };
  hooks.screenshotPending = [] { return false; };
  hooks.serverTimeOffset = [] { return 0LL; };
  hooks.forgetAutoAttackTarget = [] {};
  // soundPlaying is not assigned above, so it stays empty; test it before a call, as calling an
  // empty std::function throws.
  return hooks;
}

// Built on first use, which makes it independent of the order in which static objects of other
// source files are initialised.
HudNeighbourHooks& Hooks() {
  static HudNeighbourHooks hooks = DefaultHooks();
  return hooks;
}

}  // namespace

HudNeighbourHooks& GetHudNeighbourHooks() { return Hooks(); }
// Assigns into the same object, so references taken earlier stay valid, but every replaced hook is
// lost.
void ResetHudNeighbourHooks() { Hooks() = DefaultHooks(); }

}  // namespace qx::ui::hud
