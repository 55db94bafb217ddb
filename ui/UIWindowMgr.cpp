#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/LayoutCheck.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/FriendMenu.h"
#include "ui/InterfaceNames.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/NoticeBandPlace.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/KeyStates.h"
#include "ui/social/ChatConversationWindow.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/NewUIFriendWindow.h"
#include "ui/social/LetterReadWindow.h"
#include "ui/social/LetterWriteWindow.h"
#include "ui/social/QuestionWindow.h"
#include "ui/social/TextInputWindow.h"

namespace qx::ui {

namespace {

constexpr int kFriendTitleText = 990;
constexpr int kFriendAwayTitleText = 1066;
constexpr int kLowLevelText = 1067;
constexpr int kLowestSocialLevel = 6;
constexpr int kSocialOpenSound = 28;
constexpr int kDefaultWindowY = 332;
constexpr int kPlacementStep = 20;
constexpr unsigned kSocialWindowId = 1;

std::unique_ptr<CUIWindowMgr>& WindowMgrInstance() {
  static std::unique_ptr<CUIWindowMgr> instance;
  return instance;
}

bool IsModalKind(int kind) {
  return kind == kWindowKindTextInput || kind == kWindowKindModalQuestion || kind == kWindowKindModalNotice;
}

bool RefusedWhileModal(int kind) { return IsModalKind(kind) || kind == kWindowKindLetterWrite; }

bool IsShown(const CUIBaseWindow& window) {
  return window.GetState() != kWindowStateMinimised && window.GetState() != kWindowStateHidden;
}

void EraseId(std::vector<uint32_t>& ids, uint32_t id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }

}  // namespace

namespace {

struct ScreenPlace {
  int x, y, width, height;
};

// Where ClampWindowToScreen puts a window of that place.
ScreenPlace ClampedPlace(int x, int y, int width, int height, bool bottomMargin) {
  const int screenWidth = static_cast<int>(std::floor(client::GetScreenWidth()));
  const int screenHeight = static_cast<int>(std::floor(client::GetScreenHeight()));
  const int margin = bottomMargin ? static_cast<int>(std::ceil(hud::CurrentHudMetrics().scale * 180.0f + 4.0f)) + 8 : 0;
  ScreenPlace place{x, y, std::min(width, std::max(screenWidth - 16, 1)), std::min(height, std::max(screenHeight - margin - 16, 1))};
  place.x = std::min(x, screenWidth - place.width - 8);
  if (place.x < 9) place.x = 8;
  place.y = std::min(y, screenHeight - place.height - margin - 8);
  if (place.y < 9) place.y = 8;
  return place;
}

// The area ClampWindowToScreen keeps a window in: 8 units inside the screen, above the HUD.
std::array<float, 4> PlacementArea() {
  const float margin = std::ceil(hud::CurrentHudMetrics().scale * 180.0f + 4.0f) + 8;
  return {8, 8, std::floor(client::GetScreenWidth()) - 8, std::floor(client::GetScreenHeight()) - margin - 8};
}

// The areas with the HUD's panels drawn over the windows (the helper's
// badge) added: a window under one has its tabs and buttons hidden, where
// one over a part drawn under the windows hides only that part.
std::vector<std::array<float, 4>> WithPanelsOverWindows(std::vector<std::array<float, 4>> areas) {
  for (const FixedHudPanelArea& panel : FixedHudPanelsShown()) areas.push_back(panel.area);
  return areas;
}

// The areas with the notice board's band added, and the hero under it when
// `hero` says so: a window moved clear of the band keeps off him first, where
// the screen leaves such a place, and off the band alone else.
std::vector<std::array<float, 4>> WithNoticeBand(std::vector<std::array<float, 4>> areas,
                                                 const std::array<float, 4>& band, bool hero) {
  areas.push_back(band);
  if (std::array<float, 4> body{}; hero && NoticeBandHero(body)) areas.push_back(body);
  return areas;
}

// The place clear of `taken` and of the notice board's band that covers the
// least of the hero under it, nearest to (x, y): where the screen leaves no
// place off both (the sheet beside him at 800 x 600), a window the client
// moves keeps clear of the board and shows him whole but for an edge. With
// no hero noted, the free place nearest to (x, y). False, (x, y) unchanged,
// when the band leaves no place.
bool PlaceOffTheBoardCoveringLeastOfTheHero(const CNewUIObjManager& interface, float width, float height,
                                            const std::array<float, 4>& area, const std::vector<unsigned>& except,
                                            float& x, float& y, const std::vector<std::array<float, 4>>& taken,
                                            const std::array<float, 4>& band) {
  const std::vector<std::array<float, 4>> clearOfBand = WithNoticeBand(taken, band, false);
  if (std::array<float, 4> hero{}; NoticeBandHero(hero))
    return interface.PlaceCoveringLeastOf(width, height, area, except, x, y, clearOfBand, {hero});
  return interface.FreePlaceFor(width, height, area, except, x, y, clearOfBand);
}

// The shown windows of the interface that stand side by side from the
// screen's right edge (the bag, the sheet beside it, the party window), but
// those of the ids: a window moved where it covers least of the others
// never slips under them, where their edges would cut it.
std::vector<std::array<float, 4>> WindowsAtTheRight(const CNewUIObjManager& interface, const std::vector<unsigned>& except) {
  const float screenWidth = std::floor(client::GetScreenWidth()), screenHeight = std::floor(client::GetScreenHeight());
  std::vector<std::array<float, 4>> shown, right;
  for (const CNewUIObjManager::PanelOver& panel : interface.ShownPanelsOver(0, 0, screenWidth, screenHeight)) {
    if (panel.id >= 0 && std::find(except.begin(), except.end(), static_cast<unsigned>(panel.id)) != except.end()) continue;
    shown.push_back({panel.left, panel.top, panel.right, panel.bottom});
  }
  // From the edge, then each window whose right side meets the left side of one already taken.
  constexpr float kTouch = 8.0f;
  float reach = screenWidth - kTouch;
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
      if ((*it)[2] < reach) continue;
      reach = std::min(reach, (*it)[0] - kTouch);
      right.push_back(*it);
      shown.erase(it);
      grew = true;
      break;
    }
  }
  return right;
}

