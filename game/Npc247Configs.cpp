/*
 * Loads a JSON list of looks and dresses NPCs of type 247 from it. Apply first lets
 * ReloadNpc247Configs check the file time, then takes the first record that matches world and
 * position and writes its fields over the look already set. A fixed animation is remembered under
 * the character's key, and KeepNpc247Animation later restores it from there. A file that cannot be
 * read or parsed leaves the list empty, so NPCs keep their default look.
 */
#include "game/Npc247Configs.h"

#include <jsoncpp/json/json.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

#include "app/DataFileHelpers.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "platform/DiskFileStatus.h"
#include "platform/GamePathResolver.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

// Indexed by Npc247Slot, so the order must follow that enum.
constexpr const char* kNpc247SlotKeys[kNpc247SlotCount] = {"helm",  "armor",        "pants",       "gloves", "boots",
                                                           "weapon_right", "weapon_left", "wing",   "pet"};
constexpr int kNpc247ObjectKind = 4;
constexpr size_t kNpc247NameLimit = 63;

int64_t DiskNpc247FileTime(const std::string& path) {
  std::string disk;
  if (!client::data::ResolveGamePath(path, disk)) return 0;
  client::platform::DiskFileStatus info;
  if (!client::platform::ReadDiskFileStatus(disk, info)) return 0;
  // Nanoseconds, so an edit within the same second still counts as a change.
  const int64_t time = info.modifiedSeconds * 1000000000 + info.modifiedNanoseconds;
  // 0 is kept for a file that cannot be examined, so a real time of 0 is reported as 1.
  return time != 0 ? time : 1;
}

// An integer member, or the fallback when absent or of another kind.
int Npc247Int(const Json::Value& object, const char* key, int fallback) {
  const Json::Value& v = object[key];
  if (v.isInt()) return v.asInt();
  // The range is tested before the cast because converting a double outside int is undefined. A
  // fraction is cut toward zero: 2.9 gives 2. Strings and booleans give the fallback.
  if (v.isDouble() && v.asDouble() >= -2147483648.0 && v.asDouble() <= 2147483647.0)
    return static_cast<int>(v.asDouble());
  return fallback;
}

Npc247Item ReadNpc247Item(const Json::Value& v) {
  Npc247Item item;
  // The key exists, so the part will be changed; if the group stays -1, it is changed to show no
  // item.
  item.present = true;
  // null, a negative number or any value that is no object: no item.
  if (v.isObject()) {
    item.group = Npc247Int(v, "type", -1);
    item.index = Npc247Int(v, "index", 0);
    item.level = std::clamp(Npc247Int(v, "level", 0), 0, 15);
    item.option1 = Npc247Int(v, "option1", 0);
    // "extoption" wins over "excellent" whenever it exists, even when its value is not a number
    // and gives 0.
    item.excellent = v.isMember("extoption") ? Npc247Int(v, "extoption", 0) : Npc247Int(v, "excellent", 0);
    // An index out of range empties the part instead of picking a neighbouring item.
    if (item.index < 0 || item.index > 511) item.group = -1;
  } else if (v.isIntegral() && v.asLargestInt() >= 0) {
    // What a bare number is meant to pick is not settled: the first item of group 0.
    item.group = 0;
  }
  return item;
}

// Keys left out keep the values that mean no change, or for map, x and y, any place.
Npc247Config ReadNpc247Config(const Json::Value& object) {
  Npc247Config config;
  config.map = Npc247Int(object, "map", -1);
  config.x = Npc247Int(object, "x", -1);
  config.y = Npc247Int(object, "y", -1);
  if (object["name"].isString()) config.name = object["name"].asString();
  config.characterClass = Npc247Int(object, "class", -1);
  config.skin = Npc247Int(object, "skin", -1);
  if (object["scale"].isNumeric()) config.scale = static_cast<float>(object["scale"].asDouble());
  config.animation = Npc247Int(object, "animation", -1);
  for (int slot = 0; slot < kNpc247SlotCount; ++slot) {
    const char* key = kNpc247SlotKeys[slot];
    if (object.isMember(key)) config.items[static_cast<size_t>(slot)] = ReadNpc247Item(object[key]);
  }
  return config;
}

