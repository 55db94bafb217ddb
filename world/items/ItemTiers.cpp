/*
 * Answers the tier of an item type from a table indexed by group × 512 + index, with index rules
 * for types that the table leaves out. The table is built once, on the first lookup, and is
 * read-only afterwards. GetListedItemTier reads it directly, GetItemTier falls back to the rules
 * of groups 0 to 5, and GetTierLineTier builds on both and adds rules for groups 6 to 11. The
 * callers take a listed value only when it is above 0, so -1 leads on to the rules.
 */
#include "world/items/ItemTiers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace qx::world {

namespace {

using TierPairs = std::initializer_list<std::pair<int, int>>;

// Twelve groups of 512 indexes, so the last valid type is 6143.
constexpr int kTierTableSize = 6144;

// Indexes and tiers of groups 8, 9 and 11; groups 7 and 10 leave some out.
constexpr std::pair<int, int> kArmourTiers[] = {
    {0, 1},  {1, 3},  {2, 1},  {3, 3},  {4, 1},  {5, 1},  {6, 2},  {7, 2},  {8, 2},  {9, 2},  {10, 1}, {11, 1},
    {12, 2}, {13, 2}, {14, 3}, {15, 3}, {16, 4}, {17, 4}, {18, 4}, {19, 4}, {20, 4}, {21, 5}, {22, 5}, {23, 5},
    {24, 4}, {25, 2}, {26, 3}, {27, 4}, {28, 5}, {29, 5}, {30, 5}, {31, 5}, {32, 5}, {33, 5}, {34, 3}, {35, 3},
    {36, 3}, {37, 4}, {38, 4}, {39, 2}, {40, 3}, {41, 3}, {42, 4}, {43, 5}, {45, 5}, {46, 5}, {47, 5}, {48, 5},
    {49, 5}, {50, 5}, {51, 5}, {52, 5}, {59, 3}, {60, 3}, {61, 4}, {73, 5}, {100, 3},
};
// Indexes of the shared armour list that stay unlisted in group 7. The next list does the same for
// group 10.
constexpr int kGroup7Left[] = {15, 20, 23, 32, 37, 47, 48};
constexpr int kGroup10Left[] = {59, 60, 61, 73};

void Fill(std::array<int8_t, kTierTableSize>& table, int group, TierPairs pairs) {
  // Nothing checks the bounds here: an index of 512 or more would land in the next group, or past
  // the table in the last one.
  for (const auto& [index, tier] : pairs) table[static_cast<size_t>(group * 512 + index)] = static_cast<int8_t>(tier);
}

template <size_t N>
bool Listed(const int (&list)[N], int index) {
  for (int v : list)
    if (v == index) return true;
  return false;
}

const std::array<int8_t, kTierTableSize>& TierTable() {
  // A function-local static runs this builder once, on the first call, and later calls return the
  // same array.
  static const std::array<int8_t, kTierTableSize> table = [] {
    std::array<int8_t, kTierTableSize> t{};
    // The braces above leave zeros, but an unlisted type must read as -1, so the fill has to come
    // before any tier is written.
    t.fill(-1);
    Fill(t, 0, {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 2},  {6, 1},  {7, 2},  {8, 2},  {9, 2},
                {10, 2}, {11, 2}, {12, 3}, {13, 2}, {14, 3}, {15, 3}, {16, 4}, {17, 5}, {18, 5}, {19, 4},
                {20, 5}, {21, 5}, {22, 5}, {23, 5}, {24, 5}, {25, 5}, {26, 5}, {27, 5}, {28, 5}, {31, 4},
                {32, 3}, {33, 4}, {34, 5}, {35, 5}});
    Fill(t, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 3}});
    Fill(t, 2, {{0, 1},  {1, 1},  {2, 2},  {3, 2},  {4, 3},  {5, 3},  {6, 3},  {7, 4},  {8, 3},  {9, 3},
                {10, 4}, {11, 4}, {12, 5}, {13, 5}, {14, 5}, {15, 5}, {16, 5}, {17, 5}, {18, 5}});
    Fill(t, 3, {{0, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 2}, {5, 1}, {6, 1}, {7, 2}, {8, 3}, {9, 3}, {10, 4}, {11, 5}});
    Fill(t, 4, {{0, 1},  {1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 3},  {6, 3},  {8, 1},  {9, 1},
                {10, 1}, {11, 2}, {12, 2}, {13, 3}, {14, 3}, {16, 4}, {17, 4}, {18, 4}, {19, 4},
                {20, 5}, {21, 5}, {22, 5}, {23, 5}, {24, 5}, {25, 5}, {26, 5}});
    Fill(t, 5, {{0, 1},  {1, 1},  {2, 2},  {3, 2},  {4, 3},  {5, 3},  {6, 3},  {7, 3},  {8, 4},  {9, 4},
                {10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 2}, {15, 2}, {16, 3}, {17, 3}, {18, 4}, {19, 5},
                {21, 3}, {22, 3}, {23, 3}, {30, 5}, {31, 5}, {33, 5}, {34, 5}, {36, 5}});
    Fill(t, 6, {{0, 1},  {1, 1},  {2, 1},  {3, 2},  {4, 1},  {5, 2},  {6, 1},  {7, 2},  {8, 2},  {9, 2},  {10, 1},
                {11, 2}, {12, 3}, {13, 3}, {14, 2}, {15, 3}, {16, 3}, {17, 5}, {18, 5}, {19, 4}, {20, 5}, {21, 3}});
    // One list serves five groups. Index 15 with tier 3 is written to type 4111 in group 8, but
    // type 3599 in group 7 stays at -1 because kGroup7Left names it.
    for (const auto& [index, tier] : kArmourTiers) {
      for (int group : {8, 9, 11}) t[static_cast<size_t>(group * 512 + index)] = static_cast<int8_t>(tier);
      if (!Listed(kGroup7Left, index)) t[static_cast<size_t>(7 * 512 + index)] = static_cast<int8_t>(tier);
      if (!Listed(kGroup10Left, index)) t[static_cast<size_t>(10 * 512 + index)] = static_cast<int8_t>(tier);
    }
    return t;
  }();
  return table;
}