// A window that opens where the player did not put it takes a free place,
// clear of the other windows here (its question) and of the HUD's fixed
// parts too (the hunting log the helper shows at the lower right, where the
// friend window opens, and its badge under the top bar); where the HUD
// leaves no such place, the one clear of the windows and of the badge that
// covers least of the HUD; where none is clear of both the windows and the
// box it takes one clear of the windows, and the box is drawn over it and
// keeps the input (or one clear of the box, or it stays). Any of these keeps
// clear of the notice board's band above the hero's head first, where the
// screen leaves it such a place: over that band the board would drop under
// the window to the HUD. It keeps off the hero under the band too, or covers
// as little of him as it can, over a part of the HUD drawn under the windows
// (the chat log) where need be, rather than over his body.
void PlaceClearOfShownWindows(CUIBaseWindow& window, const std::vector<std::array<float, 4>>& others) {
  ClampWindowToScreen(window, true, false);
  float x = static_cast<float>(window.GetX()), y = static_cast<float>(window.GetY());
  const auto width = static_cast<float>(window.GetWidth()), height = static_cast<float>(window.GetHeight());
  const std::vector<unsigned> except{social::kFriendWindowId};
  CNewUISystem* system = CNewUISystem::GetInstance();
  const CNewUIObjManager* interface = system != nullptr ? system->GetWindowManager() : nullptr;
  std::array<float, 4> band{};
  if (interface != nullptr && NoticeBand(band)) {
    const std::vector<std::array<float, 4>> clearOfWindows = WithPanelsOverWindows(others);
    std::vector<std::array<float, 4>> keptClear = clearOfWindows;
    for (const auto& piece : interface->HudFixedAreas()) keptClear.push_back(piece);
    if (interface->PlaceCoveringLeastOf(width, height, PlacementArea(), except, x, y,
                                        WithNoticeBand(clearOfWindows, band, true), interface->HudFixedAreas()) ||
        PlaceOffTheBoardCoveringLeastOfTheHero(*interface, width, height, PlacementArea(), except, x, y, keptClear,
                                               band) ||
        PlaceOffTheBoardCoveringLeastOfTheHero(*interface, width, height, PlacementArea(), except, x, y,
                                               clearOfWindows, band) ||
        interface->PlaceCoveringLeastOf(width, height, PlacementArea(), except, x, y,
                                        WithNoticeBand(clearOfWindows, band, false), interface->HudFixedAreas())) {
      window.SetPosition(static_cast<int>(x), static_cast<int>(y));
      window.Relayout();
      return;
    }
  }
  const bool clearOfHud =
      interface != nullptr &&
      interface->PlaceCoveringLeastOf(width, height, PlacementArea(), except, x, y, WithPanelsOverWindows(others),
                                      interface->HudFixedAreas());
  if (!clearOfHud && !TakeFreePlaceForOpening(width, height, except, x, y)) return;
  window.SetPosition(static_cast<int>(x), static_cast<int>(y));
  window.Relayout();
}

// The HUD's part that came up under the window (left, top, right, bottom)
// since the last look, or null: it overlaps the window where it did not
// stand then (the helper started and its log and badge showed, or the log
// unfolded). A part that stands as it stood is no news, so a window the
// player drags over it stays.
const FixedHudPanelArea* HudPartCameUpUnder(const std::array<float, 4>& window, const std::vector<FixedHudPanelArea>& now,
                                            const std::vector<FixedHudPanelArea>& before) {
  const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b, std::array<float, 4>& out) {
    out = {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
    return out[0] < out[2] && out[1] < out[3];
  };
  for (const FixedHudPanelArea& part : now) {
    std::array<float, 4> under{}, old{};
    if (!overlap(part.area, window, under)) continue;
    const auto stood = std::find_if(before.begin(), before.end(), [&](const FixedHudPanelArea& b) {
      return b.name == part.name && overlap(b.area, under, old);
    });
    if (stood == before.end()) return &part;
  }
  return nullptr;
}

}  // namespace

bool TakeFreePlaceForOpening(float width, float height, const std::vector<unsigned>& except, float& x, float& y) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return false;
  const std::array<float, 4> area = PlacementArea();
  const CNewUIObjManager& windows = *system->GetWindowManager();
  // Its own place, where nothing stands, it keeps: the options window in
  // the middle of the screen, the room list at the top right. Sent off it,
  // it does not land over the top bar or the hunting log, nor under the
  // helper's badge, where a place clear of them is, else covers least of
  // them.
  if ((windows.ShownWindowOver(x, y, width, height, except) != nullptr || windows.OpenBoxOver(x, y, width, height)) &&
      windows.PlaceCoveringLeastOf(width, height, area, except, x, y, WithPanelsOverWindows({}), windows.HudFixedAreas()))
    return true;
  // Clear of both; else clear of the windows, under the box that waits for
  // an answer (drawn over it, it goes with one click, where two windows over
  // each other stay so); else clear of the box.
  return windows.FreePlaceFor(width, height, area, except, x, y) ||
         windows.PlaceClearOfWindowsFor(width, height, area, except, x, y) ||
         windows.PlaceClearOfBoxFor(width, height, area, x, y);
}

bool ClampWindowToScreen(CUIBaseWindow& window, bool bottomMargin, bool relayout) {
  const ScreenPlace place = ClampedPlace(window.GetX(), window.GetY(), window.GetWidth(), window.GetHeight(), bottomMargin);
  if (place.width == window.GetWidth() && place.height == window.GetHeight() && place.x == window.GetX() &&
      place.y == window.GetY())
    return false;
  window.SetSize(place.width, place.height);
  window.SetPosition(place.x, place.y);
  if (relayout) window.Relayout();
  return true;
}

CUIWindowMgr::CUIWindowMgr() {
  LastLetterWindowX = -1;
  LastLetterWindowY = -1;
}

CUIWindowMgr::~CUIWindowMgr() {
  // Windows that close with the manager must not find it half gone.
  windows_.clear();
  tabWindows_.clear();
}

CUIWindowMgr* CUIWindowMgr::GetInstance() { return WindowMgrInstance().get(); }

void CUIWindowMgr::Create() {
  if (!WindowMgrInstance()) WindowMgrInstance() = std::make_unique<CUIWindowMgr>();
}

void CUIWindowMgr::Destroy() {
  WindowMgrInstance().reset();
  SocialModalWindowId = 0;
}

