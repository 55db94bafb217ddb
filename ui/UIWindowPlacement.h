// The placement registry of the in-game windows: which windows the player may
// drag, their drag offsets, the rectangles captured from their drawing, their
// front-to-back order, and the scopes that move a window's drawing and mouse
// coordinates by its offset.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "text/LayoutRect.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

struct UIWindowPlacement {
  uint8_t draggable = 0;
  float handleHeight = 0.0f;  // grab strip; 0 = the default of 20
  float offsetX = 0.0f, offsetY = 0.0f;
  // The player dragged it: the offset is where the player put it, not the
  // couple of units the screen clamp takes from a window at an edge.
  uint8_t movedByPlayer = 0;
  // The area its last drawing covered, captured for every window (only a
  // managed one moves and is hit-tested by it).
  uint8_t hasRect = 0;
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  uint8_t capturing = 0;
  uint8_t captured = 0;
  float capLeft = 0.0f, capTop = 0.0f, capRight = 0.0f, capBottom = 0.0f;
  // The area of the HTML documents drawn in the window's pass, in UI units
  // where they stand (apart from the classic rectangle the layout check and
  // the hit test use).
  uint8_t hasDocumentRect = 0, documentCaptured = 0;
  float docLeft = 0.0f, docTop = 0.0f, docRight = 0.0f, docBottom = 0.0f;
  // Each document drawn apart (left, top, right, bottom): the layout check
  // takes them one by one, so two documents far apart are no box around both.
  std::vector<std::array<float, 4>> documents, documentsCaptured;
  // Panels a window drew apart from its own area that the pointer over them
  // claims for the interface (the help box over the navigation map), in UI
  // units where they stand.
  std::vector<std::array<float, 4>> panels, panelsCaptured;
  // The classic quads gathered into pieces that
  // lie apart (a window of the old social family draws its letter far from
  // its friend list), each as left, top, right, bottom.
  std::vector<std::array<float, 4>> pieces, piecesCaptured;
  uint8_t projectionPushed = 0;
  uint8_t managed = 0;
  uint32_t frontStamp = 0;
  uint8_t wasVisible = 0;
  float depth = -1.0f;
};

// The GL side of the translated projections and the alpha reference; tests
// register a recording one.
class IUIProjectionBackend {
 public:
  virtual ~IUIProjectionBackend() = default;
  // Submits the batched 2D drawing.
  virtual void Flush() = 0;
  // Saves the projection and sets an orthographic one moved by (px, py) pixels.
  virtual void PushTranslated(float px, float py) = 0;
  // Restores the projection the last PushTranslated saved.
  virtual void PopTranslated() = 0;
  // Saves the projection and sets an orthographic one that scales the whole
  // window by scale about the pixel point (cx, cy), moved by (px, py)
  // pixels; PopTranslated restores it.
  virtual void PushScaled(float scale, float cx, float cy, float px, float py) = 0;
  // Saves / restores the current projection matrix.
  virtual void PushMatrix() = 0;
  virtual void PopMatrix() = 0;
  // The alpha test passes fragments above the reference.
  virtual void SetAlphaReference(float reference) = 0;
};

// Registers a backend (not owned); null restores the GL one.
void SetUIProjectionBackend(IUIProjectionBackend* backend);
IUIProjectionBackend& UIProjection();

// Windows of this layer depth and over it stand outside the registry's
// order, over every window of it: they are never moved nor dragged.
inline constexpr float kUpperLayerDepth = 10.0f;

// ---- Registration -----------------------------------------------------------
// Ids the registry never moves, whatever their layer depth.
bool IsUIWindowIdFixed(unsigned id);
void RegisterUIWindow(INewUIBase* window, unsigned id);
void UnregisterUIWindow(INewUIBase* window);
// The window's record, or null.
UIWindowPlacement* FindUIWindowPlacement(INewUIBase* window);
// The box around what the window drew in its last pass (its quads and
// documents), in window pixels where its own drawing stands before the
// window's offset; an empty box when it drew nothing.
text::LayoutRect UIWindowDrawnFrame(INewUIBase* window);