bool OneOf(int v, std::initializer_list<int> values) {
  for (int x : values)
    if (x == v) return true;
  return false;
}

// The wider rule of groups 0..5 for an unlisted index.
int GroupRuleTier(int group, int b) {
  // The tests run in order, so each upper bound covers only what the earlier ones left: in group
  // 0, b < 12 means 5 to 11. Reordering them would change the tiers.
  switch (group) {
    case 0:
      if (b < 5) return 1;
      if (b < 12) return 2;
      if (b < 16) return 3;
      if (OneOf(b, {16, 18, 31, 34})) return 4;
      if (OneOf(b, {17, 20, 21, 24, 25, 35})) return 5;
      if (OneOf(b, {32, 33})) return 3;
      return 0;
    case 1:
      if (b < 3) return 1;
      if (b < 5) return 2;
      return b <= 7 ? 3 : 0;
    case 2:
      if (b < 3) return 1;
      if (b < 6) return 2;
      if (OneOf(b, {7, 9, 10})) return 3;
      if (b == 8) return 2;
      if (b == 11) return 4;
      return b == 12 ? 5 : 0;
    case 3:
      if (b < 4) return 1;
      if (b <= 7) return 2;
      return OneOf(b, {9, 10}) ? 3 : 0;
    case 4:
      if (OneOf(b, {2, 3, 8, 9})) return 1;
      if (OneOf(b, {4, 10, 11})) return 2;
      if (OneOf(b, {5, 12, 13, 14, 16})) return 3;
      if (OneOf(b, {17, 19})) return 4;
      return b == 20 ? 5 : 0;
    case 5:
      if (b < 3) return 1;
      if (b < 5) return 2;
      if (OneOf(b, {5, 6, 8, 16, 17, 22, 23})) return 3;
      if (OneOf(b, {9, 18})) return 4;
      if (OneOf(b, {11, 19})) return 5;
      if (b == 14) return 1;
      return OneOf(b, {15, 21}) ? 2 : 0;
    default: return 0;
  }
}

}  // namespace

int GetListedItemTier(int type) {
  // The table is indexed without a further check, so both ends are refused here.
  if (type < 0 || type >= kTierTableSize) return -1;
  return TierTable()[static_cast<size_t>(type)];
}

int GetItemTier(int type) {
  const int listed = GetListedItemTier(type);
  if (listed > 0) return listed;
  if (type < 0) return 0;
  const int group = type / 512;
  // An unlisted type from 3072 on gets 0 here, even where GetTierLineTier has an index rule: type
  // 3599 gives 0 here and 3 there.
  return group <= 5 ? GroupRuleTier(group, type % 512) : 0;
}

int GetTierLineTier(int type) {
  if (type < 0) return 0;
  const int group = type / 512;
  const int b = type % 512;
  if (group <= 5) return GetItemTier(type);
  if (group > 11) return 0;
  const int listed = GetListedItemTier(type);
  if (listed > 0) return listed;
  if (group == 6) {
    if (OneOf(b, {0, 1, 4})) return 1;
    if (OneOf(b, {2, 3, 6})) return 2;
    if (OneOf(b, {5, 7, 8, 9, 10, 14})) return 3;
    if (OneOf(b, {11, 12, 15})) return 4;
    return OneOf(b, {13, 16}) ? 5 : 0;
  }
  // Groups 7 to 11 share this rule for indexes that their table omits. In group 7, index 15 gives
  // 3, 20 gives 4 and 23 gives 5, while 32, 37, 47 and 48 match no line and give 0.
  if (OneOf(b, {0, 2, 5, 10, 11})) return 1;
  if (OneOf(b, {4, 6, 8, 9, 12, 39})) return 2;
  if (OneOf(b, {1, 3, 7, 13, 14, 15, 25, 26, 40, 41, 59, 60})) return 3;
  if ((b >= 16 && b <= 20) || OneOf(b, {27, 42, 61})) return 4;
  if ((b >= 21 && b <= 24) || OneOf(b, {28, 43, 73})) return 5;
  return 0;
}

}  // namespace qx::world
