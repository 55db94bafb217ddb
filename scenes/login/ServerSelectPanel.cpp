#include "scenes/login/ServerSelectPanel.h"

#include <algorithm>
#include <cctype>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "app/WindowActivity.h"
#include "net/ReceivePath.h"
#include "net/requests/ConnectServerRequests.h"
#include "platform/SdlKeyMap.h"
#include "platform/VirtualKeys.h"
#include "platform/WebPageOpener.h"
#include "scenes/PanelDocuments.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerChoice.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/login/ServerSelWin.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "ui/kit/KeyStates.h"

namespace qx::scenes {

namespace {

constexpr int kPanelKeyEnter = 13;
constexpr int kPanelKeyLeft = 37;
constexpr int kPanelKeyUp = 38;
constexpr int kPanelKeyRight = 39;
constexpr int kPanelKeyDown = 40;
constexpr const char* kWebConfigPath = ".\\Data\\Custom\\config.ini";

ServerSelectPanelState g_serverPanel;

// What the room list can change with: the window's input, the frames the
// servers sent, the list itself, the ping, the veil over the panel, a
// connection started or timed out and the panel's own choice. While all of
// it stays as it was when the list last stood in its document, the list
// stands still, so a frame need not gather the rooms and sign them again.
struct RoomListWatch {
  uint32_t activity = 0;
  uint32_t frames = 0;
  uint32_t list = 0;
  int pingMs = 0;
  int language = 0;
  bool locked = false;
  uint32_t connectStartTick = 0;
  int selectedRoomCode = 0;
  int selectedGroupKey = 0;
  bool operator==(const RoomListWatch&) const = default;
};
RoomListWatch g_roomListWatch;
bool g_roomListWatched = false;

// A key the room list answers (the arrows, Enter) is down or let go this frame.
bool RoomListKeyActive() {
  for (const int key : {kPanelKeyEnter, kPanelKeyLeft, kPanelKeyUp, kPanelKeyRight, kPanelKeyDown})
    if (ui::GetKeyStateTable()[static_cast<size_t>(key)] != ui::kKeyNone) return true;
  return false;
}

RoomListWatch WatchRoomList(bool locked) {
  RoomListWatch watch;
  watch.activity = client::WindowActivityCount();
  watch.frames = network::DispatchedFrameCount();
  watch.list = CServerListManager::GetInstance().Revision();
  watch.pingMs = g_pingMs;
  watch.language = GetCharSelectLanguageIndex();
  watch.locked = locked;
  watch.connectStartTick = g_serverPanel.connectStartTick;
  watch.selectedRoomCode = g_serverPanel.selectedRoomCode;
  watch.selectedGroupKey = g_serverPanel.selectedGroupKey;
  return watch;
}

bool EventStartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool FlowWindowShown(LoginFlowWindow which) {
  CWin* window = GetLoginFlowWindows().Window(which);
  return window != nullptr && window->IsShown();
}

// A message, the system menu or the options over the panel: its controls take nothing.
bool PanelLocked() {
  return CUIMng::GetInstance().IsVeilShown();
}

CLoginWin* PanelLoginWindow() { return dynamic_cast<CLoginWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kLogin)); }

bool IsLoginField(const std::string& value) { return value == "login-user" || value == "login-pass"; }

// The login window whose fields take a click now; null while they take none.
CLoginWin* ClickableLogin() {
  CLoginWin* login = PanelLoginWindow();
  return login != nullptr && FlowWindowShown(LoginFlowWindow::kLogin) && !PanelLocked() ? login : nullptr;
}

bool ServerRememberOn() { return clientconfig::ReadConfigIntCached(kServerSelSection, kServerSelRememberKey, 0) != 0; }

void OpenSitePage(WebPage page) { client::platform::OpenWebPage(WebPageAddress(page)); }

int IndexOfGroupSortKey(const std::vector<CServerGroup*>& groups, int key) {
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i]->sortKey == key) return static_cast<int>(i);
  return -1;
}

