/*
 * Shows the daily calendar and turns clicks on it into claim requests. Opening places the window
 * and asks the server for the state; each visible frame then offers the drawing to the registered
 * document hook and falls back to the classic face. That choice is remembered in classicShown_,
 * which decides whether the mouse handler reacts at all. A claim changes nothing locally: the
 * picture follows the shared state record, which changes when the server's answer is received.
 * Drawing and hit tests use the same atlas coordinates scaled by 0.63, so moving a piece of the
 * art means changing both.
 */
#include "ui/daily/NewUIDailyReward.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "net/requests/DailyRewardRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/daily/DailyRewardAtlas.h"
#include "ui/daily/DailyRewardState.h"
#include "ui/daily/DailyRewardTexts.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::daily {

namespace {

DailyStreakDocumentHook& DocumentHook() {
  // Built on first use, so a hook may be registered at any point of startup, whatever the order in
  // which globals are initialised.
  static DailyStreakDocumentHook hook;
  return hook;
}

// Opaque, with red in the lowest byte: Rgb(255, 230, 160) gives 0xFFA0E6FF.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | b << 16 | g << 8 | r; }
constexpr int kAlignCentre = 3;
// A day cell's height in UI units, and the room its texts keep from its border.
constexpr float kDailyCellHeight = 102.0f * kDailyArtScale;
constexpr float kDailyCellPadding = 3.0f;
// How far the day's line box may reach into the state line's, within the leading.
constexpr float kDailyLeadingShared = 2.0f;

// A cell's corner from the window's, UI units, for cell i (0..20).
float CellX(int i) { return (static_cast<float>(i % 7) * 91.5f + 26.0f) * kDailyArtScale; }
// rowOffset is in texels from the window's top for the first row; cell 8 is in row 1, so offset
// 114 gives (104 + 114) * 0.63 = 137.34.
float CellY(int i, float rowOffset) { return (static_cast<float>(i / 7) * 104.0f + rowOffset) * kDailyArtScale; }

void DailyText(const std::string& text, float x, float y, int width, uint32_t colour, int font) {
  if (text.empty()) return;
  KitText().SetFont(font);
  RenderTextWithColors(text.c_str(), static_cast<int>(x), static_cast<int>(y), width, 0, colour, 0, kAlignCentre);
}

std::string StatusLine(const DailyRewardState& s) {
  char line[128];
  // The order matters: before an answer the enabled flag is 0 as well, and testing it first would
  // report the feature as off while it is still loading.
  if (s.loaded == 0) return "Carregando...";
  if (s.enabled == 0) return "O Prêmio Diário está desligado no momento.";
  if (s.claimedToday != 0)
    std::snprintf(line, sizeof(line), "Prêmio de hoje resgatado (dia %d de 21). Volte amanhã!", s.dayCount);
  else
    std::snprintf(line, sizeof(line), "Seu prêmio de hoje: dia %d de 21", GetDailyRewardTodayIndex());
  return line;
}

}  // namespace

void SetDailyStreakDocument(DailyStreakDocumentHook hook) { DocumentHook() = std::move(hook); }

bool DailyStreakDocumentRegistered() { return static_cast<bool>(DocumentHook()); }

CNewUIDailyReward* GetDailyReward() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIDailyReward*>(system->GetWindow(kDailyRewardWindowId)) : nullptr;
}

CNewUIDailyReward::~CNewUIDailyReward() {
  // The manager was handed a plain pointer to this window in Create, so it is taken back here; the
  // manager therefore has to outlive the window.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

bool CNewUIDailyReward::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kDailyRewardWindowId, this);
  SetPos();
  Show(false);
  return true;
}

void CNewUIDailyReward::SetPos() {
  const float vertical = hud::CurrentHudMetrics().scale;
  // 216.405 and 166.95 are half the background's drawn size (687 and 530 texels at 0.63). The
  // height is first reduced by 180 scaled units plus 4, which moves the window up, and the clamp
  // keeps its top edge on the screen when little height is left.
  x_ = static_cast<int>(client::GetScreenWidth() * 0.5f - 216.405f);
  y_ = std::max(0, static_cast<int>((client::GetScreenHeight() - (vertical * 180.0f + 4.0f)) * 0.5f - 166.95f));
}