std::unique_ptr<CUIBaseWindow> CUIWindowMgr::MakeWindow(int kind, const char* title, uint32_t parentId) {
  std::unique_ptr<CUIBaseWindow> window;
  switch (kind) {
    case kWindowKindPlain: window = std::make_unique<CUIBaseWindow>(); break;
    case kWindowKindChat:
    case kWindowKindInvitedChat: window = std::make_unique<social::CUIChatConversationWindow>(kind); break;
    case kWindowKindFriend: window = std::make_unique<social::CUIFriendWindow>(); break;
    case kWindowKindTextInput: window = std::make_unique<social::CUITextInputWindow>(); break;
    case kWindowKindLetterRead: window = std::make_unique<social::CUILetterReadWindow>(); break;
    case kWindowKindLetterWrite: window = std::make_unique<social::CUILetterWriteWindow>(); break;
    case kWindowKindModalQuestion:
    case kWindowKindQuestion: window = std::make_unique<social::CUIQuestionWindow>(social::kQuestionTwoButtons); break;
    case kWindowKindModalNotice:
    case kWindowKindNotice: window = std::make_unique<social::CUIQuestionWindow>(social::kQuestionOneButton); break;
    default: return nullptr;
  }
  window->Init(title, parentId);
  return window;
}

bool CUIWindowMgr::FindFreePlace(int& x, int& y, int width, int height, bool bottomMargin) const {
  const int screenWidth = static_cast<int>(client::GetScreenWidth());
  const int screenHeight = static_cast<int>(client::GetScreenHeight());
  bool moved = true;
  while (moved) {
    moved = false;
    // A window sits there when it stands where the screen clamp would put the new one.
    const ScreenPlace place = ClampedPlace(x, y, width, height, bottomMargin);
    for (const auto& [id, other] : windows_) {
      // An invitation's window waiting hidden takes no place on the screen.
      if (other->GetState() == kWindowStateHidden) continue;
      if (other->GetX() != place.x || other->GetY() != place.y) continue;
      if (x + kPlacementStep + width <= screenWidth) x += kPlacementStep;
      if (y + kPlacementStep + height <= screenHeight) y += kPlacementStep;
      if (x + kPlacementStep + width > screenWidth && y + kPlacementStep + height > screenHeight) {
        if (y % 10 == 9) return false;
        x = y = y % 10 + 1;
      }
      moved = true;
      break;
    }
  }
  return true;
}

uint32_t CUIWindowMgr::AddWindow(int kind, int x, int y, const char* title, uint32_t parentId, int flags) {
  if (SocialModalWindowId != 0 && RefusedWhileModal(kind)) return 0;
  if (kind == kWindowKindFriend && friendWindowId_ != 0) return 0;
  std::unique_ptr<CUIBaseWindow> window = MakeWindow(kind, title, parentId);
  if (!window) return 0;
  if (x == -1) x = 0;
  if (y == -1) y = kDefaultWindowY;
  if ((flags & kAddWindowNoClashPlacement) == 0 && !FindFreePlace(x, y, window->GetWidth(), window->GetHeight(), kind == kWindowKindFriend))
    return 0;
  window->SetPosition(x, y);
  ClampWindowToScreen(*window, kind == kWindowKindFriend, false);
  const uint32_t id = window->GetID();
  CUIBaseWindow* placed = window.get();
  windows_[id] = std::move(window);
  stacking_.push_back(id);
  if (IsModalKind(kind)) SocialModalWindowId = id;
  if (kind == kWindowKindQuestion || kind == kWindowKindNotice) questions_.push_back(id);
  if (IsModalKind(kind) || kind == kWindowKindQuestion || kind == kWindowKindNotice) {
    questionStamp_ = NextOpeningStamp();
    // Where a box that waits for an answer stands (a player clicks its OK there).
    ClientLogWrite("[FRIEND] box %u asks at %d,%d: %s\r\n", static_cast<unsigned>(id), placed->GetX(), placed->GetY(),
                   title != nullptr ? title : "");
  }
  if (kind == kWindowKindFriend) {
    friendWindowId_ = id;
    if (auto* friendWindow = dynamic_cast<social::CUIFriendWindow*>(placed)) {
      CUIFriendMenu& menu = GetFriendMenu();
      friendWindow->SetCurrentTab(menu.NewLetter() ? social::kFriendTabLetters : savedTab_);
      menu.SetNewLetter(false);
    }
    if (friendServiceMode_ == 0) network::SendRequestFriendList();
  }
  if (kind != kWindowKindPlain && kind != kWindowKindFriend) {
    if (CUIWindowListBox* list = FriendWindowList()) list->AddText(static_cast<int>(id), placed->GetTitle().c_str(), 0);
  }
  placed->Relayout();
  if (!IsBox(id) && kind != kWindowKindFriend) KeepBoxesClearOfOpenedWindow(id);
  // A question the friend window asks in the pass it opens in stands beside it.
  NoteShownArea();
  return id;
}

void CUIWindowMgr::KeepBoxesClearOfOpenedWindow(uint32_t openedId) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  const CUIBaseWindow* opened = FindWindow(openedId);
  if (system == nullptr || opened == nullptr) return;
  const CNewUIObjManager& interface = *system->GetWindowManager();
  const auto ox = static_cast<float>(opened->GetX()), oy = static_cast<float>(opened->GetY());
  const std::array<float, 4> openedArea{ox, oy, ox + static_cast<float>(opened->GetWidth()), oy + static_cast<float>(opened->GetHeight())};
  const std::vector<std::array<float, 4>> hud = interface.HudFixedAreas();
  const std::vector<unsigned> except{social::kFriendWindowId};
  for (uint32_t id : stacking_) {
    CUIBaseWindow* box = IsBox(id) ? FindWindow(id) : nullptr;
    if (box == nullptr || !IsShown(*box) || box->MovedByPlayer()) continue;
    const auto width = static_cast<float>(box->GetWidth()), height = static_cast<float>(box->GetHeight());
    float x = static_cast<float>(box->GetX()), y = static_cast<float>(box->GetY());
    const auto meets = [&](const std::array<float, 4>& a) { return a[0] < x + width && x < a[2] && a[1] < y + height && y < a[3]; };
    if (!meets(openedArea)) continue;
    // Clear of the HUD's parts it stood clear of; over the one it asked over (the chat log under the windows) it may stay.
    std::vector<std::array<float, 4>> clearOf;
    for (const auto& part : hud)
      if (!meets(part)) clearOf.push_back(part);
    const std::vector<std::array<float, 4>> others = ShownAreasBut(id);
    std::vector<std::array<float, 4>> keptClear = others;
    keptClear.insert(keptClear.end(), clearOf.begin(), clearOf.end());
    const std::array<float, 4> area = PlacementArea();
    if (!interface.FreePlaceFor(width, height, area, except, x, y, keptClear) &&
        !interface.PlaceCoveringLeastOf(width, height, area, except, x, y, WithPanelsOverWindows(others), clearOf)) {
      ClientLogWrite("[FRIEND] box %u stays over window %u: no place clear of it\r\n", static_cast<unsigned>(id),
                     static_cast<unsigned>(openedId));
      continue;
    }
    ClientLogWrite("[FRIEND] box %u moves clear of window %u from %d,%d to %d,%d\r\n", static_cast<unsigned>(id),
                   static_cast<unsigned>(openedId), box->GetX(), box->GetY(), static_cast<int>(x), static_cast<int>(y));
    box->SetPosition(static_cast<int>(x), static_cast<int>(y));
    box->Relayout();
  }
}

