#include "html/RmlHost.h"

#include <algorithm>
#include <cctype>

#include "app/ClientWindowContext.h"
#include "app/IniFile.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "html/RmlAssetFiles.h"
#include "html/RmlBatcherStateScope.h"
#include "html/RmlFonts.h"
#include "html/RmlLayoutCheck.h"
#include "html/RmlGlStateGuard.h"
#include "html/RmlInput.h"
#include "html/rml/RmlMarkup.h"
#include "html/rml/RmlPainter.h"
#include "platform/ClientLogWrite.h"
#include "platform/CurrentGLContext.h"
#include "platform/NativeWindowTypes.h"
#include "platform/ServiceShortcuts.h"
#include "text/LanguageService.h"
#include "ui/TextFieldFocus.h"
#include "ui/UIWindowPlacement.h"
#include "ui/WorldOverlayClearance.h"

namespace qxrml {

namespace {

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  const std::string other = b;
  if (a.size() != other.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i]))) return false;
  }
  return true;
}

void WriteEngineMessage(const char* message) { ::ClientLogWrite("[RMLUI] %s\r\n", message); }

bool DocumentOfContextVisible(const qx::rml::Context* context) {
  for (const auto& [name, document] : GetHostState().documents) {
    (void)name;
    if (context != nullptr && context->IsDocumentVisible(document)) return true;
  }
  return false;
}

bool AnyDocumentAnimates(const qx::rml::Context& context) {
  for (const qx::rml::Document* document : context.Documents())
    if (document->AnimatedElementCount() > 0) return true;
  return false;
}

// Draws the context into the target bound now, or, with a layer, into the
// layer and then the layer over the target; with reuse, lays the layer's
// held picture over the target without painting. With an underlay the layer
// goes over it in one draw, and host.underlayDrawn tells whether it did.
void DrawContextWith(qx::rml::Context& context, bool underInterface, RmlInterfaceLayer* layer, bool reuse,
                     const LayerUnderlay* underlay = nullptr);

// The underlay offered for this draw, when nothing was drawn over the frame
// since the offer (it would cover that); the offer is used up either way.
// The pointer is drawn with the underlay of a kept picture only; every other
// draw of the underlay leaves it to the 2D pass.
LayerUnderlay WithoutPointer(LayerUnderlay underlay) {
  underlay.pointerTexture = 0;
  return underlay;
}

bool TakeUntouchedUnderlay(HostState& host, LayerUnderlay& underlay) {
  if (!host.underlayOffered) return false;
  host.underlayOffered = false;
  if (qx::gl::Counters().drawCalls != host.underlayDrawCount || !qx::client::graphics::CompatIsEmpty()) return false;
  underlay = host.underlay;
  return true;
}

void ApplyRatio(qx::rml::Context& context, bool fixed, int height) {
  context.SetDpRatio(fixed ? 1.0f : GetDpRatio(height));
}

void ReleaseEngine(HostState& host) {
  host.mainLayer.reset();
  host.contexts.clear();
  host.main = nullptr;
  for (ContextSlot& slot : host.slots) slot = ContextSlot{};
  host.images.reset();
  host.fonts.reset();
  host.renderInterface.reset();
  host.systemInterface.reset();
  qx::rml::SetMarkupTextTranslator({});
  qx::rml::RmlPaintCache::SetImageSourceLoader({});
}

}  // namespace

HostState& GetHostState() {
  static HostState state;
  return state;
}

const char* TextTableLanguage(const std::string& languageCode) {
  if (EqualsIgnoringCase(languageCode, "Eng")) return "Eng";
  if (EqualsIgnoringCase(languageCode, "Spn")) return "Spn";
  return "Por";
}

bool IsActive() { return GetHostState().active; }

float TextWidth(const std::string& family, const std::string& text, float sizePx) {
  HostState& host = GetHostState();
  if (!host.active || host.fonts == nullptr || !host.fonts->HasFace()) return -1;
  const float size = host.fonts->ShapedSize(family, sizePx);
  float width = 0;
  for (size_t at = 0; at < text.size();) width += host.fonts->Advance(qx::rml::NextCodepoint(text, at), size);
  return width;
}

bool EnsureInitialized() {
  HostState& host = GetHostState();
  if (host.active) return true;
  if (host.initAttempted || !qx::client::platform::HasCurrentGLContext()) return false;
  host.initAttempted = true;
  return Initialize(qx::client::platform::GetMainWindowHandle(), static_cast<int>(qx::client::WindowPixelWidth),
                    static_cast<int>(qx::client::WindowPixelHeight));
}

