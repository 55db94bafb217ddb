// The sample folder's master skill tree document, Data/UI/MasterWin.rml,
// bound to "MasterWinData": the header with the master level, the points and
// the experience bar, the three trees with their nodes and arrows placed by
// the model, and the close and learn controls ("ms-act" values). Its body
// lets the pointer through; only the panel box takes it. The boxes a person
// clicks stand at fixed dp offsets in the panel box, so the end-to-end road
// finds them from the panel's measured box.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

// In dp, from the panel box's top left corner (its 2dp border included).
struct MasterWinBox {
  float left, top, width, height;
  float CentreX() const { return left + width / 2; }
  float CentreY() const { return top + height / 2; }
};
inline constexpr float kMasterWinWidth = 552, kMasterWinHeight = 475;
inline constexpr MasterWinBox kMasterWinLearnButton{282, 432, 262, 36};
// The node area of tree t starts at (left + t * step, top); a node's model
// position is added to it.
inline constexpr float kMasterWinTreeLeft = 11, kMasterWinTreeStep = 180, kMasterWinNodeAreaTop = 161;
inline constexpr float kMasterWinNodeWidth = 38, kMasterWinNodeHeight = 42;
// The learn button's ground while it takes clicks.
inline constexpr int kMasterWinLearnRgb[3] = {240, 200, 96};

std::string SampleMasterWinDocumentText();
void WriteSampleMasterWinDocument(const std::filesystem::path& root);

}  // namespace qx::sample