void CUIWindowMgr::KeepClearOfNoticeBand() {
  std::array<float, 4> band{};
  if (!NoticeBand(band)) {
    noticeBandKnown_ = false;
    return;
  }
  // The band's end follows the hero's head, which bobs a unit or two a frame
  // as he walks: a band moved less than that is where it stood.
  constexpr float kBob = 6.0f;
  bool news = !noticeBandKnown_;
  for (size_t i = 0; i < band.size() && !news; ++i) news = std::fabs(band[i] - noticeBand_[i]) > kBob;
  if (!news) return;
  noticeBand_ = band;
  noticeBandKnown_ = true;
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return;
  const CNewUIObjManager& interface = *system->GetWindowManager();
  const std::vector<unsigned> except{social::kFriendWindowId};
  const std::array<float, 4> area = PlacementArea();
  const std::vector<std::array<float, 4>> hud = interface.HudFixedAreas();
  bool moved = false;
  for (uint32_t id : stacking_) {
    CUIBaseWindow* window = FindWindow(id);
    if (id != friendWindowId_ || window == nullptr || !IsShown(*window) || window->MovedByPlayer()) continue;
    const auto width = static_cast<float>(window->GetWidth()), height = static_cast<float>(window->GetHeight());
    float x = static_cast<float>(window->GetX()), y = static_cast<float>(window->GetY());
    if (!(x < band[2] && band[0] < x + width && y < band[3] && band[1] < y + height)) continue;
    // Clear of the HUD's fixed parts too where the screen leaves such a
    // place; else over a part drawn under the windows (the chat log, the
    // quest tracker) rather than over the board, but never under the
    // helper's badge drawn over them.
    // Off the hero under the band first, where the screen leaves such a place.
    const std::vector<std::array<float, 4>> taken = ShownAreasBut(id);
    std::vector<std::array<float, 4>> keptClear = taken;
    keptClear.insert(keptClear.end(), hud.begin(), hud.end());
    const std::vector<std::array<float, 4>> clearOfWindows = WithPanelsOverWindows(taken);
    const bool free =
        interface.FreePlaceFor(width, height, area, except, x, y, WithNoticeBand(keptClear, band, true)) ||
        interface.FreePlaceFor(width, height, area, except, x, y, WithNoticeBand(clearOfWindows, band, true)) ||
        PlaceOffTheBoardCoveringLeastOfTheHero(interface, width, height, area, except, x, y, keptClear, band) ||
        PlaceOffTheBoardCoveringLeastOfTheHero(interface, width, height, area, except, x, y, clearOfWindows, band);
    if (!free) {
      ClientLogWrite("[FRIEND] window %u stays over the notice board's band: no free place clear of it\r\n",
                     static_cast<unsigned>(id));
      continue;
    }
    if (static_cast<int>(x) == window->GetX() && static_cast<int>(y) == window->GetY()) continue;
    ClientLogWrite("[FRIEND] window %u moves clear of the notice board's band from %d,%d to %d,%d\r\n",
                   static_cast<unsigned>(id), window->GetX(), window->GetY(), static_cast<int>(x), static_cast<int>(y));
    window->SetPosition(static_cast<int>(x), static_cast<int>(y));
    window->Relayout();
    moved = true;
  }
  if (moved) NoteShownArea();
}

void CUIWindowMgr::KeepBoxesClearOfHud() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return;
  const CNewUIObjManager& interface = *system->GetWindowManager();
  // Where the registry's drag of the social window moved all it draws.
  const UIWindowPlacement* drawn = FindUIWindowPlacement(interface.FindUIObj(social::kFriendWindowId));
  const float dx = drawn != nullptr ? drawn->offsetX : 0.0f, dy = drawn != nullptr ? drawn->offsetY : 0.0f;
  if (dx == 0.0f && dy == 0.0f) return;
  const std::vector<std::array<float, 4>> hud = interface.HudFixedAreas();
  const std::vector<unsigned> except{social::kFriendWindowId};
  bool moved = false;
  for (uint32_t id : stacking_) {
    CUIBaseWindow* box = IsBox(id) ? FindWindow(id) : nullptr;
    if (box == nullptr || !IsShown(*box)) continue;
    const auto width = static_cast<float>(box->GetWidth()), height = static_cast<float>(box->GetHeight());
    const auto ownX = static_cast<float>(box->GetX()), ownY = static_cast<float>(box->GetY());
    float x = ownX + dx, y = ownY + dy;
    const auto meets = [&](const std::array<float, 4>& part, float left, float top) {
      return part[0] < left + width && left < part[2] && part[1] < top + height && top < part[3];
    };
    // A part it stood over at its own place (the chat log under the windows) is none of the drag's doing.
    std::vector<std::array<float, 4>> reached;
    for (const auto& part : hud)
      if (!meets(part, ownX, ownY)) reached.push_back(part);
    if (std::none_of(reached.begin(), reached.end(), [&](const std::array<float, 4>& part) { return meets(part, x, y); }))
      continue;
    std::vector<std::array<float, 4>> others;
    for (auto [left, top, right, bottom] : ShownAreasBut(id)) others.push_back({left + dx, top + dy, right + dx, bottom + dy});
    std::vector<std::array<float, 4>> keptClear = others;
    keptClear.insert(keptClear.end(), reached.begin(), reached.end());
    const std::array<float, 4> area = PlacementArea();
    if (!interface.FreePlaceFor(width, height, area, except, x, y, keptClear) &&
        !interface.PlaceCoveringLeastOf(width, height, area, except, x, y, WithPanelsOverWindows(others), reached))
      continue;
    ClientLogWrite("[FRIEND] box %u moves clear of the HUD from %d,%d to %d,%d\r\n", static_cast<unsigned>(id),
                   static_cast<int>(static_cast<float>(box->GetX()) + dx), static_cast<int>(static_cast<float>(box->GetY()) + dy),
                   static_cast<int>(x), static_cast<int>(y));
    box->SetPosition(static_cast<int>(std::lround(x - dx)), static_cast<int>(std::lround(y - dy)));
    box->Relayout();
    moved = true;
  }
  if (moved) NoteShownArea();
}

