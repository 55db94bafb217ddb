/*
 * Keeps one placement record for each registered window: its drag offset, stacking depth and the
 * area its last drawing covered. A drawing pass opens a window scope, which shifts the pointer,
 * the UI origin and, when the window was moved, the projection by that offset; quads reported
 * meanwhile are gathered in capture fields, and closing the scope turns them into the area. Hit
 * tests, overlap queries, dragging and clamping all read that finished area, which is kept without
 * the offset. Stacking follows a shared counter of front stamps, from which depths inside one
 * narrow band are computed. All this state sits in a single registry, so scopes must be opened and
 * closed in pairs, and an offset must not change while its scope is open.
 */
#include "ui/UIWindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <list>
#include <unordered_map>
#include <utility>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "graphics/DrawBoundsReport.h"
#include "text/LayoutCheck.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/ProjectionState.h"
#include "graphics/UIItem3DPass.h"
#include "ui/BoxUnion.h"
#include "ui/UIOrigin.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui {

namespace {

constexpr float kDefaultHandle = 20.0f;
// In UI units on either axis: a pointer that went from 100 to 103 since the press is still a
// click, at 103.5 it is a drag.
constexpr float kDragThreshold = 3.0f;
// A quad at least this share of the window in both directions counts as an overlay and not as part
// of a window's area.
constexpr float kOverlayShare = 0.9f;
// The documents of one window's pass the layout check keeps apart.
constexpr size_t kDocumentsKept = 16;
// Quads this close, whose box they nearly fill, belong to one piece of a
// window's drawing; past this many pieces apart, the two closest join.
constexpr float kPieceReach = 8.0f;
constexpr float kPieceFill = 1.15f;
constexpr size_t kPiecesKept = 16;
constexpr size_t kNotedLimit = 1024;
// Managed windows lie strictly between the base and base plus span: with three of them the depths
// are about 5.28, 5.35 and 5.42.
constexpr float kDepthBase = 5.21f;
constexpr float kDepthSpan = 0.2799997f;

// ---- GL backend ---------------------------------------------------------------

class GLProjectionBackend final : public IUIProjectionBackend {
 public:
  void Flush() override { client::graphics::CompatFlush(); }
  // SaveMatrix leaves the projection matrix current, so the load and glOrtho below act on it. With
  // px = 100 and a width of 1280 the visible range is -100 to 1180, so a vertex at 0 shows at
  // pixel 100. The same projection is pushed as a ProjectionState; both stacks must move together,
  // and PopTranslated takes one entry off each.
  void PushTranslated(float px, float py) override {
    SaveMatrix();
    const auto wp = static_cast<float>(client::WindowPixelWidth);
    const auto hp = static_cast<float>(client::WindowPixelHeight);
    glLoadIdentity();
    glOrtho(-px, wp - px, hp - py, -py, -1.0, 1.0);
    client::graphics::ProjectionState state;
    client::graphics::MakeOrthoProjectionState(state, 0, 0, static_cast<int>(wp), static_cast<int>(hp), -px, wp - px,
                                                hp - py, -py, -1.0f, 1.0f);
    client::graphics::PushProjectionState(state);
    glMatrixMode(GL_MODELVIEW);
  }
  // Zooms about the pixel (cx, cy) after shifting by (px, py). The bounds come from solving the
  // formula below for the screen's edges: with scale 2, cx = 400, px = 0 and a width of 800, left
  // is 200 and right 600, so the middle half fills the screen. The scale divides, so it must not
  // be 0. PopTranslated undoes this push too.
  void PushScaled(float scale, float cx, float cy, float px, float py) override {
    SaveMatrix();
    const auto wp = static_cast<float>(client::WindowPixelWidth);
    const auto hp = static_cast<float>(client::WindowPixelHeight);
    // The window's pixel p shows at c + (p - c) * scale.
    const float left = cx - cx / scale - px;
    const float right = cx + (wp - cx) / scale - px;
    const float top = cy - cy / scale - py;
    const float bottom = cy + (hp - cy) / scale - py;
    glLoadIdentity();
    glOrtho(left, right, bottom, top, -1.0, 1.0);
    client::graphics::ProjectionState state;
    client::graphics::MakeOrthoProjectionState(state, 0, 0, static_cast<int>(wp), static_cast<int>(hp), left, right,
                                                bottom, top, -1.0f, 1.0f);
    client::graphics::PushProjectionState(state);
    glMatrixMode(GL_MODELVIEW);
  }
  void PopTranslated() override {
    RestoreMatrix();
    client::graphics::PopProjectionState();
    glMatrixMode(GL_MODELVIEW);
  }
  // Saves the matrix alone, with no ProjectionState, so it pairs with PopMatrix and not with
  // PopTranslated. SaveMatrix switches the matrix mode, hence the mode is read first and put back.
  void PushMatrix() override {
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    SaveMatrix();
    glMatrixMode(static_cast<GLenum>(mode));
  }
  void PopMatrix() override {
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    RestoreMatrix();
    glMatrixMode(static_cast<GLenum>(mode));
  }
  void SetAlphaReference(float reference) override { client::graphics::SetAlphaTestThreshold(reference); }