void CNewUIDailyReward::OnOpen() {
  SetPos();
  // Until a frame has drawn the classic face the mouse handler ignores the window. lastClaimTick_
  // is deliberately not touched here, so closing and reopening does not shorten the wait between
  // claims.
  classicShown_ = false;
  hoveredDay_ = 0;
  network::SendRequestDailyReward(network::kDailyRewardAskState);
  ClientLogWrite("[DAILY] window open at %d,%d\r\n", x_, y_);
}

void CNewUIDailyReward::Close() {
  ClientLogWrite("[DAILY] window closed\r\n");
  CNewUISystem* system = CNewUISystem::GetInstance();
  // Hidden through the window system when it knows this very object under the id; a window created
  // outside it just turns itself invisible.
  if (system != nullptr && system->GetWindow(kDailyRewardWindowId) == this)
    system->Hide(kDailyRewardWindowId);
  else
    Show(false);
  classicShown_ = false;
}

bool IsMouseInDailyRewardRect(const CNewUIDailyReward& window, float rx, float ry, float rw, float rh) {
  // Position and size are cut to whole units, exactly as in the press test of UpdateMouseEvent.
  // The close zone (650, 12, 28, 28) becomes 409, 7, 17, 17 from the window's corner, the numbers
  // RenderClassic uses for its hover look.
  return CheckMouseIn(static_cast<float>(static_cast<int>(static_cast<float>(window.X()) + rx * kDailyArtScale)),
                      static_cast<float>(static_cast<int>(static_cast<float>(window.Y()) + ry * kDailyArtScale)),
                      static_cast<float>(static_cast<int>(rw * kDailyArtScale)),
                      static_cast<float>(static_cast<int>(rh * kDailyArtScale)));
}

bool CNewUIDailyReward::Render() {
  if (!IsVisible()) return true;
  // Cleared before the hook is asked, so no icons of an earlier classic frame remain queued while
  // the document shows.
  icons_.Clear();
  const DailyStreakDocumentHook& hook = DocumentHook();
  if (hook && hook()) {
    classicShown_ = false;
    hoveredDay_ = 0;
    return true;
  }
  classicShown_ = true;
  RenderClassic();
  return true;
}

