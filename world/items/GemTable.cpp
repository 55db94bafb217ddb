/*
 * Maps item types to gem indices and back through one constant table. A kind's row number k gives
 * index 2k for its single gem and 2k + 1 for its bundle, so halving an index finds the row and its
 * parity tells the two apart.
 */
#include "world/items/GemTable.h"

#include <algorithm>

#include "assets/InventoryItem.h"
#include "assets/ModelIdsBases.h"

namespace qx::world {

namespace {

struct GemKind {
  int single;  // item type
  int bundle;  // item type
  int nameText;
  int64_t bundleValue;
};

constexpr int Type(int group, int index) { return group * 512 + index; }

// Row order defines the kind numbers and with them the gem indices, so moving a row renumbers its
// gems.
constexpr GemKind kGems[kGemKinds] = {
    {Type(14, 13), Type(12, 30), 1806, 90000000},   {Type(14, 14), Type(12, 31), 1807, 60000000},
    {Type(14, 16), Type(12, 136), 3312, 450000000}, {Type(14, 22), Type(12, 137), 3313, 360000000},
    {Type(14, 31), Type(12, 138), 3314, 600000000}, {Type(14, 41), Type(12, 139), 2081, 186000},
    {Type(14, 42), Type(12, 140), 3315, 186000},    {Type(12, 15), Type(12, 141), 3316, 8100000},
    {Type(14, 43), Type(12, 142), 3317, 186000},    {Type(14, 44), Type(12, 143), 3318, 186000},
};

}  // namespace

// Type(14, 16) is 7184 in row 2 and gives 4; its bundle 6280 gives 5. If both flags are set, the
// bundle flag wins, because the singles flag is tested only inside the skipped branch.
int GetGemBundleIndex(int number, int flags, bool isModel) {
  const int type = isModel ? number - assets::MODEL_ITEM : number;
  if ((flags & kGemBundlesOnly) == 0) {
    for (int k = 0; k < kGemKinds; ++k)
      if (kGems[k].single == type) return 2 * k;
    if ((flags & kGemSinglesOnly) != 0) return -1;
  }
  for (int k = 0; k < kGemKinds; ++k)
    if (kGems[k].bundle == type) return 2 * k + 1;
  return -1;
}

int GetGemNameTextId(int gemIndex) {
  if (gemIndex < 0 || gemIndex >= 2 * kGemKinds) return -1;
  return kGems[gemIndex / 2].nameText;
}

int GetBundleGemCount(int sizeCode) { return sizeCode >= 0 && sizeCode <= 2 ? 10 * (sizeCode + 1) : -1; }

int GemSingleType(int kind) { return kind >= 0 && kind < kGemKinds ? kGems[kind].single : -1; }
int GemBundleType(int kind) { return kind >= 0 && kind < kGemKinds ? kGems[kind].bundle : -1; }

int64_t GemBundleValueOf(int gemIndex, int level) {
  if (gemIndex < 0 || gemIndex >= 2 * kGemKinds || gemIndex % 2 == 0) return 0;
  // Index 5 at level 1 gives 2 × 450000000 = 900000000, and a level above 2 is priced as level 2.
  return static_cast<int64_t>(std::clamp(level, 0, 2) + 1) * kGems[gemIndex / 2].bundleValue;
}

int64_t GetGemBundleValue(const assets::ITEM& item) {
  // Searching bundles only makes a single gem come back as -1, which is worth 0.
  return GemBundleValueOf(GetGemBundleIndex(item.Type, kGemBundlesOnly, false), item.ItemLevel());
}

}  // namespace qx::world
