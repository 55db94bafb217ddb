/*
 * Runs the season pass window: it places the panel, draws the header and bottom bar around one of
 * two views, and turns clicks into claim and premium requests. What it shows comes from the shared
 * season pass state, whose version tells RebuildFilter when the list of mission indices is out of
 * date. Open resets scrolling, dragging and the armed premium button. Each mouse step updates
 * press_ first, then handles a running drag or else the wheel, a scroll bar press and released
 * clicks. Drawing and clicking use the same rectangles written out separately, so a moved button
 * has to change in both.
 */
#include "ui/seasonpass/NewUISeasonPass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "net/requests/SeasonPassRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/TopBar.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/seasonpass/SeasonPassAtlas.h"
#include "ui/seasonpass/SeasonPassDrawing.h"
#include "ui/seasonpass/SeasonPassState.h"
#include "ui/seasonpass/SeasonPassText.h"

namespace qx::ui::seasonpass {

namespace {

constexpr int kSeasonClickSound = 25;

}  // namespace

// The cast yields null when the slot holds a window of another type, so callers have one null test
// for both cases.
CNewUISeasonPass* GetSeasonPass() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUISeasonPass*>(system->GetWindow(kSeasonPassWindowId)) : nullptr;
}

CNewUISeasonPass::~CNewUISeasonPass() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
  ReleaseSeasonPassPicture();
}

bool CNewUISeasonPass::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kSeasonPassWindowId, this);
  EnsureSeasonPassPicture();
  // The address is read once here and kept; Render draws the stored copy.
  webSite_ = hud::HotKeyNeighbours().BattlePassAddress();
  Place();
  Show(false);
  return true;
}

// Runs at creation, on opening and on a rescale, so the position follows the screen size. With a
// height of 1024 and a HUD scale of 1, y before the top bar's correction is (1024 - 184 - 470) / 2
// = 185; at a height of 600 it would be -27 and becomes 0.
void CNewUISeasonPass::Place() {
  const float width = client::GetScreenWidth(), height = client::GetScreenHeight();
  const float hudFactor = hud::CurrentHudMetrics().scale;
  // 343.5 is half the window's width of 687; a screen 1280 wide gives 296.5, cut to 296.
  x_ = static_cast<int>(width * 0.5f - 343.5f);
  // Centred above the HUD, and under the top bar where the two would meet.
  y_ = hud::TopBelowTopBar(std::max(0, static_cast<int>((height - (hudFactor * 180.0f + 4.0f) - kSeasonPassHeight) * 0.5f)));
}

void CNewUISeasonPass::Open() {
  Place();
  scrollRow_ = 0;
  dragging_ = false;
  // Makes the next RebuildFilter run in full even if the category has not changed.
  seenVersion_ = -1;
  // An activation armed before the window was closed must not be confirmed by the first click
  // after it opens again.
  premiumArmedTick_ = 0;
  const int claimable = CountClaimableSeasonRewards();
  // Waiting rewards bring their view to the front; otherwise the view used last stays, as does the
  // category.
  if (claimable > 0) view_ = kSeasonViewRewards;
  rewardPage_ = GetSeasonRewardStartPage();
  const SeasonPassState& s = GetSeasonPassState();
  ClientLogWrite("[SEASON] window open at %d,%d: level %d, %d reward(s) claimable, %d mission(s), page %d\r\n", x_,
                 y_, s.level, claimable, s.NonEmptyMissions(), rewardPage_);
}

// Ends a drag cut off by the closing, so that it does not go on when the window returns.
bool CNewUISeasonPass::ClosingProcess() {
  dragging_ = false;
  return true;
}

// Adding 2 before dividing rounds up to full rows of three. 14 missions fill 5 rows, which leaves
// 1 to scroll; 12 or fewer leave 0.
int CNewUISeasonPass::Rows() const { return std::max(0, (static_cast<int>(filtered_.size()) + 2) / 3 - 4); }

int CNewUISeasonPass::ThumbHeight() const {
  // 860 is the track's 215 times the four visible rows, so the thumb takes the visible share of
  // the track: 215 with nothing to scroll, 172 with one extra row. Rows is never negative, so the
  // divisor is at least 4.
  const int h = 860 / (Rows() + 4);
  // Keeps the thumb large enough to grab in long lists.
  return h < 19 ? 18 : h;
}