// Left and Right step through the groups, wrapping; the room is chosen again.
void HandleGroupKeys(const std::vector<CServerGroup*>& groups, int& groupIndex) {
  if (groups.size() < 2) return;
  const int count = static_cast<int>(groups.size());
  int step = 0;
  if (IsKeyPressNoTextEntry(kPanelKeyLeft)) step = -1;
  else if (IsKeyPressNoTextEntry(kPanelKeyRight)) step = 1;
  if (step == 0) return;
  groupIndex = (groupIndex + step + count) % count;
  g_serverPanel.selectedGroupKey = groups[static_cast<size_t>(groupIndex)]->sortKey;
  g_serverPanel.selectedRoomCode = -1;
}

// The room list's own events and keys; the selected index follows the room code.
void HandleRoomList(const std::string& event, const std::vector<ServerRoomPair>& rooms, int& selected) {
  const int count = static_cast<int>(rooms.size());
  if (!event.empty() && std::isdigit(static_cast<unsigned char>(event[0]))) {
    const int n = LeadingNumber(event);
    if (n >= 0 && n < count) {
      selected = n;
      g_serverPanel.selectedRoomCode = rooms[static_cast<size_t>(n)].room->code;
      ConnectToServerRoom(rooms, n);
    }
  } else if (event == "connect") {
    ConnectToServerRoom(rooms, selected);
  } else if (event == "remember") {
    const bool was = ServerRememberOn();
    clientconfig::SetCustomConfigInt(kServerSelSection, kServerSelRememberKey, was ? 0 : 1);
    if (!was && g_serverPanel.selectedRoomCode >= 0)
      clientconfig::SetCustomConfigInt(kServerSelSection, kServerSelLastKey, g_serverPanel.selectedRoomCode);
  }
  if (count >= 1) {
    int step = 0;
    if (IsKeyPressNoTextEntry(kPanelKeyUp)) step = -1;
    else if (IsKeyPressNoTextEntry(kPanelKeyDown)) step = 1;
    if (step != 0) {
      selected = selected < 0 ? (step > 0 ? 0 : count - 1) : (selected + step + count) % count;
      g_serverPanel.selectedRoomCode = rooms[static_cast<size_t>(selected)].room->code;
      return;
    }
  }
  if (IsKeyPressNoTextEntry(kPanelKeyEnter)) ConnectToServerRoom(rooms, selected);
}

void HandleLoginEvent(const std::string& event, CLoginWin& login) {
  if (event == "login-user") {
    login.ClickInput(0);
  } else if (event == "login-pass") {
    login.ClickInput(1);
  } else if (event == "login-eye") {
    g_serverPanel.showPassword = !g_serverPanel.showPassword;
    login.FocusInput(1);
  } else if (event == "login-submit") {
    login.RequestLogin();
  } else if (event == "login-close") {
    login.Cancel();
    CUIMng::GetInstance().ClearEscapeParity();
  } else if (event == "login-remember") {
    ToggleSaveAccount();
  } else if (event == "login-profiles") {
    g_serverPanel.profilesOpen = !g_serverPanel.profilesOpen;
  } else if (event == "login-forgot") {
    OpenSitePage(WebPage::kAuthentication);
  } else if (event == "login-register") {
    OpenSitePage(WebPage::kRegistration);
  } else if (EventStartsWith(event, "profdel:")) {
    login.RemoveSavedAccount(LeadingNumber(event.substr(8)));
  } else if (EventStartsWith(event, "prof:")) {
    login.UseSavedAccount(LeadingNumber(event.substr(5)));
    g_serverPanel.profilesOpen = false;
  }
}

void HandleCommonEvent(const std::string& event) {
  if (event == "menu") {
    CUIMng& manager = CUIMng::GetInstance();
    manager.ShowWin(GetLoginFlowWindows().Window(LoginFlowWindow::kSysMenu));
    manager.SetEscapeParity(true);
  } else if (event == "site" || event == "support") {
    OpenSitePage(WebPage::kHome);
  } else if (event == "rules") {
    OpenSitePage(WebPage::kRules);
  }
}