 private:
  // Leaves the projection matrix mode current.
  void SaveMatrix() {
    std::array<float, 16> m{};
    glGetFloatv(GL_PROJECTION_MATRIX, m.data());
    saved_.push_back(m);
    glMatrixMode(GL_PROJECTION);
  }
  void RestoreMatrix() {
    glMatrixMode(GL_PROJECTION);
    // With nothing saved the current matrix stays; the projection mode is still selected, and the
    // callers set their own mode afterwards.
    if (saved_.empty()) return;
    glLoadMatrixf(saved_.back().data());
    saved_.pop_back();
  }
  // One stack for translated, scaled and plain pushes alike, so they must be undone in the reverse
  // of their order.
  std::vector<std::array<float, 16>> saved_;
};

// Null stands for the GL backend. The pointer is not owned, so a backend set here must outlive its
// use.
IUIProjectionBackend*& BackendSlot() {
  static IUIProjectionBackend* slot = nullptr;
  return slot;
}

// ---- Module state -----------------------------------------------------------

struct Scope {
  UIWindowPlacement* record = nullptr;
  INewUIBase* window = nullptr;
};

// A press on a window's handle. It becomes a drag only past the threshold; until then the window
// stays where it is. The pointer and the offset at the press are kept, so each frame computes the
// offset afresh from them.
struct DragState {
  INewUIBase* pressed = nullptr;
  bool dragging = false;
  float pressX = 0.0f, pressY = 0.0f;
  float offsetX = 0.0f, offsetY = 0.0f;
};

struct Registry {
  // Insertion order keeps the walks deterministic; records never move, so the
  // scopes may keep pointers to them.
  std::list<std::pair<INewUIBase*, UIWindowPlacement>> records;
  // Several addresses can lead to one window: with multiple inheritance its base parts may start
  // at different addresses, and the object scopes look up by whichever one they are handed.
  std::unordered_map<const void*, INewUIBase*> registered;
  // Objects that are not windows themselves, by the managed window in whose scope they were last
  // noted.
  std::unordered_map<const void*, INewUIBase*> noted;
  Scope windowScope;
  INewUIBase* unmanagedInScope = nullptr;
  // The record of a window outside the registry's order being drawn: its
  // area is captured where it draws, never moved.
  UIWindowPlacement* unmanagedCapture = nullptr;
  // Separate from the window scope: it serves drawing done outside a window's own pass, and is not
  // opened while a window scope is.
  Scope objectScope;
  uint32_t frontCounter = 0;
  int translatedPushes = 0;
  DragState drag;
  int suppression = 0;

