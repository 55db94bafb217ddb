// What the creation window shows of each class index 0..14: the numbered
// texts of its name and description, its starting statistics as the window
// writes them, and where its preview model stands in front of the camera.
#pragma once

#include <array>

namespace qx::scenes {

inline constexpr int kCharClassCount = 15;
// Class 4 shows a fifth statistic (command).
inline constexpr int kCommandClass = 4;
inline constexpr const char* kCommandValue = "25";
inline constexpr int kCommandLabelText = 1738;
// The four statistic labels are texts 1701..1704.
inline constexpr int kFirstStatLabelText = 1701;

struct CharMakeClassRow {
  int nameText;
  int descriptionText;
  std::array<const char*, 4> stats;  // strength, agility, vitality, energy
};

const CharMakeClassRow& CharMakeClass(int classIndex);

// The preview model's size, its offsets along x and z (added to its place)
// and its angles in degrees; setsAngles false leaves the angles it has.
struct PreviewPlacement {
  float scale;
  float offsetX;
  float offsetZ;
  bool setsAngles;
  std::array<float, 3> angles;
};

// False for a class byte outside 0..14 (the preview is left as it is).
bool PreviewPlacementOf(int classByte, PreviewPlacement& out);

}  // namespace qx::scenes
