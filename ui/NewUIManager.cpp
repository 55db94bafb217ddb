#include "ui/NewUIManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "app/ClientCustomData.h"
#include "app/FrameProfiler.h"
#include "app/InputState.h"
#include "graphics/GpuBenchmark.h"
#include "platform/ClientLogWrite.h"
#include "platform/NativeWindowTypes.h"
#include "platform/ServiceShortcuts.h"
#include "text/LayoutCheck.h"
#include "ui/InstantHuntingLogSeam.h"
#include "ui/InterfaceNames.h"
#include "ui/MessageBoxManager.h"
#include "ui/PanelOverlapCheck.h"
#include "ui/TextFieldFocus.h"
#include "ui/BoxUnion.h"
#include "ui/UIWindowPlacement.h"
#include "ui/WindowIds.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr unsigned kMasterSkillTreeId = 57;
constexpr int kRightButton = 2;
constexpr int kEscapeKey = 0x1B;

// ---- Hunting log slot ---------------------------------------------------------

IInstantHuntingLog*& HuntingLogSlot() {
  static IInstantHuntingLog* slot = nullptr;
  return slot;
}

// ---- Current render window ----------------------------------------------------

INewUIBase*& CurrentRenderWindow() {
  static INewUIBase* current = nullptr;
  return current;
}

bool HidesFromNumberHook(int id) { return IsHiddenFromNumberHook(id); }

// ---- Render profile -------------------------------------------------------------

constexpr size_t kProfileEntries = 256;
constexpr size_t kProfileTop = 8;
constexpr size_t kProfileLineSize = 2048;
constexpr double kProfileReportSeconds = 5.0;

struct ProfileEntry {
  int id = -1;
  double ms = 0.0;
  uint32_t draws = 0;
};

struct UIRenderProfileTable {
  int64_t lastReportNs = client::ProfilerNowNs();
  uint32_t frames = 0;
  uint32_t draws = 0;
  double ms = 0.0;
  std::array<ProfileEntry, kProfileEntries> entries{};
};

UIRenderProfileTable*& ProfileSlot() {
  static UIRenderProfileTable* table = nullptr;
  return table;
}

UIRenderProfileTable& Profile() {
  if (ProfileSlot() == nullptr) ProfileSlot() = new UIRenderProfileTable();
  return *ProfileSlot();
}

void ChargeProfile(int id, double ms) {
  UIRenderProfileTable& table = Profile();
  ProfileEntry* hit = nullptr;
  ProfileEntry* firstFree = nullptr;
  for (ProfileEntry& e : table.entries) {
    if (e.id == id) {
      hit = &e;
      break;
    }
    if (e.id == -1 && firstFree == nullptr) firstFree = &e;
  }
  if (hit == nullptr && firstFree != nullptr) {
    *firstFree = ProfileEntry{id, 0.0, 0};
    hit = firstFree;
  }
  if (hit == nullptr) hit = &table.entries[0];
  hit->ms += ms;
  ++hit->draws;
  table.ms += ms;
  ++table.draws;
}

bool ProfilerOn() { return client::GetFrameProfilerConfig().enabled; }

// Restores the saved current render window on every path out of a draw.
class RenderWindowGuard {
 public:
  explicit RenderWindowGuard(INewUIBase* window) : saved_(CurrentRenderWindow()) { CurrentRenderWindow() = window; }
  ~RenderWindowGuard() { CurrentRenderWindow() = saved_; }
  RenderWindowGuard(const RenderWindowGuard&) = delete;
  RenderWindowGuard& operator=(const RenderWindowGuard&) = delete;

 private:
  INewUIBase* saved_;
};

// Sorts windows by their depth, keeping the order of equal depths: each
// window's depth is looked up once, not at every comparison (the list holds
// every window of the interface and is sorted several times a frame).
void SortByDepth(std::vector<INewUIBase*>& windows, bool topmostFirst) {
  std::vector<std::pair<float, INewUIBase*>> keyed;
  keyed.reserve(windows.size());
  for (INewUIBase* window : windows) keyed.emplace_back(GetUIWindowDepth(window), window);
  std::stable_sort(keyed.begin(), keyed.end(), [topmostFirst](const auto& a, const auto& b) {
    return topmostFirst ? a.first > b.first : a.first < b.first;
  });
  for (size_t i = 0; i < keyed.size(); ++i) windows[i] = keyed[i].second;
}

}  // namespace

IInstantHuntingLog* GetInstantHuntingLog() { return HuntingLogSlot(); }
void SetInstantHuntingLog(IInstantHuntingLog* log) { HuntingLogSlot() = log; }

INewUIBase* GetCurrentRenderWindow() { return CurrentRenderWindow(); }

