/*
 * Runs the guild manager window: places it, draws it, and turns keys and mouse into changes of the
 * shared guild state or into server requests. Nothing here waits for an answer; drawing uses
 * whatever that state holds in the frame. A registered document gets the first chance to draw and
 * takes the mouse while in use, otherwise the classic face here works the four pages and the
 * garden view. Hit tests and drawing share one canvas origin, so Render and UpdateMouseEvent both
 * set it from the window's place first.
 */
#include "ui/guild/GuildManagerWindow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "net/requests/GuildManagerRequests.h"
#include "net/requests/PartyGuildRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/guild/GuildBudgetPage.h"
#include "ui/guild/GuildGardenView.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/guild/GuildMemberPage.h"
#include "ui/guild/GuildRankPage.h"
#include "ui/guild/GuildRankingPage.h"
#include "ui/social/PartyListWindow.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::guild {

namespace {

constexpr int kGuildSound = 25;
constexpr int kGuildVkEscape = 27, kGuildVkBack = 8, kGuildVkEnter = 13, kGuildVkLeft = 1, kGuildVkRight = 2;
constexpr int kGuildDepositDigits = 10;
constexpr const char* kGuildTabCaptions[4] = {"Guild", "Rank", "Budget", "Ranking"};
constexpr const char kGuildArtMissingText[] = "Arte do Guild Manager não encontrada (Data\\Interface\\GuildCV).";

// Not owned here: whoever registers a face must register null before destroying it.
IGuildManagerDocument* g_guildDocument = nullptr;

void GuildClick() { audio::PlaySoundEffect(kGuildSound); }

void CloseGuildManagerWindow() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kGuildManagerWindowId);
}

float GuildTabY(int i) { return 127.0f + 58.4f * static_cast<float>(i); }
bool GuildTabAvailable(int i) { return HeroHasGuild() || i == 3; }
bool GuildOverClose() { return GuildCanvasHit(787, 8, 22, 22) || GuildCanvasHit(649, 629, 125, 30); }
bool GuildOverCanvas() { return GuildCanvasHit(0, 0, kGuildCanvasWidth, kGuildCanvasHeight); }

void RenderGuildPage(int tab) {
  if (tab == 3) {
    RenderGuildRankingPage();
    return;
  }
  if (!HeroHasGuild()) return;
  if (tab == 0) RenderGuildMemberPage();
  if (tab == 1) RenderGuildRankPage();
  if (tab == 2) RenderGuildBudgetPage();
}

bool ReleaseOnGuildPage(int tab) {
  if (tab == 3) return ReleaseOnGuildRankingPage();
  if (!HeroHasGuild()) return false;
  if (tab == 0) return ReleaseOnGuildMemberPage();
  if (tab == 1) return ReleaseOnGuildRankPage();
  if (tab == 2) return ReleaseOnGuildBudgetPage();
  return false;
}

void AskGuildPageData(int tab) {
  // The ranking is asked again for the type last received; the other three pages share the manager
  // information.
  if (tab == 3)
    network::RequestGuildRanking(static_cast<uint8_t>(GetGuildManagerState().rankingType));
  else
    network::RequestGuildManagerInfo();
}

// The windows the manager may stand over: itself and the party list.
const std::vector<unsigned>& PlacedAmongExcept() {
  static const std::vector<unsigned> except{kGuildManagerWindowId, social::kPartyListWindowId};
  return except;
}

}  // namespace

void SetGuildManagerDocument(IGuildManagerDocument* document) { g_guildDocument = document; }
IGuildManagerDocument* GetGuildManagerDocument() { return g_guildDocument; }

CNewUIGuildManager::~CNewUIGuildManager() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

bool CNewUIGuildManager::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kGuildManagerWindowId, this);
  Place();
  Show(false);
  return true;
}

