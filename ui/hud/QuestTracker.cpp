#include "ui/hud/QuestTracker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "app/UiFonts.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "ui/CommonMessageBox.h"
#include "ui/PanelOverlapCheck.h"
#include "ui/BoxUnion.h"
#include "ui/character/AdvancedStats.h"
#include "ui/hud/EnduranceNeighbours.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudDocumentHost.h"
#include "ui/hud/HudDrawHelpers.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/maps/MapManager.h"
#include "text/LayoutCheck.h"

namespace qx::ui::hud {

namespace {

constexpr int kTrackerClickSound = 25;
constexpr const char* kSection = "HUD";
constexpr float kHeaderTextWidth = 166;
// The document's heading box: 87 % of the panel, up to its collapse button.
constexpr float kDocumentHeaderUnits = 174;
// The windows that cover the tracker wherever they stand: inventory,
// character, guild, party, quest, storage, NPC shop, pet, season pass, quest
// system, in-game shop, collections, event time, party search and jewel bank.
constexpr unsigned kCoveringWindows[] = {13, 16, 6, 3, 4, 8, 12, 11, 125, 127, 65, 122, 88, 123, 83};
// The HUD's party list docks beside the tracker: it never hides it.
constexpr unsigned kPartyListId = 42;
// The least height the tracker takes before it drew its rows.
constexpr float kTrackerLeastHeight = 110;
// Between the docked party list's last row and the tracker under it.
constexpr float kUnderPartyListGap = 3;

constexpr QuestCategoryColor kCategoryColors[5] = {
    {235, 190, 90}, {90, 160, 255}, {90, 205, 120}, {70, 185, 175}, {235, 105, 205}};

struct QuestCategoryTag {
  const char* portuguese;
  const char* english;
  const char* spanish;
};
// Main, dungeon, daily, event and guild quests.
constexpr QuestCategoryTag kCategoryTags[5] = {{"[Principal]", "[Main]", "[Principal]"},
                                               {"[Masmorra]", "[Dungeon]", "[Mazmorra]"},
                                               {"[Diária]", "[Daily]", "[Diaria]"},
                                               {"[Evento]", "[Event]", "[Evento]"},
                                               {"[Guild]", "[Guild]", "[Guild]"}};

IQuestTrackerSource g_emptySource;
IQuestTrackerSource* g_source = nullptr;

const char* Lang(const char* portuguese, const char* english, const char* spanish) {
  return client::SelectLanguageText(portuguese, english, spanish);
}

float ScaleX() { return KitScaleX() > 0 ? KitScaleX() : 1.0f; }

float TextPixels(const std::string& text) {
  IKitTextRenderer& t = KitText();
  t.SetFont(kKitFontNormal);
  return static_cast<float>(t.GetTextExtentPoint(text.c_str()).cx);
}

float ScaleY() { return KitScaleY() > 0 ? KitScaleY() : 1.0f; }

// The document's font size in pixels: the UI's base size, else the scale's.
int TrackerFontPx() {
  return client::UiBaseFontPx > 0 ? client::UiBaseFontPx : std::max(9, static_cast<int>(ScaleY() * 12 + 0.5f));
}

// The face the tracker's document sets its rows in.
constexpr const char* kTrackerFontFamily = "Arial Unicode MS";
// While the document's rows are built, their texts are measured as the
// document lays them out (its face, its size), so a cut text ends inside
// its box there; the classic drawing measures with the kit's font.
bool g_rowsForDocument = false;

float RowTextPixels(const std::string& text) {
  if (g_rowsForDocument) {
    const float width = HudDocumentHost().TextWidth(kTrackerFontFamily, text, static_cast<float>(TrackerFontPx()));
    if (width >= 0) return width;
  }
  return TextPixels(text);
}

// The document's title line (3 % in, 96 % of the panel wide) holds the title
// and, for a done quest, its badge: the badge's text with 3 pixels of
// padding and a 1-pixel frame on each side, 4 pixels after the title.
constexpr float kTitleLineUnits = 192;
constexpr float kBadgeRoomPx = 2 * 3 + 2 + 4;
// The classic drawing's badge takes 50 of the title's 188 units.
constexpr float kClassicTitleUnits = 188, kClassicBadgeUnits = 50;
// The ready line's room: to 2 units before the panel's right edge in the
// document, the classic box's 186 units.
constexpr float kReadyUnits = 192, kClassicReadyUnits = 186;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string Commified(uint64_t value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(value));
  return character::CommifyDigitsInText(digits);
}

// 12 vertical slices whose alpha runs from `from` on the left to `to` on the right.
void RenderGradientStrip(float x, float y, float w, float h, float r, float g, float b, float from, float to) {
  constexpr int kSlices = 12;
  const float slice = w / kSlices;
  for (int i = 0; i < kSlices; ++i) {
    const float t = static_cast<float>(i) / (kSlices - 1);
    FillHudRect(x + slice * static_cast<float>(i), y, slice, h, r, g, b, from + (to - from) * t);
  }
}

bool InLook6() { return CurrentHudLook() == 6; }

bool LeftReleased() { return IsKeyRelease(kKeyLeftButton); }
bool LeftHeld() { return IsKeyRepeat(kKeyLeftButton) || IsKeyPress(kKeyLeftButton); }

}  // namespace

