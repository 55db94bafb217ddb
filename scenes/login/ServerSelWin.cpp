#include "scenes/login/ServerSelWin.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "assets/BitmapIdsLoading.h"
#include "net/requests/ConnectServerRequests.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/SavedLoginPanel.h"
#include "scenes/login/ServerChoice.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "text/GlobalText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {

constexpr int kServerSelRoomImage = 31003;
constexpr int kServerSelLoadBarImage = 31004;
constexpr int kServerSelDecorationImage = 31005;
constexpr int kServerSelLeftFirst = 1;
constexpr int kServerSelRightFirst = 11;
constexpr int kServerSelCentre = 0;
constexpr int kServerSelKindLeft = 0;
constexpr int kServerSelKindRight = 1;
constexpr int kServerSelKindCentre = 2;
constexpr int kServerSelDescriptionLines = 10;
constexpr int kServerSelMarkerGap = 108;
constexpr int kServerSelAlignLeft = 1;
constexpr uint32_t kServerSelWhite = 0xFFFFFFFFu;

// Text colours of the normal, pressed, hover and disabled states; the check
// states of the group buttons repeat them.
constexpr uint32_t kServerSelPlainColours[8] = {0xFFE2E2E2u, 0xFFE2E2E2u, 0xFFFFFFFFu, 0,
                                       0xFFE2E2E2u, 0xFFE2E2E2u, 0xFFFFFFFFu, 0};
constexpr uint32_t kServerSelNonPvpColours[4] = {0xFF79FFFFu, 0xFF79FFFFu, 0xFFC1EEFFu, 0};
constexpr uint32_t kServerSelGoldColours[4] = {0xFF00B4FFu, 0xFF00B4FFu, 0xFF27D9FFu, 0};

const uint32_t* ServerSelRoomColours(int type) {
  if (type == 1) return kServerSelNonPvpColours;
  if (type == 2 || type == 3) return kServerSelGoldColours;
  return kServerSelPlainColours;
}

bool ServerSelPanelOn() { return ServerSelectPanelEnabled(); }

void PlaceServerSelSprite(CSprite& sprite, const ServerSelRect& at) { sprite.SetPosition(at.x, at.y); }

ServerSelRect ServerSelRectOf(const CSprite& sprite) {
  return {static_cast<int>(sprite.Left()), static_cast<int>(sprite.Top()), static_cast<int>(sprite.Width()),
          static_cast<int>(sprite.Height())};
}

void ServerSelColourRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  ui::IKitDrawLayer& draw = ui::KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 0, false);
}

uint32_t ServerSelPackedColour(float r, float g, float b) {
  const auto byte = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(r) | (byte(g) << 8) | (byte(b) << 16) | 0xFF000000u;
}

}  // namespace

// ---- Layout --------------------------------------------------------------------------

ServerSelLayout LayoutServerSelWin(int x, int y, int descriptionWidth, int descriptionHeight, int roomCount) {
  ServerSelLayout l;
  const int ww = kServerSelWidth;
  const int wh = descriptionHeight + kServerSelHeightAboveBox;
  const int w = kGroupButtonWidth;
  const int h = kGroupButtonHeight;
  l.window = {x, y, ww, wh};
  l.groupButtons[kServerSelCentre] = {x + (ww - w) / 2, y + wh - descriptionHeight - h - 5, w, h};
  const int columnTop = y + wh - 11 * h - descriptionHeight - 10;
  for (int i = 0; i < kServerSelColumnRows; ++i) {
    l.groupButtons[static_cast<size_t>(kServerSelLeftFirst + i)] = {x, columnTop + i * h, w, h};
    l.groupButtons[static_cast<size_t>(kServerSelRightFirst + i)] = {x + 56 + w + kRoomButtonWidth, columnTop + i * h,
                                                                   w, h};
  }
  l.descriptionBox = {x - (descriptionWidth - ww) / 2, y + wh - descriptionHeight, descriptionWidth,
                      descriptionHeight};
  const ServerSelRect& first = l.groupButtons[kServerSelLeftFirst];
  const int roomX = first.x + w + 28;
  int roomTop = first.y;
  // A column as tall as ten group buttons or taller grows upwards by the whole count.
  if (roomCount * kRoomButtonHeight >= kServerSelColumnRows * first.height)
    roomTop -= roomCount * kRoomButtonHeight - kServerSelColumnRows * first.height;
  for (int i = 0; i < kServerSelRoomButtons; ++i) {
    const ServerSelRect room{roomX, roomTop + i * kRoomButtonHeight, kRoomButtonWidth, kRoomButtonHeight};
    l.rooms[static_cast<size_t>(i)] = room;
    l.loadBars[static_cast<size_t>(i)] = {room.x + 16, room.y + 19, kLoadBarWidth, kLoadBarHeight};
  }
  return l;
}