void CNewUIDailyReward::RenderClassic() {
  EnsureDailyRewardPicture();
  const DailyRewardState& s = GetDailyRewardState();
  const int today = GetDailyRewardTodayIndex();
  const bool claimable = IsDailyRewardClaimable();
  // Today's cell stays highlighted after the claim and while the feature is off; whether a claim
  // is possible is decided by claimable alone.
  const bool lit = s.loaded != 0 && s.eligible != 0;
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  RenderDailyRegion(daily_atlas::kBackground, x, y);
  const bool closeHovered = CheckMouseIn(x + 409, y + 7, 17, 17);
  RenderDailyRegion(closeHovered ? daily_atlas::kCloseHovered : daily_atlas::kCloseButton, x + 409.5f, y + 7.56f);
  for (int i = 0; i < kDailyRewardDays; ++i) {
    const bool isToday = lit && i + 1 == today;
    RenderDailyRegion(isToday ? daily_atlas::kTodayCell : daily_atlas::kDayCell, x + CellX(i), y + CellY(i, 114));
  }
  if (!claimable)
    RenderDailyRegion(daily_atlas::kClaimDisabled, x + 177.345f, y + 301.77f);
  else
    RenderDailyRegion(CheckMouseIn(x + 177, y + 301, 78, 20) ? daily_atlas::kClaimHovered : daily_atlas::kClaimButton,
                      x + 177.345f, y + 301.77f);
  // The models go between the cells and the claimed marks, so that the marks lie over them. Alpha
  // test and colour are set again afterwards, so the marks do not depend on what the icon pass
  // leaves behind.
  RenderRewardItems();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  for (int i = 0; i < kDailyRewardDays && s.loaded != 0; ++i)
    if (i + 1 <= s.dayCount)
      RenderDailyRegion(daily_atlas::kClaimedMark, x + (static_cast<float>(i % 7) * 91.5f + 44.0f) * kDailyArtScale,
                        y + CellY(i, 116));
  DailyText("Prêmio Diário", x, y + 18.9f, kDailyRewardWidth, Rgb(255, 230, 160), kKitFontBold);
  DailyText(StatusLine(s), x, y + 49.77f, kDailyRewardWidth, Rgb(220, 220, 220), kKitFontNormal);
  hoveredDay_ = 0;
  KitText().SetFont(kKitFontNormal);
  // The text extent is in pixels and is divided by the vertical scale to get UI units; the font
  // must be selected first, since the extent is measured with it.
  const float line = static_cast<float>(KitText().GetTextExtentPoint("Ag").cy) / KitScaleY();
  for (int i = 0; i < kDailyRewardDays; ++i) {
    const int day = i + 1;
    const bool isToday = day == today && s.eligible != 0;
    // The state line stands a padding above the cell's bottom border and the
    // day's label a line above it (their leading may touch), whatever the
    // font's height.
    const float stateTop = std::min(CellY(i, 194), CellY(i, 114) + kDailyCellHeight - kDailyCellPadding - line);
    // In the first row a line of 10 units keeps the art's places, 122.22 for the state and 109.62
    // for the label; a line of 14 moves them up to 119.08 and 107.08.
    const float labelTop = std::min(CellY(i, 174), stateTop - line + kDailyLeadingShared);
    DailyText("Dia " + std::to_string(day), x + CellX(i), y + labelTop, 56,
              isToday ? Rgb(255, 214, 90) : Rgb(170, 170, 170), kKitFontNormal);
    if (s.loaded != 0 && day <= s.dayCount)
      DailyText("Resgatado", x + CellX(i), y + stateTop, 56, Rgb(120, 200, 120), kKitFontNormal);
    else if (isToday && s.loaded != 0 && s.claimedToday == 0)
      DailyText("Resgatar", x + CellX(i), y + stateTop, 56, Rgb(255, 236, 160), kKitFontNormal);
    if (CheckMouseIn(static_cast<float>(static_cast<int>(x + CellX(i))),
                     static_cast<float>(static_cast<int>(y + CellY(i, 114))), 56, 64))
      hoveredDay_ = day;
  }
  DailyText(s.claimedToday != 0 ? "Resgatado" : "Resgatar", x + 177.345f, y + 307.44f, 78,
            claimable ? Rgb(255, 255, 255) : Rgb(150, 150, 150), kKitFontNormal);
  DailyText("1 prêmio por dia. Faltar um dia não zera: continua de onde parou.", x, y + 278.46f, kDailyRewardWidth,
            Rgb(150, 175, 210), kKitFontNormal);
  // Drawn after the texts so that it shades them too, and before the tooltip, which stays
  // readable. Without a loaded state there is no veil, as eligibility is not known yet.
  if (s.loaded != 0 && s.eligible == 0) RenderDailyRegion(daily_atlas::kVeil, x + 16.065f, y + 74.34f);
  if (hoveredDay_ != 0 && s.loaded != 0) {
    char reward[kDailyRewardTextBytes] = "";
    FormatDailyRewardText(s.entries[static_cast<size_t>(hoveredDay_ - 1)], reward, sizeof(reward));
    char tip[kDailyRewardTextBytes + 16];
    std::snprintf(tip, sizeof(tip), "Dia %d: %s", hoveredDay_, reward);
    RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10, tip);
  }
  draw.SetColor(1, 1, 1, 1);
}

void CNewUIDailyReward::RenderRewardItems() {
  const DailyRewardState& s = GetDailyRewardState();
  if (s.loaded == 0) return;
  const float size = 25.2f;
  for (int i = 0; i < kDailyRewardDays; ++i) {
    int level = 0;
    const int item = GetDailyRewardItem(i + 1, level);
    if (item < 0) continue;
    QueuedItemIcon icon;
    // A 40-texel square centred in the 90-texel cell: 26 + (90 - 40) / 2 = 51. Clipping to that
    // same square keeps a large model out of the neighbouring cells.
    icon.x = static_cast<float>(x_) + (static_cast<float>(i % 7) * 91.5f + 51.0f) * kDailyArtScale;
    icon.y = static_cast<float>(y_) + CellY(i, 126);
    icon.size = size;
    icon.itemType = item;
    icon.itemLevel = std::min(level, 15);  // the item levels are 0..15, whatever the entry holds
    icon.clipX = icon.x;
    icon.clipY = icon.y;
    icon.clipWidth = icon.clipHeight = size;
    icons_.Queue(icon);
  }
  icons_.Render();
}