std::vector<TrackedQuest> IQuestTrackerSource::GetTrackedQuests(int, int) { return {}; }
QuestCategoryColor IQuestTrackerSource::GetQuestCategoryColor(int category) {
  return kCategoryColors[category >= 0 && category < 5 ? category : 0];
}

std::string IQuestTrackerSource::GetQuestCategoryLabel(int category, int kind) {
  if (kind == 1) return Lang("[Diária]", "[Daily]", "[Diaria]");
  if (kind == 2) return Lang("[Semanal]", "[Weekly]", "[Semanal]");
  if (kind == 4) return Lang("[Mensal]", "[Monthly]", "[Mensual]");
  const QuestCategoryTag& tag = kCategoryTags[category >= 0 && category < 5 ? category : 0];
  return Lang(tag.portuguese, tag.english, tag.spanish);
}
void IQuestTrackerSource::SelectQuest(int) {}

IQuestTrackerSource& QuestTrackerSource() { return g_source != nullptr ? *g_source : g_emptySource; }
void SetQuestTrackerSource(IQuestTrackerSource* source) { g_source = source; }

QuestTrackerState& GetQuestTrackerState() {
  static QuestTrackerState state;
  return state;
}

void ResetQuestTracker() { GetQuestTrackerState() = QuestTrackerState{}; }

float GetQuestTrackerX() {
  const QuestTrackerState& s = GetQuestTrackerState();
  return client::GetScreenWidth() - kQuestTrackerWidth - 4 - s.rightMargin + s.offsetX;
}

namespace {

// The tracker's own top: the dragged one, below the location box at the top
// right where the box lies across the tracker's columns there (a long place
// name widens the box).
float QuestTrackerOwnTop() {
  const float top = GetQuestTrackerState().offsetY + 30;
  const float x = GetQuestTrackerX();
  float left = 0, boxTop = 0, right = 0, bottom = 0;
  if (!EnduranceNeighbours().LocationBoxArea(left, boxTop, right, bottom)) return top;
  if (right <= x || left >= x + kQuestTrackerWidth || bottom <= top) return top;
  return std::ceil(bottom) + kUnderPartyListGap;
}

}  // namespace

float QuestTrackerTop() {
  const float top = QuestTrackerOwnTop();
  return std::max(top, QuestTrackerTopUnderPartyList(GetQuestTrackerX(), top));
}

float QuestTrackerTopUnderPartyList(float x, float top) {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  float left = 0, listTop = 0, right = 0, bottom = 0;
  if (!n.PartyListFollowsStrip() || !n.PartyListArea(left, listTop, right, bottom)) return top;
  // Beside the tracker's columns, or ending above its top: the list leaves it alone.
  if (right <= x || left >= x + kQuestTrackerWidth || bottom <= top) return top;
  return std::ceil(bottom) + kUnderPartyListGap;
}

bool IsQuestTrackerAvailable() {
  static bool tried = false;
  return EnsureHudPicture(kQuestTrackTexture, kQuestTrackPicture, true, tried);
}

