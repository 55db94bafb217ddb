// The look of NPC type 247, an NPC with a player body, set per world and
// grid position by the JSON file ".\Data\Engine\npc247.json": its name,
// class, skin, scale, a fixed animation and the nine parts it wears. The file
// is read again at the next creation of such an NPC once its modification
// time changed, so it can be edited while the game runs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::game {

inline constexpr const char* kNpc247ConfigPath = ".\\Data\\Engine\\npc247.json";
inline constexpr int kNpc247Type = 247;

// The part slots in the order of the file's keys.
enum Npc247Slot { kNpc247Helm, kNpc247Armor, kNpc247Pants, kNpc247Gloves, kNpc247Boots,
                  kNpc247WeaponRight, kNpc247WeaponLeft, kNpc247Wing, kNpc247Pet, kNpc247SlotCount };

struct Npc247Item {
  bool present = false;  // absent: the part keeps the default look
  int group = -1;        // -1: the part shows no item
  int index = 0;
  int level = 0;  // 0..15
  int option1 = 0;
  int excellent = 0;
};

struct Npc247Config {
  int map = -1, x = -1, y = -1;  // -1 matches any
  std::string name;
  int characterClass = -1;
  int skin = -1;
  float scale = 0.0f;  // only values above 0 apply
  int animation = -1;
  std::array<Npc247Item, kNpc247SlotCount> items{};
};

// Reads the file's text into the list (file order). False, with the reason
// as the client-log line, when the text is not JSON or holds no list; on
// success the line counts the records.
bool ParseNpc247Configs(std::string_view text, const std::string& path, std::vector<Npc247Config>& out,
                        std::string& logLine);

// The model number a part gets for an item slot: 1304 + 512 × group + index,
// or -1 when the group is not 0..15 or the index not 0..511.
int Npc247PartModel(const Npc247Item& item);

// The file's modification time, 0 when it cannot be examined. Tests replace it.
using Npc247FileTime = std::function<int64_t(const std::string& path)>;

class Npc247Configs {
 public:
  // Re-reads the file when its modification time changed since the last look.
  void ReloadNpc247Configs();
  // After the default look of an NPC 247 created at (x, y) of the world: the
  // first matching record dresses it; true when one did.
  bool Apply(world::CHARACTER& character, int world, int x, int y);
  // True for an NPC 247 object that keeps a configured animation; its action
  // is set to it when it differs.
  bool KeepNpc247Animation(world::CHARACTER& character, world::OBJECT& object);

  const std::vector<Npc247Config>& Configs() const { return configs_; }
  void SetFileTime(Npc247FileTime fileTime) { fileTime_ = std::move(fileTime); }
  // Forgets the list, the remembered animations and the file time seen.
  void Reset();

 private:
  void Read();

  std::vector<Npc247Config> configs_;
  std::unordered_map<uint16_t, int> animations_;
  // No file time equals it, so the first use always reads the file.
  int64_t seenTime_ = std::numeric_limits<int64_t>::min();
  Npc247FileTime fileTime_;
};

// The client's one set.
Npc247Configs& GetNpc247Configs();

}  // namespace qx::game
