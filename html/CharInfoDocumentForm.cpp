/*
 * Feeds two HTML documents, the character sheet and the advanced stats panel, from the window's
 * current values. On each update a model is built together with a signature text, and a document
 * already on screen gets the model only when the signature differs from the last one. Position and
 * font are compared in the same way through a layout text, so unchanged frames set no element
 * properties. ResetOnReload hides documents built before a UI reload, and the next update then
 * builds them again. Everything taken from the client goes through the CharInfoServices callbacks,
 * which one static form receives at its creation.
 */
#include "html/CharInfoDocumentForm.h"

#include <algorithm>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "app/Preferences.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "platform/ClientLogWrite.h"
#include "ui/UIOrigin.h"
#include "ui/character/AdvancedStats.h"
#include "app/InputState.h"
#include "ui/kit/PanelFrames.h"

namespace qxrml {

namespace {

using qx::client::SelectLanguageText;
using qx::ui::character::CapturedStatText;

// The array size, not the number shown: the fifth box is used only for base class 4.
constexpr int kCharInfoBoxes = 5;
// Stands for "no further box below" and lies beyond the real box positions, so comparisons with it
// must come before any arithmetic on the bound.
constexpr int kCharInfoOpenBound = 9999;

// Red is in the lowest byte and the top byte is ignored: 0x000080FF gives "#ff8000".
std::string Rgb(uint32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return text;
}

// Used for offsets relative to the panel's height of 429 units, so they follow the document's
// size: 21 units give "4.8951%".
std::string Percent(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f%%", value);
  return text;
}

// Thousands with '.'.
std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A point goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5, giving "1.234.567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

// Needed where text is handed over as markup, as the tip is in SetElementInnerRml. Each character
// is looked at once, so the '&' of an inserted entity is not escaped again.
std::string EscapeRml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// The lines point into the captured vector given to BuildModel, so a box must not outlive that
// call.
struct StatBox {
  std::string name, value;
  uint32_t color = 0xFFFFFFFFu;
  std::vector<const CapturedStatText*> lines;
};

}  // namespace

Data CharInfoDocumentForm::BuildModel(const qx::ui::character::CharInfoHeader& h,
                                      const std::vector<CapturedStatText>& captured, std::string& sig) const {
  Data data;
  data.MakeObject();
  // Writes a value to the model and the signature together. A changing value stored straight into
  // data needs its own mark in the signature, as Cls and Master have, or the visible document
  // keeps the old one.
  const auto set = [&](const char* key, const std::string& value) {
    data[key] = value;
    sig += value;
    sig += '|';
  };
  set("Name", EnsureUtf8(h.name.c_str()));
  set("NameColor", Rgb(h.nameColor));
  set("Sub", EnsureUtf8(h.className.c_str()));
  set("TitleTop", Percent(100.0 * services_.titleOffset() / 429.0));
  set("SubTop", Percent(100.0 * services_.subtitleOffset() / 429.0));
  set("TitleH", Percent(100.0 * 21 / 429.0));
  // A class outside 0 to 6 is shown as 0, so the document never receives a number beyond that
  // range.
  const int cls = h.baseClass <= 6 && h.baseClass >= 0 ? h.baseClass : 0;
  data["Cls"] = cls;
  sig += std::to_string(cls) + "|";
  data["LvLabel"] = SelectLanguageText("Nível:", "Level:", "Nivel:");
  data["MlLabel"] = SelectLanguageText("M. Nível:", "M. Level:", "M. Nivel:");
  data["RsLabel"] = "Reset:";
  data["GrLabel"] = "Grand Reset:";
  data["PtsLabel"] = SelectLanguageText("Pontos livres:", "Free points:", "Puntos libres:");
  set("Level", std::to_string(h.level));
  set("MLevel", std::to_string(h.masterLevel));
  set("Reset", std::to_string(h.reset));
  set("GReset", std::to_string(h.masterReset));
  set("Gear", Grouped(h.gearScore));
  set("Pk", h.pkLevel < 4 ? std::string("-") : "PK " + std::to_string(h.pkLevel - 3));
  set("Guild", h.guild.empty() ? std::string("-") : EnsureUtf8(h.guild.c_str()));
  set("Points", std::to_string(h.points));
  data["HasPoints"] = h.points > 0;
  data["Master"] = h.master;
  sig += h.master ? "M|" : "m|";

  const bool command = h.baseClass == 4;
  const int count = command ? 5 : 4;
  // Top of each box in panel units. Without the fifth box its bound is the open value, which makes
  // the fourth box the last one.
  const int bound[kCharInfoBoxes] = {120, 175, 240, 295, command ? 350 : kCharInfoOpenBound};
  StatBox boxes[kCharInfoBoxes];
  for (const CapturedStatText& text : captured) {
    // The horizontal position tells what a captured text is: 16 to 22 is a detail line, 10 to 14 a
    // box name, 84 to 88 a box value. Anything else is ignored.
    if (text.dx >= 16 && text.dx <= 22) {
      int g = 0;
      while (g < 4 && bound[g + 1] < kCharInfoOpenBound && text.dy >= bound[g + 1] - 2) ++g;
      const int next = g + 1 < kCharInfoBoxes ? bound[g + 1] : kCharInfoOpenBound;
      const int limit = next == kCharInfoOpenBound ? 386 : next - 2;
      // A line is kept only if it fits above the next box, with 36 units for the head and 13 for
      // each line already there. Box 0 starts at 120 and its limit is 173, so 156 and 169 fit but
      // 182 does not: two lines. The last box may reach down to 386, which gives five lines from
      // 295 but only one from 350.
      if (g < count && limit >= bound[g] + 13 * static_cast<int>(boxes[g].lines.size()) + 36)
        boxes[g].lines.push_back(&text);
      continue;
    }
    for (int i = 0; i < count; ++i) {
      // The bounds are at least 55 apart and a head covers 21 units, so a text belongs to one box
      // at most and the loop can stop at the first match. A later text in the same place replaces
      // the earlier one.
      if (text.dy < bound[i] || text.dy > bound[i] + 21) continue;
      if (text.dx >= 10 && text.dx <= 14) {
        boxes[i].name = text.text;
        boxes[i].color = text.color;
      } else if (text.dx >= 84 && text.dx <= 88) {
        boxes[i].value = text.text;
      }
      break;
    }
  }
  Data& stats = data["Stats"];
  stats.MakeArray();
  for (int i = 0; i < count; ++i) {
    Data& box = stats.Append();
    box["K"] = i;
    box["Name"] = EnsureUtf8(boxes[i].name.c_str());
    box["Value"] = EnsureUtf8(boxes[i].value.c_str());
    box["Color"] = Rgb(boxes[i].color);
    // The signature takes names, values, lines and colours, so a change of colour alone also
    // refreshes the document.
    sig += "#" + boxes[i].name + "=" + boxes[i].value + Rgb(boxes[i].color);
    Data& lines = box["Lines"];
    lines.MakeArray();
    for (const CapturedStatText* line : boxes[i].lines) {
      Data& entry = lines.Append();
      entry["T"] = EnsureUtf8(line->text.c_str());
      entry["Color"] = Rgb(line->color);
      sig += ";" + line->text + Rgb(line->color);
    }
  }
  return data;
}

namespace {

// What the sheet's model shows: the name, level and free points, then each
// stat box's name and value with its detail lines.
std::string ShownSheet(const Data& model) {
  const auto text = [&model](const char* key) {
    const Data* value = model.Find(key);
    return value != nullptr ? value->string : std::string();
  };
  std::string shown = text("Name") + ": level " + text("Level") + ", points " + text("Points");
  const Data* stats = model.Find("Stats");
  if (stats == nullptr) return shown;
  for (const Data& box : stats->array) {
    const Data* name = box.Find("Name");
    const Data* value = box.Find("Value");
    shown += "; " + (name != nullptr ? name->string : std::string()) + " " + (value != nullptr ? value->string : "");
    if (const Data* lines = box.Find("Lines"))
      for (const Data& line : lines->array)
        if (const Data* t = line.Find("T")) shown += " | " + t->string;
  }
  return shown;
}

}  // namespace

// Writes to the log only when the shown text differs from the last one logged, so closing and
// reopening an unchanged sheet adds no line.
void CharInfoDocumentForm::LogShownSheet(const Data& model) {
  const std::string shown = ShownSheet(model);
  if (shown == loggedSheet_) return;
  loggedSheet_ = shown;
  ClientLogWrite("[CHARINFO] sheet shows %s\r\n", shown.c_str());
}

// Both documents must be enabled for the sheet to be used. A failed open sets failed_, which
// ResetOnReload leaves alone, so a reload does not lead to another try.
bool CharInfoDocumentForm::Enabled() {
  return !failed_ && calls_.IsPanelEnabled(kCharInfoDocument) && calls_.IsPanelEnabled(kAdvancedStatsDocument);
}

bool CharInfoDocumentForm::AdvancedStatsEnabled() { return calls_.IsPanelEnabled(kAdvancedStatsDocument); }

// The callback only raises flags and changes no document itself. Other event names have no effect.
void CharInfoDocumentForm::OnAdvancedStatsEvent(const std::string& event) {
  if (event == "OnClose") closeRequest_ = true;
  if (event == "OnToggle") toggleRequest_ = true;
}

Data CharInfoDocumentForm::BuildAdvancedModel(const qx::ui::character::AdvancedStatsView& view,
                                              std::string& sig) const {
  Data data;
  data.MakeObject();
  data["Title"] = SelectLanguageText("Status avançados", "Advanced status", "Estado avanzado");
  Data& account = data["Account"];
  account.MakeArray();
  // Good and warn are separate marks: the lock row sets exactly one of them, while the expiry row
  // sets neither.
  const auto row = [&](const char* label, const std::string& value, bool good, bool warn) {
    Data& r = account.Append();
    r["Label"] = label;
    r["Value"] = value;
    r["Good"] = good;
    r["Warn"] = warn;
  };
  row(SelectLanguageText("Trava", "Lock", "Bloqueo"),
      view.locked ? SelectLanguageText("Ativa", "On", "Activo") : SelectLanguageText("Desativada", "Off", "Desactivado"),
      view.locked, !view.locked);
  row(SelectLanguageText("Conta", "Account", "Cuenta"),
      EnsureUtf8(qx::ui::character::GetAccountTypeName(view.accountLevel)), view.accountLevel != 0, false);
  std::string expiry = "-";
  if (!view.expiry.empty()) {
    char days[48];
    std::snprintf(days, sizeof days, SelectLanguageText("%d dias", "%d days", "%d días"),
                  qx::ui::character::DaysUntil(view.expiry.c_str(), services_.now()));
    expiry = days;
  }
  row(SelectLanguageText("Expira em", "Expires in", "Expira en"), expiry, false, false);
  Data& rows = data["Rows"];
  rows.MakeArray();
  if (view.rows != nullptr) {
    for (const qx::ui::character::AdvancedStatRow& r : *view.rows) {
      // Heads and notes carry no value, so their value stays empty and they are never marked as
      // zero.
      const bool plainRow = !r.bHead && !r.bNote;
      const std::string value = plainRow ? qx::ui::character::FormatStatRowValue(r) : "";
      Data& entry = rows.Append();
      entry["Head"] = r.bHead;
      entry["Note"] = r.bNote;
      entry["Name"] = EnsureUtf8(r.strName.c_str());
      entry["Value"] = value;
      entry["Zero"] = plainRow && r.iValue == 0;
      entry["Tip"] = EnsureUtf8(r.strTip.c_str());
      sig += r.strName + "=" + value + ";";
    }
  }
  data["Open"] = view.open;
  data["BtnText"] = view.open ? SelectLanguageText("Avançado «", "Advanced «", "Avanzado «")
                              : SelectLanguageText("Avançado »", "Advanced »", "Avanzado »");
  // A missing list and an empty one both count as still loading.
  data["Loading"] = view.rows == nullptr || view.rows->empty();
  data["LoadingText"] = SelectLanguageText("Carregando...", "Loading...", "Cargando...");
  sig += "|" + std::to_string(view.accountLevel) + (view.locked ? "L" : "l") + view.expiry + (view.open ? "|A1" : "|A0");
  return data;
}

// Returns false when the panel is disabled or cannot be opened. Unlike the sheet, a failed open is
// not remembered, so the next call tries again.
bool CharInfoDocumentForm::UpdateAdvancedStatsDocument(const qx::ui::character::AdvancedStatsView& view) {
  if (!AdvancedStatsEnabled()) return false;
  std::string signature;
  const Data model = BuildAdvancedModel(view, signature);
  const bool visible = calls_.IsDocumentVisible(kAdvancedStatsDocument);
  if (visible && advancedBuilt_) {
    if (signature != advancedSignature_) calls_.UpdateModel(kAdvancedStatsModel, model);
  } else {
    // Reached when the document is hidden or was not built since the last reset. One that is
    // already visible only needs the model; opening is what registers the event callback.
    if (visible) {
      calls_.UpdateModel(kAdvancedStatsModel, model);
    } else if (!calls_.OpenDocumentWithEvents(kAdvancedStatsDocument, kAdvancedStatsModel, model, {"OnClose", "OnToggle"},
                                              [this](const std::string& event, const std::vector<Data>&) {
                                                OnAdvancedStatsEvent(event);
                                              })) {
      return false;
    }
    calls_.ShowDocument(kAdvancedStatsDocument, true);
    advancedLayout_.clear();
    // A marker that differs from an empty tip. Without it, a panel opened with no row under the
    // pointer would compare equal and never get its hint text.
    advancedTip_ = "\x01";
  }
  advancedSignature_ = signature;
  float ox = 0, oy = 0, sx = 1, sy = 1;
  services_.originAndScale(ox, oy, sx, sy);
  int windowW = 0, windowH = 0;
  services_.windowPixels(windowW, windowH);
  // True for a window of at most 1024 by 768 with a ratio up to 1.5: 1024x768 gives 1.33 and
  // counts, 1024x600 gives 1.71 and does not. The height is tested before the division.
  const bool small = windowW <= 1024 && windowH <= 768 && windowH > 0 &&
                     static_cast<float>(windowW) / static_cast<float>(windowH) <= 1.5f;
  // Window units become pixels by adding the origin first and scaling afterwards. The mouse
  // position in feedAdvancedMouse is converted in the same order, so hits match what is drawn.
  const auto X = [&](float v) { return static_cast<int>((v + ox) * sx); };
  const auto Y = [&](float v) { return static_cast<int>((v + oy) * sy); };
  const int left = X(static_cast<float>(view.panelX)), top = Y(static_cast<float>(view.windowY));
  const int width = static_cast<int>(190 * sx), height = static_cast<int>(429 * sy);
  const int buttonLeft = X(static_cast<float>(view.windowX + (small ? 125 : 127)));
  const int buttonTop = Y(static_cast<float>(view.windowY + 103));
  const int buttonWidth = static_cast<int>((small ? 57.0f : 53.0f) * sx), buttonHeight = static_cast<int>(15 * sy);
  // The smaller scale decides, so the label fits its button in both directions, and 9 is the
  // lowest size: scale 1 gives 9, scale 2 gives 17.
  const int font = std::max(9, static_cast<int>(8.6f * std::min(sx, sy) + 0.5f));
  char layout[128];
  // Nine ints of up to 11 characters with eight bars need 107 characters, which fits the buffer. A
  // value added here must also be counted there.
  std::snprintf(layout, sizeof layout, "%d|%d|%d|%d|%d|%d|%d|%d|%d", left, top, width, height, buttonLeft, buttonTop,
                buttonWidth, buttonHeight, font);
  if (layout != advancedLayout_) {
    advancedLayout_ = layout;
    const auto px = [](int v) { return std::to_string(v) + "px"; };
    const auto set = [this](const char* id, const char* property, const std::string& value) {
      calls_.SetElementProperty(kAdvancedStatsDocument, id, property, value);
    };
    set("adv_window", "left", px(left));
    set("adv_window", "top", px(top));
    set("adv_window", "width", px(width));
    set("adv_window", "height", px(height));
    set("adv_btn", "left", px(buttonLeft));
    set("adv_btn", "top", px(buttonTop));
    set("adv_btn", "width", px(buttonWidth));
    set("adv_btn", "height", px(buttonHeight));
    set("adv_btn", "line-height", px(buttonHeight - 2));
    set("adv_btn", "font-size", px(font));
    set("adv_btn", "font-family", "Corvane Fine");
    set("adv_btn", "padding", "0px");
    set("adv_btn", "overflow", "hidden");
  }
  const std::string tip = calls_.GetHoverAttribute(kAdvancedStatsDocument, "data-tip");
  // The hovered row can change while the model stays the same, so the tip is compared on its own,
  // outside the signature. With nothing hovered the hint takes its place and the class "empty" is
  // set.
  if (tip != advancedTip_) {
    advancedTip_ = tip;
    calls_.SetElementClass(kAdvancedStatsDocument, "adv_tip", "empty", tip.empty());
    calls_.SetElementInnerRml(kAdvancedStatsDocument, "adv_tip",
                              EscapeRml(tip.empty() ? SelectLanguageText("Passe o mouse numa linha para ver o que ela faz.",
                                                                         "Hover a line to see what it does.",
                                                                         "Pasa el ratón por una línea para ver qué hace.")
                                                    : tip));
  }
  calls_.SetElementClass(kAdvancedStatsDocument, "body", "open", true);
  advancedBuilt_ = true;
  advancedStamp_ = calls_.GetUiReloadCount();
  // Comes after the model, layout and tip, so that the drawn frame already holds them.
  services_.renderContext();
  return true;
}

// Returns true once the document is up to date, and false when it is disabled or cannot be opened.
bool CharInfoDocumentForm::UpdateCharInfoDocument(int x, int y, const qx::ui::character::CharInfoHeader& header,
                                                  const std::vector<CapturedStatText>& captured) {
  if (!Enabled()) return false;
  std::string signature;
  const Data model = BuildModel(header, captured, signature);
  if (calls_.IsDocumentVisible(kCharInfoDocument) && built_) {
    if (signature != signature_) {
      calls_.UpdateModel(kCharInfoModel, model);
      signature_ = signature;
      LogShownSheet(model);
    }
  } else {
    if (calls_.IsDocumentVisible(kCharInfoDocument)) {
      calls_.UpdateModel(kCharInfoModel, model);
    } else if (!calls_.OpenDocumentWithModel(kCharInfoDocument, kCharInfoModel, model)) {
      failed_ = true;
      return false;
    }
    calls_.ShowDocument(kCharInfoDocument, true);
    signature_ = signature;
    // Emptying the layout text makes the comparison below fail, so a newly shown document gets its
    // position and font even if the window has not moved.
    layout_.clear();
    LogShownSheet(model);
  }
  float ox = 0, oy = 0, sx = 1, sy = 1;
  services_.originAndScale(ox, oy, sx, sy);
  int windowW = 0, windowH = 0;
  services_.windowPixels(windowW, windowH);
  const int left = static_cast<int>((static_cast<float>(x) + ox) * sx);
  const int top = static_cast<int>((static_cast<float>(y) + oy) * sy);
  // Rounds to the nearest pixel: at scale 1.25 the width of 237.5 becomes 238.
  const int width = static_cast<int>(190 * sx + 0.5f), height = static_cast<int>(429 * sy + 0.5f);
  const bool small = windowW > 0 && windowH > 0 && windowW <= 1024 && windowH <= 768 &&
                     static_cast<float>(windowW) / static_cast<float>(windowH) <= 1.5f;
  int font = std::max(10, static_cast<int>(7.4f * sx + 0.5f));
  if (small)
    font = std::max(11, std::min(static_cast<int>(0.67f * static_cast<float>(services_.fontHeight()) + 0.5f),
                                 static_cast<int>(9.4f * sx + 0.5f)));
  char layout[96];
  std::snprintf(layout, sizeof layout, "%d|%d|%d|%d|%d", left, top, width, height, font);
  if (layout != layout_) {
    layout_ = layout;
    const auto px = [](int v) { return std::to_string(v) + "px"; };
    calls_.SetElementProperty(kCharInfoDocument, "ci_root", "left", px(left));
    calls_.SetElementProperty(kCharInfoDocument, "ci_root", "top", px(top));
    calls_.SetElementProperty(kCharInfoDocument, "ci_root", "width", px(width));
    calls_.SetElementProperty(kCharInfoDocument, "ci_root", "height", px(height));
    calls_.SetElementProperty(kCharInfoDocument, "body", "font-size", px(font));
  }
  services_.applyReadableStyle(small);
  built_ = true;
  reloadStamp_ = calls_.GetUiReloadCount();
  return true;
}

// Each document is compared with its own stamp, since the two are updated separately. Clearing the
// built flag sends the next update through the full path, which shows the document and sets its
// layout again.
void CharInfoDocumentForm::ResetOnReload() {
  const uint32_t count = calls_.GetUiReloadCount();
  if (built_ && count != reloadStamp_) {
    calls_.ShowDocument(kCharInfoDocument, false);
    built_ = false;
  }
  if (advancedBuilt_ && count != advancedStamp_) {
    calls_.SetElementClass(kAdvancedStatsDocument, "body", "open", false);
    calls_.ShowDocument(kAdvancedStatsDocument, false);
    // A close request raised before the reload is dropped together with the panel it was meant
    // for.
    advancedBuilt_ = closeRequest_ = false;
  }
}

// The callbacks read the client's globals when they are called, not when the form is made, so a
// resized window takes effect on the next update.
CharInfoServices ClientCharInfoServices() {
  CharInfoServices s;
  s.originAndScale = [](float& ox, float& oy, float& sx, float& sy) {
    ox = qx::ui::GetUIOriginX();
    oy = qx::ui::GetUIOriginY();
    sx = qx::client::UiScaleX;
    sy = qx::client::UiScaleY;
  };
  s.windowPixels = [](int& w, int& h) {
    w = static_cast<int>(qx::client::WindowPixelWidth);
    h = static_cast<int>(qx::client::WindowPixelHeight);
  };
  s.fontHeight = [] { return static_cast<int>(14 * qx::client::UiScaleY); };
  s.titleOffset = [] { return qx::ui::GetPanelContentOffsetX(); };
  s.subtitleOffset = [] { return qx::ui::GetPanelContentOffsetY(); };
  s.applyReadableStyle = [](bool small) { SetCharInfoReadable(small); };
  s.renderContext = [] { RenderContext(kCharInfoDocument); };
  s.feedAdvancedMouse = [] {
    using namespace qx::client;
    static const std::vector<std::string> kAttributes = {"data-tip", "adv-act"};
    const bool over = ProcessMouse(static_cast<int>((qx::ui::GetUIOriginX() + PointerX) * UiScaleX),
                                   static_cast<int>((qx::ui::GetUIOriginY() + PointerY) * UiScaleY),
                                   LeftButtonPressed != 0, LeftButtonReleased != 0, RightButtonPressed != 0,
                                   RightButtonReleased != 0, WheelSteps, &kAttributes, kAdvancedStatsDocument);
    // Clears the wheel steps once the panel has had them, so code reading them later in the frame
    // does not scroll as well.
    if (over && WheelSteps != 0) WheelSteps = 0;
    return over;
  };
  s.now = [] { return std::time(nullptr); };
  return s;
}

namespace {

CharInfoDocumentForm& ClientCharInfoForm() {
  // Created at the first call and kept until the program ends, so the pointer handed over in
  // RegisterCharInfoDocumentForm stays valid while the client runs.
  static CharInfoDocumentForm form(HostPanelCalls(), ClientCharInfoServices());
  return form;
}


}  // namespace

void ResetHtmlPanelsOnReload() { ClientCharInfoForm().ResetOnReload(); }

void RegisterCharInfoDocumentForm() {
  qx::ui::character::SetCharInfoDocument(&ClientCharInfoForm());
}

}  // namespace qxrml