bool IsQuestTrackerHidden() {
  if (clientconfig::ReadConfigIntCached(kSection, "QuestTrack", 1) == 0) return true;
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (std::any_of(std::begin(kCoveringWindows), std::end(kCoveringWindows),
                  [&n](unsigned id) { return n.IsVisible(id); }))
    return true;
  // Any other shown window over the tracker's place hides it too.
  const QuestTrackerState& s = GetQuestTrackerState();
  const float x = GetQuestTrackerX(), top = QuestTrackerTop();
  const float height = std::max(kTrackerLeastHeight, s.drawnBottom - top);
  if (n.IsWindowOver(x, top, kQuestTrackerWidth, height, {kPartyListId})) return true;
  // So does the open main menu: the HUD draws it after the tracker, over
  // it, and a window the player opened is not to be cut by the rows under it.
  float left = 0, upper = 0, right = 0, lower = 0;
  return n.MainMenuArea(left, upper, right, lower) && left < x + kQuestTrackerWidth && x < right &&
         upper < top + height && top < lower;
}

void ClampQuestTracker() {
  QuestTrackerState& s = GetQuestTrackerState();
  const float w = client::GetScreenWidth(), h = client::GetScreenHeight();
  // x = base + offsetX must stay within 0..W - 200.
  const float base = w - kQuestTrackerWidth - 4 - s.rightMargin;
  s.offsetX = std::clamp(s.offsetX, -base, w - kQuestTrackerWidth - base);
  s.offsetY = std::clamp(s.offsetY, -30.0f, std::max(-30.0f, h - 110));
}

std::vector<std::string> WrapQuestTrackerText(const std::string& text, float maxPixels) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t at = 0; at < text.size();) {
    const size_t space = text.find(' ', at);
    const std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
    at = space == std::string::npos ? text.size() : space + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (line.empty() || RowTextPixels(longer) <= maxPixels) {
      line = longer;
      continue;
    }
    lines.push_back(CutQuestTrackerText(line, maxPixels));
    line = word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(CutQuestTrackerText(line, maxPixels));
  return lines;
}

std::string CutQuestTrackerText(const std::string& text, float maxPixels) {
  if (text.size() <= 1 || RowTextPixels(text) <= maxPixels) return text;
  // Characters come off the end until the rest with "..." fits; "..." is added once.
  std::string kept = text;
  while (kept.size() > 1) {
    size_t end = kept.size() - 1;
    while (end > 0 && IsContinuationByte(kept[end])) --end;
    kept.resize(end);
    if (RowTextPixels(kept + "...") <= maxPixels) break;
  }
  return kept + "...";
}

