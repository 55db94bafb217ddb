/*
 * Turns key presses and modified clicks into window commands, asking HotKeyNeighbours for nearly
 * everything it needs to know or do. A key passes through a fixed chain in UpdateKeyEvent: text
 * focus, Esc, the lock, script windows, special combinations, camera, item pick-up, and last
 * either the short item-window list or the full table. The first stage that claims the key ends
 * the chain, so the order of the stages decides which meaning a shared key has. In these handlers
 * false means the key or click is used up and true lets it go on to others. Mouse events take a
 * separate path that needs the character under the cursor.
 */
#include "ui/hud/HotKeyRouter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/SceneId.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"

namespace qx::ui::hud {

namespace {

constexpr int kEsc = 0x1B, kTab = 0x09, kCtrl = 0x11, kShift = 0x10, kAlt = 0x12, kSpace = 0x20;
constexpr int kF1 = 0x70, kF8 = 0x77, kF10 = 0x79, kF11 = 0x7A;
constexpr int kRightButton = 2;
// Compared with a strict less-than, so a distance of exactly 300 is already out of reach.
constexpr float kReach = 300.0f;

// The NPC and event dialogue windows that hold the hot keys back.
constexpr unsigned kDialogueWindows[] = {29, 26, 5,  23, 24, 22, 25, 21, 20, 19, 30, 57,
                                         62, 66, 73, 68, 69, 58, 59, 60, 61, 70, 75};
// While one of these is open, UpdateKeyEvent offers only the few keys of RouteItemWindowKeys
// instead of the full table.
constexpr unsigned kItemWindows[] = {9, 12, 7, 8, 14, 15, 76};

void Click() { audio::PlaySoundEffect(25); }
bool Pressed(int vk) { return IsKeyPress(vk); }
bool Held(int vk) { return IsKeyRepeat(vk); }
bool Feature(int n) { return client::GetClientCustomData().FeatureByte(n) != 0; }

// The line once, unless the newest chat line already has it.
void ChatLineOnce(IHotKeyNeighbours& n, int textId) {
  const std::string text = text::GetGlobalText(textId);
  // Only the newest line is compared, so holding or repeating the key does not flood the log, yet
  // the text appears again once another line has followed it.
  if (!n.LastChatLineHas(text)) n.AddChatLine(text, TYPE_SYSTEM_MESSAGE);
}

// Lower case lets callers compare codes whatever their spelling: "Eng" becomes "eng". Without a
// language service the result is "por". The cast to unsigned char matters because tolower is
// undefined for negative values.
std::string LowerLanguage() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  std::string code = service != nullptr ? service->LanguageCode() : "Por";
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

bool IsGameMaster(const world::CHARACTER& hero) {
  return hero.Object.Buffs.HasBuff(28) || hero.CtlCode == 0x20 || hero.CtlCode == 0x08;
}

// Includes the height: offsets of 200, 200 and 100 give the root of 90000, which is 300 and so
// just outside kReach.
float Distance3(const float a[3], const float b[3]) {
  const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
// Ignores the height, so a player on higher or lower ground counts by ground distance alone.
float Distance2(const float a[3], const float b[3]) {
  const float dx = a[0] - b[0], dy = a[1] - b[1];
  return std::sqrt(dx * dx + dy * dy);
}

bool OnHelperBuff() { return world::Hero != nullptr && world::Hero->Object.Buffs.HasBuff(98); }

// The Z row: the helper window when its key is on. The key never counts as taken.
bool HelperWindowKey() {
  if (Pressed('Z') && Feature(25)) {
    IHotKeyNeighbours& n = HotKeyNeighbours();
    n.Toggle(79);
    // Window 80 is closed on each press, whether window 79 was just opened or shut.
    if (n.IsVisible(80)) n.Hide(80);
  }
  return true;
}

}  // namespace

CNewUIHotKey::CNewUIHotKey() {
  Show(true);
  Enable(true);
}

CNewUIHotKey::~CNewUIHotKey() { Release(); }

bool CNewUIHotKey::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kHotKeyWindowId, this);
  Show(true);
  return true;
}

// manager_ doubles as the registered mark; clearing it makes a second call, such as the
// destructor's after an explicit Release, do nothing.
void CNewUIHotKey::Release() {
  if (manager_ == nullptr) return;
  manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

// The lock is kept outside this object, so the setting is shared with other users of the same flag
// and does not end with this window.
void CNewUIHotKey::SetLocked(bool locked) { SetHotKeysBlocked(locked); }
bool CNewUIHotKey::IsLocked() const { return AreHotKeysBlocked(); }

bool CNewUIHotKey::CanUseHotKey() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  for (unsigned id : kDialogueWindows)
    if (n.IsVisible(id)) return false;
  return true;
}