// The format may use up to two %s, filled in order; a result over 1023 bytes is cut.
std::string Npc247Line(const char* format, const std::string& a, const std::string& b = std::string()) {
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, format, a.c_str(), b.c_str());
  return buffer;
}

// The pet slot takes the default branch. BodyPart[0] has no slot and is not touched.
world::_PART_t& Npc247Part(world::CHARACTER& c, int slot) {
  switch (slot) {
    case kNpc247Helm: return c.BodyPart[1];
    case kNpc247Armor: return c.BodyPart[2];
    case kNpc247Pants: return c.BodyPart[3];
    case kNpc247Gloves: return c.BodyPart[4];
    case kNpc247Boots: return c.BodyPart[5];
    case kNpc247WeaponRight: return c.Weapon[0];
    case kNpc247WeaponLeft: return c.Weapon[1];
    case kNpc247Wing: return c.Wing;
    default: return c.Helper;
  }
}

bool Matches(int wanted, int value) { return wanted == -1 || wanted == value; }

}  // namespace

int Npc247PartModel(const Npc247Item& item) {
  // Each group spans 512 numbers, so index 512 would run into the next group. Group 7, index 3
  // gives 1304 + 3584 + 3 = 4891; the highest result, 9495, still fits the 16-bit part type.
  if (item.group < 0 || item.group > 15 || item.index < 0 || item.index > 511) return -1;
  return assets::MODEL_ITEM + 512 * item.group + item.index;
}

bool ParseNpc247Configs(std::string_view text, const std::string& path, std::vector<Npc247Config>& out,
                        std::string& logLine) {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  builder["allowTrailingCommas"] = true;
  builder["collectComments"] = false;
  // Nesting beyond this depth makes jsoncpp throw instead of returning false, so callers need a
  // catch, as ReloadNpc247Configs has.
  builder["stackLimit"] = 64;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
    while (!errors.empty() && (errors.back() == '\n' || errors.back() == '\r')) errors.pop_back();
    logLine = Npc247Line("[NPC247] JSON invalido em %s: %s\r\n", path, errors);
    return false;
  }
  // The list may be the root itself or its "configs" member.
  const Json::Value& list = root.isObject() && root.isMember("configs") ? root["configs"] : root;
  if (!list.isArray()) {
    logLine = Npc247Line("[NPC247] esperado um array \"configs\" em %s\r\n", path);
    return false;
  }
  // Elements that are no objects are skipped. Records are appended and the logged count is the
  // size of the whole list, so pass an empty one to count this file alone.
  for (const Json::Value& element : list)
    if (element.isObject()) out.push_back(ReadNpc247Config(element));
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, "[NPC247] %d configuracao(oes) carregada(s) de %s\r\n",
                static_cast<int>(out.size()), path.c_str());
  logLine = buffer;
  return true;
}

void Npc247Configs::Read() {
  std::string text;
  const std::string path = kNpc247ConfigPath;
  // Relies on ReloadNpc247Configs having stored the new time first; 0 means the file could not be
  // examined, and no read is tried.
  if (seenTime_ == 0 || !client::ReadDataFileText(path, text)) {
    ClientLogWrite("[NPC247] %s ausente: NPC 247 com visual padrao\r\n", path.c_str());
    return;
  }
  std::string line;
  std::vector<Npc247Config> read;
  const bool kept = ParseNpc247Configs(text, path, read, line);
  // The line holds the path and parser text, so it goes in as an argument: a percent sign in it
  // must not act as a format.
  ClientLogWrite("%s", line.c_str());
  if (kept) configs_ = std::move(read);
}