void CNewUIGuildManager::Place() {
  x_ = static_cast<int>(client::GetScreenWidth() * 0.5 - 280.0);
  // At a height of 1080 this gives 308 - 10 = 298; the lower limit of 0 keeps the top edge on a
  // low screen.
  y_ = std::max(static_cast<int>(client::GetScreenHeight() * 0.5 - 231.79488) - 10, 0);
}

void CNewUIGuildManager::Rescale(double, double) { Place(); }

void CNewUIGuildManager::PlaceClearOfSideWindows() {
  if (manager_ == nullptr) return;
  // The manager stands over the HUD's strip, so the whole screen is its
  // area; the party list hides under it rather than keep it away.
  constexpr float kDrawnWidth = 564, kDrawnHeight = 468;
  const std::array<float, 4> screen{0, 0, std::floor(client::GetScreenWidth()), std::floor(client::GetScreenHeight())};
  float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // x and y go in as the wanted place and come back as the free one; when none is found the window
  // stays where Place put it.
  if (!manager_->FreePlaceFor(kDrawnWidth, kDrawnHeight, screen, PlacedAmongExcept(), x, y)) return;
  x_ = static_cast<int>(x);
  y_ = static_cast<int>(y);
}

void CNewUIGuildManager::FollowSideWindows() {
  if (manager_ == nullptr) return;
  // The same windows where they were and the same screen give the same
  // place: the search (hundreds of candidate places while a side window
  // covers the middle) runs again only when something around it changed.
  std::vector<float> around = manager_->ShownWindowsLayout(PlacedAmongExcept());
  around.push_back(std::floor(client::GetScreenWidth()));
  around.push_back(std::floor(client::GetScreenHeight()));
  if (placedAmongKnown_ && around == placedAmong_) return;
  // Back to the middle first, since the search starts from the present place; otherwise the window
  // would stay aside after a side window closed.
  Place();
  PlaceClearOfSideWindows();
  placedAmong_ = std::move(around);
  placedAmongKnown_ = true;
}

void CNewUIGuildManager::OpeningProcess() {
  GuildManagerState& s = GetGuildManagerState();
  // The flag set by ReceiveGuildGardenInfo is used up here, so the next opening by the player
  // starts on the pages.
  if (!s.gardenOpenedByServer) s.gardenOpen = false;
  s.gardenOpenedByServer = false;
  placedAmongKnown_ = false;
  FollowSideWindows();
  s.noticePopupOpen = false;
  // The selection is an index into the member table, which the list asked for below may fill
  // differently.
  s.selectedMember = -1;
  s.memberScroll = 0;
  s.depositFocused = false;
  s.confirmTick = 0;
  network::SendRequestGuildMemberList();
  network::RequestGuildManagerInfo();
  if (s.currentTab == 3) network::RequestGuildRanking(static_cast<uint8_t>(s.rankingType));
  ClientLogWrite("[GUILD] guild manager opened on page %d at %d,%d\r\n", s.currentTab, x_, y_);
}

bool CNewUIGuildManager::DocumentInUse() { return g_guildDocument != nullptr && g_guildDocument->InUse(); }

bool CNewUIGuildManager::Render() {
  if (!IsVisible()) return true;
  GuildCanvas& canvas = GetGuildCanvas();
  canvas.originX = static_cast<float>(x_);
  canvas.originY = static_cast<float>(y_);
  canvas.itemModels.Clear();
  if (g_guildDocument != nullptr && g_guildDocument->Render()) return true;
  RenderClassic();
  return true;
}