ServerSelLayout LayoutServerSelWinOnScreen(int screenWidth, int screenHeight, int descriptionWidth,
                                           int descriptionHeight, int roomCount) {
  const int wh = descriptionHeight + kServerSelHeightAboveBox;
  return LayoutServerSelWin((screenWidth - kServerSelWidth) / 2, (screenHeight - wh) / 2, descriptionWidth,
                            descriptionHeight, roomCount);
}

// ---- CServerSelWin -------------------------------------------------------------------

CServerSelWin::~CServerSelWin() = default;

void CServerSelWin::Create() {
  CWin::Create(kServerSelWidth, kServerSelHeightAboveBox, kWinNoBackground);
  for (CButton& button : groupButtons_) {
    button.Create(kGroupButtonWidth, kGroupButtonHeight, assets::BITMAP_LOG_IN, 4, 2, 1, -1, 3, -1, -1, -1);
    AddButton(&button);
  }
  for (CButton& button : roomButtons_) {
    button.Create(kRoomButtonWidth, kRoomButtonHeight, kServerSelRoomImage, 3, 2, 1, -1, -1, -1, -1, -1);
    AddButton(&button);
  }
  for (CGaugeBar& bar : loadBars_) bar.Create(kLoadBarWidth, kLoadBarHeight, kServerSelLoadBarImage, nullptr, 0, 0, -1, 1);
  columnFrames_[0].CreateFromInfo({kServerSelDecorationImage, 0, 0, 68, 95}, 8, 19);
  columnFrames_[1].CreateFromInfo({kServerSelDecorationImage, 68, 0, 68, 95}, 60, 19);
  groupMarkers_[0].CreateFromInfo({kServerSelDecorationImage, 136, 0, 23, 29}, 1, 2);
  groupMarkers_[1].CreateFromInfo({kServerSelDecorationImage, 136, 30, 23, 29}, 23, 2);
  const SpriteInfo pieces[kWinExPieces] = {
      {31013, 0, 0, 4, 4}, {31014, 0, 0, 512, 6}, {31014, 0, 6, 512, 6}, {31015, 0, 0, 3, 4}, {31015, 3, 0, 3, 4}};
  descriptionBox_.Create(pieces, 1, kServerSelDescriptionLines);
  descriptionBox_.SetLine(kServerSelDescriptionLines);
  SetSize(kServerSelWidth, descriptionBox_.GetHeight() + kServerSelHeightAboveBox);
  groupCount_ = leftCount_ = rightCount_ = roomCount_ = 0;
  hasCentreGroup_ = false;
  selectedGroupIndex_ = -1;
  selectedGroup_ = nullptr;
}

ServerSelLayout CServerSelWin::Layout() const {
  return LayoutServerSelWin(x_, y_, descriptionBox_.GetWidth(), descriptionBox_.GetHeight(), roomCount_);
}

void CServerSelWin::SetPosition(int x, int y) {
  CWin::SetPosition(x, y);
  const ServerSelLayout l = Layout();
  for (int i = 0; i < kServerSelGroupButtons; ++i)
    PlaceServerSelSprite(groupButtons_[static_cast<size_t>(i)], l.groupButtons[static_cast<size_t>(i)]);
  descriptionBox_.SetPosition(l.descriptionBox.x, l.descriptionBox.y);
  PlaceServerSelSprite(columnFrames_[0], l.groupButtons[kServerSelLeftFirst]);
  const ServerSelRect& right = l.groupButtons[kServerSelRightFirst];
  columnFrames_[1].SetPosition(right.x + kServerSelMarkerGap, right.y);
  // The rooms follow the group buttons, also when the window moves after a list.
  if (selectedGroup_ != nullptr) LayOutRooms();
}

