/*
 * Tells which kind of world a number is, turns world numbers into display names, and works out the
 * music and banner images of custom maps. The manager's own tests compare the world number itself,
 * while the base-world tests first translate it through the custom-map table. Music and banners
 * both walk that table's records and share one name check and one set of complaints already
 * logged. WorldActive is the state behind all of it, so it has to be set before a question about
 * world -1 means anything.
 */
#include "world/maps/MapManager.h"

#include <cstring>
#include <set>
#include <string>

#include "app/PackSections.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "world/CustomMapTable.h"

namespace qx::world {

namespace {

// A custom map record's fields.
constexpr size_t kRecordNameText = 8;


int Resolve(const CMapManager& maps, int world) { return world == -1 ? maps.WorldActive : world; }

// Reads the current world from the shared manager, so unlike Resolve it needs none passed in. A
// custom map counts as its base: a record with index 140 and base 112 makes IsVevurWorld(140)
// true.
int BaseOf(int world) {
  if (world == -1) world = GetMapManager().WorldActive;
  return CustomMapTable::Instance().GetBaseWorld(world);
}

// The worlds whose name is a numbered text of its own (the worlds of one
// kind share theirs), in the order the rules are asked.
struct WorldNameText {
  int first;
  int last;
  int text;
};

// The first row whose range holds the world wins, and a single world has equal ends. The ranges do
// not overlap, so a new row must stay clear of the others or stand before the row it overrides.
// Worlds 18 to 23 and 53 take two rows to share text 57.
constexpr WorldNameText kWorldNameTexts[] = {
    {34, 34, 1851}, {33, 33, 1850}, {37, 37, 2177}, {38, 38, 2178}, {39, 39, 2179}, {51, 51, 1853},
    {57, 57, 1855}, {58, 58, 1856}, {30, 30, 669},  {31, 31, 59},   {18, 23, 57},   {53, 53, 57},
    {36, 36, 1852}, {24, 29, 58},   {11, 17, 56},   {52, 52, 56},   {10, 10, 55},   {32, 32, 39},
    {41, 41, 1678}, {42, 42, 1679}, {45, 50, 2369}, {56, 56, 1854}, {62, 62, 2611}, {63, 63, 2686},
    {64, 64, 2703}, {65, 68, 3057}, {69, 72, 2806}, {79, 79, 3017}, {80, 81, 3285},
};

// Setting bit 0x20 lowers an ASCII capital, so None, NONE and none all match, and so does a longer
// name such as None.mp3. The length test keeps the loop inside the name.
bool StartsWithNone(const std::string& name) {
  if (name.size() < 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    if ((name[i] | 0x20) != "none"[i]) return false;
  }
  return true;
}

// A name joined under the game folder must stay inside it.
bool IsPlainRelativeName(const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/' || name.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (true) {
    // Either separator splits the name, and only a whole part equal to two dots is refused:
    // music/../x fails at its second part, while a..b passes.
    const size_t end = name.find_first_of("\\/", start);
    const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

// Bad names already told, so the frame's walk logs each one once.
std::set<std::string>& ToldMusicNames() {
  static std::set<std::string> told;
  return told;
}

void TellBadMusicName(int mapIndex, const std::string& name, const char* why) {
  // The prefix keeps music and banner complaints apart in the one shared set. With index and name
  // both in the key, a different bad name for the same map is still logged.
  const std::string key = "music:" + std::to_string(mapIndex) + ":" + name;
  if (!ToldMusicNames().insert(key).second) return;
  ClientLogWrite("[MAPS] custom map %d: its music name %s and is not played\r\n", mapIndex, why);
}

void TellBadBannerName(int mapIndex, const std::string& name, const char* why) {
  const std::string key = "banner:" + std::to_string(mapIndex) + ":" + name;
  if (!ToldMusicNames().insert(key).second) return;
  ClientLogWrite("[MAPS] custom map %d: its banner image name %s and is not shown\r\n", mapIndex, why);
}

}  // namespace

bool CMapManager::IsSiegeWorld(int world) const { return Resolve(*this, world) == 30; }

bool CMapManager::IsBloodCastleWorld(int world) const {
  world = Resolve(*this, world);
  return WorldIn(world, 11, 17) || world == 52;
}

bool CMapManager::IsChaosCastleWorld(int world) const {
  world = Resolve(*this, world);
  return WorldIn(world, 18, 23) || world == 53;
}

bool CMapManager::IsDevilSquareWorld(int world) const { return Resolve(*this, world) == 9; }

bool CMapManager::IsRuzoruWorld(int world) const {
  world = Resolve(*this, world);
  return WorldIn(world, 24, 29) || world == 36;
}

bool CMapManager::IsCursedTempleWorld(int world) const { return WorldIn(Resolve(*this, world), 45, 50); }

bool CMapManager::IsPkFieldWorld(int world) const { return Resolve(*this, world) == 63; }

bool CMapManager::IsDoppelGangerWorld() const { return WorldIn(WorldActive, 65, 68); }

bool CMapManager::IsEmpireGuardianWorld() const { return WorldIn(WorldActive, 69, 74); }

bool IsDoppelGanger1World() { return GetMapManager().WorldActive == 65; }
bool IsDoppelGanger2World() { return GetMapManager().WorldActive == 66; }
bool IsDoppelGanger3World() { return GetMapManager().WorldActive == 67; }
bool IsDoppelGanger4World() { return GetMapManager().WorldActive == 68; }
bool IsEmpireGuardian1World() { return GetMapManager().WorldActive == 69; }
bool IsEmpireGuardian2World() { return GetMapManager().WorldActive == 70; }
bool IsEmpireGuardian3World() { return GetMapManager().WorldActive == 71; }
// Worlds 72, 73 and 74 all count as the fourth one, which matches the 69 to 74 span of
// IsEmpireGuardianWorld.
bool IsEmpireGuardian4World() { return WorldIn(GetMapManager().WorldActive, 72, 74); }

bool IsVarizizWorld(int world) { return WorldIn(BaseOf(world), 91, 92); }
bool IsZoneZorathWorld(int world) { return WorldIn(BaseOf(world), 110, 111); }
bool IsVevurWorld(int world) { return BaseOf(world) == 112; }
bool IsNixiesLakeWorld(int world) { return BaseOf(world) == 113; }
bool IsBaseWorld116To120(int world) { return WorldIn(BaseOf(world), 116, 120); }
bool IsBaseWorld122(int world) { return BaseOf(world) == 122; }
bool IsBaseWorld123To127(int world) { return WorldIn(BaseOf(world), 123, 127); }
bool IsBaseWorld128To130(int world) { return WorldIn(BaseOf(world), 128, 130); }
bool IsBaseWorld131(int world) { return BaseOf(world) == 131; }
bool IsCrimsonIcarusWorld(int world) { return BaseOf(world) == 132; }
bool IsBaseWorld133(int world) { return BaseOf(world) == 133; }
bool IsBaseWorld134(int world) { return BaseOf(world) == 134; }
bool IsBaseWorld136(int world) { return BaseOf(world) == 136; }
bool IsBaseWorld137(int world) { return BaseOf(world) == 137; }

std::string CMapManager::GetWorldName(int world) const { return GetWorldName(world, text::MainTextTable()); }

// The order of the lookups is the priority: fixed names, then the range table, then the custom
// record, then the default. World 26 falls in the row 24 to 29 and gets text 58; world 5 has no
// row, so without a record of its own it gets text 35.
std::string CMapManager::GetWorldName(int world, const text::NumberedTextTable& texts) const {
  world = Resolve(*this, world);
  switch (world) {
    case 132: return "Ruvorud Irarev";
    case 190: return "Zeridi Zovidu";
    case 82: return "Varnel";
    case 40: return "Guild Garden";
    default: break;
  }
  for (const WorldNameText& row : kWorldNameTexts) {
    if (WorldIn(world, row.first, row.last)) return text::GetGlobalText(texts, row.text);
  }
  if (const CustomMapTable::Record* record = CustomMapTable::Instance().Find(world)) {
    // A text number of -1 means the record brings no name, and the world falls through to the
    // default below.
    const int32_t name = client::RecordInt32(record->data(), kRecordNameText);
    if (name != -1) return text::GetGlobalText(texts, name);
  }
  return text::GetGlobalText(texts, world + 30);
}

void CMapManager::UpdateCustomMapMusic() {
  for (const CustomMapTable::Record& record : CustomMapTable::Instance().Records()) {
    const CustomMapFields fields = CustomMapTable::Fields(record);
    const int32_t index = fields.mapIndex;
    // Tested before the name is used, since an unended field gives no usable name. The empty name
    // passed on leaves one log key per map index.
    if (!fields.musicEnds) {
      TellBadMusicName(index, "", "does not end within its 32 bytes");
      continue;
    }
    const std::string& name = fields.music;
    if (name.empty() || StartsWithNone(name)) continue;
    if (!IsPlainRelativeName(name)) {
      TellBadMusicName(index, name, "is not a plain relative path");
      continue;
    }
    // Decided afresh for each usable record on each call, so changing WorldActive is enough to
    // switch tracks; no previous world is remembered here.
    if (WorldActive == index)
      audio::PlayMusicTrack(name, false, false);
    else
      audio::StopMusicTrack(name, false);
  }
}

std::vector<CustomMapBanner> GetCustomMapBanners() {
  std::vector<CustomMapBanner> banners;
  for (const CustomMapTable::Record& record : CustomMapTable::Instance().Records()) {
    const CustomMapFields fields = CustomMapTable::Fields(record);
    // Skipped before its name is looked at, so a record without a map index logs nothing.
    if (fields.mapIndex == -1) continue;
    if (!fields.bannerEnds) {
      TellBadBannerName(fields.mapIndex, "", "does not end within its 32 bytes");
      continue;
    }
    if (fields.banner.empty()) continue;
    if (!IsPlainRelativeName(fields.banner)) {
      TellBadBannerName(fields.mapIndex, fields.banner, "is not a plain relative path");
      continue;
    }
    banners.push_back({fields.mapIndex, fields.banner});
  }
  return banners;
}

// Built on the first call and kept until the program exits, so a caller may hold on to the
// reference.
CMapManager& GetMapManager() {
  static CMapManager manager;
  return manager;
}

CustomMapTable* GetCustomMapTable() { return &CustomMapTable::Instance(); }

}  // namespace qx::world