bool Initialize(qx::client::platform::NativeWindowHandle window, int width, int height) {
  HostState& host = GetHostState();
  if (host.active) return true;
  if (ReadSetting("Enable") == 0) return false;
  host.window = window;
  host.width = std::max(1, width);
  host.height = std::max(1, height);

  host.renderInterface = std::make_unique<RenderInterface>();
  if (!host.renderInterface->Initialise()) {
    ::ClientLogWrite("[RMLUI] OpenGL 3.3 indisponivel; interface RmlUi desligada\r\n");
    host.renderInterface.reset();
    return false;
  }
  host.systemInterface = std::make_unique<SystemInterface>();
  host.systemInterface->SetLogSink(&WriteEngineMessage);
  const qx::text::CLanguageService* language = qx::text::CLanguageService::Global();
  const std::string path =
      std::string(".\\Data\\UI\\Text_") + TextTableLanguage(language != nullptr ? language->LanguageCode() : "") + ".txt";
  host.systemInterface->LoadTextTable(path.c_str());
  qx::rml::SetMarkupTextTranslator([](std::string& text) {
    HostState& state = GetHostState();
    if (state.systemInterface == nullptr || text.find("[{") == std::string::npos) return;
    std::string translated;
    if (state.systemInterface->TranslateString(translated, text) > 0) text = std::move(translated);
  });
  qx::rml::RmlPaintCache::SetImageSourceLoader(&RenderInterface::LoadTexture);
  host.images = std::make_unique<qx::rml::RmlPaintCache>();

  // The glyph atlas is a texture of the current context, so each start has its own fonts.
  host.fonts = std::make_unique<qx::rml::RmlFontEngine>();
  InstallMinSizeFontEngine(*host.fonts);
  LoadFonts(kFontFolder, *host.fonts);
  InstallRmlLayoutCheck();
  if (!host.fonts->EnsureAtlas()) {
    ::ClientLogWrite("[RMLUI] Rml::Initialise falhou\r\n");
    ReleaseEngine(host);
    return false;
  }
  RegisterCustomElements();
  // The window manager keeps the game's keys from a focused text input.
  qx::ui::SetHtmlTextFocusQuery(&IsTextInputFocused);

  for (int i = 0; i <= kContextSlotCount; ++i) {
    const ContextDefinition& definition = kContextDefinitions[i];
    auto context = std::make_unique<qx::rml::Context>(definition.name, *host.fonts, host.width, host.height);
    ApplyRatio(*context, definition.fixedRatio, host.height);
    if (i == 0) host.main = context.get();
    else host.slots[static_cast<size_t>(i - 1)].context = context.get();
    host.contexts.push_back(std::move(context));
  }
  host.active = true;
  ClearInputDelivery();

  std::string document = qx::clientconfig::ReadIniText(kRmlConfigPath, "RMLUI", "Document", "");
  if (!document.empty()) OpenDocument(document.c_str(), true);
  ::ClientLogWrite("[RMLUI] ligado %dx%d dp=%.2f textos=%d\r\n", host.width, host.height,
                   static_cast<double>(host.main->DpRatio()), static_cast<int>(host.systemInterface->TextCount()));
  return true;
}

void RenderMainContext() {
  HostState& host = GetHostState();
  if (!host.active && !EnsureInitialized()) return;
  const bool visible = DocumentOfContextVisible(host.main);
  RmlInterfaceLayer* layer = nullptr;
  if (host.mainLayerUse != MainContextLayer::kNone) {
    if (host.mainLayer == nullptr) host.mainLayer = std::make_unique<RmlInterfaceLayer>();
    layer = host.mainLayer.get();
  } else if (host.mainLayer != nullptr) {
    host.mainLayer->ReleaseKeptState();
    host.mainLayer->Forget();
  }
  const bool changed = host.main->Update();
  LayerUnderlay underlay;
  const bool under = layer != nullptr && TakeUntouchedUnderlay(host, underlay);
  if (visible && layer != nullptr && host.mainLayerUse == MainContextLayer::kReuse && !changed &&
      layer->Holds(host.width, host.height) && layer->Shows(host.main->VisibleDocuments()) &&
      !AnyDocumentAnimates(*host.main)) {
    DrawContextWith(*host.main, false, layer, true, under ? &underlay : nullptr);
    return;
  }
  if (visible) {
    if (layer != nullptr) layer->NoteShown(host.main->VisibleDocuments());
    DrawContextWith(*host.main, false, layer, false, under ? &underlay : nullptr);
  } else {
    host.mainHover = false;
    if (layer != nullptr) layer->Forget();
    if (under) host.underlayDrawn = layer->LayOverUnderlay(WithoutPointer(underlay), false);
  }
}

