/*
 * Finds the icon cell of an NPC type by scanning a fixed table from the top and taking the first
 * match.
 */
#include "ui/overhead/NpcIconTable.h"

namespace qx::ui::overhead {

namespace {

struct NpcIcon {
  int type;
  int index;
};

// Rows are not sorted by type (241 stands before 229), so the lookup cannot become a binary search
// without reordering them.
constexpr NpcIcon kNpcIcons[] = {
    {226, 6},   {241, 6},   {229, 8},   {235, 8},   {406, 8},   {579, 8},   {230, 21},  {250, 21},  {417, 21},
    {545, 21},  {577, 21},  {233, 0},   {237, 0},   {367, 0},   {385, 0},   {540, 0},   {238, 20},  {239, 22},
    {479, 22},  {240, 17},  {242, 18},  {245, 18},  {254, 18},  {243, 12},  {244, 13},  {253, 13},  {255, 13},
    {415, 13},  {246, 11},  {416, 11},  {578, 11},  {251, 15},  {256, 14},  {546, 14},  {257, 3},   {259, 1},
    {368, 4},   {369, 2},   {370, 2},   {379, 5},   {467, 5},   {468, 5},   {469, 5},   {470, 5},   {471, 5},
    {472, 5},   {473, 5},   {474, 5},   {475, 5},   {452, 9},   {547, 7},
};

}  // namespace

int NpcIconIndex(int npcType) {
  for (const NpcIcon& icon : kNpcIcons)
    if (icon.type == npcType) return icon.index;
  // 0 is a real cell, used by type 233 for one, so callers have to test for a negative result and
  // not for zero.
  return -1;
}

}  // namespace qx::ui::overhead