  UIWindowPlacement* Find(INewUIBase* window) {
    for (auto& [w, r] : records)
      if (w == window) return &r;
    return nullptr;
  }
  INewUIBase* WindowOf(const UIWindowPlacement* record) {
    for (auto& [w, r] : records)
      if (&r == record) return w;
    return nullptr;
  }
};

Registry& Placements() {
  // Never destroyed: a window manager that ends at exit still unregisters its
  // windows here.
  static Registry* registry = new Registry;
  return *registry;
}

bool IsUnmovableId(unsigned id) { return IsUIWindowIdFixed(id); }

// The record's area excludes the drag offset, so callers subtract the offset from a screen point
// first. Edges count as inside.
bool Contains(const UIWindowPlacement& r, float x, float y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Window-local mouse and origin for a scope with the record's offset.
void ApplyTranslation(const UIWindowPlacement& r) {
  SetUIOrigin(r.offsetX, r.offsetY);
  client::PointerX -= r.offsetX;
  client::PointerY -= r.offsetY;
}

void CloseScope(Scope& scope) {
  UIWindowPlacement& r = *scope.record;
  if (r.projectionPushed != 0) {
    PopUITranslatedProjection();
    r.projectionPushed = 0;
  }
  client::PointerX += r.offsetX;
  client::PointerY += r.offsetY;
  SetUIOrigin(0.0f, 0.0f);
  scope = Scope{};
}

void EndDrag() { Placements().drag = DragState{}; }

}  // namespace

// These windows cannot be dragged. RegisterUIWindow also leaves them out of the managed stacking
// order, except 122 while its layer is low.
bool IsUIWindowIdFixed(unsigned id) {
  static constexpr unsigned kIds[] = {33, 37, 38, 41, 46, 47, 51, 53, 54, 55, 56, 63, 72, 81, 82, 84, 95, 121, 122};
  if (id >= 96 && id <= 120) return true;
  return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

// A push and its pop must reach the same backend, since each backend keeps its own saved matrices;
// change it only while nothing is pushed.
void SetUIProjectionBackend(IUIProjectionBackend* backend) { BackendSlot() = backend; }

IUIProjectionBackend& UIProjection() {
  static GLProjectionBackend gl;
  return BackendSlot() != nullptr ? *BackendSlot() : gl;
}

// ---- Registration -----------------------------------------------------------

void RegisterUIWindow(INewUIBase* window, unsigned id) {
  if (window == nullptr) return;
  Registry& s = Placements();
  UIWindowPlacement* r = s.Find(window);
  if (r == nullptr) {
    s.records.emplace_back(window, UIWindowPlacement{});
    r = &s.records.back().second;
  }
  const bool low = window->GetLayerDepth() < kUpperLayerDepth;
  if (IsUnmovableId(id)) {
    r->draggable = 0;
    r->managed = (id == 122 && low) ? 1 : 0;
  } else {
    r->draggable = 1;
    r->managed = low ? 1 : 0;
  }
  s.registered[window] = window;
  // The cast to void yields the address of the complete object, which can differ from that of the
  // INewUIBase part.
  s.registered[dynamic_cast<const void*>(window)] = window;
  if (auto* object3d = dynamic_cast<INewUI3DRenderObj*>(window)) s.registered[object3d] = window;
}

// The open scopes are closed first, which gives back the pointer shift and pops the pushed
// projection; then the drag and both address tables let go of the window. The record is erased
// last, since the scopes and the capture pointer refer to it.
void UnregisterUIWindow(INewUIBase* window) {
  Registry& s = Placements();
  UIWindowPlacement* r = s.Find(window);
  if (r == nullptr) return;
  if (s.windowScope.record == r) {
    CloseScope(s.windowScope);
    r->capturing = 0;
  }
  if (s.objectScope.record == r) CloseScope(s.objectScope);
  if (s.drag.pressed == window) EndDrag();
  for (auto* map : {&s.registered, &s.noted})
    std::erase_if(*map, [window](const auto& entry) { return entry.second == window; });
  if (s.unmanagedInScope == window) s.unmanagedInScope = nullptr;
  if (s.unmanagedCapture == r) s.unmanagedCapture = nullptr;
  std::erase_if(s.records, [window](const auto& entry) { return entry.first == window; });
}

UIWindowPlacement* FindUIWindowPlacement(INewUIBase* window) { return Placements().Find(window); }

text::LayoutRect UIWindowDrawnFrame(INewUIBase* window) {
  const UIWindowPlacement* r = Placements().Find(window);
  if (r == nullptr || (r->hasRect == 0 && r->hasDocumentRect == 0)) return {};
  BoxUnion area;
  if (r->hasRect != 0) area.Add(r->left, r->top, r->right, r->bottom);
  // Documents stand where they were drawn, the offset taken already.
  const float dx = r->managed != 0 ? r->offsetX : 0.0f, dy = r->managed != 0 ? r->offsetY : 0.0f;
  if (r->hasDocumentRect != 0) area.Add(r->docLeft - dx, r->docTop - dy, r->docRight - dx, r->docBottom - dy);
  const float sx = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // Left and top round down, right and bottom round up, so no partly covered pixel is lost: at
  // scale 1.5 an area from 10.5 to 20.5 gives 15.75 to 30.75, hence x = 15 and width 16.
  const auto px = [](float v) { return static_cast<int>(std::floor(v)); };
  const int x = px(area.left * sx), y = px(area.top * sy);
  return {x, y, static_cast<int>(std::ceil(area.right * sx)) - x, static_cast<int>(std::ceil(area.bottom * sy)) - y};
}

// ---- Order and hit testing ----------------------------------------------------

void ReportUIWindowVisible(INewUIBase* window, bool visible) {
  UIWindowPlacement* r = Placements().Find(window);
  if (r == nullptr || r->managed == 0) return;
  if (visible && r->wasVisible == 0) BringUIWindowToFront(window);
  r->wasVisible = visible ? 1 : 0;
}

void BringUIWindowToFront(INewUIBase* window) {
  Registry& s = Placements();
  UIWindowPlacement* r = s.Find(window);
  if (r == nullptr || r->managed == 0) return;
  // The holder of the newest stamp is in front already. When TakeUIFrontStamp has given out a
  // later one since, the stamps differ and the window is stamped again.
  if (r->frontStamp != 0 && r->frontStamp == s.frontCounter) return;
  r->frontStamp = ++s.frontCounter;
  RecomputeUIWindowDepths();
}

// Windows never raised have stamp 0 and so lie under the raised ones, by layer among themselves;
// equal layers keep registration order through the stable sort. Dividing by n + 1 keeps the last
// depth below the top of the band.
void RecomputeUIWindowDepths() {
  struct Entry {
    UIWindowPlacement* record;
    float layer;
  };
  std::vector<Entry> entries;
  for (auto& [w, r] : Placements().records)
    if (r.managed != 0 && w != nullptr) entries.push_back({&r, w->GetLayerDepth()});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.record->frontStamp != b.record->frontStamp) return a.record->frontStamp < b.record->frontStamp;
    return a.layer < b.layer;
  });
  const auto n = static_cast<float>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    entries[i].record->depth = kDepthBase + static_cast<float>(i + 1) * kDepthSpan / (n + 1.0f);
}

uint32_t TakeUIFrontStamp() { return ++Placements().frontCounter; }

// Places something outside the records among the managed windows by a stamp from TakeUIFrontStamp.
// With two shown windows of stamps 4 and 9, at about 5.303 and 5.397, stamp 6 gives a hair above
// 5.303: over the first, under the second. When no shown window was raised later, the caller's top
// depth is returned.
float UIDepthForFrontStamp(uint32_t stamp, float top) {
  bool later = false;
  float below = kDepthBase;
  for (auto& [w, r] : Placements().records) {
    if (r.managed == 0 || w == nullptr || !w->IsVisible()) continue;
    if (r.frontStamp > stamp) {
      later = true;
    } else {
      if (r.depth < 0.0f) RecomputeUIWindowDepths();
      below = std::max(below, r.depth);
    }
  }
  // Far less than the step between two managed windows.
  constexpr float kAbove = kDepthSpan / 1024.0f;
  return later ? below + kAbove : top;
}