// ---- Order and hit testing ----------------------------------------------------
void ReportUIWindowVisible(INewUIBase* window, bool visible);
void BringUIWindowToFront(INewUIBase* window);
void RecomputeUIWindowDepths();
// A place in the raised order for what stands outside it (the script
// windows): every window brought to the front later lies above it.
uint32_t TakeUIFrontStamp();
// The depth that puts what took the stamp over the shown windows brought to
// the front before it and under those brought there after; `top` when none
// came after.
float UIDepthForFrontStamp(uint32_t stamp, float top);
float GetUIWindowDepth(INewUIBase* window);
bool IsUIWindowManaged(INewUIBase* window);
INewUIBase* FindUIWindowAt(float x, float y);
// Whether a shown window drew one of its HTML documents or claimed panels
// under the point in its last drawing: there the pointer is the interface's
// even where no classic area of a managed window lies.
bool IsUIPanelDrawnAt(float x, float y);
// Whether a shown window drawn before `above` (one it is drawn over) drew any
// of its area inside the rectangle (UI units) in its last drawing: what a
// window lays beside its own content keeps off the windows under it.
bool IsUIWindowDrawnIn(float left, float top, float right, float bottom, INewUIBase* above);
// Whether a shown window drawn after `below` (one drawn over it) drew any
// of its area or its claimed panels inside the rectangle (UI units) in its
// last drawing: there what `below` draws is hidden, and the pointer is the
// window's.
bool IsUIWindowDrawnOver(float left, float top, float right, float bottom, INewUIBase* below);
// The same at a point (UI units): one such window, or null.
INewUIBase* UIWindowDrawnOverPoint(float x, float y, INewUIBase* below);

// ---- Scopes -----------------------------------------------------------------
void BeginUIWindowScope(INewUIBase* window, bool drawing);
// A drawing scope whose drawing adds to what the window drew last instead of
// replacing it: a part of the window drawn in a later pass (a raised box
// over the other windows) leaves the rest of its area standing.
void BeginUIWindowScopeAddingToLast(INewUIBase* window);
void EndUIWindowScope(bool drawing);
// The window whose pass is under way (managed or not), or null.
INewUIBase* GetUIWindowInScope();
// A quad in window pixels from the 2D primitives; extends the drawing
// window's rectangle.
void AddUIDrawnRect(float x, float y, float width, float height);
// Joins the piece to the ones within a few units of it whose box the two
// nearly fill, or keeps it apart; past a few pieces apart, the two whose box
// covers the least empty space join.
void AddDrawnPiece(std::vector<std::array<float, 4>>& pieces, std::array<float, 4> piece);
// A box of HTML drawn in window pixels: extends the drawing window's document area.
void AddUIDrawnDocumentRect(float x, float y, float width, float height);
// A panel in UI units where it stands that claims the pointer for the
// drawing window (managed or not), apart from its classic area.
void AddUIDrawnPanelRect(float x, float y, float width, float height);
// The area (left, top, right, bottom in UI units where it stands) a window
// that just took its place will draw in: until its next drawing replaces it,
// the free-place search and the hit test see the window there, so a window
// that opens in the same pass, before either drew, keeps clear of it.
void NoteUIWindowOpeningArea(INewUIBase* window, const std::array<float, 4>& area);
// The same for a window that draws apart pieces (the friend window and the
// question it asks beside it): each piece counts, not the box around them.
void NoteUIWindowOpeningPieces(INewUIBase* window, const std::vector<std::array<float, 4>>& pieces);
// Makes AddUIDrawnRect the quads' draw-bounds recorder (the boot's wiring).
void RegisterUIDrawBounds();
// Drawing that must not count as a window's area raises the count meanwhile.
void PushUICaptureSuppression();
void PopUICaptureSuppression();

// ---- Dragging ---------------------------------------------------------------
// False when a drag took the mouse this frame; windows topmost first.
bool UpdateUIWindowDrag(const std::vector<INewUIBase*>& windows);
INewUIBase* GetDraggedUIWindow();
void SetUIWindowDragHandle(INewUIBase* window, float height);
void ClampUIWindowOffset(UIWindowPlacement& record);

// ---- Drawing outside a window's own Render ----------------------------------
void NoteUIObjectOwner(const void* object);
bool BeginUIObjectScope(const void* object, bool pushProjection);
bool BeginUIScopeAt(float x, float y);
void EndUIObjectScope();
bool IsUIPointCovered(float x, float y);

// ---- Projection helpers -----------------------------------------------------
void PushUITranslatedProjection();
void PopUITranslatedProjection();
void PushUIProjectionMatrix();
void PopUIProjectionMatrix();

// Forgets every record, scope and drag (tests and teardown).
void ResetUIWindowPlacement();

}  // namespace qx::ui