bool IsHiddenFromNumberHook(int id) {
  static constexpr int kIds[] = {2,  3,  31, 33, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51,
                                 52, 53, 54, 55, 56, 63, 64, 67, 71, 72, 81, 82, 84, 88, 94, 95, 121};
  if (id >= 96 && id <= 120) return true;
  return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

bool HasKeyboardFocus(client::platform::NativeWindowHandle window) {
  if (!client::platform::WindowHasKeyboardFocus(window)) return false;
  // The edit controls are children of the main window: one that holds the
  // focus holds it instead of the main window.
  return window != client::platform::GetMainWindowHandle() ||
         FocusedTextFieldKind() != TextFieldKind::kClassic;
}

// ---- Registration -----------------------------------------------------------

CNewUIObjManager::~CNewUIObjManager() { RemoveAll(); }

bool CNewUIObjManager::AddUIObj(unsigned id, INewUIBase* window) {
  if (window == nullptr || ids_.count(id) != 0) return false;
  list_.push_back(window);
  ids_.emplace(id, window);
  RegisterUIWindow(window, id);
  return true;
}

void CNewUIObjManager::RemoveUIObj(INewUIBase* window) {
  UnregisterUIWindow(window);
  for (auto it = ids_.begin(); it != ids_.end(); ++it) {
    if (it->second == window) {
      ids_.erase(it);
      break;
    }
  }
  list_.erase(std::remove(list_.begin(), list_.end(), window), list_.end());
  if (activeMouse_ == window) activeMouse_ = nullptr;
  if (activeKey_ == window) activeKey_ = nullptr;
}

INewUIBase* CNewUIObjManager::FindUIObj(unsigned id) const {
  const auto found = ids_.find(id);
  return found != ids_.end() ? found->second : nullptr;
}

void CNewUIObjManager::ShowInterface(unsigned id, bool show) {
  auto* window = dynamic_cast<CNewUIObj*>(FindUIObj(id));
  if (window == nullptr) return;
  if (show && id == kMasterSkillTreeId && !client::GetClientCustomData().Flag26()) return;
  window->Show(show);
}

bool CNewUIObjManager::IsVisible(unsigned id) const {
  const INewUIBase* window = FindUIObj(id);
  return window != nullptr && window->IsVisible();
}

void CNewUIObjManager::SetEnabled(unsigned id, bool enabled) {
  if (auto* window = dynamic_cast<CNewUIObj*>(FindUIObj(id))) window->Enable(enabled);
}

void CNewUIObjManager::RescaleAll(double scaleX, double scaleY) {
  for (auto& [id, window] : ids_)
    if (auto* obj = dynamic_cast<CNewUIObj*>(window)) obj->Rescale(scaleX, scaleY);
}

void CNewUIObjManager::SetAllVisible(bool visible) {
  for (auto& [id, window] : ids_)
    if (auto* obj = dynamic_cast<CNewUIObj*>(window)) obj->Show(visible);
}

void CNewUIObjManager::RemoveAll() {
  // Each window's placement goes with it: a window may die once it is no
  // longer listed, and the placement's order must not reach it then.
  for (INewUIBase* window : list_) UnregisterUIWindow(window);
  list_.clear();
  ids_.clear();
  activeMouse_ = nullptr;
  activeKey_ = nullptr;
  pressOnInterface_ = false;
}

int CNewUIObjManager::IdOf(const INewUIBase* window) const {
  for (const auto& [id, w] : ids_)
    if (w == window) return static_cast<int>(id);
  return -1;
}

bool CNewUIObjManager::Listed(const INewUIBase* window) const {
  return std::find(list_.begin(), list_.end(), window) != list_.end();
}

// ---- Passes -------------------------------------------------------------------
// Each pass walks a copy of the list: windows may add or remove windows (3D
// cameras come and go with item boxes) while they are called, and a window
// removed meanwhile is not called again.

uint64_t NextOpeningStamp() {
  static uint64_t stamp = 0;
  return ++stamp;
}

INewUIBase* CNewUIObjManager::RaisedWindow() const {
  INewUIBase* top = nullptr;
  uint64_t topStamp = 0;
  for (INewUIBase* window : list_) {
    const auto* raised = dynamic_cast<const IRaisedWindow*>(window);
    if (raised == nullptr || !window->IsVisible() || !raised->IsRaised() || raised->RaisesPartOnly()) continue;
    if (top == nullptr || raised->RaisedStamp() > topStamp) {
      top = window;
      topStamp = raised->RaisedStamp();
    }
  }
  return top;
}

std::vector<std::pair<INewUIBase*, IRaisedWindow*>> CNewUIObjManager::RaisedParts() const {
  std::vector<std::pair<INewUIBase*, IRaisedWindow*>> out;
  for (INewUIBase* window : list_) {
    auto* raised = dynamic_cast<IRaisedWindow*>(window);
    if (raised != nullptr && window->IsVisible() && raised->IsRaised() && raised->RaisesPartOnly())
      out.emplace_back(window, raised);
  }
  return out;
}

INewUIBase* CNewUIObjManager::ShownWindowOver(float x, float y, float width, float height,
                                              const std::vector<unsigned>& except, bool upperLayers) const {
  for (INewUIBase* window : ShownTopmostFirst()) {
    const UIWindowPlacement* r = FindUIWindowPlacement(window);
    if (r == nullptr || (upperLayers ? !StandsAmongWindows(window, *r) : r->managed == 0)) continue;
    const int id = IdOf(window);
    if (id >= 0 && std::find(except.begin(), except.end(), static_cast<unsigned>(id)) != except.end()) continue;
    const auto over = [&](float left, float top, float right, float bottom) {
      return left < x + width && x < right && top < y + height && y < bottom;
    };
    // What it drew piece by piece, as the layout check sees it: a window
    // that draws apart pieces (the friend window and its question at the
    // other side of the screen) leaves the space between them free.
    const float dx = r->offsetX, dy = r->offsetY;
    if (r->hasRect != 0 && r->pieces.empty() && over(r->left + dx, r->top + dy, r->right + dx, r->bottom + dy))
      return window;
    if (r->hasRect != 0)
      for (const auto& [left, top, right, bottom] : r->pieces)
        if (over(left + dx, top + dy, right + dx, bottom + dy)) return window;
    // Its HTML face, where its documents stand.
    if (r->hasDocumentRect != 0 && over(r->docLeft, r->docTop, r->docRight, r->docBottom)) return window;
  }
  return nullptr;
}

std::vector<CNewUIObjManager::RaisedLayer> CNewUIObjManager::RaisedTopmostFirst() const {
  std::vector<RaisedLayer> layers;
  if (INewUIBase* window = RaisedWindow()) layers.push_back({window, dynamic_cast<IRaisedWindow*>(window), true});
  for (const auto& [window, part] : RaisedParts()) layers.push_back({window, part, false});
  // Newest box first; a part without a stamp goes under the raised window,
  // and equal stamps keep the raised window first and the parts in list order.
  std::stable_sort(layers.begin(), layers.end(), [](const RaisedLayer& a, const RaisedLayer& b) {
    return a.raised->RaisedStamp() > b.raised->RaisedStamp();
  });
  return layers;
}

template <typename Free>
bool CNewUIObjManager::NearestPlace(float width, float height, const std::array<float, 4>& area, const Free& free, float& x,
                                    float& y) const {
  const float firstX = area[0], firstY = area[1], lastX = area[2] - width, lastY = area[3] - height;
  if (lastX < firstX || lastY < firstY) return false;
  const float wantX = std::clamp(x, firstX, lastX), wantY = std::clamp(y, firstY, lastY);
  if (free(wantX, wantY)) {
    x = wantX;
    y = wantY;
    return true;
  }
  ++gridSearches_;
  constexpr float kStep = 8;
  bool found = false;
  float bestX = 0, bestY = 0, bestDistance = 0;
  for (float top = firstY;; top = std::min(top + kStep, lastY)) {
    for (float left = firstX;; left = std::min(left + kStep, lastX)) {
      const float distance = (left - wantX) * (left - wantX) + (top - wantY) * (top - wantY);
      if ((!found || distance < bestDistance) && free(left, top)) {
        found = true;
        bestX = left;
        bestY = top;
        bestDistance = distance;
      }
      if (left >= lastX) break;
    }
    if (top >= lastY) break;
  }
  if (!found) return false;
  x = bestX;
  y = bestY;
  return true;
}

std::vector<CNewUIObjManager::PanelOver> CNewUIObjManager::ShownPanelsOver(float x, float y, float width,
                                                                          float height) const {
  std::vector<PanelOver> panels;
  const INewUIBase* boxes = &CNewUIMessageBoxMng::GetInstance();
  for (INewUIBase* window : ShownTopmostFirst()) {
    const UIWindowPlacement* r = FindUIWindowPlacement(window);
    if (r == nullptr) continue;
    // The HUD's own pieces stand at their places, outside the registry's order.
    const int id = IdOf(window);
    if (r->managed == 0 && window != boxes && id >= 0 && IsPersistentWindowId(static_cast<unsigned>(id))) continue;
    PanelOver found{window, id};
    if (!AreaOf(window, found.left, found.top, found.right, found.bottom)) continue;
    if (found.left < x + width && x < found.right && found.top < y + height && y < found.bottom)
      panels.push_back(found);
  }
  return panels;
}

bool CNewUIObjManager::ShownPanelOver(float x, float y, float width, float height, PanelOver& over) const {
  const std::vector<PanelOver> panels = ShownPanelsOver(x, y, width, height);
  if (panels.empty()) return false;
  over = panels.front();
  return true;
}

bool CNewUIObjManager::StandsAmongWindows(INewUIBase* window, const UIWindowPlacement& record) const {
  if (record.managed != 0) return true;
  if (window == &CNewUIMessageBoxMng::GetInstance()) return false;
  const int id = IdOf(window);
  return id >= 0 && !IsPersistentWindowId(static_cast<unsigned>(id)) && !IsUIWindowIdFixed(static_cast<unsigned>(id));
}

bool CNewUIObjManager::OpenBoxOver(float x, float y, float width, float height) const {
  const CNewUIMessageBoxBase* box = Listed(&CNewUIMessageBoxMng::GetInstance()) ? CNewUIMessageBoxMng::GetInstance().GetTopBox()
                                                                                : nullptr;
  if (box == nullptr) return false;
  const auto bx = static_cast<float>(box->X()), by = static_cast<float>(box->Y());
  return bx < x + width && x < bx + static_cast<float>(box->Width()) && by < y + height && y < by + static_cast<float>(box->Height());
}

bool CNewUIObjManager::FreePlaceFor(float width, float height, const std::array<float, 4>& area,
                                    const std::vector<unsigned>& except, float& x, float& y,
                                    const std::vector<std::array<float, 4>>& taken) const {
  const auto freeAt = [&](float left, float top) {
    for (const auto& [l, t, r, b] : taken)
      if (l < left + width && left < r && t < top + height && top < b) return false;
    return ShownWindowOver(left, top, width, height, except) == nullptr && !OpenBoxOver(left, top, width, height);
  };
  return NearestPlace(width, height, area, freeAt, x, y);
}

bool CNewUIObjManager::PlaceClearOfBoxFor(float width, float height, const std::array<float, 4>& area, float& x,
                                          float& y) const {
  const auto freeAt = [&](float left, float top) { return !OpenBoxOver(left, top, width, height); };
  return NearestPlace(width, height, area, freeAt, x, y);
}

bool CNewUIObjManager::PlaceClearOfWindowsFor(float width, float height, const std::array<float, 4>& area,
                                              const std::vector<unsigned>& except, float& x, float& y) const {
  const auto freeAt = [&](float left, float top) { return ShownWindowOver(left, top, width, height, except) == nullptr; };
  return NearestPlace(width, height, area, freeAt, x, y);
}

namespace {

// How much of the piece a place of the given size at (left, top) covers.
float CoveredOf(const std::array<float, 4>& piece, float left, float top, float width, float height) {
  const float w = std::min(piece[2], left + width) - std::max(piece[0], left);
  const float h = std::min(piece[3], top + height) - std::max(piece[1], top);
  return w > 0 && h > 0 ? w * h : 0.0f;
}

// The place of the area whose cost is least, the nearest (x, y) of those
// alike: (x, y) itself first, then every 8 units across the area. `costAt`
// gives no cost for a place out of the question. False when none is left.
template <typename Cost, typename CostAt>
bool LeastCostPlace(float width, float height, const std::array<float, 4>& area, const CostAt& costAt, float& x,
                    float& y) {
  const float firstX = area[0], firstY = area[1], lastX = area[2] - width, lastY = area[3] - height;
  if (lastX < firstX || lastY < firstY) return false;
  const float wantX = std::clamp(x, firstX, lastX), wantY = std::clamp(y, firstY, lastY);
  bool found = false;
  Cost best{};
  float bestX = 0, bestY = 0, bestDistance = 0;
  const auto consider = [&](float left, float top) {
    std::optional<Cost> cost = costAt(left, top);
    if (!cost) return;
    const float distance = (left - wantX) * (left - wantX) + (top - wantY) * (top - wantY);
    if (found && (*cost > best || (*cost == best && distance >= bestDistance))) return;
    found = true;
    best = std::move(*cost);
    bestX = left, bestY = top, bestDistance = distance;
  };
  consider(wantX, wantY);
  constexpr float kStep = 8;
  for (float top = firstY;; top = std::min(top + kStep, lastY)) {
    for (float left = firstX;; left = std::min(left + kStep, lastX)) {
      consider(left, top);
      if (left >= lastX) break;
    }
    if (top >= lastY) break;
  }
  if (!found) return false;
  x = bestX;
  y = bestY;
  return true;
}

}  // namespace

bool CNewUIObjManager::LeastCoveringPlaceFor(float width, float height, const std::array<float, 4>& area,
                                             const std::vector<unsigned>& except, float& x, float& y,
                                             const std::vector<std::array<float, 4>>& taken) const {
  // The pieces each window drew, top window first, as ShownWindowOver sees them.
  std::vector<std::vector<std::array<float, 4>>> windows;
  for (INewUIBase* window : ShownTopmostFirst()) {
    const UIWindowPlacement* r = FindUIWindowPlacement(window);
    if (r == nullptr || r->managed == 0) continue;
    const int id = IdOf(window);
    if (id >= 0 && std::find(except.begin(), except.end(), static_cast<unsigned>(id)) != except.end()) continue;
    std::vector<std::array<float, 4>> pieces;
    const float dx = r->offsetX, dy = r->offsetY;
    if (r->hasRect != 0 && r->pieces.empty()) pieces.push_back({r->left + dx, r->top + dy, r->right + dx, r->bottom + dy});
    if (r->hasRect != 0)
      for (const auto& [left, top, right, bottom] : r->pieces) pieces.push_back({left + dx, top + dy, right + dx, bottom + dy});
    if (r->hasDocumentRect != 0) pieces.push_back({r->docLeft, r->docTop, r->docRight, r->docBottom});
    if (!pieces.empty()) windows.push_back(std::move(pieces));
  }
  // What a place covers of each window, the top window's first: the least
  // of the top window counts before all of those under it.
  const auto costAt = [&](float left, float top) -> std::optional<std::vector<float>> {
    for (const auto& t : taken)
      if (CoveredOf(t, left, top, width, height) > 0) return std::nullopt;
    if (OpenBoxOver(left, top, width, height)) return std::nullopt;
    std::vector<float> cost(windows.size(), 0.0f);
    for (size_t i = 0; i < windows.size(); ++i)
      for (const auto& piece : windows[i]) cost[i] += CoveredOf(piece, left, top, width, height);
    return cost;
  };
  return LeastCostPlace<std::vector<float>>(width, height, area, costAt, x, y);
}

bool CNewUIObjManager::PlaceCoveringLeastOf(float width, float height, const std::array<float, 4>& area,
                                            const std::vector<unsigned>& except, float& x, float& y,
                                            const std::vector<std::array<float, 4>>& taken,
                                            const std::vector<std::array<float, 4>>& covered) const {
  const auto costAt = [&](float left, float top) -> std::optional<float> {
    for (const auto& t : taken)
      if (CoveredOf(t, left, top, width, height) > 0) return std::nullopt;
    if (ShownWindowOver(left, top, width, height, except) != nullptr || OpenBoxOver(left, top, width, height))
      return std::nullopt;
    float cost = 0;
    for (const auto& piece : covered) cost += CoveredOf(piece, left, top, width, height);
    return cost;
  };
  return LeastCostPlace<float>(width, height, area, costAt, x, y);
}

std::vector<std::array<float, 4>> CNewUIObjManager::HudFixedAreas() const {
  std::vector<std::array<float, 4>> areas;
  const INewUIBase* boxes = &CNewUIMessageBoxMng::GetInstance();
  for (INewUIBase* window : ShownTopmostFirst()) {
    const UIWindowPlacement* r = FindUIWindowPlacement(window);
    const int id = IdOf(window);
    if (r == nullptr || r->managed != 0 || window == boxes || id < 0 || !IsPersistentWindowId(static_cast<unsigned>(id)))
      continue;
    const float dx = r->offsetX, dy = r->offsetY;
    if (r->hasRect != 0 && r->pieces.empty()) areas.push_back({r->left + dx, r->top + dy, r->right + dx, r->bottom + dy});
    if (r->hasRect != 0)
      for (const auto& [left, top, right, bottom] : r->pieces) areas.push_back({left + dx, top + dy, right + dx, bottom + dy});
    if (r->hasDocumentRect != 0) {
      for (const auto& document : r->documents) areas.push_back(document);
      if (r->documents.empty()) areas.push_back({r->docLeft, r->docTop, r->docRight, r->docBottom});
    }
  }
  for (const FixedHudPanelArea& part : HudPartsComingAndGoing()) areas.push_back(part.area);
  return areas;
}

std::vector<FixedHudPanelArea> CNewUIObjManager::HudPartsComingAndGoing() const {
  // The hunting log is no window here, but it keeps its place at the right
  // edge while the helper runs; the HTML panels are drawn over the windows.
  std::vector<FixedHudPanelArea> parts;
  std::array<float, 4> log{};
  if (const IInstantHuntingLog* hunting = GetInstantHuntingLog(); hunting != nullptr && hunting->ShownArea(log))
    parts.push_back({"the hunting log", log});
  for (FixedHudPanelArea& panel : FixedHudPanelsShown()) parts.push_back(std::move(panel));
  return parts;
}

std::vector<float> CNewUIObjManager::ShownWindowsLayout(const std::vector<unsigned>& except) const {
  std::vector<float> layout;
  for (INewUIBase* window : ShownTopmostFirst()) {
    const UIWindowPlacement* r = FindUIWindowPlacement(window);
    if (r == nullptr || r->managed == 0) continue;
    const int id = IdOf(window);
    if (id >= 0 && std::find(except.begin(), except.end(), static_cast<unsigned>(id)) != except.end()) continue;
    layout.push_back(static_cast<float>(id));
    if (r->hasRect != 0)
      layout.insert(layout.end(), {r->left + r->offsetX, r->top + r->offsetY, r->right + r->offsetX, r->bottom + r->offsetY});
    if (r->hasDocumentRect != 0) layout.insert(layout.end(), {r->docLeft, r->docTop, r->docRight, r->docBottom});
  }
  const CNewUIMessageBoxBase* box = Listed(&CNewUIMessageBoxMng::GetInstance()) ? CNewUIMessageBoxMng::GetInstance().GetTopBox()
                                                                                : nullptr;
  if (box != nullptr)
    layout.insert(layout.end(), {-1.0f, static_cast<float>(box->X()), static_cast<float>(box->Y()),
                                 static_cast<float>(box->Width()), static_cast<float>(box->Height())});
  return layout;
}

bool CNewUIObjManager::AreaOf(INewUIBase* window, float& left, float& top, float& right, float& bottom) const {
  const UIWindowPlacement* r = FindUIWindowPlacement(window);
  if (r == nullptr || (r->hasRect == 0 && r->hasDocumentRect == 0)) return false;
  BoxUnion area;
  if (r->hasRect != 0) area.Add(r->left + r->offsetX, r->top + r->offsetY, r->right + r->offsetX, r->bottom + r->offsetY);
  if (r->hasDocumentRect != 0) area.Add(r->docLeft, r->docTop, r->docRight, r->docBottom);
  if (!area.any) return false;
  left = area.left, top = area.top, right = area.right, bottom = area.bottom;
  return true;
}

std::vector<INewUIBase*> CNewUIObjManager::ShownTopmostFirst() const {
  RecomputeUIWindowDepths();
  std::vector<INewUIBase*> shown;
  for (INewUIBase* window : list_)
    if (window->IsVisible()) shown.push_back(window);
  SortByDepth(shown, true);
  return shown;
}

bool CNewUIObjManager::IsPointerOnRaised() const {
  if (const auto* raised = dynamic_cast<const IRaisedWindow*>(RaisedWindow()); raised != nullptr && raised->IsPointerOnRaised())
    return true;
  for (const auto& [window, part] : RaisedParts())
    if (part->IsPointerOnRaised()) return true;
  return false;
}

bool CNewUIObjManager::UpdateMouseEvent() {
  // Where the press lands is decided before the windows hear it, since the
  // one under the pointer may close on it.
  const bool leftPressed = IsKeyPress(kKeyLeftButton);
  const bool overWindow = leftPressed && (FindUIWindowAt(client::PointerX, client::PointerY) != nullptr ||
                                          IsUIPanelDrawnAt(client::PointerX, client::PointerY));
  const bool open = RouteMouseEvent();
  if (leftPressed)
    pressOnInterface_ = overWindow || !open || activeMouse_ != nullptr;
  else if (!IsKeyRepeat(kKeyLeftButton))
    pressOnInterface_ = false;
  return open;
}

bool CNewUIObjManager::RouteMouseEvent() {
  activeMouse_ = nullptr;
  std::stable_sort(list_.begin(), list_.end(),
                   [](INewUIBase* a, INewUIBase* b) { return a->GetLayerDepth() > b->GetLayerDepth(); });
  // What opened last (a box over the window that raised it) hears the mouse
  // before any other window, the hunting log and a drag; then what opened
  // before it, down to the raised parts without a box (the HUD's menu),
  // above every window but a box.
  INewUIBase* raised = RaisedWindow();
  for (const RaisedLayer& layer : RaisedTopmostFirst()) {
    BeginUIWindowScope(layer.window, false);
    const bool r = layer.whole ? layer.window->UpdateMouseEvent() : layer.raised->UpdateRaisedPartMouse();
    EndUIWindowScope(false);
    if (!Listed(layer.window)) return true;
    if (!r) {
      activeMouse_ = layer.window;
      return false;
    }
  }

  const bool pressed = IsKeyPress(kKeyLeftButton) || IsKeyPress(kRightButton);
  if (IInstantHuntingLog* log = GetInstantHuntingLog()) {
    if (pressed) {
      if (!log->IsMouseOver())
        huntingLogHasMouse_ = false;
      else if (!huntingLogHasMouse_)
        huntingLogHasMouse_ = FindUIWindowAt(client::PointerX, client::PointerY) == nullptr;
    }
    if (huntingLogHasMouse_ && log->IsMouseOver()) {
      log->UpdateMouseEvent();
      return false;
    }
  } else {
    huntingLogHasMouse_ = false;
  }

  RecomputeUIWindowDepths();
  if (INewUIBase* hit = FindUIWindowAt(client::PointerX, client::PointerY)) {
    if (pressed) BringUIWindowToFront(hit);
    const float d = GetUIWindowDepth(hit);
    list_.erase(std::remove(list_.begin(), list_.end(), hit), list_.end());
    const auto before = std::find_if(list_.begin(), list_.end(), [d](INewUIBase* w) {
      return IsUIWindowManaged(w) || !(w->GetLayerDepth() > d);
    });
    list_.insert(before, hit);
  }

  std::vector<INewUIBase*> byDepth = list_;
  SortByDepth(byDepth, true);
  if (!UpdateUIWindowDrag(byDepth)) {
    activeMouse_ = GetDraggedUIWindow();
    return false;
  }

  const std::vector<INewUIBase*> order = list_;
  for (INewUIBase* window : order) {
    if (!Listed(window) || window == raised) continue;
    if (!window->IsVisible()) continue;
    BeginUIWindowScope(window, false);
    const bool r = window->UpdateMouseEvent();
    EndUIWindowScope(false);
    if (!Listed(window)) return true;
    if (!r) {
      activeMouse_ = window;
      return false;
    }
  }
  return true;
}

bool CNewUIObjManager::UpdateKeyEvent() {
  activeKey_ = nullptr;
  std::stable_sort(list_.begin(), list_.end(),
                   [](INewUIBase* a, INewUIBase* b) { return a->GetKeyEventOrder() > b->GetKeyEventOrder(); });
  // Escape closes what lies on top: on its frame the shown windows take
  // the places the shown windows hold in the key order, the one drawn on top
  // (the last opened or pressed) first, whatever their key orders and the
  // look; the hidden ones keep theirs.
  std::vector<INewUIBase*> order = list_;
  const bool escape = IsKeyPress(kEscapeKey);
  if (escape) {
    const std::vector<INewUIBase*> shown = ShownTopmostFirst();
    size_t next = 0;
    for (INewUIBase*& window : order)
      if (window->IsVisible() && next < shown.size()) window = shown[next++];
  }
  // What is raised hears the keys first, whatever the others' orders: the
  // box that opened last first.
  std::vector<INewUIBase*> first;
  for (const RaisedLayer& layer : RaisedTopmostFirst()) first.push_back(layer.window);
  for (auto it = first.rbegin(); it != first.rend(); ++it) {
    order.erase(std::remove(order.begin(), order.end(), *it), order.end());
    order.insert(order.begin(), *it);
  }
  for (INewUIBase* window : order) {
    if (!Listed(window) || !window->IsEnabled()) continue;
    const auto* obj = dynamic_cast<const CNewUIObj*>(window);
    client::platform::NativeWindowHandle owner = obj != nullptr ? obj->GetOwnerHandle() : nullptr;
    if (owner == nullptr) owner = client::platform::GetMainWindowHandle();
    if (!HasKeyboardFocus(owner)) continue;
    // While a text field holds the keyboard its keys are its own.
    if (owner == client::platform::GetMainWindowHandle() && !MainWindowKeysReach(window)) continue;
    if (!window->UpdateKeyEvent()) {
      if (Listed(window)) activeKey_ = window;
      if (escape) ClientLogWrite("[UI] Escape taken by %s\r\n", GetLayoutPanelName(IdOf(window)).c_str());
      return false;
    }
  }
  return true;
}

bool CNewUIObjManager::Update() {
  std::stable_sort(list_.begin(), list_.end(),
                   [](INewUIBase* a, INewUIBase* b) { return a->GetLayerDepth() < b->GetLayerDepth(); });
  const std::vector<INewUIBase*> order = list_;
  for (INewUIBase* window : order) {
    if (!Listed(window) || !window->IsEnabled()) continue;
    BeginUIWindowScope(window, false);
    const bool r = window->Update();
    EndUIWindowScope(false);
    if (!r) return false;
  }
  return true;
}

bool CNewUIObjManager::Render() {
  {
    const std::vector<INewUIBase*> order = list_;
    for (INewUIBase* window : order)
      if (Listed(window)) ReportUIWindowVisible(window, window->IsVisible());
  }
  RecomputeUIWindowDepths();
  SortByDepth(list_, false);
  IUIProjectionBackend& projection = UIProjection();
  projection.SetAlphaReference(0.0f);
  const bool profiling = ProfilerOn();
  const INewUIBase* raised = RaisedWindow();
  const std::vector<INewUIBase*> order = list_;
  for (INewUIBase* window : order) {
    if (!Listed(window) || !window->IsVisible() || window == raised) continue;
    RenderOne(window, profiling);
  }
  projection.SetAlphaReference(0.25f);
  if (profiling) UIRenderProfiler();
  if (text::LayoutCheckOn()) CheckWindowOverlaps();
  return true;
}

std::vector<PanelArea> CNewUIObjManager::ShownPanelAreas(bool withFixed) const {
  std::vector<PanelArea> panels;
  const auto rounded = [](float v) { return static_cast<int>(v + (v < 0 ? -0.5f : 0.5f)); };
  for (INewUIBase* window : list_) {
    if (!window->IsVisible()) continue;
    const UIWindowPlacement* r = FindUIWindowPlacement(window);
    if (r == nullptr || (!withFixed && !StandsAmongWindows(window, *r))) continue;
    // A window the player dragged stands where the player put it; one the
    // screen clamp moved a unit or two off an edge still takes part.
    if (r->movedByPlayer != 0 && !withFixed) continue;
    // What it drew: each piece of its classic quads, and apart from them
    // each document of its HTML face, so a window drawn only as documents takes part by
    // its documents, and one that draws a document away from its frame or
    // from another (a letter beside the community document) is no box
    // around both.
    const auto add = [&](float left, float top, float right, float bottom) {
      PanelArea area;
      area.name = GetLayoutPanelName(IdOf(window));
      area.panel = window;
      area.owner = UIPanelOwner(window);
      area.hud = IdOf(window) >= 0 && IsPersistentWindowId(static_cast<unsigned>(IdOf(window)));
      area.rect = {rounded(left), rounded(top), rounded(right - left), rounded(bottom - top)};
      panels.push_back(std::move(area));
    };
    const float dx = r->offsetX, dy = r->offsetY;
    if (r->hasRect != 0 && r->pieces.empty()) add(r->left + dx, r->top + dy, r->right + dx, r->bottom + dy);
    if (r->hasRect != 0)
      for (const auto& [left, top, right, bottom] : r->pieces) add(left + dx, top + dy, right + dx, bottom + dy);
    if (r->hasDocumentRect != 0)
      for (const auto& [left, top, right, bottom] : r->documents) add(left, top, right, bottom);
    // A face whose documents were not kept one by one (a window of an upper
    // layer among them) counts by the box around them.
    if (r->hasDocumentRect != 0 && r->documents.empty()) add(r->docLeft, r->docTop, r->docRight, r->docBottom);
  }
  const CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
  const CNewUIMessageBoxBase* box = boxes.GetTopBox();
  if (box != nullptr && Listed(&CNewUIMessageBoxMng::GetInstance())) {
    PanelArea area;
    area.panel = box;
    area.box = true;
    area.owner = boxes.OpenerOf(box);
    area.name = "message box";
    if (const auto* opener = static_cast<const INewUIBase*>(area.owner); opener != nullptr)
      area.name += " of " + GetLayoutPanelName(IdOf(opener));
    area.rect = {box->X(), box->Y(), box->Width(), box->Height()};
    panels.push_back(std::move(area));
  }
  return panels;
}

void CNewUIObjManager::CheckWindowOverlaps() const {
  std::vector<PanelArea> panels = ShownPanelAreas(false);
  // The fixed windows (a page of help, an item's table) count against a
  // panel every window keeps off, the top bar's buttons.
  std::vector<PanelArea> noted = TakeNotedPanels();
  const bool clearOfAll = std::any_of(noted.begin(), noted.end(), [](const PanelArea& p) { return p.clearOfAll; });
  if (clearOfAll)
    for (PanelArea& area : ShownPanelAreas(true)) {
      const bool listed =
          std::any_of(panels.begin(), panels.end(), [&area](const PanelArea& p) { return p.panel == area.panel; });
      if (listed || area.box) continue;
      area.fixed = true;
      panels.push_back(std::move(area));
    }
  // The HUD's documents drawn in the fixed windows' passes.
  for (PanelArea& shown : noted) panels.push_back(std::move(shown));
  CheckPanelOverlaps(panels);
}

void CNewUIObjManager::RenderRaised() {
  const std::vector<RaisedLayer> layers = RaisedTopmostFirst();
  if (layers.empty()) return;
  IUIProjectionBackend& projection = UIProjection();
  projection.SetAlphaReference(0.0f);
  // Bottom up: the raised parts without a box, then each box over the ones
  // that opened before it.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (layer->whole) {
      RenderOne(layer->window, ProfilerOn());
      continue;
    }
    // The raised part adds to the area its window drew in its own turn.
    BeginUIWindowScopeAddingToLast(layer->window);
    ResetPanelContentOffsets();
    layer->raised->RenderRaisedPart();
    EndUIWindowScope(true);
  }
  projection.SetAlphaReference(0.25f);
}

