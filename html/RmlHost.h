// The HTML host: the process-wide owner of our RML engine on the game's GL
// context. It starts once, lazily, the first time a document opens or the
// main context is drawn while a GL context is current ([RMLUI] Enable must be
// on); a failed start is not retried, and every window then keeps its
// classic drawing. It owns 21 named contexts, routes document names to them,
// draws them with the game's GL state saved and restored, follows the window
// size and has a teardown. The documents, input, data models, custom
// elements and per-frame panel pass of the host have headers of their own,
// included here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/HtmlPanelPass.h"
#include "html/RmlContexts.h"
#include "html/RmlCustomElements.h"
#include "html/RmlDataModels.h"
#include "html/RmlDocuments.h"
#include "html/RmlInput.h"
#include "html/RmlInterfaceLayer.h"
#include "html/RmlSettings.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qxrml {

inline constexpr const char* kFontFolder = ".\\Data\\Font\\";

bool IsActive();
// How wide the text lays out in the host's face of the family at the size
// (its size rule applied), in pixels; negative before the host started.
float TextWidth(const std::string& family, const std::string& text, float sizePx);
// Starts the host once when a GL context is current; returns whether it runs.
bool EnsureInitialized();
// The start-up on the current GL context; returns whether the host runs.
bool Initialize(qx::client::platform::NativeWindow* window, int width, int height);
// Per frame: updates the main context, draws it when one of its documents
// is visible (else the main context stops counting as hovered).
void RenderMainContext();
// How the later RenderMainContext calls use the main context's layer
// (kNone, the start: drawn straight to the target).
void SetMainContextLayer(MainContextLayer use);
// Offers the picture under the main context's documents (the login video) to
// the next RenderMainContext, which draws it with its layer over it in one
// draw while the layer is in use and nothing was drawn since the offer.
// Otherwise it stays undrawn: TakeMainContextUnderlayDrawn then answers
// false, and the caller draws the frame the usual way.
void OfferMainContextUnderlay(const LayerUnderlay& underlay);
// Whether the underlay offered last was drawn; forgets the offer.
bool TakeMainContextUnderlayDrawn();
// Whether this frame's underlay draw drew the mouse pointer too (the 2D pass
// then draws none); asked before TakeMainContextUnderlayDrawn.
bool MainContextUnderlayDrewPointer();
// The state the underlay's draw with the pointer kept in place (see
// RmlInterfaceLayer::LayOverUnderlay): whether it is kept, and putting it
// back, which every frame that draws anything else does first.
bool MainContextUnderlayStateKept();
void ReleaseMainContextUnderlayState();
// Per frame, before the windows: draws the main context's documents that lie
// under the interface (the bars over the characters' heads).
void RenderMainContextUnderInterface();
// Per frame, from the window that owns the document: updates and draws its context.
void RenderContext(const char* name);
// Draws one context with the game's GL state saved and restored.
void DrawContext(qx::rml::Context& context, bool underInterface = false);
// A new client size; nothing unless the host runs and both are positive.
void Resize(int width, int height);
// Releases the host and its GL objects; a later EnsureInitialized starts it again.
void Shutdown();
// The text table's language part of ".\Data\UI\Text_<L>.txt" for a language code.
const char* TextTableLanguage(const std::string& languageCode);

// ---- The message boxes' document host ------------------------------------
// Makes the host the message boxes' document host (ui/BoxDocumentHost).
void RegisterBoxDocumentHost();

}  // namespace qxrml