void CUIWindowMgr::KeepClearOfInterfaceWindows() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return;
  KeepBoxesClearOfHud();
  KeepClearOfNoticeBand();
  const CNewUIObjManager& interface = *system->GetWindowManager();
  const std::vector<unsigned> except{social::kFriendWindowId};
  std::vector<float> layout = interface.ShownWindowsLayout(except);
  layout.push_back(std::floor(client::GetScreenWidth()));
  layout.push_back(std::floor(client::GetScreenHeight()));
  // The hunting log and the helper's badge come and go with the helper.
  std::vector<FixedHudPanelArea> hudParts = interface.HudPartsComingAndGoing();
  layout.push_back(static_cast<float>(hudParts.size()));
  for (const FixedHudPanelArea& part : hudParts) layout.insert(layout.end(), part.area.begin(), part.area.end());
  // A window here that opens (or comes back from the bar) looks too: the
  // friend window the greeting opens under the bag open before it.
  for (uint32_t id : stacking_)
    if (const CUIBaseWindow* window = FindWindow(id); window != nullptr && IsShown(*window))
      layout.push_back(-static_cast<float>(id));
  if (interfaceLayoutKnown_ && layout == interfaceLayout_) return;
  interfaceLayout_ = std::move(layout);
  interfaceLayoutKnown_ = true;
  const std::vector<FixedHudPanelArea> hudPartsBefore = std::exchange(hudParts_, hudParts);
  const std::array<float, 4> area = PlacementArea();
  const std::vector<std::array<float, 4>> hud = interface.HudFixedAreas();
  bool moved = false;
  for (uint32_t id : stacking_) {
    CUIBaseWindow* window = FindWindow(id);
    if (window == nullptr || !IsShown(*window)) continue;
    const auto width = static_cast<float>(window->GetWidth()), height = static_cast<float>(window->GetHeight());
    float x = static_cast<float>(window->GetX()), y = static_cast<float>(window->GetY());
    const INewUIBase* over = interface.ShownWindowOver(x, y, width, height, except);
    // A part of the HUD shown under it since the last look (the helper
    // started) moves it as a window shown over it does.
    const FixedHudPanelArea* cameUp =
        over == nullptr ? HudPartCameUpUnder({x, y, x + width, y + height}, hudParts, hudPartsBefore) : nullptr;
    if (over == nullptr && cameUp == nullptr) continue;
    const std::string what = over != nullptr ? GetLayoutPanelName(interface.IdOf(over)) : cameUp->name;
    // The other windows here where they stand now (one moved before counts at its new place).
    const std::vector<std::array<float, 4>> taken = ShownAreasBut(id);
    // Clear of the windows, of its question and of the HUD's fixed parts (the
    // top bar's buttons and the ammunition line stay whole); else, still clear
    // of the HUD, where it hides least of what the player opened last; only
    // when the HUD leaves no such place may it reach over the HUD too, as
    // little as it can and never under the badge drawn over it. Its own
    // question stays in sight either way.
    std::vector<std::array<float, 4>> keptClear = taken;
    for (const auto& piece : hud) keptClear.push_back(piece);
    // The notice board's band above the hero too, and the hero under it,
    // where a place clear of them is: over a part of the HUD drawn under the
    // windows (the chat log) rather than over the board or him.
    bool free = false;
    if (std::array<float, 4> band{}; NoticeBand(band)) {
      // Over the chat log rather than the board, but never back over what
      // the helper shows (its hunting log and badge), which it moves clear of.
      std::vector<std::array<float, 4>> clearOfWindows = WithPanelsOverWindows(taken);
      for (const FixedHudPanelArea& part : hudParts) clearOfWindows.push_back(part.area);
      free = interface.FreePlaceFor(width, height, area, except, x, y, WithNoticeBand(keptClear, band, true)) ||
             interface.FreePlaceFor(width, height, area, except, x, y, WithNoticeBand(clearOfWindows, band, true)) ||
             PlaceOffTheBoardCoveringLeastOfTheHero(interface, width, height, area, except, x, y, keptClear, band) ||
             PlaceOffTheBoardCoveringLeastOfTheHero(interface, width, height, area, except, x, y, clearOfWindows, band);
    }
    if (!free) free = interface.FreePlaceFor(width, height, area, except, x, y, keptClear);
    // Over the others it covers least of, but never under the windows at the right.
    std::vector<std::array<float, 4>> keptClearOfTheRight = keptClear;
    for (const auto& right : WindowsAtTheRight(interface, except)) keptClearOfTheRight.push_back(right);
    if (!free && !interface.LeastCoveringPlaceFor(width, height, area, except, x, y, keptClearOfTheRight) &&
        !(free = interface.PlaceCoveringLeastOf(width, height, area, except, x, y, WithPanelsOverWindows(taken), hud)) &&
        !interface.LeastCoveringPlaceFor(width, height, area, except, x, y, taken)) {
      ClientLogWrite("[FRIEND] window %u stays %s %s: no place clear of its question\r\n", static_cast<unsigned>(id),
                     over != nullptr ? "under" : "over", what.c_str());
      continue;
    }
    if (static_cast<int>(x) == window->GetX() && static_cast<int>(y) == window->GetY()) continue;
    ClientLogWrite("[FRIEND] window %u moves %s %s from %d,%d to %d,%d\r\n", static_cast<unsigned>(id),
                   free ? "clear of" : "to cover least of", what.c_str(), window->GetX(), window->GetY(),
                   static_cast<int>(x), static_cast<int>(y));
    window->SetPosition(static_cast<int>(x), static_cast<int>(y));
    window->Relayout();
    moved = true;
  }
  // The windows that open in this pass before these draw again keep clear of their new places.
  if (moved) NoteShownArea();
}

