// The one record of the HTML host: whether it runs, its window and size, the
// engine pieces it owns (renderer, system interface, fonts, image cache),
// its 21 contexts, the open documents, and the per-frame mouse and drawing
// state the other host files read. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "html/RmlInterfaceLayer.h"
#include "html/RmlRenderInterface.h"
#include "html/RmlSystemInterface.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlFontEngine.h"
#include "html/rml/RmlPaintCache.h"
#include "text/LayoutRect.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qxrml {

// A named context other than "main", with the mouse state of its feeding window.
struct ContextSlot {
  qx::rml::Context* context = nullptr;
  bool mouseFed = false;   // some window fed it mouse input this frame
  bool pressOnUi = false;  // a press began over an interactive element and is not released
};

inline constexpr int kContextSlotCount = 20;

struct HostState {
  bool active = false;
  bool initAttempted = false;
  qx::client::platform::NativeWindow* window{};
  int width = 1, height = 1;
  std::unique_ptr<RenderInterface> renderInterface;
  std::unique_ptr<SystemInterface> systemInterface;
  std::unique_ptr<qx::rml::RmlFontEngine> fonts;
  std::unique_ptr<qx::rml::RmlPaintCache> images;
  // Every created context, "main" first; the pointers below point into it.
  std::vector<std::unique_ptr<qx::rml::Context>> contexts;
  qx::rml::Context* main = nullptr;
  std::array<ContextSlot, kContextSlotCount> slots{};
  std::unordered_map<std::string, qx::rml::Document*> documents;
  // The open documents that are HUD panels at a fixed place
  // (IsFixedHudPanelDocument), each with the area the log last gave it.
  std::unordered_map<const qx::rml::Document*, qx::text::LayoutRect> fixedHudPanels;
  bool mainHover = false;
  bool drawing = false;
  // The game's program, vertex array and array buffer when the current context draw began.
  int savedProgram = 0, savedVertexArray = 0, savedArrayBuffer = 0;
  // The main context's picture kept for frames whose interface stands.
  std::unique_ptr<RmlInterfaceLayer> mainLayer;
  MainContextLayer mainLayerUse = MainContextLayer::kNone;
  // The picture offered to lie under the main context's next draw, the GL
  // draw count when it was offered, and whether the last one offered was drawn.
  LayerUnderlay underlay;
  bool underlayOffered = false;
  uint64_t underlayDrawCount = 0;
  bool underlayDrawn = false;
  // The pointer went into the underlay's draw; the draw count just after it.
  bool pointerDrawn = false;
  uint64_t underlayDrawsAfter = 0;
};

HostState& GetHostState();

}  // namespace qxrml
