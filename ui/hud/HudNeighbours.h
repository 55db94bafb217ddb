// What the main frame, the skill bar and the item hot keys ask of systems
// built elsewhere (the options window's HUD and PvP switches, the server's
// experience rate and master values, the auto-hunt helper, the sounds, the
// skill rules of the maps, item sets and weapons, the game option block).
// Each hook starts with its smallest behaviour; the owning subsystems and
// tests replace them.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::ui::hud {

struct MasterExperience {
  int level = 0;
  uint64_t current = 0, levelStart = 0, next = 0;
};

struct HudNeighbourHooks {
  // Option 6 "Hud" of the client options: the frame draws only while it is on.
  std::function<bool()> hudOptionOn;
  // The options window's PvP switch in the main game scene.
  std::function<bool()> pvpModeActive;
  // Sets the options window's "PVP com CTRL" switch to the opposite of its value.
  std::function<void()> flipPvpMode;
  // The experience rate the server sent; negative shows as 100.
  std::function<int()> experienceRate;
  // The master level and experience triple the receive handlers keep.
  std::function<MasterExperience()> masterExperience;
  // The auto-hunt helper runs.
  std::function<bool()> helperRunning;
  // A play of the sound id has not ended yet; empty: the HUD counts a play
  // as running for kAssumedSoundMs after it started it.
  std::function<bool(int id)> soundPlaying;
  // The map allows the skill (siege skills only in a running siege).
  std::function<bool(int skillId)> skillAllowedOnMap;
  // An item-set option forbids the skill at the energy and command totals.
  std::function<bool(int skillId, int energy, int command)> setOptionForbids;
  // A hand item grants the weapon skill (true for other skills).
  std::function<bool(int skillId)> grantedByEquipment;
  // The dual-weapon combination of the two hands (0 none).
  std::function<int()> dualWeaponCombination;
  // The monk weapon rule for the skill holds.
  std::function<bool(int skillId)> monkWeaponRule;
  // The hero is in a party.
  std::function<bool()> inParty;
  // The current world is a Doppelganger world / a Razoz Udezov world.
  std::function<bool()> doppelgangerWorld;
  std::function<bool()> razozUdezovWorld;
  // Builds and sends the game option block (after a hot-key assignment).
  std::function<void()> saveGameOptions;
  // The script scale of an item model (0: none).
  std::function<float(int itemType)> itemScriptScale;
  // The invasion bar centred at (x, y), drawn while the invasion switch is on.
  std::function<void(float x, float y)> invasionBar;
  // The invasion tracker's once-a-second step, and its mouse handling (true
  // when it took the mouse); both only while the invasion switch is on.
  std::function<void()> invasionStep;
  std::function<bool()> invasionMouse;
  // The reset manager's HUD buttons: their art, the 2D buttons, the 3D part,
  // the overlay after the hot-key items and the release of the art.
  std::function<void()> resetLoadArt;
  std::function<void()> resetRenderHud;
  std::function<void()> resetRender3D;
  std::function<void()> resetOverlay;
  std::function<void()> resetReleaseArt;
  // The tooltip of an item link hovered in the chat log.
  std::function<void()> chatItemLinkTooltip;
  // The low-life hit flash's picture (the main scene draws the flash under the windows).
  std::function<void()> hitFlashCreate;
  // The options window's "Tela de sangue" (blood screen) option is on.
  std::function<bool()> bloodScreenOn;
  // The skill tooltip of the hero's skill position, placed from (x, y) in
  // UI units; false when nothing was drawn.
  std::function<bool(int x, int y, int position)> skillTooltip;
  // The friend window (1) is open; it shows the newest letter.
  std::function<bool()> friendWindowOpen;
  std::function<void()> showNewestLetter;
  // The main scene's screenshot request is pending (the logo shows on it).
  std::function<bool()> screenshotPending;
  // The server's clock ahead of the local one, in seconds (the classic
  // information strip's server time).
  std::function<long long()> serverTimeOffset;
  // A teleport skill chosen with the auto-attack option on: the hero
  // control forgets its repeat and its pointed character.
  std::function<void()> forgetAutoAttackTarget;
};

inline constexpr uint32_t kAssumedSoundMs = 1500;
// Where the tooltip of a chat-log item link under the mouse hangs from.
inline constexpr int kChatLinkTooltipX = 300;
inline constexpr int kChatLinkTooltipY = 100;

HudNeighbourHooks& GetHudNeighbourHooks();
void ResetHudNeighbourHooks();

}  // namespace qx::ui::hud
