/*
 * Writes the configured lines of one item into the shared tooltip line store and remembers, in one
 * static state, which store lines they are and which background code each has.
 * ApplyItemNameOverride clears that memory, so it must run before the lines after the name and at
 * the end are appended. Those appends pass the next free line from call to call.
 * ApplyTooltipReplaceMode comes last, because it rebuilds the store from the remembered lines, and
 * the background getters answer only between Begin and End.
 */
#include "ui/tooltip/ItemTooltipConfiguredLines.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/items/CustomOptionConfig.h"
#include "world/items/ItemTiers.h"

namespace qx::ui {

namespace {

constexpr int kLastWritableLine = 158;
constexpr int kLastLine = 159;
constexpr size_t kValueTextBytes = 63;
constexpr size_t kPriceTextBytes = 127;

struct ConfiguredTooltipState {
  std::array<TooltipColorCode, kTooltipLineCount> lineBg{};
  bool lineBgReady = false;
  // Store indices in the order written; when a rule matches and the name line is in range, that
  // line comes first, which replace mode relies on for its separator.
  std::vector<int> customLines;
  int type = -1;
  int level = 0;
  bool active = false;
  std::string valueText;
  // Fills {price} and also serves replace mode, which finds the price line by comparing texts with
  // it.
  std::string priceText;
  // 0 for no rental, 1 for a running rental, 2 for an expired one.
  int timeMode = 0;
  std::time_t expiry = 0;
};

ConfiguredTooltipState& State() {
  static ConfiguredTooltipState state;
  return state;
}

// -1 means no background. The array starts zero-filled, and code 0 is white, so lineBgReady keeps
// it from being read before this first fill.
void ResetLineBackgrounds() {
  ConfiguredTooltipState& s = State();
  s.lineBg.fill(-1);
  s.lineBgReady = true;
}

// Writes the line's background code and its colour into the store.
void StoreLineBackground(int line, TooltipColorCode code) {
  // The code is recorded even when it is -1 or resolves to no colour; the store's own background
  // changes only for a colour that resolves.
  SetTooltipLineBgColor(line, code);
  TooltipRgba rgba{};
  if (code >= 0 && ResolveTooltipColor(code, rgba))
    TooltipLines().SetBackground(line, PackColor(rgba[0], rgba[1], rgba[2], rgba[3]));
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder
// itself cannot loop.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  size_t at = 0;
  while ((at = text.find(what, at)) != std::string::npos) {
    text.replace(at, what.size(), with);
    at += with.size();
  }
}

// Days, hours, minutes and seconds with their unit words; below a minute
// the one text for it.
std::string LongDuration(long long seconds) {
  using text::GetGlobalText;
  // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second. Units below the largest one are shown
  // even when zero, so 86400 gives 1, 0, 0, 0.
  const long long days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60,
                  secs = seconds % 60;
  char buffer[256];
  const std::string d = GetGlobalText(2298), h = GetGlobalText(2299), m = GetGlobalText(2300), s = GetGlobalText(2301);
  if (days > 0)
    std::snprintf(buffer, sizeof buffer, "%lld %s %lld %s %lld %s %lld %s", days, d.c_str(), hours, h.c_str(), minutes,
                  m.c_str(), secs, s.c_str());
  else if (hours > 0)
    std::snprintf(buffer, sizeof buffer, "%lld %s %lld %s %lld %s", hours, h.c_str(), minutes, m.c_str(), secs, s.c_str());
  else if (minutes > 0)
    std::snprintf(buffer, sizeof buffer, "%lld %s %lld %s", minutes, m.c_str(), secs, s.c_str());
  else
    return GetGlobalText(2308);
  return buffer;
}

std::string TimeText() {
  const ConfiguredTooltipState& s = State();
  if (s.timeMode == 2) return text::GetGlobalText(3266);
  if (s.timeMode != 1) return {};
  // A rental whose expiry has passed but is not flagged expired counts as 0 seconds left and gets
  // the below-a-minute text.
  const long long left = std::max<long long>(0, static_cast<long long>(s.expiry) - static_cast<long long>(std::time(nullptr)));
  return LongDuration(left);
}

std::string ExpireText() {
  const ConfiguredTooltipState& s = State();
  if (s.timeMode != 1 || s.expiry == 0) return {};
  std::tm local{};
  if (localtime_r(&s.expiry, &local) == nullptr) return {};
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d  %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return buffer;
}

// The client's language wins, then "Eng", then the plain text; an empty translation counts as
// missing. The result refers into line and lives no longer than it.
const std::string& ChosenText(const ItemTooltipLine& line) {
  const text::CLanguageService* language = text::CLanguageService::Global();
  if (language != nullptr) {
    const auto own = line.translations.find(language->LanguageCode());
    if (own != line.translations.end() && !own->second.empty()) return own->second;
  }
  const auto english = line.translations.find("Eng");
  if (english != line.translations.end() && !english->second.empty()) return english->second;
  return line.text;
}

}  // namespace

void EndItemTooltipJson() {
  State().active = false;
  State().type = -1;
}

void BeginItemTooltipJson(int type, int level) {
  State().type = type;
  State().level = level;
  State().active = true;
}

void SetTooltipValueTexts(const char* valueText, const char* priceText) {
  State().valueText = std::string(valueText != nullptr ? valueText : "").substr(0, kValueTextBytes);
  State().priceText = std::string(priceText != nullptr ? priceText : "").substr(0, kPriceTextBytes);
}

void SetTooltipTimeInfo(bool rental, bool expired, std::time_t expiry) {
  State().timeMode = rental ? 1 + (expired ? 1 : 0) : 0;
  State().expiry = expiry;
}

// The placeholders are filled one after the other, so a name that contains {value} has that filled
// too. A null name empties {name}. The two time texts are built only when asked for, as they read
// the clock or convert the expiry.
std::string ExpandTooltipPlaceholders(const std::string& text, int level, const char* name) {
  std::string out = text;
  if (out.find('{') == std::string::npos) return out;
  ReplaceAll(out, "{level}", std::to_string(level));
  ReplaceAll(out, "{name}", name != nullptr ? name : "");
  ReplaceAll(out, "{value}", State().valueText);
  ReplaceAll(out, "{price}", State().priceText);
  if (out.find("{time}") != std::string::npos) ReplaceAll(out, "{time}", TimeText());
  if (out.find("{expire}") != std::string::npos) ReplaceAll(out, "{expire}", ExpireText());
  return out;
}

// An empty list, a negative start or a start from 159 on returns first unchanged. Three lines from
// 157 on write 157 and 158, drop the third and return 159, so later appends add nothing.
int AppendTooltipLines(const std::vector<ItemTooltipLine>& lines, int first, int level, const char* name) {
  int index = first;
  if (lines.empty() || index >= kLastLine || index < 0) return index;
  for (const ItemTooltipLine& line : lines) {
    std::string text = ExpandTooltipPlaceholders(ChosenText(line), level, name);
    // A text that expands to nothing, such as {time} without a rental, still takes its line as one
    // space.
    if (text.empty()) text = " ";
    TooltipLines().Set(index, text, line.color, line.bold);
    StoreLineBackground(index, line.bgColor);
    State().customLines.push_back(index);
    if (index++ >= kLastWritableLine) break;
  }
  return index;
}

// The reset comes before the rule lookup, so an item without a rule does not inherit the lines and
// backgrounds of the previous one.
void ApplyItemNameOverride(int type, int level, int nameLine) {
  ResetLineBackgrounds();
  State().customLines.clear();
  const ItemTooltipRule* rule = FindItemTooltipRule(type, level);
  if (rule == nullptr || nameLine < 0 || nameLine > kLastLine) return;
  // Recorded even if the rule changes nothing on the name, so that replace mode keeps it.
  State().customLines.push_back(nameLine);
  TooltipLineStore& store = TooltipLines();
  // A copy, because Set below overwrites the line whose text fills {name}: "{name} +{level}" on
  // "Sword" at level 7 gives "Sword +7".
  const TooltipLine current = store.Get(nameLine);
  if (!rule->name.empty()) {
    const std::string name = ExpandTooltipPlaceholders(rule->name, level, current.text.c_str());
    store.Set(nameLine, name, current.colorCode, current.bold);
  }
  if (rule->nameColor != -1) store.SetColor(nameLine, rule->nameColor);
  if (rule->nameBold != -1) store.SetBold(nameLine, rule->nameBold != 0);
  if (rule->nameBgColor != -1) StoreLineBackground(nameLine, rule->nameBgColor);
}

int AppendTierAndAfterNameLines(int type, int level, int first) {
  ReloadItemTooltipJsonIfChanged();
  int index = first;
  const int tier = world::GetTierLineTier(type);
  const std::map<int, ItemTooltipTier>& tiers = ItemTooltipTiers();
  const ItemTooltipTier* record = nullptr;
  // From tier 1 on, the label and colours come from the lowest item type in the map with that
  // tier, not from this item's own entry; below 1 only its own entry counts.
  if (tier >= 1) {
    for (const auto& [key, entry] : tiers)
      if (entry.tier == tier) {
        record = &entry;
        break;
      }
  } else {
    const auto own = tiers.find(type);
    if (own != tiers.end()) record = &own->second;
  }
  // record points into the loaded data, so it is used up before FindItemTooltipRule below, which
  // may reload the file and free it.
  if (record != nullptr && world::IsStarTierStyle()) {
    ItemTooltipLine line;
    line.text = record->label;
    line.color = record->color;
    line.bgColor = record->bgColor;
    line.bold = record->bold;
    index = AppendTooltipLines({line}, index, level, nullptr);
  }
  if (const ItemTooltipRule* rule = FindItemTooltipRule(type, level))
    index = AppendTooltipLines(rule->afterName, index, level, nullptr);
  return index;
}

int AppendEndLines(int type, int level, int count) {
  const ItemTooltipRule* rule = FindItemTooltipRule(type, level);
  if (rule == nullptr) return count;
  return AppendTooltipLines(rule->end, count, level, nullptr);
}

int ApplyTooltipReplaceMode(int type, int level, int count, int* separators) {
  const ItemTooltipRule* rule = FindItemTooltipRule(type, level);
  ConfiguredTooltipState& s = State();
  if (rule == nullptr || !rule->replace || s.customLines.empty()) return count;
  struct CopiedLine {
    std::string text;
    int color = 0;
    bool bold = false;
    TooltipColorCode bg = -1;
  };
  TooltipLineStore& store = TooltipLines();
  std::vector<CopiedLine> kept;
  int separatorCount = 0;
  for (size_t i = 0; i < s.customLines.size() && kept.size() < static_cast<size_t>(kLastLine); ++i) {
    const int index = s.customLines[i];
    if (index < 0 || index >= count || index >= kTooltipLineCount) continue;
    const TooltipLine& line = store.Get(index);
    kept.push_back({line.text, line.colorCode, line.bold, s.lineBgReady ? s.lineBg[static_cast<size_t>(index)] : -1});
    if (i == 0 && kept.size() < static_cast<size_t>(kLastLine)) {
      kept.push_back({"\n", 0, false, -1});
      separatorCount = 1;
    }
  }
  // At most 157 lines leave room for the price line; a price already shown, for instance through
  // {price}, is not added twice.
  if (!s.priceText.empty() && !kept.empty() && kept.size() <= 157) {
    const bool shown = std::any_of(kept.begin(), kept.end(), [&](const CopiedLine& l) { return l.text == s.priceText; });
    if (!shown)
      for (int i = 0; i < count && i < kTooltipLineCount; ++i) {
        const TooltipLine& line = store.Get(i);
        if (line.text != s.priceText) continue;
        const size_t at = std::min(kept.size(), static_cast<size_t>(1 + separatorCount));
        kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(at), CopiedLine{line.text, line.colorCode, line.bold, -1});
        break;
      }
  }
  // Everything needed is in kept by now; clearing first removes the lines and backgrounds beyond
  // the new, shorter count.
  store.Clear();
  ResetLineBackgrounds();
  for (size_t i = 0; i < kept.size(); ++i) {
    const int index = static_cast<int>(i);
    store.Set(index, kept[i].text, kept[i].color, kept[i].bold);
    if (kept[i].bg >= 0) StoreLineBackground(index, kept[i].bg);
  }
  if (separators != nullptr) *separators = separatorCount;
  return static_cast<int>(kept.size());
}

bool GetCurrentTooltipBackground(TooltipRgba& fill, TooltipRgba& border, int& borderSize) {
  const ConfiguredTooltipState& s = State();
  if (!s.active || s.type < 0) return false;
  return GetTooltipBackground(s.type, s.level, fill, border, borderSize);
}

bool GetTooltipLineBgColor(int line, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) {
  const ConfiguredTooltipState& s = State();
  if (!s.active || !s.lineBgReady || line < 0 || line > kLastLine) return false;
  const TooltipColorCode code = s.lineBg[static_cast<size_t>(line)];
  TooltipRgba rgba{};
  if (code < 0 || !ResolveTooltipColor(code, rgba)) return false;
  r = rgba[0];
  g = rgba[1];
  b = rgba[2];
  a = rgba[3];
  return true;
}

// The first write fills the other lines with -1 before setting this one; a line outside 0 to 159
// is ignored.
void SetTooltipLineBgColor(int line, TooltipColorCode code) {
  if (line < 0 || line > kLastLine) return;
  if (!State().lineBgReady) ResetLineBackgrounds();
  State().lineBg[static_cast<size_t>(line)] = code;
}

const std::vector<int>& TooltipCustomLines() { return State().customLines; }

}  // namespace qx::ui
