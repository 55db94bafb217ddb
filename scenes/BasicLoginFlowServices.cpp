/*
 * Carries out the login flow's requests by passing them on to the windows, the server list, the
 * updater and the global scene state. A server list is built in steps: ResetServerList empties it,
 * AddServer fills it one room at a time, and ShowServerList makes the result visible. Most methods
 * hold no logic of their own and simply write a global or call a single service. Windows are
 * looked up anew on each call and tested for null, so a window that is not registered is skipped.
 */
#include "scenes/BasicLoginFlowServices.h"

#include "app/ClientCustomData.h"
#include "game/MountAndCrow.h"
#include "net/MessageWindowPopups.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/UpdaterService.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/login/ServerChoice.h"
#include "ui/social/SocialWindowSet.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/login/ServerSelWin.h"
#include "scenes/login/SwitchRooms.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/Win.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/itemwindows/PortalRecord.h"
#include "ui/vault/StorageExpansion.h"
#include "world/maps/MapManager.h"

namespace qx::scenes {

namespace {

constexpr size_t kSelectLayoutLookByte = 270;
// The plain OK popup of the message window, with the reason as its text.
constexpr int kEmptyServerListPopup = 97;
constexpr char kEmptyServerListText[] = "Data\\Local\\ServerList.bmd não define os grupos dos servidores recebidos.";

// The registered set's server selection window when it is the real one.
CServerSelWin* ServerSelWindow() {
  // The cast yields null for an absent window as well as for one of another type, so callers must
  // test the result before they refresh its rows.
  return dynamic_cast<CServerSelWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kServerSel));
}

}  // namespace

void BasicLoginFlowServices::DropFriendLists() { ui::social::ResetSocial(); }

void BasicLoginFlowServices::ClearPerAccountState() { game::GetMountAndCrow().Reset(); }

void BasicLoginFlowServices::CompleteRoomSwitch(bool ok) { CompleteRoomSwitchSelection(ok); }

// The list is cleared before the rows are refreshed, so that the window rebuilds from the empty
// list and does not keep showing old servers.
void BasicLoginFlowServices::ResetUpdaterState() {
  GetUpdaterService().Reset();
  CServerListManager::GetInstance().Clear();
  if (CServerSelWin* serverSel = ServerSelWindow(); serverSel != nullptr) serverSel->RefreshList();
}

bool BasicLoginFlowServices::IsUpdateCheckFinished() { return GetUpdaterService().IsCheckDone(); }

void BasicLoginFlowServices::StartUpdateCheck() { GetUpdaterService().StartCheck(); }

void BasicLoginFlowServices::UpdaterHandlePacket(const uint8_t* packet, int size) {
  GetUpdaterService().HandlePacket(packet, size);
}

bool BasicLoginFlowServices::ConsumeServerListRefresh() { return TakeServerListPingSample(); }

// Asks for the plain window and not for CServerSelWin, so a window of another type registered in
// that place counts as well.
bool BasicLoginFlowServices::IsServerSelectShown() {
  CWin* serverSel = GetLoginFlowWindows().Window(LoginFlowWindow::kServerSel);
  return serverSel != nullptr && serverSel->IsShown();
}

bool BasicLoginFlowServices::IsLoginWindowShown() {
  CWin* login = GetLoginFlowWindows().Window(LoginFlowWindow::kLogin);
  return login != nullptr && login->IsShown();
}

// The argument is ignored. The rows on screen are not rebuilt here; that waits for the next
// ShowServerList.
void BasicLoginFlowServices::ResetServerList(int) { CServerListManager::GetInstance().Clear(); }

// Changes the list only. A room becomes visible once ShowServerList has refreshed the rows.
void BasicLoginFlowServices::AddServer(uint16_t code, uint8_t load, const std::string& name) {
  CServerListManager::GetInstance().InsertServer(code, load, name);
}