void CNewUIGuildManager::RenderClassic() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  LoadGuildArt();
  const GuildCanvas& canvas = GetGuildCanvas();
  if (GuildArtMissing()) {
    RenderGuildFilledRect(0, 0, kGuildCanvasWidth, kGuildCanvasHeight, 10, 14, 22, 240);
    RenderGuildText(0, 300, kGuildArtMissingText, 255, 120, 120, kKitFontNormal, kGuildCanvasWidth, kGuildAlignCentre,
                    0);
    return;
  }
  const GuildManagerState& s = GetGuildManagerState();
  RenderGuildImage(canvas.art[kGuildArtFrame], 0, 0, kGuildCanvasWidth, kGuildCanvasHeight, 0, 0, 1010, 850, 1.0f);
  RenderGuildText(0, 28, "Guild Manager", 230, 230, 230, kKitFontBold, kGuildCanvasWidth, kGuildAlignCentre, 20);
  RenderGuildImage(canvas.art[kGuildArtManager], 787, 8, 22, 22, 432, GuildCanvasHit(787, 8, 22, 22) ? 409 : 381, 26,
                   26, 1.0f);
  if (s.gardenOpen) {
    RenderGuildGardenView();
    // While a purchase is pending, UpdateMouseEvent ignores a click on the closing areas, so the
    // button is not drawn either.
    if (s.pendingBuyId == 0) RenderGuildStdButton(649, 629, 125, 30, "Close", true, 255, 255, 255, false);
  } else {
    for (int i = 0; i < 4; ++i) {
      const bool available = GuildTabAvailable(i);
      // Row of the button strip: 598 for the open page, 561 under the pointer, 634 for the rest;
      // an unavailable page does not light up under the pointer.
      const float v = i == s.currentTab ? 598 : available && GuildCanvasHit(40, GuildTabY(i), 190, 37) ? 561 : 634;
      RenderGuildImage(canvas.art[kGuildArtWindow], 40, GuildTabY(i), 190, 37, 0, v, 172, 36, 1.0f);
      const uint8_t grey = available ? 235 : 120;
      RenderGuildText(40, GuildTabY(i), kGuildTabCaptions[i], grey, grey, grey, kKitFontNormal, 190, kGuildAlignCentre,
                      37);
    }
    RenderGuildPage(s.currentTab);
    const bool over = GuildCanvasHit(649, 629, 125, 30);
    const float v = over ? (client::LeftButtonDown != 0 ? 337 : 297) : 257;
    RenderGuildImage(canvas.art[kGuildArtManager], 649, 629, 125, 30, 1, v, 154, 38, 1.0f);
    RenderGuildText(649, 629, "Close", 255, 255, 255, kKitFontNormal, 125, kGuildAlignCentre, 30);
    if (s.noticePopupOpen) RenderGuildNoticeOverlay();
  }
  RenderGuildItemModels();
  draw.DisableAlphaBlend();
}

bool CNewUIGuildManager::Update() {
  if (!IsVisible()) return true;
  // A side window opened or closed while it is up (the inventory at the
  // right) moves it clear, or back to the middle.
  FollowSideWindows();
  GuildManagerState& s = GetGuildManagerState();
  // The hero can lose the guild while the window is up; the ranking is the page that still has
  // content then.
  if (!HeroHasGuild() && s.currentTab != 3) s.currentTab = 3;
  if (s.confirmTick != 0 && client::GetClientTickCount() - s.confirmTick > kGuildConfirmLifetimeMs) s.confirmTick = 0;
  return true;
}

bool CNewUIGuildManager::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  GuildManagerState& s = GetGuildManagerState();
  if (IsKeyPress(kGuildVkEscape)) {
    // One press undoes one layer, so cancelling a purchase leaves the window open.
    if (s.pendingBuyId >= 1)
      s.pendingBuyId = 0;
    else if (s.noticePopupOpen)
      s.noticePopupOpen = false;
    else {
      CloseGuildManagerWindow();
      ClientLogWrite("[GUILD] guild manager closed by Escape\r\n");
    }
    GuildClick();
    return false;
  }
  if (!s.depositFocused) return true;
  for (int d = 0; d <= 9; ++d) {
    if (!IsKeyPress('0' + d) && !IsKeyPress(96 + d)) continue;
    // A leading zero is refused and the length stops at ten digits, so typing yields at most
    // 9999999999, which no longer fits in 32 bits.
    if (s.depositText.size() < static_cast<size_t>(kGuildDepositDigits) && !(s.depositText.empty() && d == 0))
      s.depositText += static_cast<char>('0' + d);
  }
  if (IsKeyPress(kGuildVkBack) && !s.depositText.empty()) s.depositText.pop_back();
  if (IsKeyPress(kGuildVkEnter)) s.depositFocused = false;
  // While the deposit field has the focus, keys are taken even when they do nothing here, so
  // typing does not work other windows.
  return false;
}

