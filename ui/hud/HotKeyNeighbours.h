// What the hot-key router, the frame's menu buttons, the main menu and the
// hero position box ask of systems built elsewhere: the window system, the
// chat log and kill log, the auto-hunt helper and its request, the camera,
// the mini map, the cash shop, the quest manager, the hero control's
// pick-up and the command windows. The defaults answer from what exists
// and do the least for the rest; owners and tests register their own set.
#pragma once

#include <string>
#include <vector>

namespace qx::world {
struct CHARACTER;
}

namespace qx::ui::hud {

// The guild entry's window: the guild manager (the guild window, 6, opens
// from the guild panel's script).
inline constexpr unsigned kGuildEntryWindowId = 128;

class IHotKeyNeighbours {
 public:
  virtual ~IHotKeyNeighbours() = default;

  // ---- The window system (CNewUISystem) ----
  virtual void Toggle(unsigned id);
  virtual void Show(unsigned id);
  virtual void Hide(unsigned id);
  virtual bool IsVisible(unsigned id);
  // A shown window other than those of the ids lies over the rectangle (UI units).
  virtual bool IsWindowOver(float x, float y, float width, float height, const std::vector<unsigned>& except);
  // The open main menu's panel (UI units: left, top, right, bottom), which
  // the HUD draws over its own other parts; false while the menu is shut.
  virtual bool MainMenuArea(float& left, float& top, float& right, float& bottom);
  // The connection is lost and the reconnect window waits.
  virtual bool ReconnectWaiting();
  // No message box is open.
  virtual bool MessageBoxesEmpty();
  // Builds the system (Esc) menu box.
  virtual void OpenSystemMenu();
  // A script window's own hot key matched the key and that window was toggled.
  virtual bool ScriptWindowHotKey() { return false; }
  // `ToggleScriptHtmlWindow`: false when no script window has the name.
  virtual bool ToggleScriptHtmlWindow(const char* /*name*/, unsigned /*id*/) { return false; }

  // ---- Chat log and kill log ----
  virtual void AddChatLine(const std::string& text, int type);
  // The newest chat line holds the text.
  virtual bool LastChatLineHas(const std::string& text);
  virtual bool IsKillLogShown() { return false; }
  virtual void HideKillLog() {}
  virtual void ToggleKillLog() {}
  // The chat input line has the keyboard focus (`CNewUIChatInputBox::IsTyping`).
  virtual bool ChatInputHasFocus();
  // A text field of any kind holds the keyboard (the chat line, a classic
  // text box, a script window's field, an HTML input): keys are its text.
  virtual bool TextFieldHasFocus();
  // `SendRequestChat`.
  virtual void SendChat(const char* text);

  // ---- Auto-hunt helper ----
  virtual bool HelperRunning();
  virtual bool HelperCanStart() { return true; }
  // The helper request: 0 start, 1 stop.
  virtual void SendHelperToggle(int flag);

  // ---- Camera (scene 5) and the debug camera (other scenes) ----
  virtual bool CameraModeOn() { return false; }
  virtual void CameraBackupView() {}
  virtual void CameraEnableMode(bool /*on*/) {}
  virtual void CameraStoreSavedView() {}
  virtual void CameraApplySavedView() {}
  virtual void CameraSetMode(int /*mode*/) {}
  virtual bool CameraRestoreBackup() { return false; }
  virtual void CameraSnapshotView() {}
  virtual void CameraSaveBackup() {}
  virtual void DebugCameraToggle() {}
  virtual void DebugCameraReset() {}

  // ---- Worlds ----
  virtual bool IsChaosCastleWorld();
  virtual bool IsCursedTempleWorld();
  virtual bool IsSiegeWorld();
  // The PK field of a PvP server, where only the hero's own faction is a
  // player the hero may pick.
  virtual bool IsRestrictedPvpWorld();

  // ---- Mini map and mount ----
  virtual void CancelAutoWalk();
  virtual bool MiniMapHasMap();
  virtual void ToggleMountShortcut() {}

  // ---- Inventory, shops and item windows ----
  // An item is held on the cursor.
  virtual bool HoldsPickedItem() { return false; }
  // The hero control walks to the dropped item of the index and picks it up.
  virtual void PickUpDroppedItem(int /*index*/) {}
  virtual bool NpcShopRequestPending() { return false; }
  virtual bool HasInventory() { return true; }
  virtual bool CanOpenJewelInventory() { return false; }
  virtual bool IsInventoryExtensionInline() { return false; }
  virtual void CycleInventoryExtensionPage() {}
  virtual bool StorageExpansionAvailable() { return false; }
  // The right edge of the play area.
  virtual int GameViewRight();

  // ---- Cash shop ----
  virtual bool CanOpenShop() { return false; }
  // Brings an outdated shop script and banner up to date; false when the
  // script could not be updated.
  virtual bool InGameShopPrepare() { return true; }
  virtual bool InGameShopOpenRequested() { return false; }
  virtual void SetInGameShopOpenRequested(bool /*requested*/) {}
  // The shop open (0) or close (1) request.
  virtual void SendInGameShopOpen(int flag);

  // ---- Quests, party and the command windows ----
  virtual bool QuestEventPending() { return false; }
  virtual void SendQuestEvent() {}
  // The party window, opened on the party search list.
  virtual void OpenPartySearch();
  // The character under the cursor (-1 none).
  virtual int SelectedCharacter();
  // The hero and another player share their Gens family.
  virtual bool SameGensFamily(const world::CHARACTER& /*other*/) { return true; }
  // Shift and a left click on a player near the hero: the command window's trade request.
  virtual void OpenCommandWindowOn(const world::CHARACTER& character);
  virtual void OpenQuickCommandAt(const std::string& /*name*/, int /*index*/, int /*x*/, int /*y*/) {}
  virtual void CloseQuickCommand() {}

  // Something waits behind a menu feature: unspent master points (A), a
  // friend notice or unread letter (F), a season-pass reward (N), the quest
  // system (T), the daily reward (action 126).
  virtual bool FeatureNotice(int /*key*/, int /*action*/) { return false; }
  // The hero's grid position and whether a hero exists.
  virtual bool HeroGridPosition(int& x, int& y);
  // The current world's name.
  virtual std::string WorldName();

  // ---- Text ----
  // The game's web address the battle pass line ends with.
  virtual std::string BattlePassAddress();
};

// The registered set, or the defaults.
IHotKeyNeighbours& HotKeyNeighbours();
// Registers a set (not owned); null restores the defaults.
void SetHotKeyNeighbours(IHotKeyNeighbours* neighbours);

}  // namespace qx::ui::hud
