// The window ids of the in-game windows with the constants that decide how
// the window manager and the placement registry treat each one, and the
// order in which the main scene's windows are created.
#pragma once

#include <cstddef>

namespace qx::ui {

enum class WindowPlacementKind {
  kDraggable,  // managed by the registry and movable
  kManaged,    // depth-ordered by the registry, not movable
  kFixed,      // not managed: drawn and routed by its own layer depth
};

struct WindowIdRecord {
  unsigned id;
  const char* className;
  float layerDepth;
  float keyEventOrder;
  WindowPlacementKind placement;
  bool persistent;    // HideAll keeps it open
  bool renderWindow;  // its drawing sets the current render window
  int dragHandle;     // grab-strip height; 0 = the default 20
};

// Every window id with a window (the cameras 96..120 excepted), by id.
extern const WindowIdRecord kWindowIds[];
extern const size_t kWindowIdCount;
// The record of the id, or null.
const WindowIdRecord* FindWindowIdRecord(unsigned id);

// The item cameras, 96..120: each draws item models, and their counts, at the
// places of the window it serves.
inline bool IsItemCameraWindowId(int id) { return id >= 96 && id <= 120; }

// HideAll keeps these open: 31, 40..56, 58, 59, 63, 64, 67, 71, 82, 95..121.
bool IsPersistentWindowId(unsigned id);

struct WindowCreationStep {
  int order;
  const char* className;
  int id;  // -1 for objects that register no window
};
// The objects LoadMainSceneInterface creates, in order.
extern const WindowCreationStep kWindowCreationOrder[];
extern const size_t kWindowCreationCount;

}  // namespace qx::ui