void SetMainContextLayer(MainContextLayer use) { GetHostState().mainLayerUse = use; }

bool MainContextUnderlayDrewPointer() {
  const HostState& host = GetHostState();
  return host.underlayDrawn && host.pointerDrawn;
}

void ReleaseMainContextUnderlayState() {
  HostState& host = GetHostState();
  if (host.mainLayer != nullptr) host.mainLayer->ReleaseKeptState();
}

bool MainContextUnderlayStateKept() {
  const HostState& host = GetHostState();
  return host.mainLayer != nullptr && host.mainLayer->KeepsState();
}

void OfferMainContextUnderlay(const LayerUnderlay& underlay) {
  HostState& host = GetHostState();
  host.underlay = underlay;
  host.underlayOffered = true;
  host.underlayDrawCount = qx::gl::Counters().drawCalls;
  host.underlayDrawn = false;
}

bool TakeMainContextUnderlayDrawn() {
  HostState& host = GetHostState();
  bool drawn = host.underlayDrawn;
  // The pointer lies on top: a draw after it (or one queued) spoils the picture.
  if (drawn && host.pointerDrawn &&
      (qx::gl::DrawCallsEver() != host.underlayDrawsAfter || !qx::client::graphics::CompatIsEmpty()))
    drawn = false;
  if (!drawn) ReleaseMainContextUnderlayState();
  host.underlayOffered = false;
  host.underlayDrawn = false;
  host.pointerDrawn = false;
  return drawn;
}

void RenderMainContextUnderInterface() {
  HostState& host = GetHostState();
  if (!host.active || host.main == nullptr || !host.main->AnyVisibleUnderInterface()) return;
  // Laid out for this frame's places; the main context's own pass lays out the rest.
  host.main->Update();
  DrawContext(*host.main, true);
}

void RenderContext(const char* name) {
  HostState& host = GetHostState();
  ContextSlot& slot = ResolveContext(name);
  if (!host.active || slot.context == nullptr) return;
  if (!slot.mouseFed) slot.context->ProcessMouseLeave();
  slot.mouseFed = false;
  const bool visible = DocumentOfContextVisible(slot.context);
  slot.context->Update();
  if (visible) DrawContext(*slot.context);
}

void DrawContext(qx::rml::Context& context, bool underInterface) { DrawContextWith(context, underInterface, nullptr, false); }