void DeactivateServerPanel() {
  if (g_serverPanel.documentOpen) {
    qxrml::PanelCalls().ShowDocument(kServerSelectDocument, false);
    g_serverPanel.documentOpen = false;
  }
  g_serverPanel.connectStartTick = 0;
}

}  // namespace

ServerSelectPanelState& GetServerSelectPanelState() { return g_serverPanel; }

void ResetServerSelectPanel() {
  g_serverPanel = ServerSelectPanelState();
  g_roomListWatched = false;
}

int LeadingNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 2147483647LL) value = 2147483648LL;
  }
  value = negative ? -value : value;
  return static_cast<int>(std::clamp<long long>(value, -2147483647LL - 1, 2147483647LL));
}

std::string WebPageAddress(WebPage page) {
  static constexpr const char* kKeys[] = {"Home", "Auth", "Register", "Rules"};
  return clientconfig::ReadIniText(kWebConfigPath, "WEB", kKeys[static_cast<int>(page)], "");
}

void ServerSelectPressHandler(const std::string&, const std::string& value, int button) {
  if (button != 0) return;
  g_serverPanel.pressedField.clear();
  if (!IsLoginField(value)) return;
  if (CLoginWin* login = ClickableLogin()) {
    login->ClickInput(value == "login-user" ? 0 : 1);
    g_serverPanel.pressedField = value;
  }
}

void ServerSelectClickHandler(const std::string&, const std::string& value, int button) {
  if (button != 0) return;
  const std::string pressed = std::move(g_serverPanel.pressedField);
  g_serverPanel.pressedField.clear();
  if (value.empty()) return;
  // A field takes the focus as the click lands, before a letter typed right
  // after it; one its own press focused keeps what was typed since.
  if (IsLoginField(value)) {
    if (CLoginWin* login = ClickableLogin()) {
      if (pressed != value) login->ClickInput(value == "login-user" ? 0 : 1);
      return;
    }
  }
  g_serverPanel.pendingEvent = value;
}

std::vector<ServerRoomPair> CollectAllRooms() {
  CServerListManager& servers = CServerListManager::GetInstance();
  std::vector<CServerGroup*> groups;
  servers.BeginGroups();
  CServerGroup* group = nullptr;
  while (servers.NextGroup(group))
    if (group != nullptr) groups.push_back(group);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const CServerGroup* a, const CServerGroup* b) { return a->sortKey < b->sortKey; });
  std::vector<ServerRoomPair> pairs;
  for (CServerGroup* g : groups)
    for (const auto& room : g->servers)
      if (room) pairs.push_back({g, room.get()});
  return pairs;
}

std::vector<CServerGroup*> GroupsOfRooms(const std::vector<ServerRoomPair>& pairs) {
  std::vector<CServerGroup*> groups;
  for (const ServerRoomPair& pair : pairs) {
    const bool known = std::any_of(groups.begin(), groups.end(),
                                   [&pair](const CServerGroup* g) { return g->sortKey == pair.group->sortKey; });
    if (!known) groups.push_back(pair.group);
  }
  return groups;
}

std::vector<ServerRoomPair> FilterRoomsByGroup(const std::vector<CServerGroup*>& groups,
                                               const std::vector<ServerRoomPair>& pairs, int groupIndex) {
  if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size())) return pairs;
  const int key = groups[static_cast<size_t>(groupIndex)]->sortKey;
  std::vector<ServerRoomPair> rooms;
  for (const ServerRoomPair& pair : pairs)
    if (pair.group->sortKey == key) rooms.push_back(pair);
  return rooms;
}