bool CNewUIHotKey::IsItemWindowOpen() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  for (unsigned id : kItemWindows)
    if (n.IsVisible(id)) return true;
  return false;
}

bool CNewUIHotKey::RouteEscape(bool& taken) {
  taken = false;
  if (!Pressed(kEsc)) return false;
  IHotKeyNeighbours& n = HotKeyNeighbours();
  // Closing the kill log uses up the press, so the helper and the auto walk go on until the next
  // Esc.
  if (n.IsKillLogShown()) {
    n.HideKillLog();
    Click();
    taken = true;
    return true;
  }
  // These two stops happen even when an open message box keeps the system menu from being built
  // below.
  if (n.HelperRunning()) n.SendHelperToggle(1);
  n.CancelAutoWalk();
  if (n.MessageBoxesEmpty()) {
    n.OpenSystemMenu();
    Click();
    taken = true;
    return true;
  }
  // With a box open Esc goes on through the remaining steps.
  return false;
}

// Has two results: acted tells whether F10 or F11 was pressed at all, and the return value is what
// UpdateKeyEvent passes on in that case. A press that changes nothing, such as F10 in Chaos
// Castle, still sets acted and ends the chain.
bool CNewUIHotKey::RouteCameraKeys(bool& acted) {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  const bool mainScene = client::CurrentSceneId == client::kSceneMainGame;
  acted = true;
  if (Pressed(kF10)) {
    if (!mainScene) {
      n.DebugCameraToggle();
      Click();
      return false;
    }
    if (n.IsChaosCastleWorld()) return false;
    // Read before the calls below, since CameraEnableMode(true) runs in both directions and could
    // no longer tell them apart. Off before gives mode 1 with the saved view applied; on before
    // stores the view and gives mode 0.
    const bool wasOn = n.CameraModeOn();
    n.CameraBackupView();
    n.CameraEnableMode(true);
    int mode = 1;
    if (wasOn) {
      n.CameraStoreSavedView();
      mode = 0;
    } else {
      n.CameraApplySavedView();
    }
    n.CameraSetMode(mode);
    ClientLogWrite("[CAMERA] mouse orbit %s\r\n", mode == 1 ? "on" : "off");
    // Drops the wheel steps counted so far, so they do not carry over into the new view.
    client::WheelSteps = 0;
    Click();
    return false;
  }
  if (Pressed(kF11)) {
    if (!mainScene) {
      n.DebugCameraReset();
      Click();
      return false;
    }
    if (!n.CameraModeOn()) return false;
    // When there is no backup to restore, the current view is captured and saved as one, and the
    // restore is tried again.
    if (!n.CameraRestoreBackup()) {
      n.CameraSnapshotView();
      n.CameraSaveBackup();
      n.CameraRestoreBackup();
    }
    client::WheelSteps = 0;
    Click();
    return false;
  }
  acted = false;
  return true;
}

bool CNewUIHotKey::PickUpNearItem() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (n.HoldsPickedItem() || !Pressed(kSpace) || n.TextFieldHasFocus() || world::Hero == nullptr) return false;
  // Leaves out the bottom 51 units of the screen: a height of 480 gives a play area of 429.
  const int playHeight = static_cast<int>(client::GetScreenHeight() - 51.0f);
  if (!CheckMouseIn(0, 0, static_cast<float>(n.GameViewRight()), static_cast<float>(playHeight))) return false;
  // Takes the first live, visible item within reach in index order, which need not be the nearest,
  // and one item per press.
  for (int i = 0; i < world::kMaxDroppedItems; ++i) {
    const world::DroppedItem* item = world::GetDroppedItem(i);
    if (item == nullptr || item->Object.Live == 0 || item->Object.Visible == 0) continue;
    if (Distance3(item->Object.Position, world::Hero->Object.Position) >= kReach) continue;
    n.PickUpDroppedItem(i);
    return true;
  }
  return false;
}

// Returns false on every path, so the key is used up even when the inventory is closed or a shop
// request is pending.
bool CNewUIHotKey::InventoryExtensionKey() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (!n.IsVisible(13) || n.NpcShopRequestPending()) return false;
  if (n.IsInventoryExtensionInline())
    n.CycleInventoryExtensionPage();
  else
    n.Toggle(77);
  Click();
  return false;
}

// Answers true for keys it does not know, so they go on to other handlers but never reach
// RouteTable.
bool CNewUIHotKey::RouteItemWindowKeys() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (Pressed('I') || Pressed('V')) {
    if (n.NpcShopRequestPending()) return true;
    n.Toggle(13);
    Click();
    return false;
  }
  if (Feature(20) && Pressed('K')) return InventoryExtensionKey();
  if (Feature(23) && Pressed('H') && n.IsVisible(8) && n.StorageExpansionAvailable()) {
    n.Toggle(78);
    Click();
    return false;
  }
  return true;
}