void CNewUISeasonPass::RebuildFilter() {
  const SeasonPassState& s = GetSeasonPassState();
  // Cheap enough to call from Update, the mouse step and Render, since an unchanged version and
  // category end it here.
  if (s.version == seenVersion_ && category_ == seenCategory_) return;
  seenVersion_ = s.version;
  seenCategory_ = category_;
  filtered_.clear();
  for (size_t i = 0; i < s.missions.size(); ++i) {
    const SeasonMission& m = s.missions[i];
    if (m.Empty()) continue;
    // Category 0 shows all missions and the others are shifted by one: category_ 3 takes missions
    // whose own category is 2. The list holds positions in s.missions, so it is valid for this
    // version of the state alone.
    if (category_ == 0 || m.category + 1 == category_) filtered_.push_back(static_cast<int>(i));
  }
  // A shorter list may have fewer rows than the old scroll position.
  scrollRow_ = std::clamp(scrollRow_, 0, Rows());
}

void CNewUISeasonPass::Hide() {
  ClientLogWrite("[SEASON] window closed\r\n");
  CNewUISystem* system = CNewUISystem::GetInstance();
  // Goes through the window system if this object is the one registered under the id; otherwise it
  // hides itself directly.
  if (system != nullptr && system->GetWindow(kSeasonPassWindowId) == this)
    system->Hide(kSeasonPassWindowId);
  else
    Show(false);
}

bool CNewUISeasonPass::Render() {
  if (!IsVisible()) return true;
  // The state may have changed since the last update, and the views must not draw from indices of
  // an older mission list.
  RebuildFilter();
  icons_.Clear();
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // The three slices of 113, 254 and 103 stack up to the window's height of 470.
  RenderAtlasRegion(atlas::kWindowTop, x, y, 687, 113);
  RenderAtlasRegion(atlas::kWindowMiddle, x, y + 113, 687, 254);
  RenderAtlasRegion(atlas::kWindowBottom, x, y + 367, 687, 103);
  RenderHeader();
  if (view_ == kSeasonViewMissions)
    RenderMissionsView();
  else
    RenderRewardsView();
  RenderBottomBar();
  // The icons gathered while the views were drawn come last, so they lie above the plates and the
  // bottom bar.
  icons_.Render();
  draw.DisableAlphaBlend();
  return true;
}