float GetUIWindowDepth(INewUIBase* window) {
  UIWindowPlacement* r = Placements().Find(window);
  if (r == nullptr || r->managed == 0) return window != nullptr ? window->GetLayerDepth() : 0.0f;
  // A negative depth means that none was computed yet; the recompute fills in all managed windows
  // at once.
  if (r->depth < 0.0f) RecomputeUIWindowDepths();
  return r->depth;
}

bool IsUIWindowManaged(INewUIBase* window) {
  const UIWindowPlacement* r = Placements().Find(window);
  return r != nullptr && r->managed != 0;
}

// Takes a screen point in UI units and returns the front-most managed window whose whole bounding
// area holds it, gaps between its pieces included. The area is that of the last finished drawing,
// so a window that drew nothing is not found.
INewUIBase* FindUIWindowAt(float x, float y) {
  INewUIBase* best = nullptr;
  float bestDepth = -1.0f;
  for (auto& [w, r] : Placements().records) {
    if (r.managed == 0 || r.hasRect == 0 || w == nullptr || !w->IsVisible()) continue;
    if (!Contains(r, x - r.offsetX, y - r.offsetY)) continue;
    if (r.depth > bestDepth) {
      bestDepth = r.depth;
      best = w;
    }
  }
  return best;
}

bool IsUIPanelDrawnAt(float x, float y) {
  const auto inside = [x, y](const std::array<float, 4>& box, float dx, float dy) {
    return x >= box[0] + dx && x <= box[2] + dx && y >= box[1] + dy && y <= box[3] + dy;
  };
  for (const auto& [w, r] : Placements().records) {
    if (w == nullptr || !w->IsVisible()) continue;
    // Documents stand where they were drawn; a managed window's panels move with it.
    for (const auto& box : r.documents)
      if (inside(box, 0.0f, 0.0f)) return true;
    const float dx = r.managed != 0 ? r.offsetX : 0.0f, dy = r.managed != 0 ? r.offsetY : 0.0f;
    for (const auto& box : r.panels)
      if (inside(box, dx, dy)) return true;
  }
  return false;
}

namespace {

// A shown window other than `self`, drawn under it (`under`) or over it,
// that drew any of its area inside the rectangle (UI units) in its last
// drawing, or null; `withPanels` counts the panels it claimed apart from its area.
INewUIBase* WindowDrawnInBeside(float left, float top, float right, float bottom, INewUIBase* self, bool under,
                                bool withPanels) {
  const auto meets = [&](const std::array<float, 4>& box, float dx, float dy) {
    return box[0] + dx < right && box[2] + dx > left && box[1] + dy < bottom && box[3] + dy > top;
  };
  // A null self compares as depth 0. Windows at exactly the same depth count neither as under nor
  // as over. The result is the first match in registration order, not necessarily the nearest in
  // the stack.
  const float depth = GetUIWindowDepth(self);
  for (const auto& [w, r] : Placements().records) {
    if (w == nullptr || w == self || !w->IsVisible()) continue;
    const float other = GetUIWindowDepth(w);
    if (under ? !(other < depth) : !(other > depth)) continue;
    // Documents stand where they were drawn; a managed window's quads move with it.
    for (const auto& box : r.documents)
      if (meets(box, 0.0f, 0.0f)) return w;
    const float dx = r.managed != 0 ? r.offsetX : 0.0f, dy = r.managed != 0 ? r.offsetY : 0.0f;
    if (withPanels)
      for (const auto& box : r.panels)
        if (meets(box, dx, dy)) return w;
    if (r.hasRect == 0) continue;
    // A window drawn in pieces apart (a letter beside the friend list) covers its pieces only.
    if (r.pieces.empty() && meets({r.left, r.top, r.right, r.bottom}, dx, dy)) return w;
    for (const auto& piece : r.pieces)
      if (meets(piece, dx, dy)) return w;
  }
  return nullptr;
}

}  // namespace

bool IsUIWindowDrawnIn(float left, float top, float right, float bottom, INewUIBase* above) {
  return WindowDrawnInBeside(left, top, right, bottom, above, true, false) != nullptr;
}

bool IsUIWindowDrawnOver(float left, float top, float right, float bottom, INewUIBase* below) {
  return WindowDrawnInBeside(left, top, right, bottom, below, false, true) != nullptr;
}

INewUIBase* UIWindowDrawnOverPoint(float x, float y, INewUIBase* below) {
  // A point as a rectangle a hair wide, so an edge of a window counts.
  constexpr float kHalf = 0.01f;
  return WindowDrawnInBeside(x - kHalf, y - kHalf, x + kHalf, y + kHalf, below, false, true);
}

// ---- Scopes -----------------------------------------------------------------

void BeginUIWindowScope(INewUIBase* window, bool drawing) {
  Registry& s = Placements();
  s.windowScope = Scope{};
  s.unmanagedInScope = nullptr;
  s.unmanagedCapture = nullptr;
  UIWindowPlacement* r = s.Find(window);
  if (r == nullptr) return;
  if (r->managed == 0) {
    s.unmanagedInScope = window;
    if (drawing) {
      r->capturing = 1;
      r->captured = 0;
      r->documentCaptured = 0;
      r->documentsCaptured.clear();
      r->panelsCaptured.clear();
      r->piecesCaptured.clear();
      s.unmanagedCapture = r;
    }
    return;
  }
  s.windowScope = Scope{r, window};
  if (drawing) {
    r->capturing = 1;
    r->captured = 0;
    r->documentCaptured = 0;
    r->documentsCaptured.clear();
    r->panelsCaptured.clear();
    r->piecesCaptured.clear();
  }
  ApplyTranslation(*r);
  // ApplyTranslation has to come first: the projection push reads the UI origin it sets. A window
  // at offset 0 needs no push, and the flag tells CloseScope whether there is one to pop.
  r->projectionPushed = 0;
  if (drawing && (r->offsetX != 0.0f || r->offsetY != 0.0f)) {
    PushUITranslatedProjection();
    r->projectionPushed = 1;
  }
}

