/*
 * Owns the one siege map view and passes the window's calls on to it. CopyHeroGuild stores the
 * guild that InitView then builds the view from; until that has happened view_ is null, and the
 * forwarding methods do nothing or return true. Update keeps the HUD at the play area's edge,
 * counts the battle time down from the client's tick clock and hands it to the view. Create
 * publishes the window for GetSiegeWarfare, and the destructor withdraws it.
 */
#include "ui/siege/SiegeWarfare.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/items/PlayAreaWidth.h"
#include "ui/kit/GuildMarks.h"
#include "ui/siege/SiegeWarCommander.h"
#include "ui/siege/SiegeWarViews.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::ui {

namespace {

constexpr uint8_t kNoGuild = 255;
constexpr uint8_t kGuildMaster = 128;
constexpr int kMinuteMs = 60000;

CNewUISiegeWarfare* g_siegeWarfare = nullptr;

// The role marks of the siege sides (and the crown's) admit a guild role.
bool HeroAdmitsRole() {
  // Without a hero there is no role, which makes RoleOf answer observer.
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return false;
  const int mark = hero->CostumeKind;
  return (mark == 6 || mark == 7 || mark == 8 || mark == 12) && hero->GuildStatus != 0;
}

// A master whose union is led by another guild fights as a soldier.
bool LeadsTheSiege(int guildIndex) {
  // An index above the scratch record, or one without a record, counts as leading, since there is
  // no union name to compare. A guild "A" with union "A" or an empty union leads; with union "B"
  // it does not.
  if (guildIndex > kGuildMarkScratchRecord) return true;
  const GuildMarkRecord* record = FindGuildMark(guildIndex);
  if (record == nullptr) return true;
  return record->unionName[0] == '\0' || std::string(record->unionName) == std::string(record->guildName);
}

const char* KindName(SiegeViewKind kind) {
  switch (kind) {
    case SiegeViewKind::kObserver: return "observer";
    case SiegeViewKind::kCommander: return "commander";
    case SiegeViewKind::kSoldier: return "soldier";
    default: return "none";
  }
}

}  // namespace

CNewUISiegeWarfare::~CNewUISiegeWarfare() {
  ResetView();
  // A window created later may have taken the pointer over, so it is cleared only if it still
  // names this one.
  if (g_siegeWarfare == this) g_siegeWarfare = nullptr;
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUISiegeWarfare::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kSiegeWarfareWindowId, this);
  x_ = x;
  y_ = y;
  Show(true);
  g_siegeWarfare = this;
  return true;
}

// The view is told to let go of its images, skills and markers while it still exists, then
// destroyed. The copied guild is forgotten too, which is why InitView saves it first.
void CNewUISiegeWarfare::DropView() {
  if (view_ != nullptr) {
    view_->UnloadBaseImages();
    view_->ClearBattleSkills();
    view_->Release();
    view_.reset();
  }
  viewKind_ = SiegeViewKind::kNone;
  guildStatus_ = kNoGuild;
  guildIndex_ = -1;
}

// Unlike DropView this leaves the battle skills alone. CopyHeroGuild must run again before the
// next InitView, or status 255 gives an observer.
void CNewUISiegeWarfare::ResetView() {
  if (view_ != nullptr) {
    view_->UnloadBaseImages();
    view_->Release();
    view_.reset();
  }
  viewKind_ = SiegeViewKind::kNone;
  guildStatus_ = kNoGuild;
  guildIndex_ = -1;
}

void CNewUISiegeWarfare::CopyHeroGuild(int16_t guildIndex, uint8_t guildStatus) {
  guildIndex_ = guildIndex;
  guildStatus_ = guildStatus;
}