float BuildQuestTrackerRows(float x, float top, std::vector<QuestTrackerRow>& rows, std::string& tooltip) {
  QuestTrackerState& s = GetQuestTrackerState();
  rows.clear();
  s.headerShown = false;
  s.rowCount = 0;
  IQuestTrackerSource& source = QuestTrackerSource();
  const int world = s.mapOnly ? world::GetMapManager().WorldActive : -1;
  const std::vector<TrackedQuest> quests = source.GetTrackedQuests(kMaxTrackedQuests, world);
  const size_t total = world >= 0 ? source.GetTrackedQuests(kMaxTrackedQuests, -1).size() : quests.size();
  if (total < 1) return top;

  s.headerShown = true;
  s.headerY = top;
  QuestTrackerRow header;
  header.kind = "qh";
  header.y = top;
  header.height = 14;
  // The header is cut to its box like the titles (the classic 166 units, the document's heading), so a
  // long language fits the 200-unit panel.
  header.a = CutQuestTrackerText(Lang("Mostrar quests deste mapa", "Show quests in this map", "Mostrar misiones de este mapa"),
                                 (g_rowsForDocument ? kDocumentHeaderUnits : kHeaderTextWidth) * ScaleX());
  header.tog = s.collapsed ? "+" : "-";
  header.on = s.mapOnly;
  header.hot = CheckMouseIn(x + 2, top + 2, 11, 11);
  if (header.hot)
    tooltip = Lang("Mostrar só as quests do mapa atual", "Show only quests of the current map",
                   "Mostrar solo las misiones del mapa actual");
  rows.push_back(header);
  float y = top + 16;
  if (s.collapsed) return y + 2;
  if (quests.empty()) {
    QuestTrackerRow empty;
    empty.kind = "e";
    empty.y = y;
    empty.height = 13;
    empty.a = Lang("Nenhuma quest neste mapa.", "No quests in this map.", "Ninguna misión en este mapa.");
    rows.push_back(empty);
    return y + 17;
  }
  const float sx = ScaleX();
  std::string shownRows;
  for (const TrackedQuest& quest : quests) {
    if (s.rowCount < kMaxTrackedQuests) {
      s.rowY[s.rowCount] = y;
      s.rowQuest[s.rowCount] = quest.id;
      ++s.rowCount;
      char row[64];
      std::snprintf(row, sizeof row, " quest %d at %d,%d", quest.id, static_cast<int>(x + kQuestTrackerWidth / 2),
                    static_cast<int>(y + 7));
      shownRows += row + std::string(" \"") + quest.name + "\"";
    }
    const QuestCategoryColor c = source.GetQuestCategoryColor(quest.category);
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c.r, c.g, c.b);
    QuestTrackerRow title;
    title.kind = "q";
    title.y = y + 1;
    title.height = 13;
    title.col = colour;
    if (quest.done) title.seal = Lang("PRONTA", "COMPLETED", "LISTA");
    // The title leaves the badge its room whole, with a gap.
    const float titleRoom = g_rowsForDocument
                                ? kTitleLineUnits * sx - (quest.done ? RowTextPixels(title.seal) + kBadgeRoomPx : 0)
                                : (quest.done ? kClassicTitleUnits - kClassicBadgeUnits : kClassicTitleUnits) * sx;
    title.a = CutQuestTrackerText(source.GetQuestCategoryLabel(quest.category, quest.kind) + " " + quest.name,
                                  std::floor(titleRoom));
    title.done = quest.done;
    title.hot = CheckMouseIn(x, y, kQuestTrackerWidth, 15);
    rows.push_back(title);
    y += 16;
    const size_t shown = std::min<size_t>(3, quest.objectives.size());
    for (size_t i = 0; i < shown; ++i) {
      const TrackedObjective& o = quest.objectives[i];
      const uint64_t current = std::min(o.current, o.target);
      QuestTrackerRow line;
      line.kind = "o";
      line.y = y;
      line.height = 13;
      line.b = Commified(current) + "/" + Commified(o.target);
      const std::string text = o.text.empty() ? std::string(Lang("Objetivo", "Objective", "Objetivo")) : o.text;
      line.a = CutQuestTrackerText(text, (178.0f - (TextPixels(line.b) / sx + 10.0f)) * sx);
      shownRows += " (" + text + " " + line.b + ")";
      if (o.target > 0) {
        char pct[32];
        std::snprintf(pct, sizeof pct, "%.2f%%",
                      static_cast<double>(current) * 100.0 / static_cast<double>(o.target));
        line.pct = pct;
      }
      line.done = o.current >= o.target;
      rows.push_back(line);
      y += 14;
    }
    if (quest.done) {
      // The hint is read whole: what its line cannot hold goes on to the next.
      const std::string hint = Lang("Pronta! Entregue no NPC da quest.", "Ready! Turn it in at the quest NPC.",
                                    "¡Lista! Entrégala al NPC de la misión.");
      for (const std::string& part :
           WrapQuestTrackerText(hint, std::floor((g_rowsForDocument ? kReadyUnits : kClassicReadyUnits) * sx))) {
        QuestTrackerRow ready;
        ready.kind = "r";
        ready.y = y;
        ready.height = 13;
        ready.a = part;
        rows.push_back(ready);
        y += 14;
      }
    }
    y += 3;
  }
  if (shownRows != s.loggedRows) {
    s.loggedRows = shownRows;
    ClientLogWrite("[HUD] quest tracker rows:%s\r\n", shownRows.c_str());
  }
  return y + 2;
}

