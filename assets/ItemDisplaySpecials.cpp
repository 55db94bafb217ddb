/*
 * Answers whether an item type has fixed display values by walking a constant table of inclusive
 * type ranges and copying the values of the range that matches. It keeps no state, and CScriptItem
 * asks it before looking at its own records.
 */
#include "assets/ItemDisplaySpecials.h"

namespace qx::assets {

namespace {

// A run of item types first..last sharing one set of values.
struct SpecialRange {
  // The table below fills these members by position, and all but the first two are floats, so
  // reordering them would shift values without a compile error.
  int32_t first;
  int32_t last;
  float offsetX;
  float offsetY;
  float depth;
  float angleX;
  float angleY;
  float angleZ;
  float scale;
};

// The ranges do not overlap, so their order does not affect the result. Gaps are meaningful: 7461
// and 7464 lie between listed runs and are not special.
constexpr SpecialRange kSpecials[] = {
    {7455, 7455, 0.5f, 0.885f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0025f},
    {6243, 6243, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0025f},
    {6550, 6550, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0025f},
    {7340, 7343, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0033f},
    {7371, 7373, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0033f},
    {7382, 7382, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0033f},
    {7410, 7411, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0033f},
    {7423, 7423, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0033f},
    {7459, 7460, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0033f},
    {7462, 7463, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0033f},
    {7465, 7475, 0.5f, 0.5f, 2000.0f, -90.0f, 0.0f, 0.0f, 0.0033f},
    {6593, 6594, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.0025f},
    {6595, 6596, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.0032f},
    {6597, 6597, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.0026f},
    {6598, 6598, 0.5f, 0.5f, 0.0f, -90.0f, -180.0f, 0.0f, 0.0028f},
    {6599, 6599, 0.519f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.003f},
    {6600, 6600, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.0035f},
    {6601, 6602, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.0025f},
    {6603, 6604, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.0032f},
    {6605, 6605, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.0026f},
    {6606, 6606, 0.5f, 0.5f, 0.0f, -90.0f, 180.0f, 0.0f, 0.0028f},
    {6607, 6607, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.003f},
    {6608, 6608, 0.5f, 0.5f, 0.0f, -90.0f, 0.0f, 0.0f, 0.0035f},
};

}  // namespace

// Leaves out untouched when nothing matches, so a caller can go on using the same record. Type
// 7342 falls in 7340..7343 and gets scale 0.0033, with 7342 itself as its item type.
bool FindSpecialItemDisplay(int32_t itemType, ItemDisplayRecord& out) {
  for (const SpecialRange& range : kSpecials) {
    if (itemType < range.first || itemType > range.last) continue;
    out.itemType = itemType;
    out.offsetX = range.offsetX;
    out.offsetY = range.offsetY;
    out.depth = range.depth;
    out.angleX = range.angleX;
    out.angleY = range.angleY;
    out.angleZ = range.angleZ;
    out.scale = range.scale;
    return true;
  }
  return false;
}

}  // namespace qx::assets