std::vector<std::array<float, 4>> CUIWindowMgr::ShownAreasBut(uint32_t id) const {
  std::vector<std::array<float, 4>> areas;
  for (uint32_t otherId : stacking_) {
    const CUIBaseWindow* other = otherId != id ? FindWindow(otherId) : nullptr;
    if (other == nullptr || !IsShown(*other)) continue;
    const auto ox = static_cast<float>(other->GetX()), oy = static_cast<float>(other->GetY());
    areas.push_back({ox, oy, ox + static_cast<float>(other->GetWidth()), oy + static_cast<float>(other->GetHeight())});
  }
  return areas;
}

void CUIWindowMgr::NoteShownArea() const {
  CNewUISystem* system = CNewUISystem::GetInstance();
  INewUIBase* drawn = system != nullptr ? system->GetWindowManager()->FindUIObj(social::kFriendWindowId) : nullptr;
  if (drawn == nullptr) return;
  std::vector<std::array<float, 4>> pieces;
  for (uint32_t id : stacking_) {
    const CUIBaseWindow* window = FindWindow(id);
    if (window == nullptr || !IsShown(*window)) continue;
    const auto x = static_cast<float>(window->GetX()), y = static_cast<float>(window->GetY());
    pieces.push_back({x, y, x + static_cast<float>(window->GetWidth()), y + static_cast<float>(window->GetHeight())});
  }
  NoteUIWindowOpeningPieces(drawn, pieces);
}

CUIWindowListBox* CUIWindowMgr::FriendWindowList() const {
  const auto found = friendWindowId_ != 0 ? windows_.find(friendWindowId_) : windows_.end();
  if (found == windows_.end()) return nullptr;
  auto* friendWindow = dynamic_cast<social::CUIFriendWindow*>(found->second.get());
  return friendWindow != nullptr ? &friendWindow->ConversationsTab().WindowList() : nullptr;
}

void CUIWindowMgr::RefreshWindowList() {
  CUIWindowListBox* list = FriendWindowList();
  if (list == nullptr) return;
  list->Clear();
  for (const auto& [id, window] : windows_) {
    if (id == friendWindowId_ || std::find(hidden_.begin(), hidden_.end(), id) != hidden_.end()) continue;
    // An invitation's window waits unlisted until its first message.
    if (window->GetState() == kWindowStateHidden) continue;
    list->AddText(static_cast<int>(id), window->GetTitle().c_str(), 0);
  }
}

void CUIWindowMgr::MinimiseOtherWindows() {
  for (const auto& [id, window] : windows_) {
    if (id == friendWindowId_ || id == SocialModalWindowId || window->GetState() != kWindowStateNormal) continue;
    window->SetState(kWindowStateMinimised);
  }
  mouseOwner_ = 0;
  FocusedControlId = 0;
}

void CUIWindowMgr::RegisterTabWindow(CUIBaseWindow* window) {
  if (window != nullptr) tabWindows_.emplace(window->GetID(), window);
}

CUIBaseWindow* CUIWindowMgr::FindWindow(uint32_t windowId) const {
  if (const auto owned = windows_.find(windowId); owned != windows_.end()) return owned->second.get();
  if (const auto tab = tabWindows_.find(windowId); tab != tabWindows_.end()) return tab->second;
  return nullptr;
}

bool CUIWindowMgr::IsWindowId(uint32_t windowId) const {
  return windows_.count(windowId) != 0 || tabWindows_.count(windowId) != 0;
}

void CUIWindowMgr::SendToWindow(uint32_t windowId, int messageId, int param1, int param2) {
  CUIWindowMgr* manager = GetInstance();
  if (manager == nullptr) return;
  CUIBaseWindow* window = manager->FindWindow(windowId);
  if (window != nullptr) window->SendUIMessage(messageId, param1, param2);
}

uint32_t CUIWindowMgr::GetFrontWindow() const { return stacking_.empty() ? 0 : stacking_.back(); }

uint32_t CUIWindowMgr::GetFrontOtherWindow() const {
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    if (*it != friendWindowId_) return *it;
  }
  return 0;
}

void CUIWindowMgr::EraseFromStacking(uint32_t windowId) {
  EraseId(stacking_, windowId);
  if (stacking_.empty()) mouseOwner_ = 0;
}

void CUIWindowMgr::MoveToFront(uint32_t windowId) {
  EraseId(stacking_, windowId);
  stacking_.push_back(windowId);
}

void CUIWindowMgr::MoveToBack(uint32_t windowId) {
  EraseId(stacking_, windowId);
  stacking_.insert(stacking_.begin(), windowId);
}

void CUIWindowMgr::CloseWindow(uint32_t windowId) {
  const auto found = windows_.find(windowId);
  if (found == windows_.end()) return;
  CUIBaseWindow& window = *found->second;
  if (windowId == friendWindowId_) {
    if (CNewUISystem* system = CNewUISystem::GetInstance(); system != nullptr && system->IsVisible(kSocialWindowId))
      system->Hide(kSocialWindowId);
    if (SocialModalWindowId != 0) return;
    savedGeometry_ = {window.GetX(), window.GetY(), window.GetWidth(), window.GetHeight(),
                      window.SavedY(), window.SavedHeight(), window.IsMaximised()};
    if (const auto* friendWindow = dynamic_cast<const social::CUIFriendWindow*>(&window))
      savedTab_ = friendWindow->CurrentTab();
    friendWindowId_ = 0;
    // The tabs go with the friend window: their ids must find nothing now.
    tabWindows_.clear();
  }
  if (addFriendInputId_ == windowId) addFriendInputId_ = 0;
  if (CUIWindowListBox* list = FriendWindowList()) list->RemoveText(static_cast<int>(windowId));
  EraseId(questions_, windowId);
  EraseId(hidden_, windowId);
  windows_.erase(found);
  EraseFromStacking(windowId);
  if (mouseOwner_ == windowId) mouseOwner_ = 0;
  if (SocialModalWindowId == windowId) SocialModalWindowId = 0;
}