// A timed refresh only rebuilds the rows; a list of its own shows the server
// selection first and the login strip after the rows.
void BasicLoginFlowServices::ShowServerList(bool refresh) {
  ILoginFlowWindows& windows = GetLoginFlowWindows();
  CWin* serverSel = windows.Window(LoginFlowWindow::kServerSel);
  // Shows whatever window is registered, even one that is not a CServerSelWin; the row refresh
  // below then skips it.
  if (!refresh && serverSel != nullptr) CUIMng::GetInstance().ShowWin(serverSel);
  if (CServerSelWin* rows = ServerSelWindow(); rows != nullptr) rows->RefreshList();
  if (refresh) return;
  // Rooms came, but the group file defines none of their groups: the list
  // would stand empty without a word, so the player is told why.
  const CServerListManager& list = CServerListManager::GetInstance();
  // Both conditions are needed: an empty list with no dropped rooms means that no room was turned
  // away, and one known group is enough to leave something to show. With 0 groups and 3 dropped
  // rooms the popup appears; with 1 group and 3 dropped rooms it does not.
  if (list.GetGroupCount() == 0 && list.DroppedRoomCount() > 0) {
    ClientLogWrite("[ServerList] the server list is empty: Data\\Local\\ServerList.bmd defines none of its %d rooms' groups\r\n",
                   list.DroppedRoomCount());
    CUIMng::GetInstance().PopUpMsgWin(kEmptyServerListPopup, kEmptyServerListText);
  }
  // Reached after the popup too, so the strip appears even when the list is empty, but never on a
  // timed refresh.
  if (CWin* strip = windows.Window(LoginFlowWindow::kLoginMain); strip != nullptr) CUIMng::GetInstance().ShowWin(strip);
}

void BasicLoginFlowServices::ShowLoginWindow(bool shown) {
  CWin* login = GetLoginFlowWindows().Window(LoginFlowWindow::kLogin);
  if (login == nullptr) return;
  if (shown) {
    CUIMng::GetInstance().ShowWin(login);
  } else {
    CUIMng::GetInstance().HideWin(login);
  }
}

// The pointer from c_str() is valid only while the caller's string lives and stays unchanged.
void BasicLoginFlowServices::PopUpWithText(int code, const std::string& text) { network::PopUpMsgWin(code, text.c_str()); }

// Only the scene number changes; the ready flags are left to ClearSceneSetupFlags.
void BasicLoginFlowServices::ChangeScene(int scene) { CurrentSceneId = scene; }

// The character, main and world flags are cleared on every call, the login flag only on request,
// so passing false leaves a login scene that is already set up marked as ready.
void BasicLoginFlowServices::ClearSceneSetupFlags(bool loginScene) {
  if (loginScene) LoginSceneReady = false;
  CharacterSceneReady = false;
  MainSceneReady = false;
  WorldReady = false;
}

void BasicLoginFlowServices::CancelPendingTeleport() { network::SetTeleportPending(false); }

// The character scene's look places the listed characters.
int BasicLoginFlowServices::SelectSceneLayout() {
  // The feature block must hold at least 271 entries for this index to be valid.
  return client::GetClientCustomData().FeatureBlock()[kSelectLayoutLookByte];
}

void BasicLoginFlowServices::SetCreationUnlock(int value) { SpecialClassCount = value; }

void BasicLoginFlowServices::SetCharacterSceneWorld(int world) { world::GetMapManager().WorldActive = world; }

void BasicLoginFlowServices::CreateSelectCharacter(const SelectCharacter& character) { FillRosterCharacter(character); }

// Stores the slot unchecked. SelectedSlotHasCharacter reads the same variable, so the slot has to
// be set before that question is asked.
void BasicLoginFlowServices::SetSelectedSlot(int slot) { SelectedCharacterSlot = slot; }

void BasicLoginFlowServices::ResetPortal() { ui::GetPortalMgr().Reset(); }

void BasicLoginFlowServices::SetVaultExpansionActive(bool active) { ui::ApplyVaultExpansionAvailable(active); }

bool BasicLoginFlowServices::SelectedSlotHasCharacter() { return IsRosterSlotOccupied(SelectedCharacterSlot); }

// The join values are not used, and the scene number is not touched: entering only sets the
// arrival countdown to its joined value.
void BasicLoginFlowServices::EnterWorld(const HeroJoinValues&) { ArrivalCountdown = kArrivalCountdownJoined; }

void BasicLoginFlowServices::ShowOkMessageBox(const std::string& text) {
  ui::CreateCommonMessageBox(text, 0xFFFFFFFFu);
}

}  // namespace qx::scenes
