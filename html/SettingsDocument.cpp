#include "html/SettingsDocument.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/Preferences.h"
#include "audio/AudioService.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "ui/OptionWindow.h"

namespace qxrml {

namespace {

using qx::ui::SettingsItem;
using qx::ui::SettingsSection;

constexpr const char* kSettingsWindowElement = "settings_window";
constexpr const char* kSettingsContentElement = "settings_content";
constexpr const char* kSettingsNavAttribute = "nav-target";
constexpr int kSettingsClickSound = 25;
// The reading line lies this share of the content's height below its top.
constexpr float kSettingsReadingLine = 0.04137931f;

// A number of digits only; false for an empty, signed or overlong text.
bool ParseSettingsIndex(const std::string& text, size_t from, size_t to, int& out) {
  if (to <= from || to - from > 6) return false;
  int value = 0;
  for (size_t i = from; i < to; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

// "prefix<number>" with nothing after the number.
bool ParsePrefixedIndex(const std::string& text, const char* prefix, int& out) {
  const std::string p(prefix);
  return text.rfind(p, 0) == 0 && ParseSettingsIndex(text, p.size(), text.size(), out);
}

std::string SettingsElementId(const char* prefix, int index) { return prefix + std::to_string(index); }

bool SettingsEventBool(const Data& value) {
  switch (value.kind) {
    case Data::kString: return !value.string.empty();
    case Data::kBool: return value.boolValue;
    case Data::kInt: return value.intValue != 0;
    case Data::kDouble: return value.doubleValue != 0.0;
    case Data::kNull: return false;
    default: return true;  // arrays and objects
  }
}

// False when nothing is to be queued.
bool SettingsEventInt(const Data& value, int32_t& out) {
  switch (value.kind) {
    case Data::kNull: return false;
    case Data::kBool: out = value.boolValue ? 1 : 0; return true;
    case Data::kInt: out = static_cast<int32_t>(value.intValue); return true;
    case Data::kDouble: {
      const double d = std::trunc(value.doubleValue);
      if (!std::isfinite(d)) return false;
      out = static_cast<int32_t>(std::fmax(-2147483648.0, std::fmin(2147483647.0, d)));
      return true;
    }
    case Data::kString: {
      const std::string& s = value.string;
      if (s.empty() || !((s[0] >= '0' && s[0] <= '9') || s[0] == '-')) return false;
      const double d = std::trunc(std::strtod(s.c_str(), nullptr));
      if (!std::isfinite(d)) return false;
      out = static_cast<int32_t>(std::fmax(-2147483648.0, std::fmin(2147483647.0, d)));
      return true;
    }
    default: out = 0; return true;  // arrays and objects
  }
}

float SettingsScrollMeasure(const SettingsLayout& layout) {
  return layout.categoryTops.empty() ? 0.0f : layout.contentTop - layout.categoryTops[0];
}

int FirstSectionOfCategory(const std::vector<int>& sectionCategories, int category) {
  for (size_t i = 0; i < sectionCategories.size(); ++i)
    if (sectionCategories[i] == category) return static_cast<int>(i);
  return -1;
}

}  // namespace

SettingsItem* FindSettingsItem(std::vector<SettingsSection>& catalog, const std::string& key) {
  const size_t first = key.find('.');
  const size_t second = first == std::string::npos ? std::string::npos : key.find('.', first + 1);
  if (second == std::string::npos) return nullptr;
  int section = 0, row = 0, item = 0;
  if (!ParseSettingsIndex(key, 0, first, section) || !ParseSettingsIndex(key, first + 1, second, row) ||
      !ParseSettingsIndex(key, second + 1, key.size(), item))
    return nullptr;
  if (static_cast<size_t>(section) >= catalog.size()) return nullptr;
  SettingsSection& s = catalog[static_cast<size_t>(section)];
  if (static_cast<size_t>(row) >= s.rows.size()) return nullptr;
  qx::ui::SettingsRow& r = s.rows[static_cast<size_t>(row)];
  if (static_cast<size_t>(item) >= r.size()) return nullptr;
  return &r[static_cast<size_t>(item)];
}

int FindActiveSection(const SettingsLayout& layout, const std::vector<int>& sectionCategories, float readingOffset) {
  if (!layout.valid || sectionCategories.empty() || layout.sectionTops.size() != sectionCategories.size()) return -1;
  if (layout.atBottom) return static_cast<int>(sectionCategories.size()) - 1;
  const float line = layout.contentTop + readingOffset;
  int lineCategory = 0;
  for (size_t c = 0; c < layout.categoryTops.size(); ++c)
    if (layout.categoryTops[c] <= line) lineCategory = static_cast<int>(c);
  int lineSection = -1;
  for (size_t s = 0; s < layout.sectionTops.size(); ++s)
    if (layout.sectionTops[s] <= line) lineSection = static_cast<int>(s);
  if (lineSection >= 0 && sectionCategories[static_cast<size_t>(lineSection)] >= lineCategory) return lineSection;
  const int first = FirstSectionOfCategory(sectionCategories, lineCategory);
  if (first >= 0) return first;
  return lineSection >= 0 ? lineSection : 0;
}

void ResetSettingsNavigation(SettingsNavState& nav, const SettingsLayout& layout,
                             const std::vector<int>& sectionCategories, float readingOffset) {
  nav = SettingsNavState{};
  const int found = FindActiveSection(layout, sectionCategories, readingOffset);
  nav.activeSection = found >= 0 ? found : 0;
}

void SetActiveSection(SettingsNavState& nav, int section, const SettingsLayout& layout) {
  nav.activeSection = section;
  nav.targetSection = section;
  nav.stableFrames = 0;
  nav.locked = false;
  nav.lastScroll = SettingsScrollMeasure(layout);
}

int UpdateSettingsNavigation(SettingsNavState& nav, const SettingsLayout& layout,
                             const std::vector<int>& sectionCategories, float readingOffset) {
  if (!layout.valid) return nav.activeSection;
  const float measure = SettingsScrollMeasure(layout);
  if (nav.targetSection >= 0) {
    if (!nav.locked) {
      nav.stableFrames = std::fabs(measure - nav.lastScroll) < 0.5f ? nav.stableFrames + 1 : 0;
      if (nav.stableFrames > 7) {
        nav.locked = true;
        nav.lockedScroll = measure;
      }
      nav.lastScroll = measure;
      nav.activeSection = nav.targetSection;
      return nav.activeSection;
    }
    if (std::fabs(measure - nav.lockedScroll) <= 1.0f) {
      nav.activeSection = nav.targetSection;
      return nav.activeSection;
    }
    nav.targetSection = -1;  // the user scrolled away: the highlight follows the scroll again
  }
  const int found = FindActiveSection(layout, sectionCategories, readingOffset);
  if (found >= 0) nav.activeSection = found;
  return nav.activeSection;
}

SettingsDocument::SettingsDocument(IRmlPanelCalls& calls, std::vector<SettingsSection>& catalog)
    : calls_(calls), catalog_(catalog) {}

void SettingsDocument::OnSettingsEvent(const std::string& name, const std::vector<Data>& arguments) {
  if (arguments.empty()) return;
  SettingsEvent event;
  event.key = arguments[0].kind == Data::kString ? arguments[0].string : std::string();
  if (name == "SetBool") {
    if (arguments.size() < 2) return;
    event.kind = SettingsEventKind::kSetBool;
    event.value = SettingsEventBool(arguments[1]) ? 1 : 0;
  } else if (name == "SetInt") {
    if (arguments.size() < 2 || !SettingsEventInt(arguments[1], event.value)) return;
    event.kind = SettingsEventKind::kSetInt;
  } else if (name == "Click") {
    event.kind = SettingsEventKind::kClick;
  } else {
    return;
  }
  pending_.push_back(std::move(event));
}

void SettingsDocument::OnSettingsClick(const std::string& id, const std::string& navTarget, int button) {
  mouseUp_ = true;
  if (button != 0) return;
  if (id == "ok_button" || id == "cancel_button" || id == "close_button" || id == "default_button")
    clickedButton_ = id;
  else if (!navTarget.empty())
    navTarget_ = navTarget;
}

void SettingsDocument::ApplyEvents() {
  std::vector<SettingsEvent> events;
  events.swap(pending_);
  for (const SettingsEvent& event : events) {
    SettingsItem* item = FindSettingsItem(catalog_, event.key);
    if (item == nullptr) continue;
    switch (event.kind) {
      case SettingsEventKind::kSetBool:
        if (!item->setSwitch) break;
        if (item->getSwitch && item->getSwitch() == (event.value != 0)) break;
        item->setSwitch(event.value != 0);
        break;
      case SettingsEventKind::kSetInt:
        if (!item->setValue) break;
        if (item->getValue && item->getValue() == event.value) break;
        if (item->kind == qx::ui::kSettingsSlider) {
          item->setValue(event.value, false);
          pendingSliderKey_ = event.key;
          pendingSliderValue_ = event.value;
        } else {
          item->setValue(event.value, true);
        }
        break;
      case SettingsEventKind::kClick:
        if (item->action) item->action();
        break;
    }
  }
}

void SettingsDocument::MeasureSettingsLayout(SettingsLayout& layout, std::vector<int>& sectionCategories,
                                             float& readingOffset) {
  layout = SettingsLayout{};
  sectionCategories.clear();
  for (const SettingsSection& section : catalog_) sectionCategories.push_back(section.category);
  readingOffset = 0;
  float x = 0, y = 0, width = 0, height = 0;
  if (!calls_.GetElementPosition(kSettingsDocument, kSettingsContentElement, x, y) ||
      !calls_.GetElementSize(kSettingsDocument, kSettingsContentElement, width, height) || height <= 1.0f)
    return;
  layout.contentTop = y;
  layout.contentHeight = height;
  readingOffset = height * kSettingsReadingLine;
  const int categories = catalog_.empty() ? 0 : catalog_.back().category + 1;
  for (int c = 0; c < categories; ++c) {
    float cx = 0, cy = 0;
    if (!calls_.GetElementPosition(kSettingsDocument, SettingsElementId("cat-", c), cx, cy)) return;
    if (!layout.categoryTops.empty() && cy <= layout.categoryTops.back()) return;
    layout.categoryTops.push_back(cy);
  }
  for (size_t s = 0; s < catalog_.size(); ++s) {
    float sx = 0, sy = 0;
    if (!calls_.GetElementPosition(kSettingsDocument, SettingsElementId("sec-", static_cast<int>(s)), sx, sy)) return;
    layout.sectionTops.push_back(sy);
  }
  layout.atBottom = calls_.IsScrolledToBottom(kSettingsDocument, kSettingsContentElement);
  layout.valid = layout.categoryTops.size() >= 2;
}

Data SettingsDocument::BuildData(int activeSection, std::string& signature) const {
  using qx::client::SelectLanguageText;
  Data data;
  data["Title"] = SelectLanguageText("Op\xC3\xA7\xC3\xB5" "es", "Options", "Opciones");
  data["DefaultText"] = SelectLanguageText("Padr\xC3\xA3o", "Default", "Predeterminado");
  data["CancelText"] = SelectLanguageText("Cancelar", "Cancel", "Cancelar");
  Data& categories = data["Categories"];
  categories.MakeArray();
  signature.clear();
  char text[96];
  for (int category = 0; category < qx::ui::kSettingsCategoryCount; ++category) {
    Data* categoryData = nullptr;
    for (size_t s = 0; s < catalog_.size(); ++s) {
      const SettingsSection& section = catalog_[s];
      if (section.category != category) continue;
      if (categoryData == nullptr) {
        categoryData = &categories.Append();
        (*categoryData)["Id"] = category;
        (*categoryData)["Name"] = EnsureUtf8(qx::ui::SettingsCategoryName(category));
        (*categoryData)["Open"] = activeSection >= 0 && static_cast<size_t>(activeSection) < catalog_.size() &&
                                  catalog_[static_cast<size_t>(activeSection)].category == category;
        (*categoryData)["Sections"].MakeArray();
      }
      Data& sectionData = (*categoryData)["Sections"].Append();
      sectionData["Id"] = static_cast<int>(s);
      sectionData["Active"] = static_cast<int>(s) == activeSection;
      sectionData["Title"] = EnsureUtf8(section.title.c_str());
      Data& rows = sectionData["Rows"];
      rows.MakeArray();
      for (size_t r = 0; r < section.rows.size(); ++r) {
        const qx::ui::SettingsRow& row = section.rows[r];
        Data& items = rows.Append()["Items"];
        items.MakeArray();
        for (size_t i = 0; i < row.size(); ++i) {
          const SettingsItem& item = row[i];
          Data& itemData = items.Append();
          std::snprintf(text, sizeof(text), "%zu.%zu.%zu", s, r, i);
          const std::string key = text;
          const bool isSwitch = item.kind == qx::ui::kSettingsSwitch;
          const bool on = isSwitch && item.SwitchOn();
          const int32_t value = isSwitch ? 0 : item.Value();
          itemData["Key"] = key;
          itemData["Type"] = item.kind >= 0 && item.kind <= 3 ? item.kind : qx::ui::kSettingsAction;
          itemData["Label"] = EnsureUtf8(item.label.c_str());
          itemData["Tip"] = EnsureUtf8(item.tip != nullptr ? item.tip : "");
          itemData["Bool"] = on;
          itemData["Int"] = value;
          itemData["Min"] = item.minimum;
          itemData["Max"] = item.maximum;
          itemData["Step"] = item.step >= 1 ? item.step : 1;
          itemData["Text"] = EnsureUtf8(item.FormatValue(value).c_str());
          Data& options = itemData["Options"];
          options.MakeArray();
          for (const qx::ui::SettingsChoice& choice : item.choices) {
            Data& option = options.Append();
            option["Value"] = choice.value;
            option["Text"] = EnsureUtf8(choice.label.c_str());
          }
          const bool fullWidth = item.kind == qx::ui::kSettingsSlider || item.kind == qx::ui::kSettingsChoiceButtons;
          std::snprintf(text, sizeof(text), "width: %d%%;", fullWidth ? 100 : 100 / static_cast<int>(row.size()));
          itemData["Width"] = std::string(text);
          std::snprintf(text, sizeof(text), "=%d/%d|", on ? 1 : 0, value);
          signature += key + text;
        }
      }
    }
  }
  std::snprintf(text, sizeof(text), "|nav=%d", activeSection);
  signature += text;
  return data;
}

void SettingsDocument::Update(const SettingsWindowActions& window) {
  ApplyEvents();
  if (mouseUp_) {
    mouseUp_ = false;
    if (!pendingSliderKey_.empty()) {
      const std::string key = std::move(pendingSliderKey_);
      pendingSliderKey_.clear();
      if (SettingsItem* item = FindSettingsItem(catalog_, key); item != nullptr && item->setValue)
        item->setValue(pendingSliderValue_, true);
    }
  }
  const bool mustOpen = !calls_.IsDocumentVisible(kSettingsDocument) || !opened_;
  SettingsLayout layout;
  std::vector<int> sectionCategories;
  float readingOffset = 0;
  MeasureSettingsLayout(layout, sectionCategories, readingOffset);
  if (mustOpen) ResetSettingsNavigation(nav_, layout, sectionCategories, readingOffset);
  if (!navTarget_.empty()) {
    calls_.ScrollIntoView(kSettingsDocument, navTarget_);
    int index = -1;
    if (ParsePrefixedIndex(navTarget_, "cat-", index)) {
      const int first = FirstSectionOfCategory(sectionCategories, index);
      if (first >= 0) SetActiveSection(nav_, first, layout);
    } else if (ParsePrefixedIndex(navTarget_, "sec-", index) && static_cast<size_t>(index) < catalog_.size()) {
      SetActiveSection(nav_, index, layout);
    }
    navTarget_.clear();
  } else if (!mustOpen) {
    UpdateSettingsNavigation(nav_, layout, sectionCategories, readingOffset);
  }
  const int active =
      nav_.activeSection >= 0 && static_cast<size_t>(nav_.activeSection) < catalog_.size() ? nav_.activeSection : 0;
  if (!clickedButton_.empty()) {
    const std::string button = std::move(clickedButton_);
    clickedButton_.clear();
    if (window.playSound) window.playSound(kSettingsClickSound);
    if (button == "default_button") {
      if (window.restoreDefaults) window.restoreDefaults();
    } else {
      if (button != "ok_button" && window.revertChanges) window.revertChanges();
      if (window.close) window.close();
      return;
    }
  }
  std::string signature;
  const Data data = BuildData(active, signature);
  if (mustOpen) {
    if (!calls_.OpenDocumentWithEvents(kSettingsDocument, kSettingsModel, data, {"SetBool", "SetInt", "Click"},
                                       [this](const std::string& name, const std::vector<Data>& arguments) {
                                         OnSettingsEvent(name, arguments);
                                       }))
      return;
    calls_.ShowDocument(kSettingsDocument, true);
    calls_.SetElementClass(kSettingsDocument, kSettingsWindowElement, "open", true);
    calls_.SetClickHandler(kSettingsDocument, kSettingsNavAttribute,
                           [this](const std::string& id, const std::string& target, int button) {
                             OnSettingsClick(id, target, button);
                           });
    signature_ = std::move(signature);
  } else if (signature != signature_) {
    calls_.UpdateModel(kSettingsModel, data);
    signature_ = std::move(signature);
  }
  opened_ = true;
  frameStamp_ = calls_.GetUiReloadCount();
}

void SettingsDocument::ReleaseIfStale() {
  if (!opened_ || frameStamp_ == calls_.GetUiReloadCount()) return;
  calls_.SetElementClass(kSettingsDocument, kSettingsWindowElement, "open", false);
  calls_.ShowDocument(kSettingsDocument, false);
  opened_ = false;
  pending_.clear();
  pendingSliderKey_.clear();
  clickedButton_.clear();
}

// ---- The client's document ----

SettingsDocument& ClientSettingsDocument() {
  static SettingsDocument document(HostPanelCalls(), qx::ui::SettingsCatalog());
  return document;
}

SettingsWindowActions OptionWindowSettingsActions(qx::ui::CNewUIOptionWindow& window) {
  SettingsWindowActions actions;
  actions.restoreDefaults = [&window] { window.RestoreDefaults(); };
  actions.revertChanges = [&window] { window.RevertChanges(); };
  actions.close = [&window] { window.Hide(); };
  actions.playSound = [](int sound) { qx::audio::PlaySoundEffect(sound); };
  return actions;
}

void UpdateSettingsDocument(qx::ui::CNewUIOptionWindow& window) {
  ClientSettingsDocument().Update(OptionWindowSettingsActions(window));
}

void ReleaseSettingsDocumentIfStale() { ClientSettingsDocument().ReleaseIfStale(); }

void RegisterSettingsDocument() {
  qx::ui::OptionSettingsDocumentHooks& hooks = qx::ui::GetOptionSettingsDocumentHooks();
  hooks.enabled = [] { return IsPanelEnabled(kSettingsPanel); };
  hooks.update = UpdateSettingsDocument;
}

}  // namespace qxrml