void CNewUISeasonPass::RenderHeader() {
  const SeasonPassState& s = GetSeasonPassState();
  const int x = x_, y = y_;
  std::string title = "PASSE DE BATALHA  ·  ";
  title += s.header.name.data();
  SeasonText(title, x, y + 33, 687, SeasonRgb(255, 214, 120), kKitFontBold, kSeasonAlignCentre);
  const bool overClose = CheckMouseIn(static_cast<float>(x + 635), static_cast<float>(y + 24), 26, 26);
  RenderAtlasRegion(overClose ? atlas::kCloseLit : atlas::kClose, static_cast<float>(x + 635),
                    static_cast<float>(y + 24), 26, 26);
  // The label stands a line of its font above the level's digit, which fills the header down to its edge.
  const int levelTop = y + 84;
  const int labelTop = levelTop - static_cast<int>(std::ceil(KitLineStep(10.0f, kKitFontNormal)));
  SeasonText("NÍVEL", x + 38, labelTop, 0, SeasonRgb(150, 160, 175), kKitFontNormal, kSeasonAlignLeft);
  SeasonText(std::to_string(s.level), x + 38, levelTop, 0, SeasonRgb(255, 210, 90), kKitFontBig, kSeasonAlignLeft);

  const int maxLevel = s.MaxLevel();
  const int l = s.level;
  const auto threshold = [&](int entry) { return static_cast<long long>(s.header.thresholds[static_cast<size_t>(entry)]); };
  // The level is held within entries 1 to 31 of the thresholds, so level 0 reads entry 1.
  const long long current = threshold(std::min(std::max(l, 1), 31));
  // At the top level next equals current, which skips the division below and leaves the bar full.
  const long long next = l < maxLevel ? threshold(std::min(l + 1, 31)) : current;
  float fraction = 1.0f;
  if (current < next) {
    // Progress counts from the current level's threshold: with 1000 and 1500 as thresholds, a
    // total of 1200 gives 200 / 500 = 0.4 and a fill 141.6 wide. Below the threshold the result is
    // negative and no fill is drawn.
    fraction = static_cast<float>(static_cast<double>(s.totalXp - current) / static_cast<double>(next - current));
    if (fraction >= 1.0f) fraction = 1.0f;
  }
  RenderAtlasNineSlice(atlas::kDarkPlate, static_cast<float>(x + 96), static_cast<float>(y + 79), 360, 16, 4);
  if (fraction > 0.0f)
    RenderAtlasRegion(atlas::kBarFill, static_cast<float>(x + 99), static_cast<float>(y + 82), 354.0f * fraction, 10);
  std::string xpText;
  if (l < maxLevel) {
    xpText = FormatSeasonNumber(s.totalXp - current) + " / " + FormatSeasonNumber(next - current) +
             " XP  para o nível " + std::to_string(l + 1);
  } else {
    xpText = "Nível máximo da temporada";
  }
  SeasonText(xpText, x + 96, y + 81, 360, SeasonRgb(255, 255, 255), kKitFontBold, kSeasonAlignCentre);

  if (s.loaded && s.header.endSeconds > 0) {
    // The server's time from the header is moved on by the whole seconds counted since it arrived,
    // so the player's own clock setting has no effect.
    const long long now =
        s.header.serverSeconds + static_cast<long long>((client::GetClientTickCount() - s.headerTick) / 1000u);
    char line[96];
    if (s.header.startSeconds > 0 && now < s.header.startSeconds) {
      const long long left = s.header.startSeconds - now;
      std::snprintf(line, sizeof(line), "Começa em %lldd %lldh", left / 86400, left % 86400 / 3600);
    } else if (s.header.endSeconds > now) {
      // Splits the seconds left into days, hours and minutes: 93784 reads as 1d 2h 3m, the last 4
      // seconds being dropped.
      const long long left = s.header.endSeconds - now;
      std::snprintf(line, sizeof(line), "Termina em %lldd %lldh %lldm", left / 86400, left % 86400 / 3600,
                    left % 3600 / 60);
    } else {
      std::snprintf(line, sizeof(line), "Temporada encerrada");
    }
    SeasonText(line, x + 470, y + 74, 180, SeasonRgb(215, 220, 230), kKitFontNormal, kSeasonAlignRight);
  }
  SeasonText("XP total: " + FormatSeasonNumber(s.totalXp), x + 470, y + 87, 180, SeasonRgb(140, 150, 165),
             kKitFontNormal, kSeasonAlignRight);
}

