// The hot-key router's camera keys reach the game camera controller: F10
// turns the free camera's orbit on at the saved view and off again storing
// it, F11 returns to the base view; outside the main scene they flip the
// debug camera record. Its item keys reach the cursor item, the hero's
// pick-up, the NPC shop, the inventory and the vault's expansion; its shop
// keys reach the cash shop's data root.
#pragma once

#include <string>

#include "ui/hud/HotKeyNeighbours.h"

namespace qx::game {

class CameraHotKeyNeighbours : public ui::hud::IHotKeyNeighbours {
 public:
  bool CameraModeOn() override;
  void CameraBackupView() override;
  void CameraEnableMode(bool on) override;
  void CameraStoreSavedView() override;
  void CameraApplySavedView() override;
  // 1 makes the orbit active, 0 inactive.
  void CameraSetMode(int mode) override;
  bool CameraRestoreBackup() override;
  void CameraSnapshotView() override;
  void CameraSaveBackup() override;
  void DebugCameraToggle() override;
  void DebugCameraReset() override;
  // Alt with a right click on a player opens the quick command menu there.
  void OpenQuickCommandAt(const std::string& name, int index, int x, int y) override;
  void CloseQuickCommand() override;
  // The helper's start check (it shows its own refusal).
  bool HelperCanStart() override;
  // Ctrl+Z: off the mount in use and back on.
  void ToggleMountShortcut() override;
  // The HTML kill log: B and the main menu toggle it, Escape closes it first.
  bool IsKillLogShown() override;
  void HideKillLog() override;
  void ToggleKillLog() override;
  // The menu badges: unspent master points of a second evolution with the
  // master tree on (A), a new letter, a friend window asking for attention
  // or an unread letter (F), a season reward (N), a quest to turn in (T) and
  // today's daily reward (action 126).
  bool FeatureNotice(int key, int action) override;
  // A quest the server offers without an NPC waits; the character window's
  // opening asks for the first of them.
  bool QuestEventPending() override;
  void SendQuestEvent() override;

  // ---- Inventory, shops and item windows ----
  bool HoldsPickedItem() override;
  // The pick-up runs at once, without the distance test.
  void PickUpDroppedItem(int index) override;
  // A sale of the NPC shop waits for its answer.
  bool NpcShopRequestPending() override;
  // A player of the hero's faction (both without one count as the same).
  bool SameGensFamily(const world::CHARACTER& other) override;
  bool HasInventory() override;
  // None of the windows that hold the inventory is open.
  bool CanOpenJewelInventory() override;
  bool StorageExpansionAvailable() override;

  // ---- Cash shop ----
  // Refused silently while the hero walks a path, with the shop's notice
  // while the catalogue is not announced.
  bool CanOpenShop() override;
  // Downloads an announced catalogue and banner version that is not loaded.
  bool InGameShopPrepare() override;
  bool InGameShopOpenRequested() override;
  void SetInGameShopOpenRequested(bool requested) override;

  // ---- Script windows ----
  bool ScriptWindowHotKey() override;
  bool ToggleScriptHtmlWindow(const char* name, unsigned id) override;
};

CameraHotKeyNeighbours& GetCameraHotKeyNeighbours();

}  // namespace qx::game