bool CNewUIHotKey::CashShopKey() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (!n.CanOpenShop()) return false;
  if (!n.InGameShopPrepare()) return false;
  // With the shop open the same key closes it: the server is told with 1 and the window is hidden
  // at once. Opening only sends the request; the window is not shown here.
  if (n.IsVisible(65)) {
    n.SendInGameShopOpen(1);
    n.Hide(65);
    return false;
  }
  // While the flag is set, further presses send no second open request.
  if (n.InGameShopOpenRequested()) return false;
  n.SendInGameShopOpen(0);
  n.SetInGameShopOpenRequested(true);
  if (CNewUIMainFrameWindow* frame = GetMainFrame()) frame->SetMenuButtonState(0, true);
  return false;
}

// The rows are tried from top to bottom and the first match returns, so a row placed higher wins a
// shared key. A row whose extra condition fails is skipped and the key is tried on the later ones.
bool CNewUIHotKey::RouteTable() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  const auto toggle = [&](unsigned id) {
    n.Toggle(id);
    Click();
    return false;
  };
  if (Pressed('F')) {
    if (n.IsChaosCastleWorld()) return true;
    const assets::CharacterAttribute* a = assets::CharacterAttr;
    // Level 6 still gets the chat line and level 7 opens the window; missing attributes are
    // treated like a level that is too low.
    if (a != nullptr && a->level > 6)
      n.Toggle(1);
    else
      ChatLineOnce(n, 1067);
    Click();
    return false;
  }
  if (Pressed('I') || Pressed('V')) {
    if (n.NpcShopRequestPending()) return HelperWindowKey();
    return toggle(13);
  }
  if (Pressed('J') && Feature(67) && !n.IsVisible(13)) {
    if (n.NpcShopRequestPending() || !n.HasInventory() || !n.CanOpenJewelInventory()) return HelperWindowKey();
    return toggle(83);
  }
  if (Pressed('C')) return toggle(16);
  if (Pressed('S') && IsClientFeatureOn(ClientFeature::SoulSystem)) return toggle(124);
  if (Pressed('B')) {
    n.ToggleKillLog();
    Click();
    return false;
  }
  if (Pressed('N') && IsClientFeatureOn(ClientFeature::BattlePassShortcut)) {
    const std::string code = LowerLanguage();
    // Any code other than "eng" and "spn" gets the last label, the default language included.
    const char* label = code == "eng" ? "Battle Pass" : code == "spn" ? "Pase de Batalla" : "Passe de Batalha";
    n.AddChatLine(std::string(label) + " - " + n.BattlePassAddress(), TYPE_SYSTEM_MESSAGE);
    Click();
    return false;
  }
  if (Pressed('L')) {
    if (n.IsVisible(122)) {
      n.Hide(122);
    } else {
      n.Show(122);
      // The chat command goes out only when the window opens, not when it closes.
      n.SendChat("/collection");
    }
    Click();
    return false;
  }
  if (Pressed('O')) return toggle(35);
  if (Pressed('P')) return toggle(3);
  if (Pressed('G')) return toggle(kGuildEntryWindowId);
  if (Pressed('A') && Feature(26)) {
    // The script panel has priority; window 57 is the fallback, and only for a hero of high
    // evolution.
    if (!n.ToggleScriptHtmlWindow("master_panel", 57) && world::Hero != nullptr && world::Hero->IsHighEvolution())
      n.Toggle(57);
    Click();
    return false;
  }
  if (Pressed('U')) return toggle(34);
  if (Pressed('D') && !n.IsChaosCastleWorld()) {
    if (n.IsRestrictedPvpWorld()) {
      ChatLineOnce(n, 2989);
      return false;
    }
    return toggle(10);
  }
  if (Pressed(kF1)) return toggle(36);
  if (Pressed('M')) return toggle(2);
  // Has to stand before the plain Tab row, which would otherwise open the mini map in a siege
  // world as well.
  if (Pressed(kTab) && n.IsSiegeWorld()) return toggle(52);
  if (Pressed(kTab)) {
    if (n.MiniMapHasMap())
      n.Toggle(72);
    else
      n.Hide(72);
    Click();
    return false;
  }
  if (Pressed('X') && Feature(24)) return CashShopKey();
  if (Pressed('K') && Feature(20)) return InventoryExtensionKey();
  if (!n.IsVisible(13)) {
    const client::ClientCustomData& data = client::GetClientCustomData();
    if (Pressed(kF8) && data.FeatureByte(64) == 1) return toggle(89);
    if (Pressed('H') && data.FeatureByte(66) == 1) return toggle(88);
  }
  if (Pressed('Y') && world::Hero != nullptr && IsGameMaster(*world::Hero)) return toggle(94);
  // Reached when no row above has returned, which leaves Z as the last key to test.
  return HelperWindowKey();
}

