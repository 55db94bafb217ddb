/*
 * Draws the battle-royale panel from an inline document, scaled to the window height.
 * RegisterBattleRoyalePanel hands the overlay a callback that passes the host's window size to
 * UpdateBattleRoyalePanel, which opens the document if needed, lays it out, writes the texts and
 * renders it at once. Two file-level strings remember the texts already written, so they are valid
 * only for the document now open.
 */
#include "html/BattleRoyaleDocument.h"

#include <algorithm>
#include <cstdio>

#include "html/RmlData.h"
#include "html/RmlDataModels.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlHostState.h"

namespace qxrml {

namespace {

// The texts last put into the document since it was (re)opened.
std::string g_main, g_detail;

std::string Pixels(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fpx", value);
  return text;
}

}  // namespace

const std::string& BattleRoyaleRml() {
  static const std::string rml =
      "<rml><head><title>Zeridi Zovidu</title><style>"
      "body { width: 100%; height: 100%; margin: 0; font-family: \"Arial Unicode MS\"; color: #f2f2f2;"
      " pointer-events: none; }"
      "#br-panel { display: block; position: absolute; box-sizing: border-box; width: 440px; min-height: 100px;"
      " padding: 12px 18px; background-color: #10151fee; border-width: 1px; border-color: #637185;"
      " border-top-width: 2px; border-top-color: #d6b569; }"
      "#br-title { display: block; font-size: 15px; font-weight: bold; color: #f1cf8b; letter-spacing: 2px;"
      " text-align: center; }"
      "#br-main { display: block; margin-top: 7px; font-size: 18px; font-weight: bold; text-align: center; }"
      "#br-detail { display: block; margin-top: 5px; font-size: 12px; line-height: 17px; text-align: center;"
      " color: #d7dce3; }"
      ".danger { border-top-color: #ff5145; background-color: #2a1116ee; }"
      ".danger #br-main { color: #ff7766; }"
      "</style></head><body>"
      "<div id=\"br-panel\"><div id=\"br-title\">ZERIDI ZOVIDU</div><div id=\"br-main\"></div>"
      "<div id=\"br-detail\"></div></div></body></rml>";
  return rml;
}

bool UpdateBattleRoyalePanel(const qx::ui::map::BattleRoyalePanelTexts& texts, int width, int height) {
  const char* doc = kBattleRoyaleDocument;
  // Hidden again after every draw, so it is built again only when it is not open.
  if (!IsDocumentOpen(doc)) {
    // The inline source must be registered before the document can be opened by name.
    RegisterInlineDocument(doc, BattleRoyaleRml());
    Data empty;
    empty.MakeObject();
    if (!OpenDocumentWithModel(doc, kBattleRoyaleModel, &empty, nullptr, nullptr)) return false;
    // A newly opened document has empty text elements, so the remembered texts must be empty too,
    // or unchanged texts would never be written again.
    g_main.clear();
    g_detail.clear();
  }
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  // A window 1920 by 1080 gives k = 1.2, a panel 528 wide and left = 696. Heights below 720 stay
  // at 0.8, and a narrow window keeps 8 pixels free on each side.
  const float k = std::clamp(H / 900.0f, 0.8f, 1.5f);
  const float panel = std::min(440.0f * k, W - 16.0f);
  SetElementProperty(doc, "br-panel", "left", Pixels((W - panel) / 2));
  SetElementProperty(doc, "br-panel", "top", Pixels(8 * k));
  SetElementProperty(doc, "br-panel", "width", Pixels(panel));
  SetElementProperty(doc, "br-title", "font-size", Pixels(15 * k));
  SetElementProperty(doc, "br-main", "font-size", Pixels(18 * k));
  SetElementProperty(doc, "br-detail", "font-size", Pixels(12 * k));
  // The text is remembered only after a successful write, so a failed one is retried on the next
  // draw.
  if (texts.main != g_main && SetElementInnerRml(doc, "br-main", texts.main)) g_main = texts.main;
  if (texts.detail != g_detail && SetElementInnerRml(doc, "br-detail", texts.detail)) g_detail = texts.detail;
  SetElementClass(doc, "br-panel", "danger", texts.danger);
  // Visible just for this one render, so the document does not stay shown after the call.
  ShowDocument(doc, true);
  RenderContext(doc);
  ShowDocument(doc, false);
  return true;
}

void RegisterBattleRoyalePanel() {
  qx::ui::map::SetBattleRoyalePanel([](const qx::ui::map::BattleRoyalePanelTexts& texts) {
    const HostState& host = GetHostState();
    return UpdateBattleRoyalePanel(texts, host.width, host.height);
  });
}

}  // namespace qxrml