// For a further drawing pass of a window already drawn: the capture starts from the last result,
// so EndUIWindowScope stores the union instead of the new quads alone. The document rectangle has
// no captured copy of its own; carrying its flag over is enough for it to be widened.
void BeginUIWindowScopeAddingToLast(INewUIBase* window) {
  BeginUIWindowScope(window, true);
  Registry& s = Placements();
  UIWindowPlacement* r = s.unmanagedCapture != nullptr ? s.unmanagedCapture : s.windowScope.record;
  if (r == nullptr) return;
  r->captured = r->hasRect;
  r->capLeft = r->left;
  r->capTop = r->top;
  r->capRight = r->right;
  r->capBottom = r->bottom;
  r->documentCaptured = r->hasDocumentRect;
  r->documentsCaptured = r->documents;
  r->panelsCaptured = r->panels;
  if (r == s.windowScope.record) r->piecesCaptured = r->pieces;
}

void EndUIWindowScope(bool drawing) {
  Registry& s = Placements();
  s.unmanagedInScope = nullptr;
  if (UIWindowPlacement* drawn = s.unmanagedCapture; drawn != nullptr) {
    s.unmanagedCapture = nullptr;
    if (drawing) {
      drawn->capturing = 0;
      // A pass that drew nothing clears the flag and leaves the old coordinates, so the area may
      // be read only while the flag is set.
      drawn->hasRect = drawn->captured;
      drawn->hasDocumentRect = drawn->documentCaptured;
      drawn->documents.swap(drawn->documentsCaptured);
      drawn->panels.swap(drawn->panelsCaptured);
      drawn->pieces.swap(drawn->piecesCaptured);
      if (drawn->captured != 0) {
        drawn->left = drawn->capLeft;
        drawn->top = drawn->capTop;
        drawn->right = drawn->capRight;
        drawn->bottom = drawn->capBottom;
      }
    }
  }
  if (s.windowScope.record == nullptr) return;
  UIWindowPlacement& r = *s.windowScope.record;
  // The scope closes before the clamp below, because closing adds the offset back to the pointer;
  // an offset clamped earlier would leave the pointer displaced. The reference above is taken
  // first, as closing empties the scope.
  CloseScope(s.windowScope);
  if (!drawing) return;
  r.capturing = 0;
  r.hasRect = r.captured;
  r.hasDocumentRect = r.documentCaptured;
  r.documents.swap(r.documentsCaptured);
  r.panels.swap(r.panelsCaptured);
  r.pieces.swap(r.piecesCaptured);
  if (r.captured != 0) {
    r.left = r.capLeft;
    r.top = r.capTop;
    r.right = r.capRight;
    r.bottom = r.capBottom;
    // The window may have changed size in this drawing, so its offset is brought back within the
    // limits for the new area.
    if (r.draggable != 0) ClampUIWindowOffset(r);
  }
}

INewUIBase* GetUIWindowInScope() {
  const Registry& s = Placements();
  return s.windowScope.window != nullptr ? s.windowScope.window : s.unmanagedInScope;
}

void RegisterUIDrawBounds() { client::graphics::SetDrawBoundsRecorder(&AddUIDrawnRect); }