void ConnectToServerRoom(const std::vector<ServerRoomPair>& rooms, int index) {
  if (index < 0 || index >= static_cast<int>(rooms.size()) || g_serverPanel.connectStartTick != 0) return;
  const ServerRoomPair& pair = rooms[static_cast<size_t>(index)];
  if (pair.room == nullptr) return;
  if (ServerRememberOn()) clientconfig::SetCustomConfigInt(kServerSelSection, kServerSelLastKey, pair.room->code);
  if (pair.group == nullptr) return;
  const int state = ServerRoomStateOf(pair.room->load);
  if (state == kRoomFull) CUIMng::GetInstance().PopUpMsgWin(kPopupRoomFull);
  if (state != kRoomOpen) return;
  CUIMng& manager = CUIMng::GetInstance();
  if (auto* window = dynamic_cast<CServerSelWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kServerSel))) {
    window->SetSelectedGroup(pair.group);
    manager.HideWin(window);
  }
  network::SendRequestServerConnect(static_cast<uint16_t>(pair.room->code));
  StoreServerSelection(*pair.group, *pair.room);
  g_serverPanel.connectStartTick = std::max<uint32_t>(1u, client::GetClientTickCount());
}

void UpdateServerSelectDocument(bool loginScene) {
  if (!ServerSelectPanelEnabled()) return;
  const bool visible = loginScene && FlowWindowShown(LoginFlowWindow::kServerSel);
  const bool loginShown = FlowWindowShown(LoginFlowWindow::kLogin);
  const bool loginOpen = loginScene && loginShown;
  if (!loginScene) {
    g_serverPanel.active = false;
    g_serverPanel.selectedGroupKey = -1;
    DeactivateServerPanel();
    return;
  }
  if (visible) g_serverPanel.active = true;
  if (!g_serverPanel.active) {
    DeactivateServerPanel();
    return;
  }

  const uint32_t now = client::GetClientTickCount();
  if (visible && !g_serverPanel.wasVisible) g_serverPanel.connectStartTick = 0;
  g_serverPanel.wasVisible = visible;
  if (g_serverPanel.connectStartTick != 0 && now - g_serverPanel.connectStartTick > kServerConnectTimeoutMs)
    g_serverPanel.connectStartTick = 0;
  const bool locked = PanelLocked();
  if (visible && !loginOpen) TickServerListRefresh();
  // The login view is watched in full (its fields, the caret's blink); the
  // room list alone stands while nothing it shows could have changed.
  const bool roomList = visible && !loginOpen;
  if (roomList && g_roomListWatched && g_serverPanel.pendingEvent.empty() && g_serverPanel.documentOpen &&
      !RoomListKeyActive() && g_roomListWatch == WatchRoomList(locked) && qxrml::PanelCalls().IsDocumentVisible(kServerSelectDocument))
    return;
  g_roomListWatched = false;

  const std::vector<ServerRoomPair> all = CollectAllRooms();
  const std::vector<CServerGroup*> groups = GroupsOfRooms(all);
  if (g_serverPanel.selectedRoomCode < 0 && ServerRememberOn())
    g_serverPanel.selectedRoomCode = clientconfig::ReadConfigIntCached(kServerSelSection, kServerSelLastKey, -1);
  if (g_serverPanel.selectedGroupKey < 0 && g_serverPanel.selectedRoomCode >= 0) {
    for (const ServerRoomPair& pair : all) {
      if (pair.room->code != g_serverPanel.selectedRoomCode) continue;
      g_serverPanel.selectedGroupKey = pair.group->sortKey;
      break;
    }
  }
  int groupIndex = IndexOfGroupSortKey(groups, g_serverPanel.selectedGroupKey);
  if (groupIndex < 0 && !groups.empty()) {
    groupIndex = 0;
    g_serverPanel.selectedGroupKey = groups[0]->sortKey;
  }

  std::string event;
  event.swap(g_serverPanel.pendingEvent);
  const bool listInput = visible && !locked;
  if (listInput) {
    if (EventStartsWith(event, "grp:")) {
      const int n = LeadingNumber(event.substr(4));
      if (n >= 0 && n < static_cast<int>(groups.size())) {
        groupIndex = n;
        g_serverPanel.selectedGroupKey = groups[static_cast<size_t>(n)]->sortKey;
        g_serverPanel.selectedRoomCode = -1;
      }
      event.clear();
    } else {
      HandleGroupKeys(groups, groupIndex);
    }
  }

  const std::vector<ServerRoomPair> rooms = FilterRoomsByGroup(groups, all, groupIndex);
  int selected = -1;
  int recommended = -1;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const CServerInfo& room = *rooms[i].room;
    if (selected < 0 && room.code == g_serverPanel.selectedRoomCode) selected = static_cast<int>(i);
    if (room.load < kRoomLoadFull &&
        (recommended < 0 || room.load < rooms[static_cast<size_t>(recommended)].room->load))
      recommended = static_cast<int>(i);
  }
  if (selected < 0 && !rooms.empty()) {
    selected = recommended >= 0 ? recommended : 0;
    g_serverPanel.selectedRoomCode = rooms[static_cast<size_t>(selected)].room->code;
  }
  if (listInput) HandleRoomList(event, rooms, selected);

  CLoginWin* login = PanelLoginWindow();
  if (loginOpen && login != nullptr && !locked && !event.empty()) HandleLoginEvent(event, *login);
  if (!FlowWindowShown(LoginFlowWindow::kLogin)) {
    g_serverPanel.showPassword = false;
    g_serverPanel.profilesOpen = false;
  }
  if (!locked) HandleCommonEvent(event);
  if (!visible) g_serverPanel.connectStartTick = 0;

  ServerSelectInputs in;
  in.language = GetCharSelectLanguageIndex();
  in.visible = visible;
  in.locked = locked;
  in.loginOpen = loginOpen && login != nullptr;
  in.remember = ServerRememberOn();
  in.groups = groups;
  in.groupIndex = groupIndex;
  in.rooms = rooms;
  in.selectedIndex = selected;
  in.recommendedIndex = recommended;
  in.pingMs = g_pingMs;
  in.connecting = g_serverPanel.connectStartTick != 0;
  in.showPassword = g_serverPanel.showPassword;
  in.profilesOpen = g_serverPanel.profilesOpen;
  in.serverName = CServerListManager::GetInstance().GetSelectServerName();
  if (in.loginOpen) {
    in.account = login->GetInputText(0);
    in.password = login->GetInputText(1);
    in.focusedBox = login->GetFocusedInput();
    in.focusedSelected = in.focusedBox >= 0 && login->InputTextSelected(in.focusedBox);
    in.savedAccounts = login->GetSavedAccountNames();
    in.savedLoginSwitch = login->IsSavedLoginEnabled();
    in.capsLock = (client::platform::GetKeyState(client::platform::VK_CAPITAL) & 1) != 0;
  }
  if (login != nullptr) in.saveAccountOn = login->IsSaveAccountOn();
  in.caretOn = ServerSelectCaretOn(in, now, kCaretPhaseMs);
  // Most frames change nothing the document shows: the model is built only
  // for a new signature.
  const bool stands = PanelModelStands(kServerSelectDocument, ServerSelectSignature(in), g_serverPanel.documentOpen,
                                       g_serverPanel.signature);
  if (!stands) {
    const ServerSelectModel model = BuildServerSelectData(in);
    if (PushPanelModel(kServerSelectDocument, kServerSelectModel, model.data, model.signature,
                       ServerSelectClickHandler, g_serverPanel.documentOpen, g_serverPanel.signature))
      qxrml::PanelCalls().SetPressHandler(kServerSelectDocument, "data-key", ServerSelectPressHandler);
  }
  if (roomList && g_serverPanel.documentOpen) {
    g_roomListWatch = WatchRoomList(locked);
    g_roomListWatched = true;
  }
}

}  // namespace qx::scenes