namespace {

constexpr const char* kTrackerDocument = "QuestTracker";
constexpr const char* kTrackerModel = "QuestTrackerData";
constexpr float kTabWidth = 12, kTabHeight = 14;

std::string Px(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fpx", static_cast<double>(value));
  return text;
}

std::string WholePx(int value) { return std::to_string(value) + "px"; }


// A row's height in pixels: its units on the scale, but never less than a
// normal line of the body's font, whose descenders (g, p, q, ç) the row
// would cut off at its bottom edge (the rows hide what runs past them).
float RowHeightPx(float units) { return std::max(units * ScaleY(), std::ceil(TrackerFontPx() * 1.2f)); }

// The model of the rows and tab, and its signature: every field of every row.
Json::Value BuildTrackerModel(const std::vector<QuestTrackerRow>& rows, float top, bool shut, bool tabHot,
                              std::string& signature) {
  Json::Value model(Json::objectValue);
  model["Shut"] = shut;
  model["Tab"] = shut ? "<" : ">";
  model["TabHot"] = tabHot;
  Json::Value list(Json::arrayValue);
  signature = std::string(shut ? "1" : "0") + (tabHot ? "1" : "0");
  const float sy = ScaleY();
  for (const QuestTrackerRow& row : rows) {
    Json::Value r(Json::objectValue);
    r["T"] = row.kind;
    r["Top"] = Px((row.y - top) * sy);
    r["H"] = Px(RowHeightPx(row.height));
    r["A"] = EnsureUtf8(row.a);
    r["B"] = EnsureUtf8(row.b);
    r["Col"] = row.col;
    r["Seal"] = EnsureUtf8(row.seal);
    r["Tog"] = row.tog;
    r["Pct"] = row.pct;
    r["Hot"] = row.hot;
    r["Done"] = row.done;
    r["On"] = row.on;
    list.append(r);
    for (const char* key : {"T", "Top", "H", "A", "B", "Col", "Seal", "Tog", "Pct"})
      signature += "|" + r[key].asString();
    signature += std::string("|") + (row.hot ? "1" : "0") + (row.done ? "1" : "0") + (row.on ? "1" : "0");
  }
  model["Rows"] = list;
  return model;
}

// The panel's and the tab's place and size, and the body's font size, set
// only when one of them changed since the last time.
void ApplyTrackerLayout(IHudDocumentHost& host, float x, float top) {
  QuestTrackerState& s = GetQuestTrackerState();
  const float sx = ScaleX(), sy = ScaleY();
  const int fontPx = TrackerFontPx();
  // The panel's back spans its rows and the gaps between them: world names under it do not read through.
  const int rowsHeight = s.headerShown ? static_cast<int>(std::max(0.0f, s.drawnBottom - 2 - top) * sy + 0.5f) : 0;
  const int values[] = {static_cast<int>(x * sx),         static_cast<int>(top * sy),
                        static_cast<int>(kQuestTrackerWidth * sx + 0.5f), static_cast<int>(s.tabX * sx),
                        static_cast<int>(s.tabY * sy),    static_cast<int>(kTabWidth * sx + 0.5f),
                        static_cast<int>(kTabHeight * sy + 0.5f), fontPx, rowsHeight};
  std::string layout;
  for (int v : values) layout += (layout.empty() ? "" : "|") + std::to_string(v);
  if (layout == s.lastLayout) return;
  s.lastLayout = layout;
  host.SetElementProperty(kTrackerDocument, "qt_panel", "left", WholePx(values[0]));
  host.SetElementProperty(kTrackerDocument, "qt_panel", "top", WholePx(values[1]));
  host.SetElementProperty(kTrackerDocument, "qt_panel", "width", WholePx(values[2]));
  host.SetElementProperty(kTrackerDocument, "qt_panel", "height", WholePx(values[8]));
  host.SetElementProperty(kTrackerDocument, "qt_tab", "left", WholePx(values[3]));
  host.SetElementProperty(kTrackerDocument, "qt_tab", "top", WholePx(values[4]));
  host.SetElementProperty(kTrackerDocument, "qt_tab", "width", WholePx(values[5]));
  host.SetElementProperty(kTrackerDocument, "qt_tab", "height", WholePx(values[6]));
  host.SetElementProperty(kTrackerDocument, "qt_tab", "line-height", WholePx(values[6] - 2));
  host.SetElementProperty(kTrackerDocument, "body", "font-size", WholePx(fontPx));
}

}  // namespace