void AddDrawnPiece(std::vector<std::array<float, 4>>& pieces, std::array<float, 4> piece) {
  // Inside a piece already kept (a slot on the HUD's frame, a row on its
  // window's back) it changes nothing: most quads of a frame are.
  for (const std::array<float, 4>& kept : pieces)
    if (piece[0] >= kept[0] && piece[1] >= kept[1] && piece[2] <= kept[2] && piece[3] <= kept[3]) return;
  const auto area = [](float l, float t, float r, float b) { return std::max(0.0f, r - l) * std::max(0.0f, b - t); };
  for (size_t i = 0; i < pieces.size();) {
    const std::array<float, 4>& kept = pieces[i];
    // Example of a join: strips (0, 0, 100, 20) and (0, 20, 100, 40) cover 4000 and so does their
    // box. Squares from 0 to 100 and from 80 to 180 on both axes cover 19600, but their box takes
    // 32400, more than 1.15 times 19664, so they stay apart.
    const std::array<float, 4> box{std::min(piece[0], kept[0]), std::min(piece[1], kept[1]),
                                   std::max(piece[2], kept[2]), std::max(piece[3], kept[3])};
    const float both = area(piece[0], piece[1], piece[2], piece[3]) + area(kept[0], kept[1], kept[2], kept[3]) -
                       area(std::max(piece[0], kept[0]), std::max(piece[1], kept[1]), std::min(piece[2], kept[2]),
                            std::min(piece[3], kept[3]));
    // Near each other, and the box around both hardly more than they cover
    // (a frame's strips, a row inside its back), they are one piece; two
    // windows that cross at a corner stay two. What the box adds is at most
    // a band a few units wide along it, however large the two: three
    // windows over each other nearly fill the box around them, yet leave a
    // corner of it where a fourth may stand.
    const bool near = piece[0] <= kept[2] + kPieceReach && kept[0] <= piece[2] + kPieceReach &&
                      piece[1] <= kept[3] + kPieceReach && kept[1] <= piece[3] + kPieceReach;
    const float boxArea = area(box[0], box[1], box[2], box[3]);
    const float band = kPieceReach * std::max(box[2] - box[0], box[3] - box[1]);
    // The added square of the reach lets small quads join: two of 4 by 4, 4 apart, cover 32 while
    // their box takes 48, which the fill share alone would refuse.
    if (!near || boxArea > kPieceFill * (both + kPieceReach * kPieceReach) || boxArea - both > band) {
      ++i;
      continue;
    }
    piece = box;
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    // The grown box may now meet pieces passed over before, so the walk starts again. It ends
    // because each join removes one piece.
    i = 0;
  }
  pieces.push_back(piece);
  if (pieces.size() <= kPiecesKept) return;
  // Scattered past counting: the two pieces whose box around both covers the
  // least empty space become one, so the parts of a drawing that lie far
  // apart (a letter and the friend list it was opened from) stay apart and
  // no box spans the space between them, where another window may stand.
  size_t first = 0, second = 1;
  float leastEmpty = -1.0f;
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const std::array<float, 4>& a = pieces[i];
      const std::array<float, 4>& b = pieces[j];
      const float covered = area(a[0], a[1], a[2], a[3]) + area(b[0], b[1], b[2], b[3]) -
                            area(std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3]));
      const float empty =
          area(std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])) - covered;
      if (leastEmpty < 0.0f || empty < leastEmpty) {
        leastEmpty = empty;
        first = i;
        second = j;
      }
    }
  }
  const std::array<float, 4> a = pieces[first];
  const std::array<float, 4> b = pieces[second];
  // The later index goes first, so that the earlier one still points at its piece. From 17 pieces
  // 15 remain, and the call below adds one back, which meets the limit, so it does not merge by
  // force again.
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(second));
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first));
  // The joined box may now nearly fill the box around it and a neighbour.
  AddDrawnPiece(pieces, {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])});
}

void NoteUIWindowOpeningArea(INewUIBase* window, const std::array<float, 4>& area) {
  NoteUIWindowOpeningPieces(window, {area});
}

// Gives a window an area before it has drawn, so that overlap queries in the same pass already see
// it. The next finished drawing replaces it. An empty list leaves the old area as it was.
void NoteUIWindowOpeningPieces(INewUIBase* window, const std::vector<std::array<float, 4>>& pieces) {
  UIWindowPlacement* r = Placements().Find(window);
  if (r == nullptr || pieces.empty()) return;
  // The rectangles are kept before the window's drag offset, as a drawing keeps them.
  const float dx = r->offsetX, dy = r->offsetY;
  r->hasRect = 1;
  r->pieces.clear();
  for (const auto& [left, top, right, bottom] : pieces) {
    const std::array<float, 4> piece{left - dx, top - dy, right - dx, bottom - dy};
    const bool first = r->pieces.empty();
    r->left = first ? piece[0] : std::min(r->left, piece[0]);
    r->top = first ? piece[1] : std::min(r->top, piece[1]);
    r->right = first ? piece[2] : std::max(r->right, piece[2]);
    r->bottom = first ? piece[3] : std::max(r->bottom, piece[3]);
    r->pieces.push_back(piece);
  }
  // One piece is the rectangle itself.
  if (r->pieces.size() == 1) r->pieces.clear();
  r->hasDocumentRect = 0;
  r->documents.clear();
}

// Takes window-local pixels and stores UI units, still without the drag offset. Quads drawn
// outside a capturing scope or under suppression are ignored.
void AddUIDrawnRect(float x, float y, float width, float height) {
  Registry& s = Placements();
  UIWindowPlacement* r = s.windowScope.record != nullptr ? s.windowScope.record : s.unmanagedCapture;
  if (r == nullptr || r->capturing == 0 || s.suppression > 0) return;
  // Mirrored quads come with negative sizes: x = 100 and width -30 become x = 70 and width 30.
  if (width < 0.0f) {
    x += width;
    width = -width;
  }
  if (height < 0.0f) {
    y += height;
    height = -height;
  }
  if (width < 1.0f || height < 1.0f) return;
  const auto wp = static_cast<float>(client::WindowPixelWidth);
  const auto hp = static_cast<float>(client::WindowPixelHeight);
  // Both directions must reach the share: in a 1280 by 720 window a full-screen shade is skipped,
  // or the window would seem to cover everything, while a bar of 1280 by 100 still counts.
  if (width >= kOverlayShare * wp && height >= kOverlayShare * hp) return;
  const float sx = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  const float left = x / sx, top = y / sy, right = (x + width) / sx, bottom = (y + height) / sy;
  // The pieces are kept whether or not the layout check looks at them: the
  // world's overlays keep clear of them.
  AddDrawnPiece(r->piecesCaptured, {left, top, right, bottom});
  if (r->captured == 0) {
    r->capLeft = left;
    r->capTop = top;
    r->capRight = right;
    r->capBottom = bottom;
    r->captured = 1;
    return;
  }
  r->capLeft = std::min(r->capLeft, left);
  r->capTop = std::min(r->capTop, top);
  r->capRight = std::max(r->capRight, right);
  r->capBottom = std::max(r->capBottom, bottom);
}