void CServerSelWin::LayOutRooms() {
  const ServerSelLayout l = Layout();
  if (selectedGroupIndex_ >= 0 && selectedGroupIndex_ <= kServerSelColumnRows) {
    const ServerSelRect at = ServerSelRectOf(groupButtons_[static_cast<size_t>(selectedGroupIndex_)]);
    groupMarkers_[0].SetPosition(at.x + kServerSelMarkerGap, at.y);
  } else if (selectedGroupIndex_ > kServerSelColumnRows && selectedGroupIndex_ < kServerSelGroupButtons) {
    const ServerSelRect at = ServerSelRectOf(groupButtons_[static_cast<size_t>(selectedGroupIndex_)]);
    groupMarkers_[1].SetPosition(at.x, at.y);
  }
  for (int i = 0; i < kServerSelRoomButtons; ++i) {
    PlaceServerSelSprite(roomButtons_[static_cast<size_t>(i)], l.rooms[static_cast<size_t>(i)]);
    const ServerSelRect& bar = l.loadBars[static_cast<size_t>(i)];
    loadBars_[static_cast<size_t>(i)].SetPosition(bar.x, bar.y);
  }
}

bool CServerSelWin::CursorInWin(int area) {
  if (!IsShown() || area == kWinAreaTitle) return false;
  if (area == kWinAreaWhole && !ServerSelPanelOn() && HasSavedLogins()) {
    float ax = 0, ay = 0;
    SavedListAnchor(ax, ay);
    CServerGroup* group = nullptr;
    CServerInfo* room = nullptr;
    const bool subtitle = FindPreferredServer(selectedGroup_, group, room);
    const SavedLoginLayout list = LayoutSavedLoginList(ax, ay, subtitle, GetSavedAccounts().Count());
    const world::CInput& input = world::CInput::GetInstance();
    if (PanelRect{list.x, list.y, list.width, list.height}.Holds(input.x, input.y)) return true;
  }
  return CWin::CursorInWin(area);
}

void CServerSelWin::Show(bool show) {
  CWin::Show(show);
  if (!ServerSelPanelOn()) return;
  for (CButton& button : groupButtons_) button.Show(false);
  for (CButton& button : roomButtons_) button.Show(false);
  for (CGaugeBar& bar : loadBars_) bar.Show(false);
  for (CSprite& sprite : columnFrames_) sprite.Show(false);
  for (CSprite& sprite : groupMarkers_) sprite.Show(false);
  descriptionBox_.Show(false);
}

void CServerSelWin::PreRelease() {
  for (CGaugeBar& bar : loadBars_) bar.Show(false);
  for (CSprite& sprite : columnFrames_) sprite.ReleaseFrames();
  for (CSprite& sprite : groupMarkers_) sprite.ReleaseFrames();
  descriptionBox_.Release();
}

void CServerSelWin::RefreshList() {
  CServerListManager& servers = CServerListManager::GetInstance();
  selectedGroup_ = nullptr;
  leftCount_ = rightCount_ = roomCount_ = 0;
  hasCentreGroup_ = false;
  groupCount_ = servers.GetGroupCount();
  if (groupCount_ <= 0) return;

  servers.BeginGroups();
  CServerGroup* group = nullptr;
  while (servers.NextGroup(group)) {
    int button = -1;
    if (group->columnKind == kServerSelKindCentre && !hasCentreGroup_) {
      button = kServerSelCentre;
      hasCentreGroup_ = true;
    } else if (group->columnKind == kServerSelKindLeft && leftCount_ < kServerSelColumnRows) {
      button = kServerSelLeftFirst + leftCount_++;
    } else if (group->columnKind == kServerSelKindRight && rightCount_ < kServerSelColumnRows) {
      button = kServerSelRightFirst + rightCount_++;
    }
    group->buttonIndex = button;
    if (button >= 0) groupButtons_[static_cast<size_t>(button)].SetText(group->name.c_str(), kServerSelPlainColours);
  }

  const bool shown = IsShown();
  for (int i = 0; i < kServerSelGroupButtons; ++i) {
    const bool used = i == kServerSelCentre ? hasCentreGroup_
                      : i < kServerSelRightFirst ? i - kServerSelLeftFirst < leftCount_
                                               : i - kServerSelRightFirst < rightCount_;
    groupButtons_[static_cast<size_t>(i)].Show(used && shown);
  }
  columnFrames_[0].Show(leftCount_ > 0 && shown);
  columnFrames_[1].Show(rightCount_ > 0 && shown);

  if (selectedGroupIndex_ != -1) selectedGroup_ = servers.FindGroupByButton(selectedGroupIndex_);
  if (selectedGroup_ == nullptr || selectedGroup_->GetServerCount() <= 0) return;
  roomCount_ = selectedGroup_->GetServerCount();

  const int shownRooms = std::min(roomCount_, kServerSelRoomButtons);
  for (int i = 0; i < shownRooms; ++i) {
    const CServerInfo& room = *selectedGroup_->servers[static_cast<size_t>(i)];
    roomButtons_[static_cast<size_t>(i)].SetText(room.displayName.c_str(), ServerSelRoomColours(room.type));
    loadBars_[static_cast<size_t>(i)].SetValue(room.load, 100);
  }
  LayOutRooms();
  const bool markerA = selectedGroupIndex_ >= 0 && selectedGroupIndex_ <= kServerSelColumnRows;
  const bool markerB = selectedGroupIndex_ > kServerSelColumnRows && selectedGroupIndex_ < kServerSelGroupButtons;
  groupMarkers_[0].Show(markerA && shown);
  groupMarkers_[1].Show(markerB && shown);
  for (int i = 0; i < kServerSelRoomButtons; ++i) {
    roomButtons_[static_cast<size_t>(i)].Show(i < shownRooms && shown);
    loadBars_[static_cast<size_t>(i)].Show(i < shownRooms && shown);
  }

  descriptionBox_.Show(false);
  if (ServerSelPanelOn()) Show(shown);
}