void CUIWindowMgr::Reset() {
  friendWindowId_ = 0;
  windows_.clear();
  tabWindows_.clear();
  stacking_.clear();
  hidden_.clear();
  questions_.clear();
  openLetters_.clear();
  mouseOwner_ = 0;
  SocialModalWindowId = 0;
  savedTab_ = 0;
  friendServiceMode_ = 1;
  friendTitleTextId_ = kFriendTitleText;
  noticeBandKnown_ = false;
  addFriendInputId_ = 0;
  refuseChat_ = 0;
  enteredTexts_.clear();
}

void CUIWindowMgr::Update() {
  if (SocialModalWindowId != 0 && windows_.count(SocialModalWindowId) == 0) SocialModalWindowId = 0;
  if (friendWindowId_ != 0) {
    const CUIBaseWindow* friendWindow = FindWindow(friendWindowId_);
    if (friendWindow != nullptr && friendWindow->GetState() == kWindowStateMinimised) CloseWindow(friendWindowId_);
  }
  // While a text box of these windows holds the keyboard the key pass does
  // not reach the friend window: Escape is heard here instead, by what lies
  // on top (a box, else a letter in front), and goes no further.
  if (TextInputHasFocus() && IsKeyPress(client::platform::VK_ESCAPE) && (EscapeClosesTopBox() || EscapeClosesFrontLetter()))
    GetKeyStateTable()[client::platform::VK_ESCAPE] = kKeyNone;
  // A window that closes while the others run must not be reached again.
  // The boxes lie over the other windows, wherever the player brought those:
  // they hear the mouse first, so a box's button takes the click from a
  // window's button under it.
  const std::vector<uint32_t> backToFront = BoxesOverWindows();
  const std::vector<uint32_t> order(backToFront.rbegin(), backToFront.rend());
  for (uint32_t id : order) {
    CUIBaseWindow* window = FindWindow(id);
    if (window != nullptr && IsShown(*window)) window->DoAction(0);
  }
  HandleQueuedMessages();
  drawnSinceUpdate = 0;
}

void CUIWindowMgr::HandleQueuedMessages() {
  while (HasMessages()) {
    PopMessage();
    HandleManagerMessage(current_);
  }
}

bool CUIWindowMgr::EscapeClosesTopBox() {
  if (SocialModalWindowId != 0) {
    CUIBaseWindow* modal = FindWindow(SocialModalWindowId);
    if (auto* box = dynamic_cast<social::CUITextInputWindow*>(modal)) {
      box->CloseByEscape();
      return true;
    }
    if (auto* question = dynamic_cast<social::CUIQuestionWindow*>(modal); question != nullptr && !question->Answered() &&
                                                                               question->ShownToKeys()) {
      question->AnswerByEscape();
      return true;
    }
  }
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    if (std::find(questions_.begin(), questions_.end(), *it) == questions_.end()) continue;
    auto* question = dynamic_cast<social::CUIQuestionWindow*>(FindWindow(*it));
    // An Escape pressed before the question was drawn is not its answer.
    if (question == nullptr || !IsShown(*question) || question->Answered() || !question->ShownToKeys()) continue;
    question->AnswerByEscape();
    return true;
  }
  return false;
}

bool CUIWindowMgr::EscapeClosesFrontLetter() {
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    CUIBaseWindow* window = FindWindow(*it);
    if (window == nullptr || !IsShown(*window)) continue;
    if (auto* letter = dynamic_cast<social::CUILetterReadWindow*>(window)) {
      letter->CloseByEscape();
      return true;
    }
    if (auto* letter = dynamic_cast<social::CUILetterWriteWindow*>(window)) {
      letter->CloseByEscape();
      return true;
    }
    return false;
  }
  return false;
}

void CUIWindowMgr::FocusNextFront() {
  const CUIBaseWindow* front = FindWindow(GetFrontWindow());
  if (front != nullptr && IsShown(*front)) {
    SendToWindow(front->GetID(), kWindowMessageFocus, 0, 0);
  } else {
    mouseOwner_ = 0;
    FocusedControlId = 0;
  }
}

void CUIWindowMgr::Activate(uint32_t windowId) {
  CUIBaseWindow* window = FindWindow(windowId);
  if (window == nullptr || windows_.count(windowId) == 0) return;
  const CUIBaseWindow* front = FindWindow(GetFrontWindow());
  if (!window->HasTextInput() && front != nullptr && front->HasTextInput()) FocusedControlId = 0;
  if (window->GetState() == kWindowStateMinimised) window->SetState(kWindowStateNormal);
  if (GetFrontWindow() != windowId) {
    MoveToFront(windowId);
    window->SendUIMessage(kWindowMessageFocus, 0, 0);
  }
  mouseOwner_ = windowId;
  GetFriendMenu().Unblink(static_cast<int>(windowId));
}

void CUIWindowMgr::HandleManagerMessage(const UIMessageRecord& message) {
  const auto windowId = static_cast<uint32_t>(message.param1);
  CUIBaseWindow* window = windowId != 0 ? FindWindow(windowId) : nullptr;
  if (window == nullptr || windows_.count(windowId) == 0) return;
  switch (message.id) {
    case kManagerMessageActivate: Activate(windowId); break;
    case kManagerMessageMinimise:
      if (windowId == friendWindowId_ && SocialModalWindowId != 0) break;
      audio::PlaySoundEffect(kWindowSound);
      window->SetState(kWindowStateMinimised);
      MoveToBack(windowId);
      FocusNextFront();
      break;
    case kManagerMessageMaximise:
      window->ToggleMaximise();
      audio::PlaySoundEffect(kWindowSound);
      break;
    case kManagerMessageClose:
      audio::PlaySoundEffect(kWindowSound);
      // The press that closed a window under the mouse must not reach the world behind it.
      if (CheckMouseInRectEx(window->GetX(), window->GetY(), window->GetWidth(), window->GetHeight(), 1) == 1) {
        client::LeftButtonPressed = 0;
        client::LeftButtonDown = 0;
      }
      CloseWindow(windowId);
      FocusNextFront();
      break;
    case kManagerMessageSendToBack:
      if (!stacking_.empty() && stacking_.front() != windowId) MoveToBack(windowId);
      break;
    default: break;
  }
}

bool CUIWindowMgr::IsBox(uint32_t windowId) const {
  return windowId != 0 &&
         (windowId == SocialModalWindowId || std::find(questions_.begin(), questions_.end(), windowId) != questions_.end());
}