bool UpdateQuestTrackerDocument(float x, float top) {
  QuestTrackerState& s = GetQuestTrackerState();
  IHudDocumentHost& host = HudDocumentHost();
  if (s.docFailed || !host.IsPanelEnabled(kTrackerDocument)) {
    // A document shown before the switch went off would cover the classic drawing.
    HideQuestTrackerDocument();
    s.rightMargin = 0;
    return false;
  }
  s.rightMargin = 14;
  std::vector<QuestTrackerRow> rows;
  std::string tooltip;
  g_rowsForDocument = true;
  s.drawnBottom = BuildQuestTrackerRows(x, top, rows, tooltip);
  g_rowsForDocument = false;
  if (rows.empty()) {
    HideQuestTrackerDocument();
    return true;
  }
  const bool shut = clientconfig::ReadConfigIntCached(kSection, "QuestTrackShut", 0) != 0;
  if (shut) {
    s.headerShown = false;
    s.rowCount = 0;
    rows.clear();
    tooltip.clear();
  }
  const float w = client::GetScreenWidth();
  s.tabShown = true;
  s.tabX = x + kQuestTrackerWidth + 2;
  if (s.tabX + kTabWidth > w) s.tabX = shut ? w - 14 : x - 14;
  s.tabY = top;
  const bool tabHot = CheckMouseIn(s.tabX, s.tabY, kTabWidth, kTabHeight);

  std::string signature;
  const Json::Value model = BuildTrackerModel(rows, top, shut, tabHot, signature);
  if (host.IsDocumentVisible(kTrackerDocument)) {
    if (!s.docShown || signature != s.lastSignature) host.UpdateModel(kTrackerModel, model);
  } else {
    if (!host.OpenDocumentWithModel(kTrackerDocument, kTrackerModel, model, {}, nullptr)) {
      ClientLogWrite("[HUD] quest tracker document did not open; classic tracker\r\n");
      s.docFailed = true;
      s.tabShown = false;
      s.rightMargin = 0;
      return false;
    }
    host.ShowDocument(kTrackerDocument, true);
    s.lastLayout.clear();
  }
  s.docShown = true;
  s.lastSignature = signature;
  s.reloadCount = host.GetUiReloadCount();
  ApplyTrackerLayout(host, x, top);

  host.RenderContext(kTrackerDocument);
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(1, 1, 1, 1);
  draw.EnableAlphaTestWhite();
  if (tooltip.empty() && tabHot)
    tooltip = shut ? Lang("Mostrar quests e Passe", "Show quests and Pass", "Mostrar misiones y Pase")
                   : Lang("Ocultar quests e Passe", "Hide quests and Pass", "Ocultar misiones y Pase");
  if (!tooltip.empty())
    RenderTooltipBox(static_cast<int>(client::PointerX + 14), static_cast<int>(client::PointerY + 10), tooltip.c_str());
  return true;
}

void HideQuestTrackerDocument() {
  QuestTrackerState& s = GetQuestTrackerState();
  s.tabShown = false;
  if (!s.docShown) return;
  HudDocumentHost().ShowDocument(kTrackerDocument, false);
  s.docShown = false;
}

void HideStaleQuestTracker() {
  const QuestTrackerState& s = GetQuestTrackerState();
  if (s.docShown && HudDocumentHost().GetUiReloadCount() != s.reloadCount) HideQuestTrackerDocument();
}