void CServerSelWin::SavedListAnchor(float& x, float& y) const {
  const bool rooms = selectedGroup_ != nullptr && roomCount_ > 0;
  const ServerSelRect first = ServerSelRectOf(groupButtons_[kServerSelLeftFirst]);
  const ServerSelRect room = ServerSelRectOf(roomButtons_[0]);
  x = static_cast<float>(rooms ? room.Right() + 76 : first.x + 405);
  if (rightCount_ > 0) x = ServerSelRectOf(groupButtons_[kServerSelRightFirst]).x + 124.0f;
  y = static_cast<float>(rooms ? room.y : first.y);
}

void CServerSelWin::SetSelectedGroup(CServerGroup* group) {
  selectedGroup_ = group;
  selectedGroupIndex_ = group != nullptr ? group->buttonIndex : -1;
}

void CServerSelWin::ConnectToRoom(CServerGroup& group, const CServerInfo& room) {
  // The classic window always remembers the room, whatever "Remember" says.
  clientconfig::SetCustomConfigInt(kServerSelSection, kServerSelLastKey, room.code);
  selectedGroup_ = &group;
  selectedGroupIndex_ = group.buttonIndex;
  CUIMng::GetInstance().HideWin(this);
  network::SendRequestServerConnect(static_cast<uint16_t>(room.code));
  StoreServerSelection(group, room);
}

bool CServerSelWin::HandleSavedLoginClick() {
  if (!HasSavedLogins() || CUIMng::GetInstance().MsgWin().IsShown()) return false;
  CServerGroup* group = nullptr;
  CServerInfo* room = nullptr;
  const bool preferred = FindPreferredServer(selectedGroup_, group, room);
  float ax = 0, ay = 0;
  SavedListAnchor(ax, ay);
  const SavedLoginHit hit = HitTestSavedLoginList(ax, ay, preferred);
  const std::vector<SavedLogin>& saved = GetSavedAccounts().GetEntries();
  const int count = static_cast<int>(saved.size());
  if (hit.deleteRow >= 0 && hit.deleteRow < count) {
    const std::string account = saved[static_cast<size_t>(hit.deleteRow)].account;
    GetSavedAccounts().Remove(account);
    return true;
  }
  if (hit.row >= 0 && hit.row < count) {
    if (!preferred) return true;
    if (room->load < kRoomLoadFull) {
      PendingAutoLogin& pending = GetPendingAutoLogin();
      const SavedLogin& entry = saved[static_cast<size_t>(hit.row)];
      pending.account = entry.account;
      pending.password = entry.password;
      pending.tick = client::GetClientTickCount();
      pending.ready = !pending.account.empty() && !pending.password.empty();
      ConnectToRoom(*group, *room);
    } else if (room->load < kRoomLoadClosed) {
      CUIMng::GetInstance().PopUpMsgWin(kPopupRoomFull);
    }
    return true;
  }
  return hit.taken;
}