void Npc247Configs::ReloadNpc247Configs() {
  const int64_t time = fileTime_ ? fileTime_(kNpc247ConfigPath) : DiskNpc247FileTime(kNpc247ConfigPath);
  // Any difference counts, so an older copy put in place is read too. A missing file keeps giving
  // 0 and is logged once, not at each creation.
  if (time == seenTime_) return;
  // A bad file is not read again until it changes.
  seenTime_ = time;
  // Cleared before the read, so a broken edit drops the former records as well. Remembered
  // animations stay.
  configs_.clear();
  try {
    Read();
  } catch (const std::exception& e) {
    ClientLogWrite("[NPC247] erro ao ler %s: %s (arquivo ignorado)\r\n", kNpc247ConfigPath, e.what());
    configs_.clear();
  } catch (...) {
    ClientLogWrite("[NPC247] erro desconhecido ao ler %s (arquivo ignorado)\r\n", kNpc247ConfigPath);
    configs_.clear();
  }
}

bool Npc247Configs::Apply(world::CHARACTER& c, int world, int x, int y) {
  ReloadNpc247Configs();
  // File order decides: a record with -1 for map, x and y hides all records after it.
  const auto found = std::find_if(configs_.begin(), configs_.end(), [&](const Npc247Config& config) {
    return Matches(config.map, world) && Matches(config.x, x) && Matches(config.y, y);
  });
  // Done before the early return, since a new NPC may reuse a key and would otherwise inherit the
  // former one's animation.
  animations_.erase(c.Key);
  if (found == configs_.end()) return false;
  const Npc247Config& config = *found;
  if (!config.name.empty()) {
    // At most 63 bytes are copied, which leaves index 63 for the terminator.
    const size_t length = std::min(config.name.size(), kNpc247NameLimit);
    std::memcpy(c.Name, config.name.data(), length);
    c.Name[length] = '\0';
  }
  if (config.characterClass >= 0) c.Class = static_cast<uint8_t>(config.characterClass);
  if (config.skin >= 0) c.Skin = static_cast<uint8_t>(config.skin);
  if (config.scale > 0.0f) c.Object.Scale = config.scale;
  for (int slot = 0; slot < kNpc247SlotCount; ++slot) {
    const Npc247Item& item = config.items[static_cast<size_t>(slot)];
    // An absent slot keeps its default part, while a present one without a valid item gets type
    // -1.
    if (!item.present) continue;
    world::_PART_t& part = Npc247Part(c, slot);
    part.Type = static_cast<int16_t>(Npc247PartModel(item));
    part.Level = static_cast<uint8_t>(item.level);
    part.ExcellentOption = static_cast<uint8_t>(item.excellent);
  }
  if (config.animation >= 0) {
    const assets::BMD* model = assets::GetModel(c.Object.Type);
    // Only an action the model has is stored; KeepNpc247Animation sets the stored number without
    // checking it again.
    if (model != nullptr && model->NumActions > config.animation) {
      animations_[c.Key] = config.animation;
      world::SetObjectAction(c.Object, config.animation, 1);
    }
  }
  ClientLogWrite("[NPC247] mapa %d (%d,%d): config aplicada (nome=%s classe=%d anim=%d)\r\n", world, x, y, c.Name,
                 config.characterClass, config.animation);
  return true;
}

bool Npc247Configs::KeepNpc247Animation(world::CHARACTER& c, world::OBJECT& o) {
  // Entries leave the map only through Apply and Reset, so a key may by now belong to another kind
  // of character; both tests keep its action alone.
  if (o.Kind != kNpc247ObjectKind || c.MonsterIndex != kNpc247Type) return false;
  const auto found = animations_.find(c.Key);
  if (found == animations_.end()) return false;
  if (o.CurrentAction != found->second) world::SetObjectAction(o, found->second, 1);
  return true;
}

void Npc247Configs::Reset() {
  configs_.clear();
  animations_.clear();
  // Not 0, which is the time of a missing file: the next use must look again even then. The
  // file-time function is kept.
  seenTime_ = std::numeric_limits<int64_t>::min();
}

Npc247Configs& GetNpc247Configs() {
  static Npc247Configs configs;
  return configs;
}

}  // namespace qx::game