void CNewUISeasonPass::RenderBottomBar() {
  const SeasonPassState& s = GetSeasonPassState();
  const int x = x_, y = y_;
  const int claimable = CountClaimableSeasonRewards();
  // The tab number is also the view's constant: 0 for rewards, 1 for missions. ClickBottomBar
  // relies on the same numbering and positions.
  for (int tab = 0; tab < 2; ++tab) {
    const int tx = x + (tab == 0 ? 36 : 196);
    std::string label = tab == 0 ? "RECOMPENSAS" : "MISSÕES";
    if (tab == 1) label += " (" + std::to_string(s.NonEmptyMissions()) + ")";
    if (tab == 0 && claimable > 0) label += " (" + std::to_string(claimable) + ")";
    uint32_t colour = SeasonRgb(175, 180, 190);
    if (view_ == tab) {
      RenderAtlasNineSlice(atlas::kLitPlate, static_cast<float>(tx), static_cast<float>(y + 376), 150, 28, 7);
      colour = SeasonRgb(255, 240, 220);
    } else if (CheckMouseIn(static_cast<float>(tx), static_cast<float>(y + 376), 150, 28)) {
      RenderAtlasNineSlice(atlas::kHoverPlate, static_cast<float>(tx), static_cast<float>(y + 376), 150, 28, 7);
      RenderAtlasRegion(atlas::kDarkPlate, static_cast<float>(tx + 2), static_cast<float>(y + 378), 146, 24, 0.45f);
      colour = SeasonRgb(245, 225, 200);
    } else {
      RenderAtlasNineSlice(atlas::kDarkPlate, static_cast<float>(tx), static_cast<float>(y + 376), 150, 28, 7);
    }
    SeasonText(label, tx, y + 384, 150, colour, kKitFontBold, kSeasonAlignCentre);
  }
  SeasonText("Missões renovam todo dia às 00:00", x + 400, y + 376, 248, SeasonRgb(130, 140, 155), kKitFontNormal,
             kSeasonAlignRight);
  // Without rewards the plate is a plain notice; ClickBottomBar tests the same count, so it takes
  // no click then.
  if (claimable <= 0) {
    RenderAtlasNineSlice(atlas::kDarkPlate, static_cast<float>(x + 40), static_cast<float>(y + 422), 170, 32, 8);
    SeasonText("NADA PARA RESGATAR", x + 40, y + 432, 170, SeasonRgb(120, 120, 125), kKitFontBold, kSeasonAlignCentre);
  } else {
    const bool over = CheckMouseIn(static_cast<float>(x + 40), static_cast<float>(y + 422), 170, 32);
    RenderAtlasNineSlice(over ? atlas::kHoverPlate : atlas::kLitPlate, static_cast<float>(x + 40),
                         static_cast<float>(y + 422), 170, 32, 8);
    SeasonText("RESGATAR TODOS (" + std::to_string(claimable) + ")", x + 40, y + 432, 170, SeasonRgb(255, 245, 225),
               kKitFontBold, kSeasonAlignCentre);
  }
  SeasonText(webSite_, x + 210, y + 432, 221, SeasonRgb(110, 120, 135), kKitFontNormal, kSeasonAlignCentre);
  if (s.premiumActive) {
    RenderAtlasNineSlice(atlas::kDarkPlate, static_cast<float>(x + 431), static_cast<float>(y + 422), 216, 32, 8);
    SeasonText("PASSE PREMIUM ATIVO", x + 431, y + 432, 216, SeasonRgb(255, 210, 100), kKitFontBold, kSeasonAlignCentre);
  } else if (s.loaded && s.header.premiumPrice >= 1) {
    // The button needs a loaded state, no active premium and a price of at least 1. Once armed,
    // its text asks for the confirming click instead of naming the price.
    const bool armed = premiumArmedTick_ != 0;
    const bool over = CheckMouseIn(static_cast<float>(x + 431), static_cast<float>(y + 422), 216, 32);
    RenderAtlasNineSlice(over || armed ? atlas::kWideLitPlate : atlas::kWidePlate, static_cast<float>(x + 431),
                         static_cast<float>(y + 422), 216, 32, 8);
    const std::string text = armed ? std::string("CLIQUE DE NOVO PARA CONFIRMAR")
                                   : "ATIVAR PREMIUM  ·  " + std::to_string(s.header.premiumPrice) + " VCOIN";
    SeasonText(text, x + 431, y + 432, 216, SeasonRgb(255, 255, 255), kKitFontBold, kSeasonAlignCentre);
  }
}

bool CNewUISeasonPass::Update() {
  if (!IsVisible()) return true;
  RebuildFilter();
  // The armed state lapses after more than 5000 ms, so a late second click arms the button again
  // instead of buying.
  if (premiumArmedTick_ != 0 && client::GetClientTickCount() - premiumArmedTick_ > kSeasonPremiumArmMs)
    premiumArmedTick_ = 0;
  return true;
}

bool CNewUISeasonPass::ClickBottomBar() {
  const SeasonPassState& s = GetSeasonPassState();
  const int x = x_, y = y_;
  // ReleasedIn also looks at where the press began, so a press dragged in from elsewhere does not
  // close the window.
  if (press_.ReleasedIn(static_cast<float>(x + 635), static_cast<float>(y + 24), 26, 26)) {
    Hide();
    return true;
  }
  for (int tab = 0; tab < 2; ++tab) {
    if (!press_.ReleasedIn(static_cast<float>(x + (tab == 0 ? 36 : 196)), static_cast<float>(y + 376), 150, 28)) continue;
    // A click on the tab already shown counts as unused and plays no sound.
    if (view_ == tab) return false;
    view_ = tab;
    ClientLogWrite("[SEASON] %s view shown\r\n", tab == kSeasonViewMissions ? "missions" : "rewards");
    return true;
  }
  if (s.loaded && !s.premiumActive && s.header.premiumPrice > 0 &&
      press_.ReleasedIn(static_cast<float>(x + 431), static_cast<float>(y + 422), 216, 32)) {
    // The first click arms the button and the second sends the request. Disarming as it is sent
    // means a third click starts over with arming and does not send again.
    if (premiumArmedTick_ != 0) {
      premiumArmedTick_ = 0;
      network::SendSeasonPassPremium();
      ClientLogWrite("[SEASON] premium activation sent\r\n");
    } else {
      premiumArmedTick_ = client::GetClientTickCount();
      // 0 stands for not armed, so a tick count of exactly 0 is stored as 1.
      if (premiumArmedTick_ == 0) premiumArmedTick_ = 1;
      ClientLogWrite("[SEASON] premium armed: a second click activates it\r\n");
    }
    return true;
  }
  if (CountClaimableSeasonRewards() > 0 && press_.ReleasedIn(static_cast<float>(x + 40), static_cast<float>(y + 422), 170, 32)) {
    // Level 0 with the claim-all track asks for all rewards in one request.
    network::SendSeasonPassClaim(0, kSeasonClaimAllTrack);
    ClientLogWrite("[SEASON] claim of every reward sent\r\n");
    return true;
  }
  return false;
}