void AddUIDrawnDocumentRect(float x, float y, float width, float height) {
  const Registry& s = Placements();
  UIWindowPlacement* r = s.windowScope.record != nullptr ? s.windowScope.record : s.unmanagedCapture;
  if (r == nullptr || r->capturing == 0 || width < 1.0f || height < 1.0f) return;
  const float sx = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  const float left = x / sx, top = y / sy, right = (x + width) / sx, bottom = (y + height) / sy;
  // Past the limit a document is no longer kept apart, but the rectangle around all of them still
  // grows by it. Unlike quads, documents are recorded under suppression too.
  if (r->documentsCaptured.size() < kDocumentsKept) r->documentsCaptured.push_back({left, top, right, bottom});
  if (r->documentCaptured == 0) {
    r->docLeft = left;
    r->docTop = top;
    r->docRight = right;
    r->docBottom = bottom;
    r->documentCaptured = 1;
    return;
  }
  r->docLeft = std::min(r->docLeft, left);
  r->docTop = std::min(r->docTop, top);
  r->docRight = std::max(r->docRight, right);
  r->docBottom = std::max(r->docBottom, bottom);
}

// Already in UI units and window-local, so nothing is scaled here. Panels stay apart from the
// window's area: they count in IsUIPanelDrawnAt and the drawn-over queries, not in FindUIWindowAt.
void AddUIDrawnPanelRect(float x, float y, float width, float height) {
  const Registry& s = Placements();
  UIWindowPlacement* r = s.windowScope.record != nullptr ? s.windowScope.record : s.unmanagedCapture;
  if (r == nullptr || r->capturing == 0 || width <= 0.0f || height <= 0.0f) return;
  if (r->panelsCaptured.size() < kDocumentsKept) r->panelsCaptured.push_back({x, y, x + width, y + height});
}

// A counter, so suppressions may nest; each push needs its pop before quads are recorded again.
void PushUICaptureSuppression() { ++Placements().suppression; }
void PopUICaptureSuppression() { --Placements().suppression; }

// ---- Dragging ---------------------------------------------------------------

void ClampUIWindowOffset(UIWindowPlacement& r) {
  if (r.hasRect == 0) return;
  const auto clampAxis = [](float& offset, float low, float high, float screen, float keep) {
    const float size = high - low;
    float lower, upper;
    // A window that fits stays 2 units inside both edges: on a screen of 800, an area from 100 to
    // 300 allows offsets from -98 to 498. A larger one keeps at least a strip in view: an area
    // from 0 to 900 with keep 60 allows -840 to 740.
    if (screen - 4.0f >= size) {
      lower = 2.0f - low;
      upper = screen - 2.0f - high;
    } else {
      lower = keep - high;
      upper = screen - keep - low;
    }
    offset = std::max(std::min(offset, upper), lower);
  };
  clampAxis(r.offsetX, r.left, r.right, client::GetScreenWidth(), 60.0f);
  clampAxis(r.offsetY, r.top, r.bottom, client::GetScreenHeight(), 20.0f);
}

// Returns false only while a drag moves a window and on the frame that drag is let go, so that
// release can be told from a click. The pointer must be the unshifted one, so call it outside
// scopes. The list must run front to back, since the first window under the pointer takes the
// press.
bool UpdateUIWindowDrag(const std::vector<INewUIBase*>& windows) {
  Registry& s = Placements();
  const float mx = client::PointerX;
  const float my = client::PointerY;
  if (s.drag.pressed != nullptr) {
    UIWindowPlacement* r = s.Find(s.drag.pressed);
    if (r == nullptr || !s.drag.pressed->IsVisible()) {
      EndDrag();
      return true;
    }
    if (!IsKeyRepeat(kKeyLeftButton) && !IsKeyPress(kKeyLeftButton)) {
      const bool wasDragging = s.drag.dragging;
      EndDrag();
      return !wasDragging;
    }
    if (!s.drag.dragging) {
      if (std::fabs(mx - s.drag.pressX) <= kDragThreshold && std::fabs(my - s.drag.pressY) <= kDragThreshold)
        return true;
      s.drag.dragging = true;
      r->movedByPlayer = 1;
    }
    // Computed from the press and not step by step, so a clamped window picks up the pointer again
    // exactly: pressed at 200 with offset 10, a pointer at 230 gives offset 40, whatever the clamp
    // did between.
    r->offsetX = mx - s.drag.pressX + s.drag.offsetX;
    r->offsetY = my - s.drag.pressY + s.drag.offsetY;
    ClampUIWindowOffset(*r);
    return false;
  }
  if (!IsKeyPress(kKeyLeftButton)) return true;
  for (INewUIBase* w : windows) {
    if (w == nullptr || !w->IsVisible()) continue;
    UIWindowPlacement* r = s.Find(w);
    if (r == nullptr || r->draggable == 0 || r->managed == 0 || r->hasRect == 0) continue;
    if (!Contains(*r, mx - r->offsetX, my - r->offsetY)) continue;
    const float handle = r->handleHeight > 0.0f ? r->handleHeight : kDefaultHandle;
    if (my - r->offsetY <= r->top + handle) s.drag = DragState{w, false, mx, my, r->offsetX, r->offsetY};
    // The front window ends the search even when the press is below its handle; otherwise a window
    // hidden under it would be dragged.
    break;
  }
  return true;
}