bool CNewUIHotKey::UpdateKeyEvent() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (n.ReconnectWaiting()) return true;
  // Keys typed into a text field are its text, Escape and Enter included.
  if (n.TextFieldHasFocus()) return true;
  bool taken = false;
  if (RouteEscape(taken) && taken) return false;
  // Comes after Esc, so the system menu stays reachable while the hot keys are locked; every other
  // key is used up here.
  if (IsLocked()) return false;
  if (n.ScriptWindowHotKey()) return false;
  // While window 72 is visible it swallows all keys but Tab, which must get through to RouteTable
  // to close it.
  if (!Pressed(kTab) && n.IsVisible(72)) return false;
  // Tested ahead of the table, where Z without regard to Ctrl would toggle the helper window.
  if (Held(kCtrl) && Pressed('Z')) {
    n.ToggleMountShortcut();
    return false;
  }
  // With look 6 plain F10 belongs to the main menu, so this stands before the camera keys; Ctrl
  // and F10 together still reach the camera.
  if (GetHudLook() == 6 && client::CurrentSceneId == client::kSceneMainGame &&
      Pressed(kF10) && !Held(kCtrl)) {
    if (CNewUIMainFrameWindow* frame = GetMainFrame()) frame->ToggleMainMenu();
    return false;
  }
  bool acted = false;
  const bool cameraResult = RouteCameraKeys(acted);
  if (acted) return cameraResult;
  // Under buff 98 only M still works, and the remaining keys are used up.
  if (OnHelperBuff()) {
    if (Pressed('M')) {
      n.Toggle(2);
      Click();
    }
    return false;
  }
  if (PickUpNearItem()) return false;
  if (IsItemWindowOpen()) return RouteItemWindowKeys();
  if (!CanUseHotKey()) return true;
  return RouteTable();
}

bool CNewUIHotKey::UpdateMouseEvent() {
  IHotKeyNeighbours& n = HotKeyNeighbours();
  const int index = n.SelectedCharacter();
  // Updated before any early return, with kNoZone when no character is under the cursor, so the
  // arm follows every press and release. Skipping calls could leave it holding an old press.
  const int clickedOn = heroArm_.Update(index < 0 ? LeftClickZoneArm::kNoZone : index);
  if (OnHelperBuff() || index < 0) return true;
  world::CHARACTER* hero = world::Hero;
  const bool excludedWorld = n.IsChaosCastleWorld() || n.IsCursedTempleWorld();
  world::CHARACTER* c = world::GetCharacter(index);
  const auto farLine = [&] {
    n.AddChatLine(text::GetGlobalText(1388), TYPE_ERROR_MESSAGE);
  };
  const auto barredSubType = [](const world::CHARACTER& other) {
    return other.Object.SubType >= 313 && other.Object.SubType <= 315;
  };
  // The press and the release must be on the same character. A target that does not qualify falls
  // through to the Alt test below.
  if (Held(kShift) && clickedOn == index && !excludedWorld) {
    const bool qualifies = c != nullptr && c != hero && c->Object.Kind == 1 && c->Object.Type == 1296 &&
                           !barredSubType(*c) && (!n.IsRestrictedPvpWorld() || n.SameGensFamily(*c));
    if (qualifies) {
      if (hero != nullptr && Distance2(c->Object.Position, hero->Object.Position) < kReach)
        n.OpenCommandWindowOn(*c);
      else
        farLine();
      // Clears the left button in both places that hold it, so code that runs later does not act
      // on the same click again.
      client::LeftButtonPressed = client::LeftButtonReleased = 0;
      GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
      return false;
    }
  }
  if (!(Held(kAlt) && IsKeyRelease(kRightButton) && !excludedWorld)) return true;
  if (c == nullptr || c->Object.Kind != 1) return false;
  if (barredSubType(*c) || (n.IsRestrictedPvpWorld() && !n.SameGensFamily(*c))) return false;
  // Without a hero there is nothing to measure from, so that case is answered as too far.
  if (hero != nullptr && Distance2(c->Object.Position, hero->Object.Position) < kReach) {
    const int x = static_cast<int>(client::PointerX + 10);
    // Places the menu 50 above the pointer but not beyond the top edge: a pointer at 30 gives -20,
    // which becomes 0.
    const int y = std::max(0, static_cast<int>(client::PointerY - 50));
    n.OpenQuickCommandAt(c->Name, index, x, y);
  } else {
    farLine();
    n.CloseQuickCommand();
  }
  return false;
}

}  // namespace qx::ui::hud