void CNewUIObjManager::RenderOne(INewUIBase* window, bool profiling) {
  const int id = IdOf(window);
  const int64_t start = profiling ? client::ProfilerNowNs() : 0;
  {
    RenderWindowGuard current(id < 0 || HidesFromNumberHook(id) ? nullptr : window);
    text::LayoutWindowScope layout(text::LayoutCheckOn() ? GetLayoutPanelName(id) : std::string());
    BeginUIWindowScope(window, true);
    ResetPanelContentOffsets();
    window->Render();
    EndUIWindowScope(true);
    // Its texts stay inside the frame it has just drawn; an item camera's
    // stand in the window it serves.
    if (text::LayoutCheckOn() && !IsItemCameraWindowId(id)) layout.CheckFrame(UIWindowDrawnFrame(window));
  }
  if (profiling) {
    const double ms = static_cast<double>(client::ProfilerNowNs() - start) / 1000000.0;
    if (ms > 0.0) ChargeProfile(id, ms);
  }
}

// ---- Profiler line -----------------------------------------------------------

void UIRenderProfiler() {
  UIRenderProfileTable& table = Profile();
  ++table.frames;
  const int64_t now = client::ProfilerNowNs();
  const double seconds = static_cast<double>(now - table.lastReportNs) / 1e9;
  if (seconds < kProfileReportSeconds) return;

  std::vector<const ProfileEntry*> top;
  for (const ProfileEntry& e : table.entries) {
    if (e.draws == 0) continue;
    const auto at = std::find_if(top.begin(), top.end(), [&e](const ProfileEntry* t) { return e.ms > t->ms; });
    top.insert(at, &e);
    if (top.size() > kProfileTop) top.pop_back();
  }
  const double frames = table.frames == 0 ? 1.0 : static_cast<double>(table.frames);
  char line[kProfileLineSize];
  int used = std::snprintf(line, sizeof(line),
                           "[UIRenderProfiler] seconds=%.2f frames=%u avgManagerMs=%.2f avgVisibleCalls=%.1f top=",
                           seconds, table.frames, table.ms / frames, static_cast<double>(table.draws) / frames);
  if (used < 0) used = 0;
  if (used >= static_cast<int>(sizeof(line))) used = static_cast<int>(sizeof(line)) - 1;
  for (size_t i = 0; i < top.size() && used < static_cast<int>(sizeof(line)) - 1; ++i) {
    const size_t room = sizeof(line) - static_cast<size_t>(used);
    const int n = std::snprintf(line + used, room, "%s%s(%lu):%.2fms/%.1fcalls", i == 0 ? "" : ",",
                                GetInterfaceName(top[i]->id), static_cast<unsigned long>(top[i]->id),
                                top[i]->ms / frames, static_cast<double>(top[i]->draws) / frames);
    // An entry that does not fit is dropped whole.
    if (n < 0 || static_cast<size_t>(n) >= room) {
      line[used] = '\0';
      break;
    }
    used += n;
  }
  client::graphics::WriteBenchLine(line);
  table = UIRenderProfileTable{};
  table.lastReportNs = now;
}

void ResetUIRenderProfile() {
  delete ProfileSlot();
  ProfileSlot() = nullptr;
}

}  // namespace qx::ui
