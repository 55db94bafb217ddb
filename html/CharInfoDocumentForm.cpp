#include "html/CharInfoDocumentForm.h"

#include <algorithm>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "app/Preferences.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "ui/UIOrigin.h"
#include "ui/kit/PanelFrames.h"

namespace qxrml {

namespace {

using qx::client::SelectLanguageText;
using qx::ui::character::CapturedStatText;

constexpr int kCharInfoBoxes = 5;
constexpr int kCharInfoOpenBound = 9999;

std::string Rgb(uint32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return text;
}

std::string Percent(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f%%", value);
  return text;
}

// Thousands with '.'.
std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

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
  const int bound[kCharInfoBoxes] = {120, 175, 240, 295, command ? 350 : kCharInfoOpenBound};
  StatBox boxes[kCharInfoBoxes];
  for (const CapturedStatText& text : captured) {
    if (text.dx >= 16 && text.dx <= 22) {
      int g = 0;
      while (g < 4 && bound[g + 1] < kCharInfoOpenBound && text.dy >= bound[g + 1] - 2) ++g;
      const int next = g + 1 < kCharInfoBoxes ? bound[g + 1] : kCharInfoOpenBound;
      const int limit = next == kCharInfoOpenBound ? 386 : next - 2;
      if (g < count && limit >= bound[g] + 13 * static_cast<int>(boxes[g].lines.size()) + 36)
        boxes[g].lines.push_back(&text);
      continue;
    }
    for (int i = 0; i < count; ++i) {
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

bool CharInfoDocumentForm::Enabled() {
  return !failed_ && calls_.IsPanelEnabled(kCharInfoDocument) && calls_.IsPanelEnabled("AdvancedStats");
}

bool CharInfoDocumentForm::UpdateCharInfoDocument(int x, int y, const qx::ui::character::CharInfoHeader& header,
                                                  const std::vector<CapturedStatText>& captured) {
  if (!Enabled()) return false;
  std::string signature;
  const Data model = BuildModel(header, captured, signature);
  if (calls_.IsDocumentVisible(kCharInfoDocument) && built_) {
    if (signature != signature_) {
      calls_.UpdateModel(kCharInfoModel, model);
      signature_ = signature;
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
    layout_.clear();
  }
  float ox = 0, oy = 0, sx = 1, sy = 1;
  services_.originAndScale(ox, oy, sx, sy);
  int windowW = 0, windowH = 0;
  services_.windowPixels(windowW, windowH);
  const int left = static_cast<int>((static_cast<float>(x) + ox) * sx);
  const int top = static_cast<int>((static_cast<float>(y) + oy) * sy);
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
  services_.renderContext();
  return true;
}

void CharInfoDocumentForm::ResetOnReload() {
  if (!built_ || calls_.GetUiReloadCount() == reloadStamp_) return;
  calls_.ShowDocument(kCharInfoDocument, false);
  built_ = false;
}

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
  return s;
}

namespace {

CharInfoDocumentForm& ClientCharInfoForm() {
  static CharInfoDocumentForm form(HostPanelCalls(), ClientCharInfoServices());
  return form;
}

void ResetCharInfoOnReload() { ClientCharInfoForm().ResetOnReload(); }

}  // namespace

void RegisterCharInfoDocumentForm() {
  qx::ui::character::SetCharInfoDocument(&ClientCharInfoForm());
  AddHtmlPanelWatcher(ResetCharInfoOnReload);
}

}  // namespace qxrml
