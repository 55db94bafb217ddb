/*
 * Holds two constant tables indexed by class, one for the creation window's texts and statistics
 * and one for the pose of its preview model. The two lookups treat a bad index differently: one
 * falls back to class 0, the other reports failure.
 */
#include "scenes/character/CharMakeClasses.h"

namespace qx::scenes {

namespace {

// The row number is the class index, so rows must not be reordered: class 2 reads description 1707
// and strength 22. A missing row would still compile and leave null statistic strings.
constexpr CharMakeClassRow kCharMakeClassRows[kCharClassCount] = {
    {20, 1705, {"18", "18", "15", "30"}},   {21, 1706, {"28", "20", "25", "10"}},
    {22, 1707, {"22", "25", "20", "15"}},   {23, 1708, {"26", "26", "26", "26"}},
    {24, 1709, {"26", "20", "20", "15"}},   {1687, 1690, {"21", "21", "18", "23"}},
    {3150, 3152, {"32", "27", "25", "20"}}, {3175, 3178, {"30", "30", "25", "24"}},
    {3179, 3180, {"13", "18", "14", "40"}}, {3193, 3205, {"28", "30", "15", "10"}},
    {3200, 3204, {"22", "18", "20", "25"}}, {3218, 3222, {"19", "19", "15", "30"}},
    {3213, 3217, {"18", "18", "19", "30"}}, {3209, 3235, {"25", "28", "15", "15"}},
    {3209, 3235, {"25", "28", "15", "15"}},
};

constexpr PreviewPlacement kPreviewPlacements[kCharClassCount] = {
    {5.9f, 0.0f, 0.0f, true, {0.0f, 0.0f, -40.0f}},
    {6.05f, 0.0f, 0.0f, true, {0.0f, 0.0f, -12.0f}},
    {9.1f, 4.8f, 0.0f, true, {8.0f, 0.0f, 5.0f}},
    {6.0f, 0.0f, 1.8f, true, {8.0f, 0.0f, -13.0f}},
    {6.0f, 0.0f, 0.0f, true, {8.0f, 0.0f, -18.0f}},
    {9.1f, 4.8f, 4.0f, true, {2.0f, 0.0f, 2.0f}},
    {6.0f, 9.8f, -7.5f, false, {0.0f, 0.0f, 0.0f}},
    {8.8f, 4.4f, -2.0f, true, {8.0f, 0.0f, -2.0f}},
    {8.8f, 10.8f, 2.8f, true, {8.0f, 0.0f, -2.0f}},
    {8.2f, 6.8f, 2.8f, true, {8.0f, 0.0f, -2.0f}},
    {5.5f, 6.8f, 2.8f, true, {8.0f, 0.0f, -2.0f}},
    {8.7f, 9.0f, 7.0f, true, {8.0f, 0.0f, -2.0f}},
    {0.09f, 6.8f, 2.8f, true, {8.0f, 0.0f, -2.0f}},
    {9.0f, 6.8f, 2.8f, true, {8.0f, 0.0f, -2.0f}},
    {9.0f, 6.8f, 2.8f, true, {8.0f, 0.0f, -2.0f}},
};

}  // namespace

// Returns a valid row for any input, so callers need no check; -1 and 15 both give row 0.
const CharMakeClassRow& CharMakeClass(int classIndex) {
  const int index = classIndex >= 0 && classIndex < kCharClassCount ? classIndex : 0;
  return kCharMakeClassRows[index];
}

// On failure out is left untouched, so the caller must test the result before using it.
bool PreviewPlacementOf(int classByte, PreviewPlacement& out) {
  if (classByte < 0 || classByte >= kCharClassCount) return false;
  out = kPreviewPlacements[classByte];
  return true;
}

}  // namespace qx::scenes