INewUIBase* GetDraggedUIWindow() { return Placements().drag.pressed; }

void SetUIWindowDragHandle(INewUIBase* window, float height) {
  if (UIWindowPlacement* r = Placements().Find(window)) r->handleHeight = height;
}

// ---- Drawing outside a window's own Render ----------------------------------

void NoteUIObjectOwner(const void* object) {
  Registry& s = Placements();
  if (object == nullptr || s.registered.count(object) != 0) return;
  if (s.windowScope.window != nullptr) {
    // A full table is emptied whole; owners return as their objects are noted again.
    if (s.noted.size() >= kNotedLimit) s.noted.clear();
    s.noted[object] = s.windowScope.window;
  } else if (s.unmanagedInScope != nullptr) {
    s.noted.erase(object);
  }
}

// True means that a scope was opened and EndUIObjectScope must follow. Inside a window scope it
// refuses, since the offset is already applied and would count twice. Without the projection push
// only the pointer and the origin shift. A note whose owner is hidden is dropped.
bool BeginUIObjectScope(const void* object, bool pushProjection) {
  Registry& s = Placements();
  s.objectScope = Scope{};
  if (object == nullptr || s.windowScope.record != nullptr) return false;
  INewUIBase* window = nullptr;
  if (auto found = s.registered.find(object); found != s.registered.end()) {
    window = found->second;
  } else if (auto noted = s.noted.find(object); noted != s.noted.end()) {
    window = noted->second;
    if (window == nullptr || !window->IsVisible()) {
      s.noted.erase(noted);
      return false;
    }
  } else {
    return false;
  }
  UIWindowPlacement* r = s.Find(window);
  if (r == nullptr || window == nullptr || !window->IsVisible()) return false;
  s.objectScope = Scope{r, window};
  ApplyTranslation(*r);
  r->projectionPushed = 0;
  if (pushProjection && (r->offsetX != 0.0f || r->offsetY != 0.0f)) {
    PushUITranslatedProjection();
    r->projectionPushed = 1;
  }
  return true;
}

// Finds the owner by place when the object is unknown. The point is window-local, so it is tested
// against the areas without their offsets, and only moved windows matter. Where several hold it
// the smallest area wins, as the closest fit. No projection is pushed.
bool BeginUIScopeAt(float x, float y) {
  Registry& s = Placements();
  if (s.windowScope.record != nullptr || s.objectScope.record != nullptr) return false;
  Scope best;
  float bestArea = 0.0f;
  for (auto& [w, r] : s.records) {
    if (r.draggable == 0 || r.hasRect == 0 || (r.offsetX == 0.0f && r.offsetY == 0.0f) || w == nullptr ||
        !w->IsVisible() || !Contains(r, x, y))
      continue;
    const float area = (r.right - r.left) * (r.bottom - r.top);
    if (best.record == nullptr || area < bestArea) {
      best = Scope{&r, w};
      bestArea = area;
    }
  }
  if (best.record == nullptr) return false;
  s.objectScope = best;
  best.record->projectionPushed = 0;
  ApplyTranslation(*best.record);
  return true;
}

void EndUIObjectScope() {
  Registry& s = Placements();
  if (s.objectScope.record != nullptr) CloseScope(s.objectScope);
}

bool IsUIPointCovered(float x, float y) {
  Registry& s = Placements();
  // Drawing of a window's own Render stands in that window's scope.
  const Scope& scope = s.objectScope.record != nullptr ? s.objectScope : s.windowScope;
  if (scope.record == nullptr) return false;
  // The point is local to the open scope: with offset 50, x = 100 stands at 150 on the screen, and
  // a window moved by 20 is then tested at 130.
  const float sx = x + scope.record->offsetX;
  const float sy = y + scope.record->offsetY;
  const float own = GetUIWindowDepth(scope.window);
  for (auto& [w, r] : s.records) {
    if (w == scope.window || r.managed == 0 || r.hasRect == 0 || w == nullptr || !w->IsVisible()) continue;
    if (GetUIWindowDepth(w) > own && Contains(r, sx - r.offsetX, sy - r.offsetY)) return true;
  }
  return false;
}

// ---- Projection helpers -----------------------------------------------------

void PushUITranslatedProjection() {
  IUIProjectionBackend& backend = UIProjection();
  // What is still batched belongs to the old projection, so it must be drawn before the matrix
  // changes; the pop flushes for the same reason.
  backend.Flush();
  backend.PushTranslated(GetUIOriginPixelX(), GetUIOriginPixelY());
  ++Placements().translatedPushes;
}

void PopUITranslatedProjection() {
  Registry& s = Placements();
  // A pop without a push does nothing, so the backend's stack is not taken below its start.
  if (s.translatedPushes <= 0) return;
  IUIProjectionBackend& backend = UIProjection();
  backend.Flush();
  backend.PopTranslated();
  --s.translatedPushes;
}

void PushUIProjectionMatrix() { UIProjection().PushMatrix(); }
void PopUIProjectionMatrix() { UIProjection().PopMatrix(); }

// Forgets records, stamps, scopes and drag, which makes earlier record pointers invalid. It
// neither undoes an open scope's pointer shift nor pops its projection, so no scope may be open.
void ResetUIWindowPlacement() {
  Registry& s = Placements();
  s = Registry{};
  SetUIOrigin(0.0f, 0.0f);
}

}  // namespace qx::ui