float RenderQuestTracker(float x, float top) {
  std::vector<QuestTrackerRow> rows;
  std::string tooltip;
  const float bottom = BuildQuestTrackerRows(x, top, rows, tooltip);
  if (rows.empty()) return bottom;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  const float sx = ScaleX();
  // One back under the rows and their gaps: world names under the tracker do not read through.
  FillHudRect(x, top, kQuestTrackerWidth, bottom - 2 - top, 0, 0, 0, 0.78f);
  for (const QuestTrackerRow& row : rows) {
    const float y = row.kind == "q" ? row.y - 1 : row.y;
    if (row.kind == "qh") {
      RenderGradientStrip(x, y, kQuestTrackerWidth, 14, 0, 0, 0, 0.55f, 0.15f);
      FillHudRect(x + 3, y + 2.5f, 9, 9, row.hot ? 0.55f : 0.35f, row.hot ? 0.75f : 0.55f, 1, 1);
      FillHudRect(x + 4, y + 3.5f, 7, 7, 0.05f, 0.09f, 0.16f, 0.95f);
      if (row.on) {
        draw.EnableAlphaTestWhite();
        RenderImageScaled(kQuestTrackTexture, x + 2, y + 1.5f, 11, 11, 44, 80, 20, 20);
      }
      DrawHudText(kKitFontNormal, HudColor(225, 225, 230, 255), x + 16, y, 166, 14, row.a, 1);
      DrawHudText(kKitFontBold, HudColor(200, 210, 230, 255), x + 184, y, 14, 14, row.tog, 3);
    } else if (row.kind == "q") {
      unsigned r = 255, g = 255, b = 255;
      std::sscanf(row.col.c_str(), "#%02x%02x%02x", &r, &g, &b);
      RenderGradientStrip(x, y + 1, kQuestTrackerWidth, 13, 0, 0, 0, row.hot ? 0.85f : 0.72f, 0.35f);
      FillHudRect(x, y + 2, 2, 11, static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1);
      if (row.done) {
        FillHudRect(x + 152, y + 2, 46, 11, 0.45f, 0.9f, 0.4f, 1);
        FillHudRect(x + 153, y + 3, 44, 9, 0, 0, 0, 0.85f);
        DrawHudText(kKitFontNormal, HudColor(115, 230, 100, 255), x + 152, y + 2, 46, 11, row.seal, 3);
      }
      const std::string title =
          CutQuestTrackerText(row.a, (row.done ? 192.0f - 50.0f : 192.0f) * sx);
      DrawHudText(kKitFontBold, HudColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), 255), x + 6, y, 0, 0,
           title, 1);
    } else if (row.kind == "o") {
      RenderGradientStrip(x + 8, y, 192, 13, 0.13f, 0.13f, 0.15f, 0.9f, 0.6f);
      const uint32_t textColour = row.done ? HudColor(120, 235, 110, 255) : HudColor(90, 200, 130, 255);
      const uint32_t progressColour = row.done ? HudColor(120, 235, 110, 255) : HudColor(225, 225, 225, 255);
      const float progressWidth = TextPixels(row.b) / sx;
      DrawHudText(kKitFontNormal, textColour, x + 14, y, 0, 0, CutQuestTrackerText(row.a, (180 - (progressWidth + 8)) * sx), 1);
      DrawHudText(kKitFontNormal, progressColour, x + 8, y, 186, 13, row.b, 4);
    } else if (row.kind == "r") {
      DrawHudText(kKitFontBold, HudColor(120, 235, 110, 255), x + 14, y, 186, 13, row.a, 1);
    } else if (row.kind == "e") {
      DrawHudText(kKitFontNormal, HudColor(170, 170, 175, 255), x + 6, y, kQuestTrackerWidth, 13, row.a, 1);
    }
  }
  KitText().SetTextColor(0xFFFFFFFFu);
  draw.EnableAlphaTestWhite();
  if (!tooltip.empty())
    RenderTooltipBox(static_cast<int>(client::PointerX + 14), static_cast<int>(client::PointerY + 10), tooltip.c_str());
  return bottom;
}

namespace {

void LogQuestTrackerTopUnderPartyList() {
  QuestTrackerState& s = GetQuestTrackerState();
  const float top = QuestTrackerTop();
  const int under = top > QuestTrackerOwnTop() ? static_cast<int>(top) : 0;
  if (under == s.loggedTopUnderList) return;
  s.loggedTopUnderList = under;
  if (under != 0)
    ClientLogWrite("[HUD] quest tracker starts at %d, under the party list\r\n", under);
  else
    ClientLogWrite("[HUD] quest tracker starts at %d\r\n", static_cast<int>(top));
}

// The shown rows' back and the tab of the tracker at (x, top).
bool ShownAreaAt(float x, float top, text::LayoutRect& area) {
  const QuestTrackerState& s = GetQuestTrackerState();
  BoxUnion shown;
  if (s.headerShown) shown.Add(x, top, x + kQuestTrackerWidth, std::max(top + 14, s.drawnBottom - 2));
  if (s.tabShown) shown.Add(s.tabX, s.tabY, s.tabX + kTabWidth, s.tabY + kTabHeight);
  if (!shown.any) return false;
  const auto rounded = [](float v) { return static_cast<int>(std::lround(v)); };
  area = {rounded(shown.left), rounded(shown.top), rounded(shown.right - shown.left), rounded(shown.bottom - shown.top)};
  return true;
}

// The shown rows' back and the tab: one panel of the layout check.
void NoteQuestTrackerPanel(float x, float top) {
  if (!text::LayoutCheckOn()) return;
  PanelArea area;
  if (!ShownAreaAt(x, top, area.rect)) return;
  area.name = "QuestTracker";
  area.panel = &GetQuestTrackerState();
  NoteShownPanel(std::move(area));
}

}  // namespace