bool CUIWindowMgr::PointerOnBox() const {
  for (uint32_t id : stacking_) {
    const CUIBaseWindow* window = IsBox(id) ? FindWindow(id) : nullptr;
    if (window != nullptr && IsShown(*window) &&
        CheckMouseInRectEx(window->GetX(), window->GetY(), window->GetWidth(), window->GetHeight(), 1) == 1)
      return true;
  }
  return false;
}

std::vector<uint32_t> CUIWindowMgr::BoxesOverWindows() const {
  std::vector<uint32_t> order;
  order.reserve(stacking_.size());
  for (uint32_t id : stacking_)
    if (!IsBox(id)) order.push_back(id);
  for (uint32_t id : stacking_)
    if (IsBox(id)) order.push_back(id);
  return order;
}

void CUIWindowMgr::RenderAll(Drawn drawn) {
  for (uint32_t id : BoxesOverWindows()) {
    CUIBaseWindow* window = FindWindow(id);
    if (window == nullptr || !IsShown(*window)) continue;
    if (drawn != Drawn::kAll && IsBox(id) != (drawn == Drawn::kBoxes)) continue;
    ClampWindowToScreen(*window, id == friendWindowId_, true);
    // Each social window is a window of its own to the layout check: they
    // stand over each other as the player stacks them.
    text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/" + std::to_string(id)
                                                         : std::string());
    window->Render();
  }
  drawnSinceUpdate = 1;
}

bool CUIWindowMgr::TextInputHasFocus() const {
  for (const auto& [id, window] : windows_)
    if (IsShown(*window) && window->TextInputHasFocus()) return true;
  return false;
}

bool CUIWindowMgr::ShowsAnyWindow() const {
  for (const auto& [id, window] : windows_)
    if (IsShown(*window)) return true;
  return false;
}

void CUIWindowMgr::MinimiseAll() {
  for (const auto& [id, window] : windows_) {
    if (window->GetState() != kWindowStateNormal || id == SocialModalWindowId) continue;
    // A question hidden here (F, the hero's death closing the windows) would
    // never come back and its asker never hear an answer: it answers as
    // Escape on it does, a question with its Cancel, a notice with its OK.
    if (auto* question = dynamic_cast<social::CUIQuestionWindow*>(window.get()); question != nullptr && IsBox(id)) {
      if (!question->Answered()) question->AnswerByEscape();
      continue;
    }
    hidden_.push_back(id);
    window->SetState(kWindowStateMinimised);
  }
  mouseOwner_ = 0;
  FocusedControlId = 0;
  ClientLogWrite("[FRIEND] social windows hidden\r\n");
}

void CUIWindowMgr::ShowSocialWindow(int x, int y) {
  hidden_.clear();
  if (assets::CharacterAttr != nullptr && assets::CharacterAttr->level < kLowestSocialLevel) {
    if (CNewUIChatLogWindow* chat = GetChatLogWindow()) {
      // Pressing the command again does not repeat the line.
      const std::string line = text::GetGlobalText(kLowLevelText);
      const std::vector<ChatLine> lines = chat->Lines();
      if (lines.empty() || lines.back().text != line) chat->AddText("", line, TYPE_SYSTEM_MESSAGE, 0, nullptr);
    }
    return;
  }
  if (CUIBaseWindow* friendWindow = friendWindowId_ != 0 ? FindWindow(friendWindowId_) : nullptr) {
    if (friendWindow->GetState() == kWindowStateMinimised) {
      friendWindow->SetState(kWindowStateNormal);
    } else if (friendWindow->GetState() == kWindowStateNormal) {
      CloseWindow(friendWindowId_);
      return;
    }
  } else {
    const std::string title = text::GetGlobalText(friendTitleTextId_);
    const bool saved = savedGeometry_.width != 0;
    const uint32_t id = AddWindow(kWindowKindFriend, saved ? savedGeometry_.x : x, saved ? savedGeometry_.y : y,
                                  title.c_str(), 0, 0);
    if (CUIBaseWindow* opened = id != 0 ? FindWindow(id) : nullptr) {
      if (!saved) PlaceClearOfShownWindows(*opened, ShownAreasBut(id));
      Activate(id);
      RefreshWindowList();
      if (saved) {
        opened->SetSize(savedGeometry_.width, savedGeometry_.height);
        ClampWindowToScreen(*opened, true, false);
        opened->RestoreMaximised(savedGeometry_.maximised, savedGeometry_.savedY, savedGeometry_.savedHeight);
        // Its place of last time may lie under a window shown now (the bag
        // kept open over a character switch): it keeps its size and moves to
        // the free place nearest to it.
        PlaceClearOfShownWindows(*opened, ShownAreasBut(id));
        opened->Relayout();
        audio::PlaySoundEffect(kWindowSound);
        audio::PlaySoundEffect(kSocialOpenSound);
        Update();
      }
    }
  }
  audio::PlaySoundEffect(kWindowSound);
  audio::PlaySoundEffect(kSocialOpenSound);
  if (const CUIBaseWindow* shown = friendWindowId_ != 0 ? FindWindow(friendWindowId_) : nullptr) {
    NoteShownArea();
    ClientLogWrite("[FRIEND] friend window open at %d,%d size %d,%d\r\n", shown->GetX(), shown->GetY(), shown->GetWidth(),
                   shown->GetHeight());
  }
}

void CUIWindowMgr::SetFriendServiceMode(int mode) {
  friendServiceMode_ = mode;
  const int textId = mode == 1 ? kFriendTitleText : kFriendAwayTitleText;
  if (textId == friendTitleTextId_) return;
  friendTitleTextId_ = textId;
  if (CUIBaseWindow* friendWindow = friendWindowId_ != 0 ? FindWindow(friendWindowId_) : nullptr)
    friendWindow->SetTitle("Social - QX Varnel");
}

std::string CUIWindowMgr::TakeEnteredText(uint32_t senderId) {
  const auto found = enteredTexts_.find(senderId);
  if (found == enteredTexts_.end()) return {};
  std::string text = std::move(found->second);
  enteredTexts_.erase(found);
  return text;
}

bool CUIWindowMgr::OpenLetter(uint16_t letterId) {
  if (openLetters_.count(letterId) != 0) return true;
  openLetters_[letterId] = 0;
  return false;
}

uint32_t CUIWindowMgr::FindLetterWindow(uint16_t letterId) const {
  const auto found = openLetters_.find(letterId);
  return found != openLetters_.end() ? found->second : 0;
}

}  // namespace qx::ui
