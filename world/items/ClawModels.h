// The left and right models of claw items: when the fist class's system
// registers a claw item and gives it two fresh model numbers, the models come
// from Data\Custom\Talven21Claws.txt (read once): per item type a left and a
// right model name of Data\Custom\Talven21Claw\ and their additive mesh masks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "world/items/MonkSystem.h"

namespace qx::world {

inline constexpr char kClawFilePath[] = "Data\\Custom\\Talven21Claws.txt";
// Files of this size or more are not read.
inline constexpr size_t kClawFileLimit = 65536;
// Longer names are cut here, the rest read as the next field.
inline constexpr size_t kClawNameLength = 63;

struct ClawFileEntry {
  std::string left;
  std::string right;
  uint64_t leftMask = 0;   // bit n: the meshes of texture n draw additively
  uint64_t rightMask = 0;
};
using ClawFileTable = std::unordered_map<int, ClawFileEntry>;

// Adds the lines of a claw file's text (a later line wins); lines whose
// names hold a separator or ".." are refused. Returns how many were refused.
int ReadClawText(std::string_view text, ClawFileTable& table);
// The process-wide table; the first call reads kClawFilePath.
ClawFileTable& GetClawFileTable();
void ResetClawFileTable();

// Loads the two models of claw item type t into the left and right model
// numbers from the claw file, unless either already has meshes.
void ApplyClawFile(int t, int leftModel, int rightModel);
void LoadClawModels(int t, int leftModel, int rightModel);

// The fist class's hand-model registry: a registered claw item loads its models.
class ClawModelRegistry final : public IMonkHandModelRegistry {
 public:
  void AddHandModels(int itemIndex, int leftModel, int rightModel) override {
    LoadClawModels(itemIndex, leftModel, rightModel);
  }
};

}  // namespace qx::world
