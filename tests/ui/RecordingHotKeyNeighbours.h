// A recording stand-in for what the hot-key router, the menu buttons and the
// hero position box ask of other systems: open windows are a set the test
// fills, the other answers are fields, and every action is a line.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ui/hud/HotKeyNeighbours.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hudtest {

// Registers itself as the global hot-key neighbour for as long as it lives, so the code under test
// talks to it instead of the real systems. Questions are answered from public fields that a test
// sets beforehand, while actions append a text line to one shared log, which therefore shows their
// order across different systems. Window state is kept for real: the toggle, show and hide calls
// edit the same set that the visibility query reads. A few calls leave no line and only read or
// write a field.
class RecordingHotKeyNeighbours final : public hud::IHotKeyNeighbours {
 public:
  // Construct it before the code under test asks for a neighbour. The destructor registers null
  // whichever instance was set last, so with two alive at once, the end of either one leaves none
  // registered. Keep one per test.
  RecordingHotKeyNeighbours() { hud::SetHotKeyNeighbours(this); }
  ~RecordingHotKeyNeighbours() override { hud::SetHotKeyNeighbours(nullptr); }

  void Toggle(unsigned id) override {
    Log("toggle " + std::to_string(id));
    // The erase count decides the direction. With 5 absent, erase returns 0 and 5 is inserted;
    // toggling 5 again, erase returns 1 and the window stays closed.
    if (!open.erase(id)) open.insert(id);
  }
  void Show(unsigned id) override {
    Log("show " + std::to_string(id));
    // Showing an open window again adds a second log line but no second entry, because a set keeps
    // one copy of an id. One Hide is then enough to close it.
    open.insert(id);
  }
  void Hide(unsigned id) override {
    Log("hide " + std::to_string(id));
    open.erase(id);
  }
  bool IsVisible(unsigned id) override { return open.count(id) != 0; }
  bool ReconnectWaiting() override { return reconnectWaiting; }
  bool MessageBoxesEmpty() override { return boxesEmpty; }
  void OpenSystemMenu() override { Log("system menu"); }
  bool ScriptWindowHotKey() override { return scriptHotKey; }
  // The attempt is logged even when the answer is false, and the open set is not touched, so
  // IsVisible does not change through this call. The name must not be null, since it is appended
  // to a string.
  bool ToggleScriptHtmlWindow(const char* name, unsigned id) override {
    Log(std::string("script ") + name + " " + std::to_string(id));
    return scriptWindowExists;
  }
  // The log line carries the type before the text, while the chat list gets the bare text. A
  // search through LastChatLineHas can therefore not match the type number.
  void AddChatLine(const std::string& text, int type) override {
    Log("chat " + std::to_string(type) + " " + text);
    chat.push_back(text);
  }
  bool LastChatLineHas(const std::string& text) override {
    // Looks at the newest line only and accepts a partial match. The empty check must come first,
    // because back() on an empty vector is undefined.
    return !chat.empty() && chat.back().find(text) != std::string::npos;
  }
  bool IsKillLogShown() override { return killLogShown; }
  void HideKillLog() override { Log("hide kill log"); }
  void ToggleKillLog() override { Log("toggle kill log"); }
  bool ChatInputHasFocus() override { return chatFocus; }
  // Chat focus counts as text field focus too, so setting chatFocus alone makes both queries true;
  // textFieldFocus alone stands for a field other than the chat input.
  bool TextFieldHasFocus() override { return chatFocus || textFieldFocus; }
  void SendChat(const char* text) override { Log(std::string("send chat ") + text); }
  bool HelperRunning() override { return helperRunning; }
  bool HelperCanStart() override { return helperCanStart; }
  void SendHelperToggle(int flag) override { Log("helper " + std::to_string(flag)); }
  bool CameraModeOn() override { return cameraOn; }
  void CameraBackupView() override { Log("camera backup"); }
  void CameraEnableMode(bool on) override { Log(std::string("camera enable ") + (on ? "on" : "off")); }
  void CameraStoreSavedView() override { Log("camera store"); }
  void CameraApplySavedView() override { Log("camera apply"); }
  void CameraSetMode(int mode) override { Log("camera mode " + std::to_string(mode)); }
  // Logs before answering, so a failed restore (restoreWorks false) still leaves its line.
  bool CameraRestoreBackup() override {
    Log("camera restore");
    return restoreWorks;
  }
  void CameraSnapshotView() override { Log("camera snapshot"); }
  void CameraSaveBackup() override { Log("camera save"); }
  void DebugCameraToggle() override { Log("debug camera"); }
  void DebugCameraReset() override { Log("debug camera reset"); }
  bool IsChaosCastleWorld() override { return chaosCastle; }
  bool IsCursedTempleWorld() override { return cursedTemple; }
  bool IsSiegeWorld() override { return siegeWorld; }
  bool IsRestrictedPvpWorld() override { return restrictedPvp; }
  void CancelAutoWalk() override { Log("cancel walk"); }
  bool MiniMapHasMap() override { return hasMap; }
  void ToggleMountShortcut() override { Log("mount"); }
  bool HoldsPickedItem() override { return holdsItem; }
  void PickUpDroppedItem(int index) override { Log("pick up " + std::to_string(index)); }
  bool NpcShopRequestPending() override { return shopPending; }
  bool CanOpenJewelInventory() override { return jewelInventory; }
  bool IsInventoryExtensionInline() override { return extensionInline; }
  void CycleInventoryExtensionPage() override { Log("cycle extension"); }
  bool StorageExpansionAvailable() override { return storageExpansion; }
  int GameViewRight() override { return gameViewRight; }
  bool CanOpenShop() override { return shopCanOpen; }
  bool InGameShopPrepare() override { return true; }
  bool InGameShopOpenRequested() override { return shopRequested; }
  // Leaves no log line: a test checks this call through the shopRequested field, which
  // InGameShopOpenRequested reads back.
  void SetInGameShopOpenRequested(bool requested) override { shopRequested = requested; }
  void SendInGameShopOpen(int flag) override { Log("shop " + std::to_string(flag)); }
  bool QuestEventPending() override { return questPending; }
  void SendQuestEvent() override { Log("quest event"); }
  void OpenPartySearch() override { Log("party search"); }
  int SelectedCharacter() override { return selected; }
  bool SameGensFamily(const world::CHARACTER&) override { return sameGens; }
  void OpenCommandWindowOn(const world::CHARACTER& c) override { Log(std::string("command window ") + c.Name); }
  void OpenQuickCommandAt(const std::string& name, int index, int x, int y) override {
    Log("quick command " + name + " " + std::to_string(index) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void CloseQuickCommand() override { Log("quick command close"); }
  // Only the key decides; the second argument is ignored, so a key in the notices set answers true
  // for every value of it.
  bool FeatureNotice(int key, int) override { return notices.count(key) != 0; }
  bool HeroGridPosition(int& x, int& y) override {
    x = gridX;
    y = gridY;
    return true;
  }
  std::string WorldName() override { return worldName; }
  std::string BattlePassAddress() override { return "https://example.invalid/pass"; }

  void Log(const std::string& line) { log.push_back(line); }

  // Grows over the whole life of the object; a test that checks one step at a time has to clear it
  // between steps.
  std::vector<std::string> log;
  std::vector<std::string> chat;
  std::set<unsigned> open;
  std::set<int> notices;
  bool reconnectWaiting = false, boxesEmpty = true, scriptHotKey = false, scriptWindowExists = false;
  bool killLogShown = false, chatFocus = false, textFieldFocus = false, helperRunning = false, helperCanStart = true;
  bool cameraOn = false, restoreWorks = true;
  bool chaosCastle = false, cursedTemple = false, siegeWorld = false, restrictedPvp = false;
  bool hasMap = true, holdsItem = false, shopPending = false, jewelInventory = true, extensionInline = false;
  bool storageExpansion = false, shopCanOpen = false, shopRequested = false, questPending = false;
  bool sameGens = true;
  int gameViewRight = 1024;
  int selected = -1;
  int gridX = 0, gridY = 0;
  std::string worldName = "Vale";
};

}  // namespace qx::ui::hudtest
