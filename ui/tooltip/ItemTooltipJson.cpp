/*
 * Loads the tooltip JSON file into rules, tiers and colours and answers lookups by item type and
 * level. Rule lookups first poll the file's time and size; a changed file is parsed into fresh
 * data that takes over only when accepted, otherwise the previous data is put back. Colours travel
 * as integer codes in three ranges: the fixed palette, the free colours that belong to the loaded
 * file, and the own colours that outlive reloads. Pointers to rules and tiers refer into the store
 * and end with the next accepted load.
 */
#include "ui/tooltip/ItemTooltipJson.h"

#include <jsoncpp/json/json.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include "app/ClientClock.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "platform/DiskFileStatus.h"
#include "platform/GamePathResolver.h"

namespace qx::ui {

namespace {

// Spaces out the file checks once a load was accepted; before that, each call checks.
constexpr uint32_t kReloadCheckMs = 500;

// The index is the colour code, 0 to 21. ResolveIn tests against that upper bound, so a new entry
// needs it raised too.
constexpr TooltipRgba kTooltipPalette[22] = {
    {255, 255, 255, 255}, {127, 178, 255, 255}, {255, 51, 25, 255},   {255, 204, 25, 255},  {25, 200, 28, 255},
    {160, 0, 0, 255},     {255, 25, 255, 255},  {0, 0, 160, 255},     {160, 102, 0, 255},   {0, 255, 0, 255},
    {178, 178, 178, 255}, {204, 127, 204, 255}, {178, 102, 255, 255}, {229, 107, 10, 255},  {128, 0, 128, 255},
    {255, 255, 0, 255},   {0, 176, 240, 255},   {0, 176, 80, 255},    {204, 255, 0, 255},   {0, 255, 255, 255},
    {188, 188, 188, 255}, {193, 196, 105, 255},
};

struct PaletteName {
  const char* name;
  int code;
};
// Compared without regard to case; gray and grey share code 10.
constexpr PaletteName kPaletteNames[] = {
    {"white", 0},     {"blue", 1},        {"red", 2},         {"yellow", 3},     {"green", 4},
    {"darkred", 5},   {"purple", 6},      {"darkblue", 7},    {"darkyellow", 8}, {"greenblue", 9},
    {"gray", 10},     {"grey", 10},       {"redpurple", 11},  {"violet", 12},    {"orange", 13},
    {"magenta", 14},  {"pureyellow", 15}, {"skyblue", 16},    {"darkgreen", 17}, {"lime", 18},
    {"cyan", 19},     {"silver", 20},     {"olive", 21},
};
struct FreeName {
  const char* name;
  TooltipRgba rgba;
};
// These names have no palette code: using one registers its channels as a free colour.
constexpr FreeName kFreeColorNames[] = {
    {"gold", {255, 215, 0, 255}}, {"pink", {255, 120, 200, 255}}, {"aqua", {80, 230, 255, 255}}};

// The types whose tooltips no rule changes.
constexpr int kUnruledTypes[] = {6547, 6548, 7413, 7414, 7416, 7457};

// Default labels, one to five copies of the same UTF-8 character; tier 1 is index 0.
const char* const kStarLabels[5] = {"\xE2\x98\x85", "\xE2\x98\x85\xE2\x98\x85", "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85",
                                    "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85",
                                    "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85"};

struct TooltipJsonStore {
  ItemTooltipJsonData data;
  // Low half of the time, low and high halves of the size; -1: never loaded.
  std::array<uint32_t, 3> stamps{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  // Also true after the file was found absent, which counts as an accepted, empty configuration.
  bool loaded = false;
  // The version whose refusal was logged: it is not read again until it changes.
  std::array<uint32_t, 3> refused{};
  // Needed because refused starts as zeros, which are also the stamps of an absent file.
  bool hasRefused = false;
  // The last load refused the file with a log line.
  bool refusalLogged = false;
  uint32_t lastCheck = 0;
  // Replaces the disk check when set; ResetItemTooltipJson keeps it.
  ItemTooltipFileStatus status;
};

TooltipJsonStore& Store() {
  static TooltipJsonStore store;
  return store;
}

// A path that does not resolve and a status that cannot be read both count as an absent file.
bool DiskFileStatus(const std::string& path, int64_t& mtime, int64_t& size) {
  std::string disk;
  if (!client::data::ResolveGamePath(path, disk)) return false;
  client::platform::DiskFileStatus info;
  if (!client::platform::ReadDiskFileStatus(disk, info)) return false;
  mtime = info.modifiedSeconds;
  size = info.size;
  return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values, hence the casts for bytes from 128 up.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Returns the code of an equal colour or appends a new one; the third distinct colour gets first +
// 2. Codes stay below end. When the range is full, colours already listed are still found and a
// new one gives -1, which means no colour.
TooltipColorCode AddColorFrom(std::vector<TooltipRgba>& colors, const TooltipRgba& rgba, TooltipColorCode first,
                              TooltipColorCode end) {
  for (size_t i = 0; i < colors.size(); ++i)
    if (colors[i] == rgba) return first + static_cast<int>(i);
  if (colors.size() >= static_cast<size_t>(end - first)) return -1;
  colors.push_back(rgba);
  return first + static_cast<int>(colors.size() - 1);
}

// The free range stops where the own colours start, so a code belongs to one list only.
TooltipColorCode AddFreeColor(std::vector<TooltipRgba>& colors, const TooltipRgba& rgba) {
  return AddColorFrom(colors, rgba, kFirstFreeTooltipColor, kFirstOwnTooltipColor);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A channel of a colour array: the number as a byte.
uint8_t ColorChannel(const Json::Value& v) {
  // Numbers wrap to the low byte and are not clamped: 256 becomes 0, 300 becomes 44 and -1 becomes
  // 255.
  if (v.isInt64()) return static_cast<uint8_t>(v.asInt64() & 0xFF);
  if (v.isUInt64()) return static_cast<uint8_t>(v.asUInt64() & 0xFF);
  // Converting a double beyond the int64 range is undefined, so it is clamped first; the fraction
  // is then cut off.
  const double d = std::clamp(v.asDouble(), -1e15, 1e15);
  return static_cast<uint8_t>(static_cast<int64_t>(d) & 0xFF);
}

// A colour value of the file, registering free colours in colors.
TooltipColorCode ReadTooltipColor(const Json::Value& v, TooltipColorCode fallback, std::vector<TooltipRgba>& colors) {
  if (v.isNull()) return fallback;
  // A whole number is taken as the code itself, without a range check here; ResolveIn decides
  // later whether it names a colour. 2.5 gives the fallback.
  if (v.isNumeric() && !v.isBool()) return v.isInt() ? v.asInt() : fallback;
  if (v.isArray()) {
    if (v.size() < 3) return fallback;
    // A fourth element is the alpha, which is 255 without it; further elements are ignored.
    const Json::ArrayIndex used = v.size() >= 4 ? 4 : 3;
    for (Json::ArrayIndex i = 0; i < used; ++i)
      if (!v[i].isNumeric() || v[i].isBool()) return fallback;
    TooltipRgba rgba{ColorChannel(v[0]), ColorChannel(v[1]), ColorChannel(v[2]), 255};
    if (used == 4) rgba[3] = ColorChannel(v[3]);
    return AddFreeColor(colors, rgba);
  }
  if (!v.isString()) return fallback;
  const std::string text = v.asString();
  if (text.empty()) return fallback;
  if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
    TooltipRgba rgba{0, 0, 0, 255};
    // Seven characters run the loop three times and leave alpha at 255; nine run it four times.
    // "#FF8000" gives 255, 128, 0, 255.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      const int hi = HexDigit(text[1 + i * 2]);
      const int lo = HexDigit(text[2 + i * 2]);
      if (hi < 0 || lo < 0) return fallback;
      rgba[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return AddFreeColor(colors, rgba);
  }
  for (const PaletteName& entry : kPaletteNames)
    if (EqualsNoCase(text, entry.name)) return entry.code;
  for (const FreeName& entry : kFreeColorNames)
    if (EqualsNoCase(text, entry.name)) return AddFreeColor(colors, entry.rgba);
  return fallback;
}

// Kept apart from the store, so neither a reload nor ResetItemTooltipJson changes what these codes
// mean.
std::vector<TooltipRgba>& OwnColors() {
  static std::vector<TooltipRgba> colors;
  return colors;
}

// Tests the ranges from the highest down. A negative code, or one past the end of its list,
// returns false and leaves out untouched, so callers can keep a default.
bool ResolveIn(const std::vector<TooltipRgba>& colors, TooltipColorCode code, TooltipRgba& out) {
  if (code >= kFirstOwnTooltipColor) {
    const size_t n = static_cast<size_t>(code - kFirstOwnTooltipColor);
    if (n >= OwnColors().size()) return false;
    out = OwnColors()[n];
    return true;
  }
  if (code >= kFirstFreeTooltipColor) {
    const size_t n = static_cast<size_t>(code - kFirstFreeTooltipColor);
    if (n >= colors.size()) return false;
    out = colors[n];
    return true;
  }
  if (code < 0 || code > 21) return false;
  out = kTooltipPalette[code];
  return true;
}

// A missing member reads as null, so it gets the fallback just like an explicit null. A value that
// does not convert, such as a string, throws, and ParseItemTooltipJson then refuses the whole
// file.
int IntMember(const Json::Value& object, const char* name, int fallback) {
  const Json::Value& v = object[name];
  return v.isNull() ? fallback : v.asInt();
}
bool BoolMember(const Json::Value& object, const char* name, bool fallback) {
  const Json::Value& v = object[name];
  return v.isNull() ? fallback : v.asBool();
}
// asString also turns numbers and booleans into text; an array or object throws.
std::string TextMember(const Json::Value& object, const char* name) {
  const Json::Value& v = object[name];
  return v.isNull() ? std::string() : v.asString();
}

// The item type of a group and an index; -1 for a reference no rule may name.
int ItemKey(int group, int index) {
  // An index above 511 would run into the next group: 0/512 would equal 1/0. The group limit is
  // 4194303, whose index 511 gives exactly INT_MAX. Group 12, index 403 gives 6547.
  if (group < 0 || index < 0 || index > 511 || group > (INT_MAX - 511) / 512) return -1;
  return group * 512 + index;
}

// An element is either a plain string, which keeps the default colours, or an object; other
// elements are skipped. Anything but an array gives no lines.
std::vector<ItemTooltipLine> ReadLines(const Json::Value& list, std::vector<TooltipRgba>& colors) {
  std::vector<ItemTooltipLine> lines;
  if (!list.isArray()) return lines;
  for (const Json::Value& element : list) {
    ItemTooltipLine line;
    if (element.isString()) {
      line.text = element.asString();
    } else if (element.isObject()) {
      line.text = TextMember(element, "text");
      const Json::Value& translations = element["translations"];
      if (translations.isObject())
        for (const std::string& code : translations.getMemberNames()) {
          const Json::Value& value = translations[code];
          // A translation that is not a string is dropped without refusing the file.
          if (value.isString()) line.translations[code] = value.asString();
        }
      line.color = ReadTooltipColor(element["color"], 0, colors);
      line.bgColor = ReadTooltipColor(element["bgcolor"], -1, colors);
      line.bold = BoolMember(element, "bold", false);
    } else {
      continue;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// A present value enables the box even if no colour can be read from it; the fill and border then
// keep their defaults. Colours are resolved to channels here, so drawing the box needs no code
// lookup.
ItemTooltipBackground ReadBackground(const Json::Value& v, std::vector<TooltipRgba>& colors) {
  ItemTooltipBackground background;
  if (v.isNull()) return background;
  background.enabled = true;
  if (v.isString() || v.isArray()) {
    TooltipRgba fill{};
    if (ResolveIn(colors, ReadTooltipColor(v, -1, colors), fill)) background.fill = fill;
  } else if (v.isObject()) {
    TooltipRgba rgba{};
    if (ResolveIn(colors, ReadTooltipColor(v["color"], -1, colors), rgba)) background.fill = rgba;
    if (ResolveIn(colors, ReadTooltipColor(v["border"], -1, colors), rgba)) background.border = rgba;
    // Applied after the colour, so opacity overrides the alpha of an array or hex colour; 300 is
    // cut to 255.
    if (!v["opacity"].isNull()) background.fill[3] = static_cast<uint8_t>(std::clamp(v["opacity"].asInt(), 0, 255));
    background.borderSize = std::clamp(IntMember(v, "border_size", 1), 0, 6);
  }
  return background;
}

// Builds one record per tier and copies it to the items it lists. An item listed twice keeps the
// later record.
void ReadTiers(const Json::Value& tiers, ItemTooltipJsonData& out) {
  if (!tiers.isArray()) return;
  for (const Json::Value& element : tiers) {
    if (!element.isObject()) continue;
    ItemTooltipTier tier;
    tier.tier = IntMember(element, "tier", 0);
    // Without a label, tiers 1 to 5 get their stars and others an empty text; an explicit "" stays
    // empty.
    tier.label = element["label"].isNull()
                     ? std::string(tier.tier >= 1 && tier.tier <= 5 ? kStarLabels[tier.tier - 1] : "")
                     : element["label"].asString();
    tier.color = ReadTooltipColor(element["color"], 0, out.freeColors);
    tier.bgColor = ReadTooltipColor(element["bgcolor"], -1, out.freeColors);
    tier.bold = BoolMember(element, "bold", true);
    const Json::Value& items = element["items"];
    if (!items.isArray()) continue;
    for (const Json::Value& ref : items) {
      int group = -1, index = -1;
      if (ref.isString()) {
        const std::string text = ref.asString();
        // "13.5" gives group 13, index 5. The reference has to be a string, since 13.1 and 13.10
        // are the same number in JSON; a bare number is skipped.
        if (std::sscanf(text.c_str(), "%d.%d", &group, &index) != 2) continue;
      } else if (ref.isObject()) {
        group = IntMember(ref, "type", -1);
        index = IntMember(ref, "index", -1);
      } else {
        continue;
      }
      const int key = ItemKey(group, index);
      if (key >= 0) out.tiers[key] = tier;
    }
  }
}

// An entry without a usable type and index is ignored and the rest of the file still loads. For
// the name's colours and boldness, -1 means that the name line keeps what it has.
void ReadRule(const Json::Value& element, ItemTooltipJsonData& out) {
  const int key = ItemKey(IntMember(element, "type", -1), IntMember(element, "index", -1));
  if (key < 0) return;
  ItemTooltipRule rule;
  rule.key = key;
  rule.levelMin = IntMember(element, "level_min", -1);
  rule.levelMax = IntMember(element, "level_max", -1);
  rule.name = TextMember(element, "name");
  rule.nameColor = ReadTooltipColor(element["name_color"], -1, out.freeColors);
  rule.nameBgColor = ReadTooltipColor(element["name_bgcolor"], -1, out.freeColors);
  const Json::Value& bold = element["name_bold"];
  // Three states: -1 when absent, 0 for not bold, 1 for bold.
  rule.nameBold = bold.isNull() ? -1 : (bold.asBool() ? 1 : 0);
  rule.hideDefaultText = BoolMember(element, "hide_default_text", false);
  rule.replace = BoolMember(element, "replace", false);
  rule.background = ReadBackground(element["background"], out.freeColors);
  rule.afterName = ReadLines(element["after_name"], out.freeColors);
  rule.end = ReadLines(element["end"], out.freeColors);
  // File order is kept, because the first matching rule wins.
  out.rules.push_back(std::move(rule));
}

// A format with a single %s ignores the second argument. Results are cut to 1023 bytes.
std::string Formatted(const char* format, const std::string& a, const std::string& b = std::string()) {
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, format, a.c_str(), b.c_str());
  return buffer;
}

// Both bounds are included: 7 and 9 match levels 7, 8 and 9. A bound of -1 leaves its side open.
bool RuleApplies(const ItemTooltipRule& rule, int type, int level) {
  return rule.key == type && (rule.levelMin == -1 || level >= rule.levelMin) &&
         (rule.levelMax == -1 || level <= rule.levelMax);
}

}  // namespace

// Sets logLine for success and failure alike. On false, out may already hold some tiers, rules and
// colours, so the caller must discard it.
bool ParseItemTooltipJson(std::string_view text, const std::string& path, ItemTooltipJsonData& out,
                          std::string& logLine) {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  builder["allowTrailingCommas"] = true;
  builder["collectComments"] = false;
  // Deeper nesting makes the parser throw, which the catch below turns into a refusal.
  builder["stackLimit"] = 64;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
      while (!errors.empty() && (errors.back() == '\n' || errors.back() == '\r')) errors.pop_back();
      logLine = Formatted("[TOOLTIPJSON] JSON invalido em %s: %s (mantendo versao anterior)\r\n", path, errors);
      return false;
    }
    if (!root.isObject()) {
      logLine = Formatted("[TOOLTIPJSON] erro ao ler %s: %s (mantendo versao anterior)\r\n", path,
                          "a raiz nao e um objeto");
      return false;
    }
    // Tiers may be missing, but without an "items" array the file is refused, tiers included.
    ReadTiers(root["tiers"], out);
    const Json::Value& items = root["items"];
    if (!items.isArray()) {
      logLine = Formatted("[TOOLTIPJSON] esperado um array \"items\" em %s\r\n", path);
      return false;
    }
    for (const Json::Value& element : items)
      if (element.isObject()) ReadRule(element, out);
  } catch (const std::exception& e) {
    const std::string what = e.what();
    logLine = what.empty() ? Formatted("[TOOLTIPJSON] erro desconhecido ao ler %s (mantendo versao anterior)\r\n", path)
                           : Formatted("[TOOLTIPJSON] erro ao ler %s: %s (mantendo versao anterior)\r\n", path, what);
    return false;
  }
  char summary[1024];
  std::snprintf(summary, sizeof summary, "[TOOLTIPJSON] %d item(ns), %d item(ns) com tier, %d cor(es) livre(s) de %s\r\n",
                static_cast<int>(out.rules.size()), static_cast<int>(out.tiers.size()),
                static_cast<int>(out.freeColors.size()), path.c_str());
  logLine = summary;
  return true;
}

// An empty function brings back the check on disk.
void SetItemTooltipFileStatus(ItemTooltipFileStatus status) { Store().status = std::move(status); }

// An absent file returns true and leaves the store's data alone, which the reload has emptied
// beforehand. An unreadable or empty file returns false without a log line, so it is tried again.
// A refused file returns false with refusalLogged set.
bool LoadItemTooltipJson(bool fileExists) {
  TooltipJsonStore& store = Store();
  const std::string path = kItemTooltipJsonPath;
  if (!fileExists) {
    ClientLogWrite("[TOOLTIPJSON] %s ausente: tooltips padrao\r\n", path.c_str());
    return true;
  }
  std::vector<uint8_t> bytes;
  if (!client::data::ReadDataFile(path, bytes) || bytes.empty()) return false;
  ItemTooltipJsonData data;
  std::string logLine;
  const bool read =
      ParseItemTooltipJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path, data, logLine);
  // The line can contain text from the parser, so it is passed as an argument and not as the
  // format.
  ClientLogWrite("%s", logLine.c_str());
  if (!read) {
    store.refusalLogged = true;
    return false;
  }
  store.data = std::move(data);
  return true;
}

void ReloadItemTooltipJsonIfChanged() {
  TooltipJsonStore& store = Store();
  const uint32_t now = client::GetClientTickCount();
  // The unsigned difference survives the wrap of the tick counter: from 4294967196 to 100 it is
  // 200 ms.
  if (store.loaded && now - store.lastCheck < kReloadCheckMs) return;
  store.lastCheck = now;

  int64_t mtime = 0, size = 0;
  const bool present = store.status ? store.status(kItemTooltipJsonPath, mtime, size)
                                    : DiskFileStatus(kItemTooltipJsonPath, mtime, size);
  // Zeros stand for an absent file. The stored stamps start with all bits set, so the first check
  // of an absent file still differs and loads the empty configuration.
  std::array<uint32_t, 3> stamps{0, 0, 0};
  if (present)
    stamps = {static_cast<uint32_t>(mtime), static_cast<uint32_t>(static_cast<uint64_t>(size)),
              static_cast<uint32_t>(static_cast<uint64_t>(size) >> 32)};
  if (store.loaded && stamps == store.stamps) return;
  // A version refused once (and logged) is not read again until it changes.
  if (store.hasRefused && stamps == store.refused) return;

  // The data is set aside and the store emptied first, because the load of an absent file writes
  // no data of its own.
  ItemTooltipJsonData previous = std::move(store.data);
  store.data = ItemTooltipJsonData{};
  bool accepted = false;
  store.refusalLogged = false;
  try {
    accepted = LoadItemTooltipJson(present);
  } catch (const std::exception& e) {
    ClientLogWrite("[TOOLTIPJSON] erro ao ler %s: %s (mantendo versao anterior)\r\n", kItemTooltipJsonPath, e.what());
    // Counts the exception as a logged refusal, so the same version does not log it again at every
    // check.
    store.refusalLogged = true;
  }
  if (accepted) {
    // These stamps were taken before the read, so a later write that changes them is picked up by
    // the next check.
    store.stamps = stamps;
    store.loaded = true;
    store.hasRefused = false;
    return;
  }
  store.data = std::move(previous);
  // Nothing was logged for a file that could not be read: it is tried again.
  if (store.refusalLogged) {
    store.refused = stamps;
    store.hasRefused = true;
  }
}

// Forgets the data, stamps and refusal but carries the status function over; the next check loads
// again at once.
void ResetItemTooltipJson() {
  TooltipJsonStore& store = Store();
  ItemTooltipFileStatus status = std::move(store.status);
  store = TooltipJsonStore{};
  store.status = std::move(status);
}

// The first matching rule in file order wins, so a rule for a narrow level range must stand before
// an open one for the same item. The listed types return null before the file is even polled.
const ItemTooltipRule* FindItemTooltipRule(int type, int level) {
  for (int unruled : kUnruledTypes)
    if (type == unruled) return nullptr;
  ReloadItemTooltipJsonIfChanged();
  for (const ItemTooltipRule& rule : Store().data.rules)
    if (RuleApplies(rule, type, level)) return &rule;
  return nullptr;
}

bool HasItemTooltipRule(int type, int level) { return FindItemTooltipRule(type, level) != nullptr; }

bool IsDefaultTooltipTextHidden(int type, int level) {
  const ItemTooltipRule* rule = FindItemTooltipRule(type, level);
  return rule != nullptr && rule->hideDefaultText;
}

bool IsTooltipReplaced(int type, int level) {
  const ItemTooltipRule* rule = FindItemTooltipRule(type, level);
  return rule != nullptr && rule->replace;
}

// On false the three outputs are left as they were.
bool GetTooltipBackground(int type, int level, TooltipRgba& fill, TooltipRgba& border, int& borderSize) {
  const ItemTooltipRule* rule = FindItemTooltipRule(type, level);
  if (rule == nullptr || !rule->background.enabled) return false;
  fill = rule->background.fill;
  border = rule->background.border;
  borderSize = rule->background.borderSize;
  return true;
}

// Does not poll the file, so callers that need the current tiers call
// ReloadItemTooltipJsonIfChanged first.
const std::map<int, ItemTooltipTier>& ItemTooltipTiers() { return Store().data.tiers; }

// The colour joins the loaded file's list and goes away with the next accepted load; a code that
// must last longer comes from RegisterTooltipColor.
TooltipColorCode FindOrAddTooltipColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return AddFreeColor(Store().data.freeColors, {r, g, b, a});
}

TooltipColorCode RegisterTooltipColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return AddColorFrom(OwnColors(), {r, g, b, a}, kFirstOwnTooltipColor, INT_MAX);
}

bool ResolveTooltipColor(TooltipColorCode code, TooltipRgba& out) { return ResolveIn(Store().data.freeColors, code, out); }

// Answers for free and own colours alike and refuses palette codes.
bool GetTooltipFreeColor(TooltipColorCode code, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) {
  if (code < kFirstFreeTooltipColor) return false;
  TooltipRgba rgba{};
  if (!ResolveIn(Store().data.freeColors, code, rgba)) return false;
  r = rgba[0];
  g = rgba[1];
  b = rgba[2];
  a = rgba[3];
  return true;
}

}  // namespace qx::ui