bool CNewUIGuildManager::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  GuildCanvas& canvas = GetGuildCanvas();
  // Update may have moved the window since the last drawing, and the hit tests below measure from
  // this origin.
  canvas.originX = static_cast<float>(x_);
  canvas.originY = static_cast<float>(y_);
  if (DocumentInUse()) return g_guildDocument->ProcessGuildWinInput();
  GuildManagerState& s = GetGuildManagerState();
  // A drag holds the mouse until the button is up, even outside the window.
  if (s.taxDragIndex >= 0) {
    if (client::LeftButtonDown != 0) {
      const float s0 = kGuildCanvasScale;
      // Maps the track, 144 canvas units from 478, to the steps 0 to 10 with rounding: a pointer
      // at 560 gives 82 / 144 * 10 = 5.69, so 6.
      const float v = std::floor((client::PointerX - (canvas.originX + 478 * s0)) / (144 * s0) * 10 + 0.5f);
      s.taxEdit[static_cast<size_t>(s.taxDragIndex)] = static_cast<uint8_t>(std::clamp(v, 0.0f, 10.0f));
      // Keeps a later information answer, other than mode 3, from overwriting the edit.
      s.taxDirty = true;
    } else {
      s.taxDragIndex = -1;
    }
    return false;
  }
  const bool leftUp = IsKeyRelease(kGuildVkLeft);
  if (s.gardenOpen) {
    if (leftUp && s.pendingBuyId == 0 && GuildOverClose()) {
      CloseGuildManagerWindow();
      GuildClick();
      return false;
    }
    UpdateGuildGardenMouse();
    return !GuildOverCanvas();
  }
  if (client::WheelSteps != 0 && GuildOverCanvas()) {
    ScrollGuildList(client::WheelSteps > 0 ? -1 : +1);
    client::WheelSteps = 0;
  }
  // In this handler the budget page alone also gets the press, not just the release; an open
  // notice overlay blocks it.
  if (IsKeyPress(kGuildVkLeft) && s.currentTab == 2 && HeroHasGuild() && !s.noticePopupOpen &&
      PressOnGuildBudgetPage())
    return false;
  if (leftUp) {
    // The overlay is modal: a release anywhere is taken, and only two areas do something. The
    // corner cross closes the overlay here, not the window.
    if (s.noticePopupOpen) {
      if (GuildCanvasHit(787, 8, 22, 22) || GuildCanvasHit(342, 324, 125, 28)) {
        s.noticePopupOpen = false;
        GuildClick();
      }
      return false;
    }
    if (GuildOverClose()) {
      CloseGuildManagerWindow();
      GuildClick();
      return false;
    }
    for (int i = 0; i < 4; ++i) {
      if (!GuildTabAvailable(i) || !GuildCanvasHit(40, GuildTabY(i), 190, 37)) continue;
      if (i != s.currentTab) {
        s.currentTab = i;
        s.depositFocused = false;
        AskGuildPageData(i);
      }
      GuildClick();
      return false;
    }
    // Dropped before the page sees the release, so the page can set it again for a click on its
    // field, while a click elsewhere ends the typing.
    s.depositFocused = false;
    if (ReleaseOnGuildPage(s.currentTab)) return false;
  }
  if (!GuildOverCanvas()) return true;
  if (IsKeyPress(kGuildVkRight)) {
    // Clears the right button's state so that nothing behind the window acts on this click.
    client::RightButtonPressed = 0;
    client::RightButtonDown = 0;
    client::RightButtonReleased = 0;
  }
  return false;
}

}  // namespace qx::ui::guild
