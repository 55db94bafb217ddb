/*
 * Builds the earring as a one-bone, one-mesh figure, writes the model and its palette picture into
 * Data/Item, and enters the item in the pack. The mesh, the picture and the pack record find each
 * other by file name alone, so those names have to change together.
 */
#include "tools/sample/SampleEarring.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/sample/SampleFigures.h"
#include "tools/writers/ItemAnswerWriter.h"

namespace qx::sample {

namespace {

constexpr int kHoopSegments = 10;
constexpr float kHoopRadius = 6.5f;

}  // namespace

test::ModelSpec SampleEarringSpec() {
  const Skeleton skeleton = {{"Root", -1, {0.0f, 0.0f, 0.0f}}};
  // A hoop of small blocks standing upright, and a drop hanging below it.
  std::vector<FigureBox> boxes;
  for (int i = 0; i < kHoopSegments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kHoopSegments);
    const float x = kHoopRadius * std::cos(a), z = kHoopRadius * std::sin(a) + 11.0f;
    // Bands 0 and 1 alternate round the hoop. The lowest blocks (i = 7 and 8) centre near z = 4.8
    // and reach down to about 3.3, so they overlap the drop, which ends at 4.5.
    boxes.push_back({0, {x - 1.5f, -1.2f, z - 1.5f}, {x + 1.5f, 1.2f, z + 1.5f}, i % 2});
  }
  boxes.push_back({0, {-2.5f, -2.0f, 0.0f}, {2.5f, 2.0f, 4.5f}, 2});
  return FigureModel("Earring08", skeleton, {BoxMesh(boxes, "Earring08.jpg", 0)}, {MakeAction(1, [&](int, float) {
                       return RestPose(skeleton);
                     })});
}

void WriteSampleEarring(const std::filesystem::path& root) {
  WriteModel(root, std::string("Data/Item/") + kSampleEarringModel, SampleEarringSpec());
  WritePalette(root, "Data/Item/", "Earring08.jpg", {{{110, 70, 95}, {90, 55, 80}, {150, 50, 100}, {130, 95, 120}}});
}

void AddSampleEarring(test::CustomDataPackWriter& pack) {
  // Kind 9: a plain item model, neither pet nor follower.
  pack.Item(test::kSampleEarringItemType, -1, 9, 0, 1.0f, kSampleEarringModel, "");
}

}  // namespace qx::sample
