/*
 * Passes the hot-key router's requests on to the systems that do the work: cameras, quick command
 * menu, cash shop, helper, mount, script windows, kill log and quests. The class adds no fields,
 * so one shared instance serves every caller. The quick command menu and the script window manager
 * are fetched anew on each call and may be null; the request then does nothing or answers false.
 */
#include "game/camera/CameraHotKeyNeighbours.h"

#include <optional>
#include <string>

#include "game/MountAndCrow.h"

#include "game/AIController.h"
#include "game/CameraController.h"
#include "game/camera/GMCameraControll.h"
#include "html/PvpRecordPanels.h"
#include "net/InGameShopSystem.h"
#include "app/ClientCustomData.h"
#include "answers/HeroVitalsAnswers.h"
#include "answers/InGameShopAnswers.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "script/ScriptWindowManager.h"
#include "ui/ingameshop/NewUIInGameShop.h"
#include "ui/FriendMenu.h"
#include "ui/QuestMng.h"
#include "ui/social/LetterStore.h"
#include "ui/quickcommand/QuickCommandWindow.h"
#include "ui/seasonpass/SeasonPassState.h"
#include "ui/daily/DailyRewardState.h"
#include "ui/daily/NewUIDailyReward.h"
#include "ui/quest/QuestHudServices.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

// Asks for the free camera's active state, which CameraSetMode changes. CameraEnableMode goes
// through a separate setter, so enabling the camera is not the same request as making it active.
bool CameraHotKeyNeighbours::CameraModeOn() { return GetCameraController().GetFreeCamera().IsActive(); }
void CameraHotKeyNeighbours::CameraBackupView() { GetCameraController().TakeSnapshotOnce(); }
void CameraHotKeyNeighbours::CameraEnableMode(bool on) { GetCameraController().GetFreeCamera().SetEnabled(on); }
void CameraHotKeyNeighbours::CameraStoreSavedView() { GetCameraController().SaveSession(); }
void CameraHotKeyNeighbours::CameraApplySavedView() { GetCameraController().ApplySession(); }
// Only 1 activates the orbit; any other value, 2 as well as 0, turns it off.
void CameraHotKeyNeighbours::CameraSetMode(int mode) { GetCameraController().GetFreeCamera().SetActive(mode == 1); }
bool CameraHotKeyNeighbours::CameraRestoreBackup() { return GetCameraController().RestoreSnapshot(); }
void CameraHotKeyNeighbours::CameraSnapshotView() { GetCameraController().CaptureFromRenderer(); }
void CameraHotKeyNeighbours::CameraSaveBackup() { GetCameraController().TakeSnapshot(); }
// The debug camera is a separate object, so these two calls leave the free camera's controller
// alone.
void CameraHotKeyNeighbours::DebugCameraToggle() { GetCGMCameraControll().ToggleEnabled(); }
void CameraHotKeyNeighbours::DebugCameraReset() { GetCGMCameraControll().RequestReset(); }

CameraHotKeyNeighbours& GetCameraHotKeyNeighbours() {
  static CameraHotKeyNeighbours neighbours;
  return neighbours;
}

void CameraHotKeyNeighbours::OpenQuickCommandAt(const std::string& name, int index, int x, int y) {
  if (ui::CNewUIQuickCommandWindow* menu = ui::GetQuickCommandWindow()) menu->Open(name, index, x, y);
}

void CameraHotKeyNeighbours::CloseQuickCommand() {
  if (ui::CNewUIQuickCommandWindow* menu = ui::GetQuickCommandWindow()) menu->CloseIfOpen();
}

bool CameraHotKeyNeighbours::CanOpenShop() {
  // Without a hero this test does not refuse, and the shop's own readiness decides.
  if (world::Hero != nullptr && world::Hero->Movement != 0) return false;
  if (network::CInGameShopSystem::Instance().IsReady()) return true;
  network::InGameShopServices().ShowResult({text::GetGlobalText(3028), text::GetGlobalText(3035)});
  return false;
}

bool CameraHotKeyNeighbours::InGameShopPrepare() {
  network::CInGameShopSystem& shop = network::CInGameShopSystem::Instance();
  // The download runs only when an update is needed, and its failure ends the preparation before
  // the banner is looked at. A catalogue that is already current goes straight on.
  if (shop.IsScriptUpdateNeeded() && !shop.DownloadScript()) return false;
  // The banner comes on a worker; the shop window takes it when it has arrived.
  if (shop.IsBannerUpdateNeeded()) shop.StartBannerDownload();
  // True means the catalogue is ready; the banner may still be loading, so a slow banner does not
  // delay the shop.
  return true;
}

bool CameraHotKeyNeighbours::InGameShopOpenRequested() {
  return network::CInGameShopSystem::Instance().IsOpenRequested();
}

void CameraHotKeyNeighbours::SetInGameShopOpenRequested(bool requested) {
  network::CInGameShopSystem::Instance().SetOpenRequested(requested);
}

bool CameraHotKeyNeighbours::HelperCanStart() { return CAIController::GetInstance().CanStart(); }

void CameraHotKeyNeighbours::ToggleMountShortcut() { GetMountAndCrow().RequestToggleRide(); }

bool CameraHotKeyNeighbours::ScriptWindowHotKey() {
  script::CNewUIScriptWindowManager* manager = script::GetScriptWindowManager();
  return manager != nullptr && manager->CheckHotkeys();
}

bool CameraHotKeyNeighbours::ToggleScriptHtmlWindow(const char* name, unsigned id) {
  script::CNewUIScriptWindowManager* manager = script::GetScriptWindowManager();
  // Both pointers are tested before the call, so a missing name answers false and toggles nothing.
  return manager != nullptr && name != nullptr && manager->ToggleWindowNamed(name, id);
}

bool CameraHotKeyNeighbours::IsKillLogShown() { return qxrml::IsKillLogOpen(); }

bool CameraHotKeyNeighbours::FeatureNotice(int key, int action) {
  // The action is tested before any key, so the daily reward is recognised whatever key comes with
  // it: 'N' with this action gets the daily answer, not the season one.
  if (action == static_cast<int>(ui::daily::kDailyRewardWindowId)) return ui::daily::IsDailyRewardClaimable();
  if (key == 'N') return ui::seasonpass::CountClaimableSeasonRewards() > 0;
  if (key == 'A') {
    // The hero is tested for null before its evolution is read, and the points must be above 0, so
    // a hero who has spent them all gets no badge.
    return client::GetClientCustomData().Flag26() && world::Hero != nullptr && world::Hero->IsHighEvolution() &&
           network::g_MasterLevel.points > 0;
  }
  if (key == 'F') {
    const ui::CUIFriendMenu& friends = ui::GetFriendMenu();
    // Any one of the three is enough, and the unread letters are looked up only when the first two
    // say no.
    return friends.NewLetter() || friends.HasBlinkingWindows() || ui::social::GetLetterList().HasUnreadLetter();
  }
  // The key is compared first, so other keys answer false without a look at the quests.
  return key == 'T' && ui::quest::HasReadyQuest();
}
// The quest manager answers the opposite question, hence the negation.
bool CameraHotKeyNeighbours::QuestEventPending() { return !ui::CQuestMng::Instance().HasNoPendingQuest(); }
void CameraHotKeyNeighbours::SendQuestEvent() { ui::CQuestMng::Instance().SelectFirstPendingQuest(); }
void CameraHotKeyNeighbours::HideKillLog() { qxrml::CloseKillLog(); }
void CameraHotKeyNeighbours::ToggleKillLog() { qxrml::ToggleKillLog(); }

}  // namespace qx::game