// The hero's own mark can overrule the status passed in: with mark 3, status 128 becomes 255 and
// gives an observer. With mark 6 and a guild status, 128 gives a commander, or a soldier if
// another guild leads the union.
SiegeViewKind CNewUISiegeWarfare::RoleOf(int16_t guildIndex, uint8_t guildStatus) {
  const uint8_t status = HeroAdmitsRole() ? guildStatus : kNoGuild;
  if (status == kGuildMaster) return LeadsTheSiege(guildIndex) ? SiegeViewKind::kCommander : SiegeViewKind::kSoldier;
  return status == kNoGuild ? SiegeViewKind::kObserver : SiegeViewKind::kSoldier;
}

void CNewUISiegeWarfare::InitView() {
  // The role is chosen by the guild copied before the old view goes.
  const int16_t index = guildIndex_;
  const uint8_t status = HeroAdmitsRole() ? guildStatus_ : kNoGuild;
  DropView();
  guildIndex_ = index;
  // For a hero without a role this stores 255 over the copied status, so a later InitView needs a
  // fresh CopyHeroGuild to give him one.
  guildStatus_ = status;
  viewKind_ = RoleOf(index, status);
  hasRole_ = viewKind_ == SiegeViewKind::kObserver ? 0 : 1;
  switch (viewKind_) {
    case SiegeViewKind::kCommander: view_ = std::make_unique<CNewUISiegeWarCommander>(); break;
    case SiegeViewKind::kSoldier: view_ = std::make_unique<CNewUISiegeWarSoldier>(); break;
    default: view_ = std::make_unique<CNewUISiegeWarObserver>(); break;
  }
  view_->LoadBaseImages();
  view_->Initialize(x_, y_);
  // FollowRightEdge places the timer only when the position changes, so a view built after that
  // has to be given the place here.
  if (placed_) view_->PlaceTimer(timer_.x, timer_.y);
  Show(true);
  ClientLogWrite("[SIEGE] siege map view %s\r\n", KindName(viewKind_));
}

CNewUISiegeWarCommander* CNewUISiegeWarfare::Commander() {
  // The cast holds because viewKind_ and view_ are set and cleared together.
  return viewKind_ == SiegeViewKind::kCommander ? static_cast<CNewUISiegeWarCommander*>(view_.get()) : nullptr;
}

void CNewUISiegeWarfare::StartBattleSkills() {
  if (view_ != nullptr) view_->StartBattleSkills();
}

void CNewUISiegeWarfare::ClearBattleSkills() {
  if (view_ != nullptr) view_->ClearBattleSkills();
}

void CNewUISiegeWarfare::SetBattleTime(int hours, int minutes) {
  hours_ = hours;
  minutes_ = minutes;
  msLeft_ = kMinuteMs;
  // Restarting the tick here keeps the time before the server's message out of the countdown.
  lastTick_ = client::GetClientTickCount();
  ClientLogWrite("[SIEGE] battle time %d:%02d from the server\r\n", hours_, minutes_);
}

void CNewUISiegeWarfare::SetGroupOrder(int group, int x, int y, int command) {
  if (view_ != nullptr) view_->SetGroupOrder(group, x, y, command);
}

void CNewUISiegeWarfare::ClearAllyMarkers() {
  if (CNewUISiegeWarCommander* commander = Commander()) commander->ClearAllyMarkers();
}

void CNewUISiegeWarfare::AddAllyMarker(int kind, int x, int y) {
  if (CNewUISiegeWarCommander* commander = Commander()) commander->AddAllyMarker(kind, x, y);
}

bool CNewUISiegeWarfare::Update() {
  // Every frame, whoever took the mouse.
  FollowRightEdge();
  if (!IsVisible() || view_ == nullptr) return true;
  if (world::GetMapManager().IsSiegeWorld() && world::IsSiegeBattleOn()) {
    const uint32_t now = client::GetClientTickCount();
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is
    // 32 ms.
    msLeft_ -= static_cast<int>(now - lastTick_);
    if (msLeft_ < 1) {
      if (minutes_ > 0) {
        --minutes_;
        // Adding to the remainder instead of setting it keeps the clock from drifting: 10 ms left
        // and 30 ms passed give -20, then 59980. One update takes off at most one minute.
        msLeft_ += kMinuteMs;
      } else if (hours_ > 0) {
        // Borrowing an hour leaves msLeft_ below 1, so the next update takes the minute: 1:00 goes
        // to 0:60 and then to 0:59.
        minutes_ += 60;
        --hours_;
      } else {
        hours_ = minutes_ = msLeft_ = 0;
      }
    }
    lastTick_ = now;
    // Has to come before SetTime, while the view still reports the time it showed last; this
    // limits the log to changes.
    if (hours_ != view_->ShownHours() || minutes_ != view_->ShownMinutes())
      ClientLogWrite("[SIEGE] battle time %d:%02d\r\n", hours_, minutes_);
    view_->SetTime(hours_, minutes_);
  }
  view_->UpdatePositions();
  return true;
}