void CServerSelWin::UpdateWhileActive(double) {
  if (ServerSelPanelOn()) return;
  if (HandleSavedLoginClick()) return;

  for (int i = 0; i < kServerSelGroupButtons; ++i) {
    CButton& button = groupButtons_[static_cast<size_t>(i)];
    if (button.clicked == 0) continue;
    if (selectedGroupIndex_ >= 0 && selectedGroupIndex_ < kServerSelGroupButtons)
      groupButtons_[static_cast<size_t>(selectedGroupIndex_)].checked = 0;
    button.checked = 1;
    selectedGroupIndex_ = i;
    RefreshList();
    network::RequestServerListOrUpdate();
    break;
  }

  if (selectedGroup_ == nullptr || roomCount_ <= 0) return;
  const int shownRooms = std::min(roomCount_, kServerSelRoomButtons);
  for (int j = 0; j < shownRooms; ++j) {
    if (roomButtons_[static_cast<size_t>(j)].clicked == 0) continue;
    const CServerInfo* room = selectedGroup_->FindServerByPosition(j);
    if (room == nullptr) return;
    if (room->load < kRoomLoadFull) {
      ClearPendingAutoLogin();
      ConnectToRoom(*selectedGroup_, *room);
      return;
    }
    if (room->load < kRoomLoadClosed) CUIMng::GetInstance().PopUpMsgWin(kPopupRoomFull);
  }
}

void CServerSelWin::RenderPingIndicators() const {
  const PingIndicatorLook look = LookForPing(g_pingMs);
  const std::string label = PingText(g_pingMs);
  const int rows = std::min(roomCount_, kServerSelRoomButtons);
  ui::KitDraw().EnableAlphaTest(true);
  for (int i = 0; i < rows; ++i) {
    const ServerSelRect room = ServerSelRectOf(roomButtons_[static_cast<size_t>(i)]);
    const float bx = static_cast<float>(room.Right() + 8);
    const float by = static_cast<float>(room.CentreY());
    for (int j = 0; j < 4; ++j) {
      const float h = 3.0f + 2.5f * static_cast<float>(j);
      const float x = bx + 4.0f * static_cast<float>(j);
      const float y = by + 5.0f - h;
      if (j < look.litBars) ServerSelColourRect(x, y, 3.0f, h, look.r, look.g, look.b, 0.95f);
      else ServerSelColourRect(x, y, 3.0f, h, 0.35f, 0.35f, 0.35f, 0.6f);
    }
  }
  ui::KitDraw().EnableAlphaTestWhite();
  ui::IKitTextRenderer& text = ui::KitText();
  text.SetTextColor(ServerSelPackedColour(look.r, look.g, look.b));
  for (int i = 0; i < rows; ++i) {
    const ServerSelRect room = ServerSelRectOf(roomButtons_[static_cast<size_t>(i)]);
    DrawPixelText(static_cast<float>(room.Right() + 8 + 20), static_cast<float>(room.CentreY() - 6), 60, 12,
                  label.c_str(), kServerSelAlignLeft);
  }
  text.SetTextColor(kServerSelWhite);
}

void CServerSelWin::RenderControls() {
  if (ServerSelPanelOn()) return;
  ui::IKitTextRenderer& text = ui::KitText();
  text.SetFont(ui::kKitFontNormal);
  text.SetTextColor(kServerSelWhite);
  text.SetBgColor(0);
  for (const CSprite& sprite : columnFrames_) sprite.Render();
  for (const CSprite& sprite : groupMarkers_) sprite.Render();
  RenderButtons();

  if (selectedGroup_ != nullptr) {
    const int rows = std::min(roomCount_, kServerSelRoomButtons);
    for (int i = 0; i < rows; ++i) loadBars_[static_cast<size_t>(i)].Render();
    CWin* login = GetLoginFlowWindows().Window(LoginFlowWindow::kLogin);
    if (CurrentSceneId == kSceneLogin && (login == nullptr || !login->IsShown())) TickServerListRefresh();
    else TrackServerListFrameGap();
    RenderPingIndicators();
    if (selectedGroup_->allPvp) {
      text.SetFont(ui::kKitFontNormal);
      text.SetTextColor(kServerSelWhite);
      text.RenderText(90, 104, text::GetGlobalText(565).c_str(), 0, 0, kServerSelAlignLeft);
      text.RenderText(90, 119, text::GetGlobalText(566).c_str(), 0, 0, kServerSelAlignLeft);
      text.RenderText(90, 134, text::GetGlobalText(567).c_str(), 0, 0, kServerSelAlignLeft);
    }
  }

  if (HasSavedLogins()) {
    CServerGroup* group = nullptr;
    CServerInfo* room = nullptr;
    const std::string subtitle = FindPreferredServer(selectedGroup_, group, room) ? GetRoomDisplayName(*room) : "";
    float ax = 0, ay = 0;
    SavedListAnchor(ax, ay);
    RenderSavedLoginList(ax, ay, subtitle.c_str());
  }
}

}  // namespace qx::scenes
