/*
 * Draws two buff tooltips, the set bonus and the VIP one, as inline documents rendered on demand.
 * Each Show method checks that its panel is enabled, resolves the icon, opens the document, then
 * places, sizes and fills it before Present renders it. All writes go through Changed, which keeps
 * the last value per element in the Panel, so a tooltip held open costs few host calls. Window
 * size, mouse position, textures and time come in through a set of service functions, and
 * RegisterBuffTooltipDocuments joins the real ones to the game's UI.
 */
#include "html/BuffTooltipDocuments.h"

#include <algorithm>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/GlobalBitmap.h"
#include "html/RmlHost.h"
#include "ui/UIOrigin.h"
#include "ui/character/BuffTooltips.h"

namespace qxrml {

namespace {

// "%.2fpx" of a size.
std::string Px(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fpx", value);
  return text;
}

// Vertical comes first, as in the CSS padding shorthand: Pad(16, 14) gives "16.00px 14.00px".
std::string Pad(float vertical, float horizontal) { return Px(vertical) + " " + Px(horizontal); }

// rowClass is pasted straight after the tag name, so it must be empty or a whole attribute with a
// leading space, such as " class='row'". The label and value are inserted as markup, unescaped;
// the opening tag has to fit in 96 bytes or it is cut short.
std::string Row(const char* rowClass, float height, const std::string& label, const std::string& value) {
  char head[96];
  std::snprintf(head, sizeof head, "<div%s style='height:%.2fpx'>", rowClass, height);
  return head + label + value + "</div>";
}

std::string Span(const char* cls, const std::string& text) {
  return "<span class='" + std::string(cls) + "'>" + text + "</span>";
}

// part must lie in 0..99; it is padded to two digits, so (3, 5) reads "+3.05%" and not "+3.5%".
std::string Hundredths(int64_t whole, int64_t part) {
  char text[48];
  std::snprintf(text, sizeof text, "+%lld.%02lld%%", static_cast<long long>(whole), static_cast<long long>(part));
  return text;
}

// Shared by both documents and holds only what does not scale, apart from a default row height
// that Row overrides inline. Sizes that follow the window are in the two tables below.
const char* const kCommonStyle =
    "body { margin: 0; width: 100%; height: 100%; font-family: 'Arial Unicode MS'; font-weight: bold;"
    " color: #ffffff; pointer-events: none; }"
    " div { display: block; }"
    " #panel { position: absolute; box-sizing: border-box; border: 1px #424949; border-top: 2px #ffa800; }"
    " #icon { display: inline-block; vertical-align: middle; }"
    " #title { color: #ffa800; }"
    " .row { height: 22px; white-space: nowrap; }"
    " .green { color: #00ff80; } .gold { color: #ffd200; }";

using SizedProperty = BuffTooltipDocuments::SizedProperty;

// Each entry is element id, property, size at scale 1 and an optional second size. A second size
// above 0 makes the value a vertical and horizontal pair, as for padding. The ids must exist in
// the document source of the same panel.
const std::vector<SizedProperty> kSetBonusSizes = {
    {"header", "height", 60, 0},   {"header", "padding", 16, 14},     {"icon", "width", 32, 0},
    {"icon", "height", 34, 0},     {"icon", "margin-right", 14, 0},   {"title", "font-size", 18, 0},
    {"stats", "font-size", 16, 0}, {"stats", "line-height", 22, 0},  {"stats", "padding", 10, 14},
};

const std::vector<SizedProperty> kVipSizes = {
    {"header", "height", 66, 0},     {"header", "padding", 12, 14},   {"icon", "width", 34, 0},
    {"icon", "height", 40, 0},       {"icon", "margin-right", 12, 0}, {"title", "font-size", 18, 0},
    {"title", "line-height", 22, 0}, {"time", "font-size", 14, 0},    {"time", "line-height", 19, 0},
    {"clock", "width", 10, 0},       {"clock", "height", 10, 0},      {"clock", "border-radius", 5, 0},
    {"clock", "margin-right", 6, 0}, {"stats", "font-size", 14, 0},   {"stats", "line-height", 22, 0},
    {"stats", "padding", 10, 14},
};

}  // namespace

// The stats element is left empty because its rows depend on the gear score and are written at
// draw time.
const std::string& SetBonusDocumentSource() {
  static const std::string source = std::string("<rml><head><style>") + kCommonStyle +
                                    " #panel { background-color: #0d1517e8; }"
                                    " #header { background-color: #ffffff04; }"
                                    "</style></head><body data-model='SetBonusData'>"
                                    "<div id='panel'><div id='header'><div id='icon'></div>"
                                    "<span id='title'>Set Bonus</span></div><div id='stats'></div></div>"
                                    "</body></rml>";
  return source;
}

const std::string& VipBuffTipDocumentSource() {
  static const std::string source =
      std::string("<rml><head><style>") + kCommonStyle +
      " #panel { background-color: #0d1517ee; }"
      " #header { background-color: #ffffff06; border-bottom: 1px #ffffff1a; }"
      " #headtext { display: inline-block; vertical-align: middle; }"
      " #time { color: #d958ff; }"
      " #clock { display: inline-block; border: 1px #c8ccd0; background-color: #5a626a; }"
      " #timetext { display: inline-block; }"
      " .muted { color: #aeb8bd; }"
      "</style></head><body data-model='VipBuffTipData'>"
      "<div id='panel'><div id='header'><div id='icon'></div>"
      "<div id='headtext'><div id='title'>VIP</div><div id='time'><span id='clock'></span>"
      "<span id='timetext'></span></div></div></div><div id='stats'></div></div>"
      "</body></rml>";
  return source;
}

// Integer arithmetic throughout. With g = 1234 the defense is g / 2 = 617 hundredths, split into 6
// and 17 and shown as "+6.17%", while attack speed is 1234 / 35 = 35 with the remainder dropped.
std::string BuffTooltipDocuments::SetBonusStats(uint32_t g, float k) {
  const float h = 22 * k;
  // Already in hundredths of a percent, so 305 is shown as "+3.05%".
  const int64_t damage = qx::ui::character::SetBonusDamageHundredths(g);
  std::string rml = Row("", h, "Gear Score: ", Span("gold", std::to_string(g)));
  rml += Row("", h, "Defense: ", Span("green", Hundredths(g / 200, (g / 2) % 100)));
  rml += Row("", h, "Damage: ", Span("green", Hundredths(damage / 100, damage % 100)));
  rml += Row("", h, "Attack Speed: ", Span("green", "+" + std::to_string(g / 35)));
  rml += Row("", h, "Max HP: ", Span("green", "+" + std::to_string(qx::ui::character::SetBonusLife(g))));
  rml += Row("", h, "Coefficient: ", Span("gold", "0.10"));
  return rml;
}

// Only the first row looks at the level: below 2 it reads +25%, from 2 up +50%. The other rows are
// fixed text, so a changed benefit has to be edited here by hand.
std::string BuffTooltipDocuments::VipStats(int level, float k) {
  const float h = 22 * k;
  const char* row = " class='row'";
  const std::string freeUses = Span("green", "4/dia") + " " + Span("muted", "(Free: 3)");
  std::string rml = Row(row, h, "EXP Base: ", Span("green", level < 2 ? "+25%" : "+50%"));
  rml += Row(row, h, "EXP Eventos / OffAttack: ", Span("green", "+50%"));
  rml += Row(row, h, "Taxa de Drop: ", Span("green", "+33%"));
  rml += Row(row, h, "Drop de Zen: ", Span("green", "+43%"));
  rml += Row(row, h, "Reset no Nível: ", Span("green", "390") + " " + Span("muted", "(-10 níveis)"));
  rml += Row(row, h, "Chaos Machine (Asas / Mix / Harmony): ", Span("green", "+10%"));
  rml += Row(row, h, "Vurir Arozuz / Rarav Overar: ", freeUses);
  rml += Row(row, h, "Razoz Udezov / BR / TvT: ", freeUses);
  rml += Row(row, h, "Comandos VIP: ", Span("gold", "/offhelper") + " e " + Span("gold", "/pick"));
  return rml;
}

// Describes an area of 80 by 112 texels as fractions of the texture size; a 256 by 256 texture
// gives 0.3125 and 0.4375. Sizes of zero or less are rejected before the division. An empty result
// tells both Show methods to draw nothing.
std::string BuffTooltipDocuments::IconSource(int32_t index) const {
  TooltipTexture t;
  if (!services_.texture(index, t) || t.glName == 0 || t.width <= 0 || t.height <= 0) return "";
  char text[96];
  std::snprintf(text, sizeof text, "gltex:%u:0:0:%.9f:%.9f", t.glName, 80.0f / t.width, 112.0f / t.height);
  return text;
}

// A failed open is final for this panel: the flag is tested before anything else, so not even a UI
// reload brings a new attempt. Otherwise the document is reused until the reload count changes.
bool BuffTooltipDocuments::Open(Panel& panel, const std::string& source) {
  if (panel.failed) return false;
  const uint32_t stamp = calls_.GetUiReloadCount();
  if (panel.opened && panel.stamp == stamp) return true;
  // The reopened document has none of the earlier properties, so the memory of written values must
  // go, or Changed would suppress them.
  panel.written.clear();
  calls_.RegisterInlineDocument(panel.document, source);
  Data model;
  model.MakeObject();
  if (!calls_.OpenDocumentWithModel(panel.document, panel.model, model)) {
    panel.failed = true;
    return false;
  }
  // Kept hidden from the start; Present alone makes it visible.
  calls_.ShowDocument(panel.document, false);
  panel.opened = true;
  panel.stamp = stamp;
  return true;
}

// Scale is 1 at a height of 900. A height of 1080 gives 1.2, 720 would give 0.8 but is held at
// 0.85, and anything above 1350 stays at 1.5.
float BuffTooltipDocuments::Scale() const {
  int w = 0, h = 0;
  services_.windowPixels(w, h);
  return std::clamp(static_cast<float>(h) / 900.0f, 0.85f, 1.5f);
}

// x and y are UI coordinates that the service turns into window pixels before placement. Sizes are
// cut to whole pixels: at k = 1.2 the 336 by 236 set bonus panel becomes 403 by 283 with 16 for
// the 14 * k argument. Width and height are written from the returned rectangle, not from the
// request.
void BuffTooltipDocuments::Place(Panel& panel, int x, int y, float width, float height, float k) {
  int w = 0, h = 0, mx = 0, my = 0;
  services_.windowPixels(w, h);
  services_.mousePixels(x, y, mx, my);
  const qx::ui::character::PanelRect r = qx::ui::character::PlaceTooltipPanel(
      w, h, mx, my, static_cast<int>(width), static_cast<int>(height), static_cast<int>(14 * k), false);
  Property(panel, "panel", "left", Px(static_cast<float>(r.x)));
  Property(panel, "panel", "top", Px(static_cast<float>(r.y)));
  Property(panel, "panel", "width", Px(static_cast<float>(r.w)));
  Property(panel, "panel", "height", Px(static_cast<float>(r.h)));
}

// Stores the value as it reports the change, so a caller that gets true has to send it to the
// document, or the two drift apart.
bool BuffTooltipDocuments::Changed(Panel& panel, const std::string& key, const std::string& value) {
  const auto it = panel.written.find(key);
  if (it != panel.written.end() && it->second == value) return false;
  panel.written[key] = value;
  return true;
}

void BuffTooltipDocuments::ApplySizes(Panel& panel, const std::vector<SizedProperty>& sizes, float k) {
  for (const SizedProperty& size : sizes)
    Property(panel, size.id, size.property, size.second > 0 ? Pad(size.value * k, size.second * k) : Px(size.value * k));
}

void BuffTooltipDocuments::Property(Panel& panel, const char* id, const char* property, const std::string& value) {
  if (Changed(panel, std::string(id) + " " + property, value))
    calls_.SetElementProperty(panel.document, id, property, value);
}

// The key "id <>" cannot collide with the "id property" keys, so content and properties share one
// map.
void BuffTooltipDocuments::Inner(Panel& panel, const char* id, const std::string& rml) {
  if (Changed(panel, std::string(id) + " <>", rml)) calls_.SetElementInnerRml(panel.document, id, rml);
}

// Rendering needs the document visible; hiding it right after limits it to this one draw, so a
// tooltip vanishes as soon as no one asks for it.
void BuffTooltipDocuments::Present(const Panel& panel) {
  calls_.ShowDocument(panel.document, true);
  calls_.RenderContext(panel.document);
  calls_.ShowDocument(panel.document, false);
}

// False means nothing was drawn. The icon is resolved before Open, so a missing texture neither
// opens the document nor sets its failed flag.
bool BuffTooltipDocuments::ShowSetBonusPanel(int x, int y, int32_t texture, uint32_t gearScore, bool combosEnabled) {
  if (combosEnabled || !calls_.IsPanelEnabled(kSetBonusDocument)) return false;
  const std::string icon = IconSource(texture);
  if (icon.empty() || !Open(setBonus_, SetBonusDocumentSource())) return false;
  const float k = Scale();
  Panel& p = setBonus_;
  Place(p, x, y, 336 * k, 236 * k, k);
  ApplySizes(p, kSetBonusSizes, k);
  Property(p, "icon", "decorator", "image(" + icon + ")");
  Inner(p, "title", "Set Bonus");
  Inner(p, "stats", SetBonusStats(gearScore, k));
  Present(p);
  return true;
}

bool BuffTooltipDocuments::ShowVipPanel(int x, int y, int32_t texture, int accountLevel,
                                        const std::string& expiryText) {
  if (!calls_.IsPanelEnabled(kVipBuffTipDocument)) return false;
  const std::string icon = IconSource(texture);
  if (icon.empty() || !Open(vip_, VipBuffTipDocumentSource())) return false;
  const float k = Scale();
  Panel& p = vip_;
  Place(p, x, y, 392 * k, 294 * k, k);
  ApplySizes(p, kVipSizes, k);
  Property(p, "icon", "decorator", "image(" + icon + ")");
  Inner(p, "title", qx::ui::character::VipTitle(accountLevel));
  // Worked out anew on each draw from the current time, but written only when the formatted text
  // differs.
  Inner(p, "timetext", qx::ui::character::FormatRemainingTime(expiryText.c_str(), services_.now()));
  Inner(p, "stats", VipStats(accountLevel, k));
  Present(p);
  return true;
}

BuffTooltipServices ClientBuffTooltipServices() {
  BuffTooltipServices s;
  s.windowPixels = [](int& w, int& h) {
    w = static_cast<int>(qx::client::WindowPixelWidth);
    h = static_cast<int>(qx::client::WindowPixelHeight);
  };
  // The UI origin is added before scaling: x = 100 with an origin of 20 and a scale of 1.5 gives
  // pixel 180.
  s.mousePixels = [](int x, int y, int& px, int& py) {
    px = static_cast<int>((qx::ui::GetUIOriginX() + static_cast<float>(x)) * qx::client::UiScaleX);
    py = static_cast<int>((qx::ui::GetUIOriginY() + static_cast<float>(y)) * qx::client::UiScaleY);
  };
  // Returns false for a negative index or an unknown texture and leaves t untouched in both cases.
  s.texture = [](int32_t index, TooltipTexture& t) {
    if (index < 0) return false;
    const qx::assets::BitmapEntry* record = qx::assets::CGlobalBitmap::GetInstance().FindTexture(index);
    if (record == nullptr) return false;
    t.glName = record->GlTexture;
    t.width = record->Width;
    t.height = record->Height;
    return true;
  };
  s.now = [] { return std::time(nullptr); };
  return s;
}

void RegisterBuffTooltipDocuments() {
  // Static because only its address is handed over, so the object must outlive this call; a second
  // call registers the same one again.
  static BuffTooltipDocuments documents(HostPanelCalls(), ClientBuffTooltipServices());
  qx::ui::character::SetBuffTooltipPanels(&documents);
}

}  // namespace qxrml