namespace {

void DrawContextWith(qx::rml::Context& context, bool underInterface, RmlInterfaceLayer* layer, bool reuse,
                     const LayerUnderlay* underlay) {
  HostState& host = GetHostState();
  if (host.renderInterface == nullptr || host.fonts == nullptr) return;
  // What the classic layer queued before is drawn first, so it lies under the documents.
  qx::client::graphics::CompatFlush();
  qx::rml::RmlBatcher& batcher = host.renderInterface->Batcher();
  if (reuse && underlay != nullptr && layer->LayOverUnderlay(*underlay, true)) {
    // The picture under and the kept one over it in one draw, the pointer
    // over both in the next.
    host.underlayDrawn = true;
    host.pointerDrawn = layer->DrewPointer();
    host.underlayDrawsAfter = qx::gl::DrawCallsEver();
    layer->NoteAgain();
    return;
  }
  // Any other draw finds the game's state, not the kept one.
  if (host.mainLayer != nullptr) host.mainLayer->ReleaseKeptState();
  if (reuse) {
    // One quad of the kept picture: only the state of that one pass is kept.
    const RmlBatcherStateScope scope;
    const int* viewport = scope.Viewport();
    batcher.Begin(host.width, host.height);
    glViewport(viewport[0], viewport[1], host.width, host.height);
    layer->LayOver(batcher);
    batcher.End();
    layer->NoteAgain();
    return;
  }
  const GlStateGuard guard;
  host.savedProgram = guard.Program();
  host.savedVertexArray = guard.VertexArray();
  host.savedArrayBuffer = guard.ArrayBuffer();
  glDisable(GL_ALPHA_TEST);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

  batcher.Begin(host.width, host.height);
  glViewport(viewport[0], viewport[1], host.width, host.height);
  if (layer != nullptr && !layer->BeginDrawing(host.width, host.height)) {
    glViewport(viewport[0], viewport[1], host.width, host.height);
    layer = nullptr;
  }
  std::vector<qx::ui::InterfaceArea> areas;
  host.drawing = true;
  qx::rml::RmlPainter painter(batcher, *host.fonts, host.images.get());
  if (underInterface) {
    context.RenderUnderInterface(painter);
  } else if (qx::ui::GetUIWindowInScope() != nullptr) {
    context.Render(painter);
  } else {
    // Drawn outside any window, each document is a piece of the interface
    // of its own, which the world's overlays keep clear of.
    const float sx = qx::client::UiScaleX > 0.0f ? qx::client::UiScaleX : 1.0f;
    const float sy = qx::client::UiScaleY > 0.0f ? qx::client::UiScaleY : 1.0f;
    for (const qx::rml::Document* document : context.VisibleDocuments()) {
      if (context.IsUnderInterface(document)) continue;
      batcher.BeginPiece();
      painter.Paint(*document);
      float l = 0, t = 0, r = 0, b = 0;
      if (!batcher.PieceBounds(l, t, r, b)) continue;
      const int left = static_cast<int>(l / sx), top = static_cast<int>(t / sy);
      const qx::text::LayoutRect area{left, top, static_cast<int>(r / sx) + 1 - left, static_cast<int>(b / sy) + 1 - top};
      // The HUD's panels at a fixed place count among the HUD's fixed parts.
      const auto fixed = host.fixedHudPanels.find(document);
      const bool fixedHudPanel = fixed != host.fixedHudPanels.end();
      if (fixedHudPanel) {
        qx::ui::NoteFixedHudPanel(document->Path(), area);
        if (const qx::text::LayoutRect& logged = fixed->second; logged.x != area.x || logged.y != area.y ||
                                                                logged.width != area.width || logged.height != area.height) {
          ::ClientLogWrite("[RMLUI] HUD panel %s shown at %d,%d size %d x %d\r\n", document->Path().c_str(), area.x,
                           area.y, area.width, area.height);
          fixed->second = area;
        }
      } else
        qx::ui::NoteInterfaceArea(document->Path(), area);
      if (layer != nullptr) areas.push_back({document->Path(), area, fixedHudPanel});
    }
  }
  host.drawing = false;
  // Drawn in a window's pass, the documents are that window's HTML face: a
  // window over its place asks for it.
  float left = 0, top = 0, right = 0, bottom = 0;
  const bool drewAny = batcher.DrawnBounds(left, top, right, bottom);
  if (layer != nullptr) {
    batcher.SetScissor({});
    batcher.Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(viewport[0], viewport[1], host.width, host.height);
    layer->FinishDrawing(std::move(areas), drewAny, left, top, right, bottom);
    if (underlay == nullptr) layer->LayOver(batcher);
  }
  batcher.End();
  if (layer != nullptr && underlay != nullptr) host.underlayDrawn = layer->LayOverUnderlay(WithoutPointer(*underlay), true);
  if (drewAny) qx::ui::AddUIDrawnDocumentRect(left, top, right - left, bottom - top);
}

}  // namespace

void Resize(int width, int height) {
  HostState& host = GetHostState();
  if (!host.active || width <= 0 || height <= 0) return;
  host.width = width;
  host.height = height;
  for (int i = 0; i <= kContextSlotCount; ++i) {
    qx::rml::Context* context = i == 0 ? host.main : host.slots[static_cast<size_t>(i - 1)].context;
    if (context == nullptr) continue;
    context->SetDimensions(width, height);
    ApplyRatio(*context, kContextDefinitions[i].fixedRatio, height);
  }
}

void Shutdown() {
  HostState& host = GetHostState();
  if (!host.active) return;
  host.documents.clear();
  host.fixedHudPanels.clear();
  RemoveAllClickHandlers();
  ForgetDataModels();
  ReleaseEngine(host);
  host.active = false;
  // A later frame on a new GL context may start the host again.
  host.initAttempted = false;
}

}  // namespace qxrml