bool CNewUISeasonPass::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // Runs before any ReleasedIn test of this frame, which depends on the recorded start of the
  // press.
  press_.Update();
  RebuildFilter();
  const int rows = Rows();
  if (dragging_) {
    // The frame that ends a drag skips the click tests below, so letting go over a button does not
    // press it.
    if (client::LeftButtonDown == 0) {
      dragging_ = false;
    } else if (rows > 0) {
      // Turns the pointer back into a row, the reverse of the thumb position below. With 6 extra
      // rows the thumb is 86 high and travels 129; a thumb top 43 down the track gives 43 / 129 *
      // 6 = row 2. The clamp covers a pointer beyond either end.
      const double at = (client::PointerY - static_cast<float>(grabOffset_) - static_cast<float>(y_) - 140.0f) /
                        static_cast<double>(215 - ThumbHeight()) * rows;
      scrollRow_ = std::clamp(static_cast<int>(std::lround(at)), 0, rows);
    }
  } else {
    if (client::WheelSteps != 0 &&
        CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_ + 113), 687, 254)) {
      // A negative wheel step moves forward: one row in the missions, five levels in the rewards.
      if (view_ == kSeasonViewMissions)
        scrollRow_ = std::clamp(scrollRow_ + (client::WheelSteps < 1 ? 1 : -1), 0, rows);
      else
        rewardPage_ = std::clamp(rewardPage_ + (client::WheelSteps < 1 ? 5 : -5), 0, GetSeasonRewardLastPage());
      // Uses up the wheel so that nothing handled later scrolls with it too.
      client::WheelSteps = 0;
    }
    // Starts on the press, not the release. The test of rows also protects the division by rows
    // below.
    if (view_ == kSeasonViewMissions && client::LeftButtonPressed != 0 && rows > 0 &&
        CheckMouseIn(static_cast<float>(x_ + 647), static_cast<float>(y_ + 140), 12, 215)) {
      dragging_ = true;
      const int thumbTop = y_ + 140 + scrollRow_ * (215 - ThumbHeight()) / rows;
      const int offset = static_cast<int>(client::PointerY) - thumbTop;
      // A press on the thumb keeps its distance from the thumb's top, so the thumb does not jump.
      // A press elsewhere on the track takes the thumb by its middle, and the next frame brings it
      // to the pointer.
      grabOffset_ = offset >= 0 && offset < ThumbHeight() ? offset : ThumbHeight() / 2;
      return false;
    }
    if (client::LeftButtonReleased != 0) {
      // The bottom bar is asked first, and the view gets the click only if the bar left it unused.
      const bool used = ClickBottomBar() || (view_ == kSeasonViewMissions ? ClickMissionsView() : ClickRewardsView());
      if (used) {
        audio::PlaySoundEffect(kSeasonClickSound);
        return false;
      }
    }
  }
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kSeasonPassWidth, kSeasonPassHeight)) return true;
  // Clears the right button over the window, so code that reads these flags later does not act on
  // a click meant for the panel.
  if (client::RightButtonPressed != 0) {
    client::RightButtonPressed = 0;
    client::RightButtonDown = 0;
    client::RightButtonReleased = 0;
  }
  return false;
}

// Escape closes the window and returns false, so the same key press is not passed on to other
// windows.
bool CNewUISeasonPass::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (!IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  Hide();
  audio::PlaySoundEffect(kSeasonClickSound);
  return false;
}

void RegisterSeasonPassWindow() {
  // The maker hands back the window even when Create fails; created carries that result, and the
  // caller owns the object either way.
  SetWindowMaker(kSeasonPassWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUISeasonPass>();
    created = window->Create(manager);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::seasonpass