bool CNewUIDailyReward::UpdateMouseEvent() {
  // Only the face that was drawn takes the mouse: the HTML document handles
  // its own, and the classic face answers whenever it showed, also in a
  // frame where the document failed to open.
  if (!IsVisible() || !classicShown_) return true;
  // Has to run before the zones are tested, because clickedIn asks it where the press began; a
  // press begun elsewhere and released over a zone does nothing.
  press_.Update();
  // A zone of the art clicks on a release over it whose press began in it.
  const auto clickedIn = [this](float rx, float ry, float rw, float rh) {
    return IsMouseInDailyRewardRect(*this, rx, ry, rw, rh) &&
           press_.BeganIn(static_cast<float>(static_cast<int>(static_cast<float>(x_) + rx * kDailyArtScale)),
                          static_cast<float>(static_cast<int>(static_cast<float>(y_) + ry * kDailyArtScale)),
                          static_cast<float>(static_cast<int>(rw * kDailyArtScale)),
                          static_cast<float>(static_cast<int>(rh * kDailyArtScale)));
  };
  if (client::LeftButtonReleased != 0) {
    if (clickedIn(650, 12, 28, 28)) {
      Close();
      audio::PlaySoundEffect(kDailyClickSound);
      return false;
    }
    const int today = GetDailyRewardTodayIndex();
    // Day 9 gives column 1 and row 1, so its zone starts at texel 117.5, 218, the corner where
    // RenderClassic draws that cell.
    const int c = (today - 1) % 7, r = (today - 1) / 7;
    const bool onToday =
        today >= 1 && today <= kDailyRewardDays &&
        clickedIn(static_cast<float>(c) * 91.5f + 26, static_cast<float>(r) * 104 + 114, 90, 102);
    if (clickedIn(281.5f, 479, 124, 32) || onToday) {
      const uint32_t now = client::GetClientTickCount();
      // The state stays claimable until the server answers, so the pace is what stops quick clicks
      // from sending the claim again. Zero means no claim was sent yet. The unsigned difference
      // survives a wrap of the tick counter: from 0xFFFFFF00 to 0x00000600 it is 1792, more than
      // 1500. A refused click falls through and is still swallowed by the window.
      if (IsDailyRewardClaimable() && (lastClaimTick_ == 0 || now - lastClaimTick_ > kDailyClaimPaceMs)) {
        lastClaimTick_ = now;
        network::SendRequestDailyReward(network::kDailyRewardClaim);
        audio::PlaySoundEffect(kDailyClickSound);
        return false;
      }
    }
  }
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kDailyRewardWidth, kDailyRewardHeight)) return true;
  // A right click over the window is wiped from the shared input state, so code that reads it
  // later in the frame does not act on it.
  if (client::RightButtonPressed != 0) {
    client::RightButtonPressed = 0;
    client::RightButtonDown = 0;
    client::RightButtonReleased = 0;
  }
  return false;
}

bool CNewUIDailyReward::UpdateKeyEvent() {
  // Unlike the mouse handler this does not look at classicShown_, so Escape also closes the window
  // while the document draws it.
  if (!IsVisible()) return true;
  if (!IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  Close();
  audio::PlaySoundEffect(kDailyClickSound);
  return false;
}

void RegisterDailyRewardWindow() {
  SetWindowMaker(kDailyRewardWindowId, [](CNewUIObjManager* manager, bool& created) {
    // The caller receives ownership even when Create fails and must look at created to tell; the
    // manager holds just the plain pointer that the destructor removes.
    auto window = std::make_unique<CNewUIDailyReward>();
    created = window->Create(manager);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::daily