// Like the buff and durability panels, the HUD stands at the play area's
// right edge: a guard's or gate keeper's window opened in the right column
// moves it left instead of being drawn over it; over the look-6 HUD's art
// its timer stands beside the map, clear of the orbs.
void CNewUISiegeWarfare::FollowRightEdge() {
  const int x = GetGameViewRight() - kSiegeHudWidth;
  const hud::HudMetrics& m = hud::CurrentHudMetrics();
  const SiegeTimerPlace timer = SiegeTimerPlaceFor(x, y_, hud::CurrentHudLook(), m.left, m.left + m.width, m.top);
  // Runs from both Update and UpdateMouseEvent, so an unchanged place must return early instead of
  // initializing the view again each time. placed_ lets the first call through even if x equals
  // the one Create was given.
  if (placed_ && x == x_ && timer.x == timer_.x && timer.y == timer_.y) return;
  placed_ = true;
  x_ = x;
  timer_ = timer;
  ClientLogWrite("[SIEGE] siege HUD at %d,%d, its timer at %d,%d\r\n", x_, y_, timer_.x, timer_.y);
  if (view_ != nullptr) {
    view_->Initialize(x_, y_);
    view_->PlaceTimer(timer_.x, timer_.y);
  }
}

SiegeTimerPlace SiegeTimerPlaceFor(int x, int y, int look, float artLeft, float artRight, float artTop) {
  const SiegeTimerPlace under{x + 20, y + 158};
  if (look != 6) return under;
  // With the HUD at (486, 234) the box under the map is at (506, 392) and ends at 429. Art across
  // the whole width from 400 down meets it, so it moves to x 486 - 134 - 2 = 350 and y min(392,
  // 400 - 37 - 2) = 361. A box that only touches the art's edge stays under the map.
  const bool overArt = static_cast<float>(under.x) < artRight &&
                       static_cast<float>(under.x + kSiegeTimerWidth) > artLeft &&
                       static_cast<float>(under.y + kSiegeTimerHeight) > artTop;
  if (!overArt) return under;
  // Left of the map, its bottom two units over the art.
  return {x - kSiegeTimerWidth - 2, std::min(y + 158, static_cast<int>(std::floor(artTop)) - kSiegeTimerHeight - 2)};
}

bool CNewUISiegeWarfare::Render() {
  if (view_ != nullptr && world::GetMapManager().IsSiegeWorld()) view_->Render();
  return true;
}

bool CNewUISiegeWarfare::UpdateMouseEvent() {
  // Moves the HUD first, so the view tests the mouse against the current position.
  FollowRightEdge();
  if (view_ == nullptr || !world::GetMapManager().IsSiegeWorld()) return true;
  return view_->UpdateMouseEvent();
}

bool CNewUISiegeWarfare::UpdateKeyEvent() { return view_ == nullptr ? true : view_->UpdateKeyEvent(); }

CNewUISiegeWarfare* GetSiegeWarfare() { return g_siegeWarfare; }

void RegisterSiegeWarfareWindow() {
  SetWindowMaker(kSiegeWarfareWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUISiegeWarfare>();
    // This x lasts until the first FollowRightEdge; y is kept, as nothing later changes it.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kSiegeHudWidth,
                             static_cast<int>(client::GetScreenHeight()) - kSiegeHudHeight);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
