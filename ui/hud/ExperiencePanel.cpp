/*
 * Builds and draws the experience panel in one pass per call. RenderExperiencePanel first makes
 * sure the inline document is open, then turns the raw counts into texts, sizes the box from the
 * lengths of those texts, and writes both into the document before drawing it. The text and layout
 * steps work only from their arguments, apart from the language choice, so they can be run without
 * a document.
 */
#include "ui/hud/ExperiencePanel.h"

#include <algorithm>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "ui/hud/HudDocumentHost.h"
#include "ui/kit/GroupedNumbers.h"

namespace qx::ui::hud {

namespace {

// Sizes and positions are absent here because they are set again on each draw. With pointer-events
// off, the panel does not take the mouse from what lies under it.
constexpr const char* kDocumentText =
    "<rml><head><style>"
    "body { margin:0; font-family:Arial Unicode MS; font-weight:bold; color:#dededc; pointer-events:none; }"
    "div { display:block; }"
    "#panel { position:absolute; box-sizing:border-box; background-color:#101312f2; border:1px #555a56; }"
    "#title { text-align:center; color:#e2bd51; background-color:#ffffff06; }"
    "#stats { white-space:nowrap; }"
    ".remaining { color:#83aee4; }"
    "</style></head><body><div id=\"panel\"><div id=\"title\"></div><div id=\"stats\"></div></div></body></rml>";

std::string Px(float value) {
  char out[32];
  std::snprintf(out, sizeof out, "%.3fpx", static_cast<double>(value));
  return out;
}

const char* Lang(const char* portuguese, const char* english, const char* spanish) {
  return client::SelectLanguageText(portuguese, english, spanish);
}

}  // namespace

// With levelStart 1000, next 3000 and current 1500, the span is 2000, the progress 500 (25.00%)
// and the remainder 1500.
ExperiencePanelText BuildExperiencePanelText(bool master, int level, uint64_t current, uint64_t levelStart,
                                             uint64_t next) {
  // The counts are unsigned, so each difference is taken only when it is positive; otherwise it
  // would wrap to a huge value.
  const uint64_t span = next > levelStart ? next - levelStart : 0;
  // Capping at the span holds the percentage at 100 when current has passed next.
  const uint64_t progress = std::min(current > levelStart ? current - levelStart : 0, span);
  const uint64_t remaining = current < next ? next - current : 0;
  const double percent = span == 0 ? 0.0 : static_cast<double>(progress) * 100.0 / static_cast<double>(span);
  char percentText[32];
  std::snprintf(percentText, sizeof percentText, "%.2f", percent);
  ExperiencePanelText t;
  t.current = FormatGroupedCount(current);
  t.next = FormatGroupedCount(next);
  t.progress = FormatGroupedCount(progress);
  t.span = FormatGroupedCount(span);
  // The texts are set as RML, which is why the accented letter is written as an entity.
  t.title = Lang("Experi&#234;ncia", "Experience", "Experiencia");
  t.stats = std::string(master ? "Master Level " : Lang("N&#237;vel ", "Level ", "Nivel ")) + std::to_string(level) +
            "<br/>";
  t.stats += std::string(master ? "EXP Master: " : "EXP: ") + t.current + " / " + t.next + "<br/>";
  t.stats += std::string(Lang("Neste n&#237;vel: ", "This level: ", "En este nivel: ")) + t.progress + " / " +
             t.span + " (" + percentText + "%)<br/>";
  t.stats += std::string("<span class='remaining'>") + Lang("Falta: ", "Remaining: ", "Falta: ") +
             FormatGroupedCount(remaining) + "</span>";
  return t;
}

ExperiencePanelLayout LayoutExperiencePanel(const ExperiencePanelText& text, float w, float h, float mx, float my) {
  ExperiencePanelLayout l;
  // The scale is 1 for a window 900 pixels high and 1.2 for 1080, held between 0.85 and 1.5.
  l.k = std::max(0.85f, std::min(h / 900.0f, 1.5f));
  // The longer of the two number lines sets the width, with 16 and 34 characters allowed for the
  // fixed text around the numbers. Lengths of 5 and 5 against 3 and 5 give 26 and 42, so the width
  // is 8.8 * 42 + 24 = 393.6 at scale 1.
  const float chars = static_cast<float>(std::max(text.current.size() + text.next.size() + 16,
                                                  text.progress.size() + text.span.size() + 34));
  l.width = std::min(std::max(8.8f * chars + 24, 340.0f) * l.k, w - 8);
  l.height = 164 * l.k;
  // These fitted sizes serve the placement only, and stay at least 1 even in a tiny window.
  const float ph = std::min(std::max(h - 8, 1.0f), 164 * l.k);
  const float pw = std::min(std::max(w - 8, 1.0f), l.width);
  // Centred on the pointer, then kept 4 pixels from the sides. The outer max is applied last, so
  // the left margin wins when both cannot be kept.
  l.left = std::max(4.0f, std::min(mx - pw / 2, w - pw - 4));
  float top = my - ph - 14 * l.k;
  // The panel goes above the pointer, and below only if it does not fit above and does fit below.
  // With h 900, scale 1 and my 100, top is first -78 and becomes 114.
  if (top < 4 && h - 4 >= my + 14 * l.k + ph) top = my + 14 * l.k;
  l.top = std::max(4.0f, std::min(top, h - ph - 4));
  return l;
}

bool EnsureInlineDocument(const std::string& name, const std::string& rml) {
  IHudDocumentHost& host = HudDocumentHost();
  // A document that is already up is left alone, so the rml argument matters only when it is first
  // registered.
  if (host.IsDocumentVisible(name) || host.IsDocumentOpen(name)) return true;
  host.RegisterInlineDocument(name, rml);
  return host.OpenDocumentWithModel(name, name + "Data", Json::Value(Json::objectValue), {}, nullptr);
}

void RenderExperiencePanel(bool master, int level, uint64_t current, uint64_t levelStart, uint64_t next) {
  if (!EnsureInlineDocument(kExperiencePanelDocument, kDocumentText)) return;
  IHudDocumentHost& host = HudDocumentHost();
  const ExperiencePanelText text = BuildExperiencePanelText(master, level, current, levelStart, next);
  const ExperiencePanelLayout l =
      LayoutExperiencePanel(text, static_cast<float>(client::WindowPixelWidth),
                            static_cast<float>(client::WindowPixelHeight), client::PointerPixelX, client::PointerPixelY);
  const std::string doc = kExperiencePanelDocument;
  host.SetElementInnerRml(doc, "stats", text.stats);
  host.SetElementInnerRml(doc, "title", text.title);
  host.SetElementProperty(doc, "panel", "left", Px(l.left));
  host.SetElementProperty(doc, "panel", "top", Px(l.top));
  host.SetElementProperty(doc, "panel", "width", Px(l.width));
  host.SetElementProperty(doc, "panel", "height", Px(l.height));
  // The type scales with the box: at scale 1 the title's 40, four lines of 26 and twice 5 of
  // padding take 154 of the 164 pixels.
  host.SetElementProperty(doc, "title", "font-size", Px(18 * l.k));
  host.SetElementProperty(doc, "title", "line-height", Px(40 * l.k));
  host.SetElementProperty(doc, "stats", "font-size", Px(17 * l.k));
  host.SetElementProperty(doc, "stats", "line-height", Px(26 * l.k));
  host.SetElementProperty(doc, "stats", "padding", Px(5 * l.k) + " " + Px(12 * l.k));
  host.ShowDocument(doc, true);
  host.RenderContext(doc);
  host.ShowDocument(doc, false);
}

}  // namespace qx::ui::hud