void RenderQuestTrackerFrame() {
  QuestTrackerState& s = GetQuestTrackerState();
  s.headerShown = false;
  s.rowCount = 0;
  const bool available = IsQuestTrackerAvailable();
  const bool hidden = available && IsQuestTrackerHidden();
  if (available && s.loggedHidden != (hidden ? 1 : 0)) {
    s.loggedHidden = hidden ? 1 : 0;
    ClientLogWrite("[HUD] quest tracker %s\r\n", hidden ? "hidden" : "shown");
  }
  if (!available || hidden) {
    HideQuestTrackerDocument();
    return;
  }
  ClampQuestTracker();
  LogQuestTrackerTopUnderPartyList();
  if (!UpdateQuestTrackerDocument(GetQuestTrackerX(), QuestTrackerTop())) {
    ClampQuestTracker();
    s.drawnBottom = RenderQuestTracker(GetQuestTrackerX(), QuestTrackerTop());
  }
  NoteQuestTrackerPanel(GetQuestTrackerX(), QuestTrackerTop());
}

bool QuestTrackerShownArea(text::LayoutRect& area) {
  // Only the look-6 HUD draws the tracker; what it drew last stays in the state after a change of look.
  return InLook6() && ShownAreaAt(GetQuestTrackerX(), QuestTrackerTop(), area);
}

int GetQuestTrackerHeaderPart() {
  const QuestTrackerState& s = GetQuestTrackerState();
  return s.headerShown && CheckMouseIn(GetQuestTrackerX() + 14, s.headerY, 186, 14) ? 1 : 0;
}

bool UpdateQuestTrackerMouse() {
  QuestTrackerState& s = GetQuestTrackerState();
  const bool look6 = InLook6();
  // The tab, the map box and the rows click on a release whose press began on them.
  static LeftPressOrigin press;
  press.Update();
  // 1. The shut tab of the document.
  if (s.tabShown && look6 && !IsQuestTrackerHidden() && CheckMouseIn(s.tabX, s.tabY, 12, 14)) {
    if (press.ReleasedIn(s.tabX, s.tabY, 12, 14)) {
      const int shut = clientconfig::ReadConfigIntCached(kSection, "QuestTrackShut", 0);
      clientconfig::SetCustomConfigInt(kSection, "QuestTrackShut", shut != 0 ? 0 : 1);
      audio::PlaySoundEffect(kTrackerClickSound);
    }
    s.pressed = false;
    return true;
  }
  if (!look6 || !IsQuestTrackerAvailable() || IsQuestTrackerHidden() || !s.headerShown) {
    s.pressed = false;
    s.moved = false;
    return false;
  }
  const float x = GetQuestTrackerX();
  // 2. A press on the header being tracked: a click or a drag.
  if (s.pressed) {
    if (!LeftHeld()) {
      if (!s.moved && s.pressedPart == 1 && GetQuestTrackerHeaderPart() == 1) {
        s.collapsed = !s.collapsed;
        audio::PlaySoundEffect(kTrackerClickSound);
      }
      s.pressed = false;
      s.moved = false;
      return true;
    }
    const float dx = client::PointerX - s.pressMouseX, dy = client::PointerY - s.pressMouseY;
    if (!s.moved && (std::abs(dx) > 3 || std::abs(dy) > 3)) s.moved = true;
    if (s.moved) {
      s.offsetX = s.pressOffsetX + dx;
      s.offsetY = s.pressOffsetY + dy;
      ClampQuestTracker();
    }
    return true;
  }
  if (press.ReleasedIn(x + 2, s.headerY + 2, 11, 11)) {
    s.mapOnly = !s.mapOnly;
    audio::PlaySoundEffect(kTrackerClickSound);
    return true;
  }
  for (int i = 0; i < s.rowCount; ++i) {
    if (!CheckMouseIn(x, s.rowY[i], kQuestTrackerWidth, 15)) continue;
    if (press.ReleasedIn(x, s.rowY[i], kQuestTrackerWidth, 15)) {
      QuestTrackerSource().SelectQuest(s.rowQuest[i]);
      audio::PlaySoundEffect(kTrackerClickSound);
    }
    return LeftHeld() || LeftReleased();
  }
  if (GetQuestTrackerHeaderPart() == 1) {
    if (IsKeyPress(kKeyLeftButton)) {
      s.pressed = true;
      s.moved = false;
      s.pressMouseX = client::PointerX;
      s.pressMouseY = client::PointerY;
      s.pressOffsetX = s.offsetX;
      s.pressOffsetY = s.offsetY;
      s.pressedPart = 1;
    }
    return true;
  }
  return false;
}

}  // namespace qx::ui::hud
